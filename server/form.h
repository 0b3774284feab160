#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Reading an application/x-www-form-urlencoded body ("a=1&b=x%2By"). The server reads forms itself
// because the HTTP library caps such bodies far below the size of a whole save.
namespace form {

using Fields = std::map<std::string, std::string, std::less<>>;

// The fields of the body, the first of repeated names winning; nothing when an escape is broken.
std::optional<Fields> Parse(std::string_view body);

}  // namespace form
