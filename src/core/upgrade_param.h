#pragma once

#include <optional>
#include <string_view>

// The parameter codes of the upgrade table (param and extParam of an entry), in code order. The
// research tree's node component offers them as UpdateModule::paramsEnum; "midle" and the other
// odd spellings are the established names of the table.
// clang-format off
#define IRON_UPGRADE_PARAMS(X) \
  X(none) X(Damage) X(Radius) X(Firerate) X(Earn_plus) X(Build_time) X(Shield_damage)             \
  X(Armor_damage) X(Is_grenade) X(Grenade_damage) X(Grenade_range) X(Grenade_explosion_radius)    \
  X(Grenade_shield_damage) X(Grenade_ON_solder_damage) X(Grenade_ON_midle_damage) X(Is_rpg)       \
  X(Rpg_damage) X(Is_air_attack) X(ON_solder_damage) X(ON_light_damage) X(Ghouse_solder_plus)     \
  X(Rpg_lifetime) X(Armor_THROUGH_shield_damage) X(Rpg_armor_damage) X(Rpg_shield_damage)         \
  X(Rpg_damage_ON_heavy) X(Rpg_damage_ON_midle) X(Rpg_speed) X(Rpg_firerate) X(RAGE)              \
  X(Grenade_firerate) X(Grenade_armor_damage) X(Minigun_cooling_time) X(Minigun_warming_time)     \
  X(ON_heavy_damage) X(ON_midle_damage) X(ON_trucks_damage) X(Grenade_speed)                      \
  X(Unity_2_plus_damage) X(KRIT) X(KRIT_koef) X(KRIT_multiple) X(PRIORITET) X(Turn_speed)         \
  X(Dead_zone) X(Charging_speed) X(Stealth_damage) X(Other_fly_damage) X(Mines)                   \
  X(Many_enemy_damage) X(Neighbors_earn) X(Unity_2_plus_money) X(Base_start_money) X(Base_armor)  \
  X(Base_recovery) X(Base_Is_PVO) X(Base_Is_tower) X(Base_PVO_damage) X(Base_tower_damage)        \
  X(Mines_plus) X(Mines_damage) X(Mines_damage_radius) X(Mines_time_to_ready) X(Mines_KRIT)       \
  X(Mines_KRIT_koef) X(Buldozer) X(Radar) X(Radar_build_time) X(Radar_neighbors_radius)           \
  X(Neighbors_damage) X(Radar_cost) X(Oilpump) X(Oilpump_SMALL_build_time) X(Oilpump_SMALL_earn)  \
  X(Oilpump_BIG_earn) X(Oilpump_cost) X(Oilpump_BIG_build_time) X(Katana) X(Katana_rocket_plus)   \
  X(Katana_build_time) X(Katana_rocket_damage) X(Katana_rocket_radius) X(Katana_charge)           \
  X(Topol_build_time) X(Sector_neighbors_plus_damage) X(Dollar) X(Tesla) X(Money_plus)            \
  X(Tesla_damage) X(Tesla_earn) X(Base_gate) X(Base_fence) X(Base_barricade) X(OnRoad_fly_damage) \
  X(Topol)
// clang-format on

enum class UpgradeParam : int {
#define IRON_UPGRADE_PARAM_MEMBER(name) name,
  IRON_UPGRADE_PARAMS(IRON_UPGRADE_PARAM_MEMBER)
#undef IRON_UPGRADE_PARAM_MEMBER
};

inline constexpr int kUpgradeParamCount = static_cast<int>(UpgradeParam::Topol) + 1;
static_assert(kUpgradeParamCount == 95);

// The parameter's name as the research trees' source writes it; "" for a code out of range.
std::string_view UpgradeParamName(UpgradeParam param);
// The parameter of a name, exactly as written; nullopt for an unknown name.
std::optional<UpgradeParam> UpgradeParamByName(std::string_view name);
