/*
 * Turns stored comma-separated text into numbers or flags, written straight into the caller's
 * span. Both list readers split the text, parse each item through ParseInt and write only on
 * success, so the span must hold its defaults beforehand.
 */
#include "core/saved_list.h"

#include "core/logic.h"
#include "platform/base/number_text.h"

namespace saved_list {
namespace {

// Stored items may carry blanks around the number.
template <typename Number>
std::optional<Number> Parse(std::string_view item) {
  return engine::ParseExactly<Number>(engine::TrimBlanks(item));
}

}  // namespace

std::optional<int> ParseInt(std::string_view item) { return Parse<int>(item); }
std::optional<int64_t> ParseLong(std::string_view item) { return Parse<int64_t>(item); }

void ReadInts(std::string_view text, std::span<int> target) {
  // Empty items vanish before the counting, so "5,,7" fills slots 0 and 1, not 0 and 2.
  const auto items = Logic::SplitDropEmpty(text, ',');
  for (size_t i = 0; i < items.size() && i < target.size(); ++i)
    if (const auto value = ParseInt(items[i])) target[i] = *value;
}

void ReadFlags(std::string_view text, std::span<bool> target) {
  const auto items = Logic::SplitDropEmpty(text, ',');
  for (size_t i = 0; i < items.size() && i < target.size(); ++i)
    if (const auto value = ParseInt(items[i])) target[i] = *value != 0;
}

}  // namespace saved_list
