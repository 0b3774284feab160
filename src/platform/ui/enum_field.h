/*
 * Lets an enumeration be read from scene data by name: the macro specializes FieldCodec for the
 * enum with a compile-time name table, and its Parse hands that table to the shared lookup.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/registry.h"

namespace engine {

// Reads an enumeration from its name in scene data ("center", "sliced"), so that no template
// carries magic numbers.
template <typename E, size_t N>
bool ParseEnumName(std::string_view text, E& value,
                   const std::array<std::pair<std::string_view, E>, N>& names, LoadContext& context) {
  // The match is exact, including case, and the first of two equal names wins. `value` is written
  // only on a match, so a failed read leaves it as it was.
  for (const auto& [name, item] : names)
    if (name == text) {
      value = item;
      return true;
    }
  // Built only on failure: for the names center and sliced, the text "tiled" gives "'tiled' is not
  // one of center, sliced".
  std::string known;
  for (const auto& [name, item] : names) known += (known.empty() ? "" : ", ") + std::string(name);
  context.Fail("'" + std::string(text) + "' is not one of " + known);
  return false;
}

}  // namespace engine

// Declares the scene-data names of an enumeration: ENGINE_ENUM_NAMES(Mode, {"a", Mode::A}, ...).
#define ENGINE_ENUM_NAMES(Enum, ...)                                                                \
  template <>                                                                                       \
  struct engine::FieldCodec<Enum> {                                                                 \
    static constexpr auto kNames = std::to_array<std::pair<std::string_view, Enum>>({__VA_ARGS__}); \
    static bool Parse(std::string_view text, Enum& value, engine::LoadContext& context) {           \
      return engine::ParseEnumName(text, value, kNames, context);                                   \
    }                                                                                               \
    static void Copy(const Enum& from, Enum& to, const engine::CloneMap&) { to = from; }            \
  }
