/*
 * Reads enumeration values from text by looking them up in a table of names. The macro specialises
 * the field codec for one enumeration: a plain array lets the compiler count the entries, which
 * are then copied into the std::array that the shared parser takes. Because it specialises a
 * template of the engine namespace, the macro has to be used at global scope or inside that
 * namespace, followed by a semicolon.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/registry.h"

namespace engine {

// A field codec for an enumeration written in scene data by name.
template <typename E, size_t N>
struct NamedEnumCodec {
  using Names = std::array<std::pair<std::string_view, E>, N>;
  // The match is exact, including case, and the first entry with the name wins. On failure the
  // value keeps what it held.
  static bool Parse(const Names& names, std::string_view text, E& value, LoadContext& context) {
    for (const auto& [name, named] : names)
      if (name == text) {
        value = named;
        return true;
      }
    std::string known;
    for (const auto& [name, named] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    context.Fail("'" + std::string(text) + "' is not one of " + known);
    return false;
  }
};

}  // namespace engine

// Declares the codec of an enumeration from a table of its names.
#define ENGINE_NAMED_ENUM(Enum, ...)                                                              \
  template <>                                                                                     \
  struct engine::FieldCodec<Enum> {                                                               \
    static bool Parse(std::string_view text, Enum& value, engine::LoadContext& context) {         \
      static constexpr std::pair<std::string_view, Enum> kNames[] = {__VA_ARGS__};                \
      std::array<std::pair<std::string_view, Enum>, std::size(kNames)> names{};                   \
      for (size_t i = 0; i < names.size(); ++i) names[i] = kNames[i];                             \
      return engine::NamedEnumCodec<Enum, std::size(kNames)>::Parse(names, text, value, context); \
    }                                                                                             \
    static void Copy(const Enum& from, Enum& to, const engine::CloneMap&) { to = from; }          \
  }
