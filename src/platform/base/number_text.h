#pragma once

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

// Numbers read from text: level files, stored records, tables.
namespace engine {

// The whole of `text` read as a number; none when anything else stands before or after it (a
// blank, a "+") or when it does not fit the type.
template <typename Number>
std::optional<Number> ParseExactly(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// `text` without the blanks (spaces, tabs, line ends) around it.
inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace engine
