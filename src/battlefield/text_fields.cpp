/*
 * Splits text into views and parses integers strictly; the pieces point into the caller's text,
 * which must outlive them.
 */
#include "battlefield/text_fields.h"

#include "platform/base/number_text.h"

std::vector<std::string_view> SplitKeepEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // The separator must not be empty, or start would never advance. A separator at the very end
  // yields a last empty piece, and an empty text yields one.
  while (true) {
    const size_t found = text.find(separator, start);
    if (found == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
}

std::vector<std::string_view> SplitDropEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces = SplitKeepEmpty(text, separator);
  std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
  return pieces;
}

std::optional<int> ParseStrictInt(std::string_view text) {
  constexpr std::string_view kWhite = " \t\r\n";
  const size_t first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhite) - first + 1);
  // The plus is removed before parsing, so "+-5" is refused here; otherwise it would be read as
  // "-5".
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  return engine::ParseExactly<int>(text);
}
