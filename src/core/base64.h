#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
namespace base64 {

std::string Encode(std::string_view bytes);
// nullopt for a text of the wrong length, a character outside the alphabet or misplaced padding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace base64
