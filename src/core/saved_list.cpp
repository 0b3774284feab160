#include "core/saved_list.h"

#include <cctype>
#include <charconv>

#include "core/logic.h"

namespace saved_list {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view item) {
  while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
  while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
  Number value{};
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
  if (item.empty() || error != std::errc{} || end != item.data() + item.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view item) { return Parse<int>(item); }
std::optional<int64_t> ParseLong(std::string_view item) { return Parse<int64_t>(item); }

void ReadInts(std::string_view text, std::span<int> target) {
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
