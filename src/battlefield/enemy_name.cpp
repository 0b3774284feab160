/*
 * Translates between enemy kinds and their wave text names through one table, using a kind's
 * number as its index.
 */
#include "battlefield/enemy_name.h"

#include <array>

namespace {

// The order must match the enum: index 7 is "dirigible" in both. A kind inserted in one place only
// would shift all later names.
constexpr std::array<std::string_view, 33> kNamedKinds = {
    "abrams",     "atv",     "belaz",  "buggy",      "bus",     "chameleon", "clever",
    "dirigible",  "dodge",   "drone",  "fighter",    "fisher",  "galaxy",    "gruzovik",
    "hunter",     "jeep",    "jumper", "k700",       "phoenix", "piligrim",  "rat",
    "rotorcraft", "sapsan",  "scara",  "school_bus", "solder",  "solder2",   "triada",
    "tribola",    "trucker", "viper",  "barracuda",  "droid"};

}  // namespace

std::string EnemyNameToString(EnemyName enemyName) {
  const auto index = static_cast<size_t>(enemyName);
  return index < kNamedKinds.size() ? std::string(kNamedKinds[index]) : std::string();
}

std::optional<EnemyName> EnemyNameFromString(std::string_view name) {
  for (size_t i = 0; i < kNamedKinds.size(); ++i)
    if (kNamedKinds[i] == name) return static_cast<EnemyName>(i);
  return std::nullopt;
}
