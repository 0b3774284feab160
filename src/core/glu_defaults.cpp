/*
 * Fills the balance constants with their defaults or with one of two fixed sets, and maps upgrade
 * categories to analytics names. Both fixed sets call SetStartParams first and then overwrite
 * selected fields, so nothing from an earlier fight or from bought upgrades remains in the
 * constants.
 */
#include <array>
#include <string_view>

#include "collections/heroes.h"
#include "core/glu.h"

namespace {

// The demonstration fight shows the minigun's hero at a high level, and two heroes with every perk.
constexpr int kShowcaseHero = 1;
constexpr int kShowcaseHeroLevel = 30;
constexpr int kFullPerkHeroes[] = {1, 5};

#define IRON_GLU_NAME(type, name, value) #name,
constexpr std::string_view kConstantNames[] = {IRON_GLU_FIELDS(IRON_GLU_NAME)};
#undef IRON_GLU_NAME
// The sum over the groups is 36 + 25 + 23 + 21 + 19 + 17 + 21 + 35 + 4 = 201. Adding or removing a
// constant stops the build until this number is changed too.
static_assert(std::size(kConstantNames) == 201, "the balance record has 201 constants");

// The order must match GLUType, because a name is found by its position.
constexpr std::array<std::string_view, GLU::kCategoryCount> kCategoryNames = {
    "SiegeHouse", "Minigun", "Hologram", "Tank", "AirDefense", "GasStation", "Base", "Other"};

}  // namespace

void GLU::SetStartParams() {
#define IRON_GLU_RESET(type, name, value) name = value;
  IRON_GLU_FIELDS(IRON_GLU_RESET)
#undef IRON_GLU_RESET
  other_Sector_damage = enteredSectorDamage;
}

void GLU::SetStartParamsForPseudoFight() {
  SetStartParams();
  // The reset has just restored the entered sector's factor; the demonstration must not depend on
  // it.
  other_Sector_damage = 1.0f;
  ghouse_Damage = 5.7f;
  ghouse_Is_grenade = true;
  ghouse_Grenade_damage = 70.0f;
  ghouse_Is_rpg = true;
  ghouse_Is_air_attack = true;
  minigun_Damage = 5.3f;
  minigun_Radius = 3.0f;
  holo_Radius = 3.0f;
  holo_Is_dollar = true;
  holo_Is_tesla = true;
  tank_Damage = 52.0f;
  tank_Radius = 3.2f;
  tank_Turn_speed = 0.001f;
  tank_Shoot_speed = 10.5f;
  tank_Dead_zone = 0.01f;
  pvo_Radius = 4.5f;
  pvo_Charging_speed = 60.0f;
  pvo_Rocket_plus = 5;
  pvo_Rocket_speed = 7.3f;
  pvo_Rocket_lifetime = 430.0f;
  baza_Tower_level = 3;
  baza_Is_mines = true;
  baza_Mines_damage = 300.0f;
  baza_Fence_level = 3;
  baza_Gate_level = 3;
  baza_Barricade_level = 3;
  other_Mines_level = 4;
  other_Mines_damage = 500.0f;
  other_Is_Buldozer = true;
  other_Is_Oilpump = true;
  other_Oil_unity = true;
  other_Is_Katana = true;
  other_Is_Topol = true;
  Heroes::SetHeroes();
  // Level and perks are written after SetHeroes, so they stand whatever it fills in. They live in
  // Heroes, and SetStartParams does not undo them.
  Heroes::heroes[kShowcaseHero].level = kShowcaseHeroLevel;
  for (const int hero : kFullPerkHeroes)
    for (HeroPerk& perk : Heroes::heroes[hero].perks) perk.isBuy = true;
}

// Unlike the demonstration set, this one keeps the entered sector's factor.
void GLU::SetClearMode() {
  SetStartParams();
  other_Mines_level = 3;
  tank_Dead_zone = 0.01f;
  tank_Firerate = 40.0f;
  tank_Turn_speed = 0.05f;
  pvo_Rocket_speed = 6.0f;
  pvo_Rocket_lifetime = 200.0f;
  pvo_Rocket_plus = 3;
  tank_Prioritet = true;
  minigun_Warming_time = 10000.0f;
}

std::string GLU::GetTowerNameByIndex(int num) {
  // Numbers start at 1: 4 gives "Tank", while 0 and 9 fall back to "SiegeHouse".
  if (num < 1 || num > kCategoryCount) return std::string(kCategoryNames[0]);
  return std::string(kCategoryNames[num - 1]);
}

int GLU::GetTowerIndexByName(const std::string& towerName) {
  for (int i = 0; i < kCategoryCount; ++i)
    if (kCategoryNames[i] == towerName) return i + 1;
  // An unknown name counts as the first category; the comparison is exact, including case.
  return 1;
}
