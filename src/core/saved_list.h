#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Tolerant readers of the stored lists. A stored list may be short, long or damaged (written by an
// older version, or copied from a downloaded save): an item that is missing or not a number keeps
// the value already in place, and items beyond the target are ignored.
namespace saved_list {

// A whole decimal number, blanks around it allowed; nullopt for anything else.
std::optional<int> ParseInt(std::string_view item);
std::optional<int64_t> ParseLong(std::string_view item);

// Items split at "," with empty items dropped (the stored unlock and level lists) into `target`.
void ReadInts(std::string_view text, std::span<int> target);
// The same for flags: an item that is a number other than 0 is true, 0 is false.
void ReadFlags(std::string_view text, std::span<bool> target);

}  // namespace saved_list
