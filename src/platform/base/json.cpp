/*
 * Parses JSON text and reads numbers, strings and integer lists from it with some tolerance for
 * how they were written. Lookups by key go through Member, so a value that is not an object, a
 * missing key and an entry that cannot be converted end alike in the fallback or in nullopt.
 */
#include "platform/base/json.h"

#include <cmath>
#include <limits>

#include "platform/base/number_text.h"

namespace engine::json {
namespace {

// The pointer leads into the object and holds only while that object is alive and unchanged.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text) {
  // The last argument turns exceptions off; bad text yields a discarded value instead.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::optional<int> AsInt(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    // Checked on the unsigned value, because a huge one wraps when read as signed:
    // 18446744073709551615 would become -1 and pass the range test below.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
      return std::nullopt;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 3.0 is taken as 3, while 3.5 and NaN are refused. The range is tested before the cast, which
    // is undefined for values that do not fit.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_string()) {
    std::string_view text = value.get_ref<const std::string&>();
    // A hand-written "+5" may carry a plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    return ParseExactly<int>(text);
  }
  return std::nullopt;
}

std::optional<std::string> AsString(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

int IntOf(const nlohmann::json& object, std::string_view key, int fallback) {
  const nlohmann::json* member = Member(object, key);
  return member ? AsInt(*member).value_or(fallback) : fallback;
}

std::string StringOf(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
  const nlohmann::json* member = Member(object, key);
  if (!member) return std::string(fallback);
  return AsString(*member).value_or(std::string(fallback));
}

std::optional<std::vector<int>> IntsOf(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* member = Member(object, key);
  if (!member || !member->is_array()) return std::nullopt;
  std::vector<int> numbers;
  for (const nlohmann::json& entry : *member) {
    const std::optional<int> number = AsInt(entry);
    // One bad entry rejects the whole list: [1, 2.0] gives 1 and 2, [1, null] gives nullopt. An
    // empty array gives an empty list.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace engine::json
