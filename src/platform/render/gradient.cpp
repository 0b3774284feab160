/*
 * Parses "time:value" text into keys and interpolates a colour or a number between them. ParseKeys
 * splits and sorts for both codecs and hands the value part to a callback; EvaluateKeys serves
 * both Evaluate methods. Its search relies on keys in time order, so keys filled in by code must
 * be in that order too.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Splits "time:value; time:value" into its items, sorted by time.
template <typename Key, typename ParseValue>
bool ParseKeys(std::string_view text, std::vector<Key>& keys, LoadContext& context, ParseValue parseValue) {
  // The old keys go even if parsing then fails; a failure leaves the items before the bad one,
  // unsorted. Empty text succeeds with no keys.
  keys.clear();
  while (!text.empty()) {
    const size_t cut = text.find(';');
    std::string_view item = text.substr(0, cut);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (!item.empty()) {
      const size_t colon = item.find(':');
      float time = 0;
      int found = 0;
      if (colon == std::string_view::npos || !ParseNumbers(item.substr(0, colon), &time, 1, found) ||
          found != 1) {
        context.Fail("'" + std::string(item) + "' is not time:value");
        return false;
      }
      Key key;
      key.time = std::clamp(time, 0.0f, 1.0f);
      if (!parseValue(item.substr(colon + 1), key)) return false;
      keys.push_back(key);
    }
    // npos + 1 wraps to 0, which would remove nothing and parse the last item forever.
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  // Keys of equal time keep their order in the text, which makes a step: "0:1; 0.5:1; 0.5:3; 1:3"
  // gives 1 at 0.5 and 3 just after.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return true;
}

template <typename Key, typename Value, typename Get>
Value EvaluateKeys(const std::vector<Key>& keys, float time, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i)
    if (time <= keys[i].time) {
      // For "0:1; 0.5:1.4; 1:0" at 0.75, t is 0.25 / 0.5 = 0.5 and the result 1.4 + (0 - 1.4) *
      // 0.5 = 0.7.
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
      return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
    }
  return get(keys.back());
}

}  // namespace

glm::vec4 Gradient::Evaluate(float time) const {
  return EvaluateKeys(keys, time, glm::vec4(1.0f), [](const Key& key) { return key.color; });
}

float Curve::Evaluate(float time) const {
  return EvaluateKeys(keys, time, 1.0f, [](const Key& key) { return key.value; });
}

bool FieldCodec<Gradient>::Parse(std::string_view text, Gradient& value, LoadContext& context) {
  // ParseKeys trims the ends of the whole item, so a space after the colon is still here.
  return ParseKeys(text, value.keys, context, [&context](std::string_view colour, Gradient::Key& key) {
    while (!colour.empty() && colour.front() == ' ') colour.remove_prefix(1);
    Color parsed;
    if (!FieldCodec<Color>::Parse(colour, parsed, context)) return false;
    key.color = parsed.rgba;
    return true;
  });
}

bool FieldCodec<Curve>::Parse(std::string_view text, Curve& value, LoadContext& context) {
  return ParseKeys(text, value.keys, context, [&context](std::string_view number, Curve::Key& key) {
    int found = 0;
    if (!ParseNumbers(number, &key.value, 1, found) || found != 1) {
      context.Fail("'" + std::string(number) + "' is not a number");
      return false;
    }
    return true;
  });
}

}  // namespace engine
