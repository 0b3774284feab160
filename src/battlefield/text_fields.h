#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cutting the level and wave texts into their fields.

// The pieces between the separators, empty ones kept: "a,,b" gives "a", "", "b".
std::vector<std::string_view> SplitKeepEmpty(std::string_view text, std::string_view separator);
// The same without the empty pieces.
std::vector<std::string_view> SplitDropEmpty(std::string_view text, std::string_view separator);
// A decimal 32-bit integer with an optional sign, blanks and line breaks around it allowed;
// nullopt for anything else, also for a number out of range.
std::optional<int> ParseStrictInt(std::string_view text);

// What a reader of a text gives back: the value, or a message saying what is wrong and where.
template <typename T>
struct Parsed {
  std::optional<T> value;
  std::string error;

  static Parsed Fail(std::string message) { return Parsed{std::nullopt, std::move(message)}; }
  explicit operator bool() const { return value.has_value(); }
};
