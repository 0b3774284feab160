/*
 * Builds and takes apart the separator-joined texts used for stored lists, and parses the numbers
 * in them. The joins share one template and differ only in how an item becomes text, while the two
 * TryParse methods share one tolerant parser. Bad input gives a fallback, 0 or an empty result
 * rather than an error. The methods keep no state; those that edit symbols also log their result.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/logic.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"

namespace {

// The separator goes before each item but the first, so there is none at the end and an empty list
// gives "".
template <typename Item, typename Format>
std::string Join(std::span<const Item> items, std::string_view separator, Format format) {
  std::string result;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) result += separator;
    result += format(items[i]);
  }
  return result;
}

// Whole-number parsing in the tolerant way texts come from storage: blanks around the number and
// a leading "+" are accepted, anything else fails.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  // Blanks go before the sign is looked at, so " +5" is read as "5". Only one "+" is removed.
  text = engine::TrimBlanks(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  return engine::ParseExactly<Number>(text);
}

}  // namespace

std::string Logic::aIntJoin(std::span<const int> items, std::string_view separator) {
  return Join(items, separator, [](int item) { return std::to_string(item); });
}

std::string Logic::aIntListJoin(std::span<const int> items, std::string_view separator) {
  return aIntJoin(items, separator);
}

std::string Logic::aBoolToIntJoin(std::span<const bool> items, std::string_view separator) {
  return Join(items, separator, [](bool item) { return std::string(item ? "1" : "0"); });
}

// Each character is copied as it stands, not turned into its code: "101" with "," gives "1,0,1".
// It works byte by byte, so a multi-byte UTF-8 letter would be cut apart.
std::string Logic::aCharToIntJoin(std::string_view characters, std::string_view separator) {
  return Join(std::span<const char>(characters.data(), characters.size()), separator,
              [](char item) { return std::string(1, item); });
}

std::string Logic::aStringListJoin(std::span<const std::string> items, std::string_view separator) {
  return Join(items, separator, [](const std::string& item) { return item; });
}

// Repeats the whole text, not just one character: "ab" with count 3 gives "ababab". A zero or
// negative count gives "".
std::string Logic::FillStringSymbols(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

std::vector<std::string> Logic::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      // Also reached when the text ends in a separator: for "a," start equals the length, which
      // substr allows, and the last piece is "". Callers that read items by position rely on such
      // empty pieces.
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string> Logic::SplitDropEmpty(std::string_view text, char separator) {
  auto pieces = Split(text, separator);
  std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
  return pieces;
}

int Logic::TryParseInt(std::string_view text, int fallback) {
  const auto value = ParseWhole<int32_t>(text);
  // A stored "0" is treated like unreadable text: with fallback 5 the result is 5.
  return value && *value != 0 ? *value : fallback;
}

int64_t Logic::TryParseLong(std::string_view text, int64_t fallback) {
  const auto value = ParseWhole<int64_t>(text);
  return value && *value != 0 ? *value : fallback;
}

int64_t Logic::LongParse(std::string_view text) {
  if (text.empty()) return 0;
  uint64_t value = 0;
  for (const char c : text) {
    // One other character discards the whole number, so "12a", "-5" and " 5" all give 0.
    if (c < '0' || c > '9') return 0;
    // The sum is kept unsigned because its wrap-around is well defined, while signed overflow
    // would be undefined behaviour.
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return static_cast<int64_t>(value);
}

int Logic::ZeroCount(std::string_view text) { return static_cast<int>(std::ranges::count(text, '0')); }

std::string Logic::RemoveSymbols(std::string_view text, char symbol) {
  std::string result(text);
  std::erase(result, symbol);
  engine::log::Debug("{}", result);
  return result;
}

std::string Logic::ReplaceSymbols(std::string_view text, char symbol, char replacement) {
  std::string result(text);
  std::ranges::replace(result, symbol, replacement);
  engine::log::Debug("{}", result);
  return result;
}

float Logic::scaleFromStr(std::string_view text) {
  // Both decimal signs are listed because the match is on the exact text, not the value: "0.50" is
  // not found and gives 1.
  constexpr std::string_view kHalf[] = {"0.5", "0,5", "0.5f", "0,5f"};
  constexpr std::string_view kQuarter[] = {"0.25", "0,25", "0.25f", "0,25f"};
  if (std::ranges::find(kHalf, text) != std::end(kHalf)) return 0.5f;
  if (std::ranges::find(kQuarter, text) != std::end(kQuarter)) return 0.25f;
  return 1.0f;
}

std::string Logic::kilo(int64_t number) {
  std::string text = std::to_string(number);
  // The scale is chosen by text length and the last digits are cut off: 1234567 has seven
  // characters and gives "1M", 999999 has six and gives "999k".
  if (text.size() > 6) return text.substr(0, text.size() - 6) + "M";
  if (text.size() >= 4) return text.substr(0, text.size() - 3) + "k";
  return text;
}
