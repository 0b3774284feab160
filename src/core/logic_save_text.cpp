/*
 * Judges whether a whole-save string is plausible by counting its "!" fields, and picks the winner
 * of two by the number in their first field.
 */
#include <algorithm>
#include <cctype>

#include "core/logic.h"

namespace {

constexpr size_t kMinimumSaveFields = 20;

}  // namespace

bool Logic::IsErrorGPGSStr(std::string_view text) {
  const bool blank =
      std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  // An empty text also ends here, since all_of holds for an empty range.
  if (blank) return true;
  // Fields are one more than separators, so 19 "!" is the fewest accepted.
  return static_cast<size_t>(std::ranges::count(text, '!')) + 1 < kMinimumSaveFields;
}

std::string Logic::CompareLevels(const std::string& a, const std::string& b) {
  if (IsErrorGPGSStr(b)) return a;
  if (IsErrorGPGSStr(a)) return b;
  // A first field that is not a number counts as 0, so it loses to a positive counter.
  const auto counter = [](const std::string& text) { return TryParseLong(Split(text, '!').front(), 0); };
  return counter(b) > counter(a) ? b : a;
}
