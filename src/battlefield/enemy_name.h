#pragma once

#include <optional>
#include <string>
#include <string_view>

// The enemy kinds. The wave text names them, so the battlefield holds the list; the enemies'
// own code builds on it. The lowercase spellings are the names used in wave texts.
enum class EnemyName {
  abrams = 0,
  atv,
  belaz,
  buggy,
  bus,
  chameleon,
  clever,
  dirigible,
  dodge,
  drone,
  fighter,
  fisher,
  galaxy,
  gruzovik,
  hunter,
  jeep,
  jumper,
  k700,
  phoenix,
  piligrim,
  rat,
  rotorcraft,
  sapsan,
  scara,
  school_bus,
  solder,
  solder2,
  triada,
  tribola,
  trucker,
  viper,
  barracuda,
  droid,
  doomsday,  // the boss ship: never named in a wave text
};

// The kind's name as a wave text writes it; "" for the boss ship and any value outside the kinds.
std::string EnemyNameToString(EnemyName enemyName);
// The kind a wave text name stands for; nullopt for a name outside the list.
std::optional<EnemyName> EnemyNameFromString(std::string_view name);
