/*
 * Keeps the fixed numbers of the enemy kinds in one compile-time table and hands out its rows by
 * EnemyName. The enum value is the row's index, so a lookup is a plain array access, and the build
 * stops when a row is out of place. A new kind needs its row at the same position as its enum
 * value, and the array size has to grow with it. Life, cost and damage come from Const, while
 * category, movement and speed are written here. Category and movement are separate choices:
 * jumper counts as FlyOnRoad but moves as Ground.
 */
#include "enemies/enemy_kinds.h"

#include <array>

#include "core/constants.h"

namespace {

using C = Enemy::CategoryList;
using M = Movement;

// The paratrooper soldier `solder2` takes the soldier's numbers.
constexpr std::array<EnemyKind, 34> kKinds = {{
    {EnemyName::abrams, C::Heavy, M::Ground, 0.55f, Const::ABRAMS_LIFE, Const::ABRAMS_COST,
     Const::ABRAMS_DAMAGE},
    {EnemyName::atv, C::Light, M::Ground, 1.3f, Const::ATV_LIFE, Const::ATV_COST, Const::ATV_DAMAGE},
    {EnemyName::belaz, C::Truck, M::Ground, 0.6f, Const::BELAZ_LIFE, Const::BELAZ_COST, Const::BELAZ_DAMAGE},
    {EnemyName::buggy, C::Light, M::Ground, 1.0f, Const::BUGGY_LIFE, Const::BUGGY_COST, Const::BUGGY_DAMAGE},
    {EnemyName::bus, C::Truck, M::Ground, 0.75f, Const::BUS_LIFE, Const::BUS_COST, Const::BUS_DAMAGE},
    {EnemyName::chameleon, C::Stealth, M::Aircraft, 1.2f, Const::CHAMELEON_LIFE, Const::CHAMELEON_COST,
     Const::CHAMELEON_DAMAGE},
    {EnemyName::clever, C::FlyOther, M::Aircraft, 1.3f, Const::CLEVER_LIFE, Const::CLEVER_COST,
     Const::CLEVER_DAMAGE},
    {EnemyName::dirigible, C::FlyOnRoad, M::RoadFlyer, 0.5f, Const::DIRIGIBLE_LIFE, Const::DIRIGIBLE_COST,
     Const::DIRIGIBLE_DAMAGE},
    {EnemyName::dodge, C::Light, M::Ground, 1.2f, Const::DODGE_LIFE, Const::DODGE_COST, Const::DODGE_DAMAGE},
    {EnemyName::drone, C::FlyOnRoad, M::RoadFlyer, 1.1f, Const::DRONE_LIFE, Const::DRONE_COST,
     Const::DRONE_DAMAGE},
    {EnemyName::fighter, C::FlyOther, M::Aircraft, 1.8f, Const::FIGHTER_LIFE, Const::FIGHTER_COST,
     Const::FIGHTER_DAMAGE},
    {EnemyName::fisher, C::Middle, M::Ground, 0.9f, Const::FISHER_LIFE, Const::FISHER_COST,
     Const::FISHER_DAMAGE},
    {EnemyName::galaxy, C::FlyOther, M::Aircraft, 0.9f, Const::GALAXY_LIFE, Const::GALAXY_COST,
     Const::GALAXY_DAMAGE},
    {EnemyName::gruzovik, C::Truck, M::Ground, 0.8f, Const::GRUZOVIK_LIFE, Const::GRUZOVIK_COST,
     Const::GRUZOVIK_DAMAGE},
    {EnemyName::hunter, C::Middle, M::Ground, 0.9f, Const::HUNTER_LIFE, Const::HUNTER_COST,
     Const::HUNTER_DAMAGE},
    {EnemyName::jeep, C::Middle, M::Ground, 1.0f, Const::JEEP_LIFE, Const::JEEP_COST, Const::JEEP_DAMAGE},
    {EnemyName::jumper, C::FlyOnRoad, M::Ground, 0.8f, Const::JUMPER_LIFE, Const::JUMPER_COST,
     Const::JUMPER_DAMAGE},
    {EnemyName::k700, C::Middle, M::Ground, 0.7f, Const::K700_LIFE, Const::K700_COST, Const::K700_DAMAGE},
    {EnemyName::phoenix, C::Middle, M::Ground, 1.0f, Const::PHOENIX_LIFE, Const::PHOENIX_COST,
     Const::PHOENIX_DAMAGE},
    {EnemyName::piligrim, C::Heavy, M::Ground, 0.5f, Const::PILIGRIM_LIFE, Const::PILIGRIM_COST,
     Const::PILIGRIM_DAMAGE},
    {EnemyName::rat, C::FlyOther, M::Aircraft, 1.4f, Const::RAT_LIFE, Const::RAT_COST, Const::RAT_DAMAGE},
    {EnemyName::rotorcraft, C::FlyOnRoad, M::RoadFlyer, 0.8f, Const::ROTORCRAFT_LIFE, Const::ROTORCRAFT_COST,
     Const::ROTORCRAFT_DAMAGE},
    {EnemyName::sapsan, C::FlyOnRoad, M::RoadFlyer, 1.2f, Const::SAPSAN_LIFE, Const::SAPSAN_COST,
     Const::SAPSAN_DAMAGE},
    {EnemyName::scara, C::Heavy, M::Ground, 0.5f, Const::SCARA_LIFE, Const::SCARA_COST, Const::SCARA_DAMAGE},
    {EnemyName::school_bus, C::Truck, M::Ground, 0.7f, Const::SCHOOLBUS_LIFE, Const::SCHOOLBUS_COST,
     Const::SCHOOLBUS_DAMAGE},
    {EnemyName::solder, C::Solder, M::Ground, 0.8f, Const::SOLDER_LIFE, Const::SOLDER_COST,
     Const::SOLDER_DAMAGE},
    {EnemyName::solder2, C::Solder, M::Ground, 0.8f, Const::SOLDER_LIFE, Const::SOLDER_COST,
     Const::SOLDER_DAMAGE},
    {EnemyName::triada, C::Heavy, M::Ground, 0.6f, Const::TRIADA_LIFE, Const::TRIADA_COST,
     Const::TRIADA_DAMAGE},
    {EnemyName::tribola, C::FlyOnRoad, M::RoadFlyer, 0.9f, Const::TRIBOLA_LIFE, Const::TRIBOLA_COST,
     Const::TRIBOLA_DAMAGE},
    {EnemyName::trucker, C::Truck, M::Ground, 0.75f, Const::TRUCKER_LIFE, Const::TRUCKER_COST,
     Const::TRUCKER_DAMAGE},
    {EnemyName::viper, C::Middle, M::Ground, 1.0f, Const::VIPER_LIFE, Const::VIPER_COST, Const::VIPER_DAMAGE},
    {EnemyName::barracuda, C::FlyOnRoad, M::RoadFlyer, 0.7f, Const::BARRACUDA_LIFE, Const::BARRACUDA_COST,
     Const::BARRACUDA_DAMAGE},
    {EnemyName::droid, C::Heavy, M::Ground, 0.6f, Const::DROID_LIFE, Const::DROID_COST, Const::DROID_DAMAGE},
    {EnemyName::doomsday, C::FlyOther, M::Ship, 0.4f, Const::DOOMSDAY_LIFE, Const::DOOMSDAY_COST,
     Const::DOOMSDAY_DAMAGE},
}};

// Compares each row's enum value with its index, so abrams must be 0 and doomsday, the last of the
// 34 rows, must be 33. Leaving out a row at the end is caught too: the array fills the gap with a
// zeroed row, whose name of 0 does not match its index.
constexpr bool InEnumOrder() {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<size_t>(kKinds[i].name) != i) return false;
  return true;
}
// KindOf indexes the table without looking at the name in the row, so two swapped rows would
// quietly give each kind the other's numbers. Checking here costs nothing at run time.
static_assert(InEnumOrder(), "one row per kind, in the order of EnemyName");

}  // namespace

// The reference points into a table that lives as long as the program, so callers may keep it.
const EnemyKind& KindOf(EnemyName name) {
  const auto index = static_cast<size_t>(name);
  // A value outside the table gets row 0, abrams, in place of a read past the end. The cast to
  // size_t turns a negative value into a huge one, so this single test covers both sides: -1 and
  // 34 both give row 0.
  return kKinds[index < kKinds.size() ? index : 0];
}
