/*
 * Holds no data itself: each group macro receives another macro as X and applies it to its
 * entries, and IRON_GLU_FIELDS hands the same X to all nine groups. GLU passes a declaring macro,
 * which starts every field at zero or false; SetStartParams passes an assigning one, which writes
 * the default. A constant therefore reads 0 until the first reset: minigun_Damage is 0 and only
 * then 2.3. All names become static members of one class, so a name may occur only once across the
 * groups.
 */
#pragma once

// The fight's balance constants with their built-in defaults, one line each: type, name, default.
// GLU declares a static field for every line and its reset writes the defaults back, so this list
// is the one place where a constant is named and valued. Groups follow the upgrade categories.

#define IRON_GLU_GHOUSE_FIELDS(X)                     \
  X(float, ghouse_Damage, 1.7f)                       \
  X(float, ghouse_Radius, 1.5f)                       \
  X(float, ghouse_Firerate, 12.0f)                    \
  X(float, ghouse_Earn_plus, 0.6f)                    \
  X(float, ghouse_Build_time, 50.0f)                  \
  X(float, ghouse_Shield_damage, 0.3f)                \
  X(float, ghouse_Armor_damage, 0.4f)                 \
  X(bool, ghouse_Is_grenade, false)                   \
  X(float, ghouse_Grenade_damage, 8.0f)               \
  X(float, ghouse_Grenade_range, 1.2f)                \
  X(float, ghouse_Grenade_explosion_radius, 0.3f)     \
  X(float, ghouse_Grenade_shield_damage, 0.5f)        \
  X(float, ghouse_Grenade_ON_solder_damage, 4.0f)     \
  X(float, ghouse_Ggrenade_ON_middle_damage, 2.0f)    \
  X(float, ghouse_Grenade_firerate, 90.0f)            \
  X(float, ghouse_Grenade_armor_damage, 0.6f)         \
  X(float, ghouse_Grenade_speed, 1.0f)                \
  X(bool, ghouse_Is_rpg, false)                       \
  X(float, ghouse_Rpg_damage, 12.5f)                  \
  X(bool, ghouse_Is_air_attack, false)                \
  X(float, ghouse_ON_solder_damage, 8.0f)             \
  X(float, ghouse_ON_light_damage, 1.5f)              \
  X(float, ghouse_ON_middle_damage, 0.9f)             \
  X(float, ghouse_ON_heavy_damage, 0.4f)              \
  X(int, ghouse_solder_plus, 1)                       \
  X(float, ghouse_Rpg_lifetime, 80.0f)                \
  X(float, ghouse_Armor_THROUGH_shield_damage, 0.15f) \
  X(float, ghouse_Rpg_armor_damage, 0.6f)             \
  X(float, ghouse_Rpg_shield_damage, 0.5f)            \
  X(float, ghouse_Rpg_damage_ON_heavy, 2.0f)          \
  X(float, ghouse_Rpg_damage_ON_middle, 3.0f)         \
  X(float, ghouse_Rpg_speed, 2.5f)                    \
  X(float, ghouse_Rpg_firerate, 130.0f)               \
  X(bool, ghouse_RAGE, false)                         \
  X(int, ghouse_RAGE_timer, 100)                      \
  X(int, ghouse_RAGE_to_timer, 150)

// The backslashes join a group into one logical line, and this happens before comments are
// removed. A // comment between two entries would therefore swallow all entries after it, so notes
// belong above the #define. The demonstration fight raises two entries here, minigun_Damage from
// 2.3 to 5.3 and minigun_Radius from 2 to 3; clear mode changes only minigun_Warming_time, from 30
// to 10000.
#define IRON_GLU_MINIGUN_FIELDS(X)                  \
  X(float, minigun_Damage, 2.3f)                    \
  X(float, minigun_Radius, 2.0f)                    \
  X(float, minigun_Firerate, 6.0f)                  \
  X(float, minigun_Earn_plus, 0.5f)                 \
  X(float, minigun_Build_time, 60.0f)               \
  X(float, minigun_Shield_damage, 0.4f)             \
  X(float, minigun_Armor_damage, 0.35f)             \
  X(bool, minigun_Is_grenade, false)                \
  X(float, minigun_Grenade_damage, 10.0f)           \
  X(float, minigun_Grenade_range, 1.3f)             \
  X(float, minigun_Grenade_explosion_radius, 0.3f)  \
  X(float, minigun_Grenade_shield_damage, 0.6f)     \
  X(float, minigun_Grenade_ON_solder_damage, 4.0f)  \
  X(float, minigun_Ggrenade_ON_middle_damage, 2.0f) \
  X(float, minigun_Grenade_firerate, 90.0f)         \
  X(float, minigun_Grenade_armor_damage, 0.5f)      \
  X(float, minigun_Grenade_speed, 1.0f)             \
  X(float, minigun_ON_light_damage, 7.0f)           \
  X(float, minigun_ON_middle_damage, 8.0f)          \
  X(float, minigun_ON_truck_damage, 5.0f)           \
  X(bool, minigun_RAGE, false)                      \
  X(float, minigun_Cooling_time, 120.0f)            \
  X(float, minigun_Warming_time, 30.0f)             \
  X(int, minigun_RAGE_timer, 100)                   \
  X(int, minigun_RAGE_to_timer, 100)

// The type column decides what a later write can keep. An int entry drops the fraction, so storing
// 7.5 in holo_Dollar_money_plus leaves 7, while a float entry such as holo_Tesla_earn holds its
// 0.2. The demonstration fight raises holo_Radius from 2 to 3 and turns on holo_Is_dollar and
// holo_Is_tesla, with their damage, costs and timers left at these defaults. Clear mode writes
// nothing in this group.
#define IRON_GLU_HOLO_FIELDS(X)            \
  X(float, holo_Damage, 0.8f)              \
  X(float, holo_Radius, 2.0f)              \
  X(float, holo_Firerate, 1.0f)            \
  X(float, holo_Build_time, 85.0f)         \
  X(float, holo_Neighbors_damage, 1.0f)    \
  X(bool, holo_Is_ON_Road_air, false)      \
  X(bool, holo_Is_ON_Other_air, false)     \
  X(float, holo_KRIT_panic_koef, 0.0f)     \
  X(float, holo_KRIT_panic_time, 40.0f)    \
  X(float, holo_Neighbors_earn_plus, 1.0f) \
  X(float, holo_Unity_2_plus_money, 0.0f)  \
  X(bool, holo_Is_dollar, false)           \
  X(int, holo_Dollar_money_plus, 5)        \
  X(int, holo_Dollar_moneyTimerTotal, 180) \
  X(bool, holo_Is_tesla, false)            \
  X(float, holo_Tesla_damage, 10.0f)       \
  X(float, holo_Tesla_firerate, 40.0f)     \
  X(float, holo_Tesla_earn, 0.2f)          \
  X(bool, holo_RAGE, false)                \
  X(int, holo_RAGE_timer, 100)             \
  X(int, holo_RAGE_to_timer, 100)          \
  X(int, holo_Dollar_cost, 300)            \
  X(int, holo_Tesla_cost, 2000)

// Both fixed sets start from these defaults, so an edit here also reaches each set that does not
// overwrite the entry. tank_Firerate stays 53 in the demonstration fight but becomes 40 in clear
// mode; tank_Damage stays 12 in clear mode but becomes 52 in the demonstration. tank_Turn_speed
// and tank_Dead_zone are overwritten by both, so their defaults matter only outside the fixed
// sets.
#define IRON_GLU_TANK_FIELDS(X)            \
  X(float, tank_Damage, 12.0f)             \
  X(float, tank_Radius, 2.2f)              \
  X(float, tank_Firerate, 53.0f)           \
  X(float, tank_Earn_plus, 0.1f)           \
  X(float, tank_Build_time, 90.0f)         \
  X(float, tank_Shield_damage, 0.6f)       \
  X(float, tank_Armor_damage, 0.7f)        \
  X(float, tank_KRIT_koef, 0.0f)           \
  X(float, tank_KRIT_multiple, 5.0f)       \
  X(float, tank_ON_middle_damage, 8.0f)    \
  X(float, tank_ON_truck_damage, 6.0f)     \
  X(float, tank_ON_heavy_damage, 5.0f)     \
  X(float, tank_Turn_speed, 0.14f)         \
  X(float, tank_Unity_2_plus_damage, 1.0f) \
  X(float, tank_Shoot_radius, 0.8f)        \
  X(float, tank_Shoot_speed, 6.5f)         \
  X(float, tank_Dead_zone, 1.5f)           \
  X(bool, tank_Prioritet, false)           \
  X(bool, tank_RAGE, false)                \
  X(int, tank_RAGE_timer, 200)             \
  X(int, tank_RAGE_to_timer, 20)

// The three rocket entries without a damage rule are replaced in both fixed sets: pvo_Rocket_plus
// goes from 1 to 5 in the demonstration and 3 in clear mode, pvo_Rocket_speed from 4.3 to 7.3 and
// 6, pvo_Rocket_lifetime from 130 to 430 and 200. pvo_Damage is replaced in neither, so changing
// its 220 changes all three starting points. The order of entries does not affect the reset, since
// each default is a plain literal.
#define IRON_GLU_PVO_FIELDS(X)            \
  X(float, pvo_Damage, 220.0f)            \
  X(float, pvo_Radius, 2.5f)              \
  X(float, pvo_Firerate, 60.0f)           \
  X(float, pvo_Earn_plus, 0.3f)           \
  X(float, pvo_Build_time, 45.0f)         \
  X(float, pvo_Shield_damage, 0.4f)       \
  X(float, pvo_Armor_damage, 0.5f)        \
  X(float, pvo_Charging_speed, 100.0f)    \
  X(int, pvo_Rocket_plus, 1)              \
  X(float, pvo_Rocket_speed, 4.3f)        \
  X(float, pvo_Rocket_lifetime, 130.0f)   \
  X(float, pvo_KRIT_koef, 0.0f)           \
  X(float, pvo_KRIT_multiple, 6.0f)       \
  X(float, pvo_ON_stealth_damage, 1.5f)   \
  X(float, pvo_ON_other_air_damage, 1.2f) \
  X(bool, pvo_RAGE, false)                \
  X(int, pvo_RAGE_timer, 400)             \
  X(int, pvo_RAGE_to_timer, 10)           \
  X(bool, pvo_Prioritet, false)

// Neither fixed set overwrites an entry of this group, so both use these defaults as they stand.
// The name column is pasted as an identifier, so its exact spelling, as in azs_To_neghbors_damage,
// is what other code must write, and a rename has to be made there too. Each entry must have
// exactly three arguments; a type containing a bare comma, such as a two-parameter template, would
// be split and fail to compile.
#define IRON_GLU_AZS_FIELDS(X)            \
  X(float, azs_Damage, 3.0f)              \
  X(float, azs_Radius, 1.2f)              \
  X(float, azs_Firerate, 12.0f)           \
  X(float, azs_Earn_plus, 0.4f)           \
  X(float, azs_Build_time, 40.0f)         \
  X(float, azs_Burn_time, 12.0f)          \
  X(float, azs_To_neghbors_damage, 1.0f)  \
  X(int, azs_Plus_money, 0)               \
  X(float, azs_Unity_2_plus_money, 0.0f)  \
  X(float, azs_Unity_2_plus_damage, 1.0f) \
  X(bool, azs_Is_mines, false)            \
  X(float, azs_mines_damage, 0.5f)        \
  X(int, azs_Many_enemies, 1)             \
  X(bool, azs_RAGE, false)                \
  X(int, azs_RAGE_timer, 400)             \
  X(int, azs_RAGE_to_timer, 40)           \
  X(int, azs_moneyTimerTotal, 180)

// The level entries start at 0, and the demonstration fight sets four of them, tower, fence, gate
// and barricade, to 3; baza_Recovery_level keeps its 1. It also turns on baza_Is_mines and raises
// baza_Mines_damage from 0.5 to 300, so the flag and its strength are separate entries that have
// to be set together. baza_Is_post and baza_Is_PVO remain false there.
#define IRON_GLU_BAZA_FIELDS(X)             \
  X(float, baza_Start_money, 1.0f)          \
  X(float, baza_Armor, 100.0f)              \
  X(float, baza_Recovery, 0.0f)             \
  X(int, baza_Recovery_level, 1)            \
  X(bool, baza_Is_post, false)              \
  X(bool, baza_Is_PVO, false)               \
  X(int, baza_Tower_level, 0)               \
  X(float, baza_PVO_damage, 1.5f)           \
  X(float, baza_Tower_damage, 1.0f)         \
  X(bool, baza_Is_mines, false)             \
  X(float, baza_Mines_damage, 0.5f)         \
  X(int, baza_Num_air_attack, 0)            \
  X(float, baza_Air_attack_damage, 1500.0f) \
  X(float, baza_Air_attack_radius, 1.6f)    \
  X(int, baza_Air_rocket_num, 1)            \
  X(float, baza_Air_charge, 80.0f)          \
  X(int, baza_Money_plus, 0)                \
  X(int, baza_Money_time, 130)              \
  X(int, baza_Fence_level, 0)               \
  X(int, baza_Gate_level, 0)                \
  X(int, baza_Barricade_level, 0)

// other_Sector_damage is the one entry whose default does not survive the reset: SetStartParams
// replaces the 1.0 with enteredSectorDamage straight afterwards, so a change to the number here
// has no effect on it. other_Mines_level becomes 4 in the demonstration fight and 3 in clear mode,
// but only the demonstration also raises other_Mines_damage, from 100 to 500.
#define IRON_GLU_OTHER_FIELDS(X)                   \
  X(int, other_Mines_level, 0)                     \
  X(float, other_Mines_damage, 100.0f)             \
  X(float, other_Mines_damage_radius, 0.31f)       \
  X(float, other_Mines_time_to_ready, 10.0f)       \
  X(float, other_Mines_KRIT_multiple, 3.0f)        \
  X(float, other_Mines_KRIT_koef, 0.0f)            \
  X(bool, other_Is_Buldozer, false)                \
  X(int, other_Buldozer_cost, 70)                  \
  X(bool, other_Is_Radar, false)                   \
  X(float, other_Radar_build_time, 75.0f)          \
  X(float, other_Radar_neighbors_radius, 1.2f)     \
  X(float, other_Radar_Neighbors_damage, 1.0f)     \
  X(int, other_Radar_cost, 450)                    \
  X(bool, other_Radar_diagonale, false)            \
  X(bool, other_Is_Oilpump, false)                 \
  X(float, other_Oilpump_SMALL_build_time, 150.0f) \
  X(int, other_Oilpump_SMALL_earn, 14)             \
  X(float, other_Oilpump_BIG_build_time, 100.0f)   \
  X(int, other_Oilpump_BIG_earn, 36)               \
  X(int, other_Oilpump_cost, 500)                  \
  X(bool, other_Oil_unity, false)                  \
  X(bool, other_Is_Katana, false)                  \
  X(int, other_Katana_Available_num, 0)            \
  X(float, other_Katana_rocket_num, 2.0f)          \
  X(float, other_Katana_build_time, 80.0f)         \
  X(float, other_Katana_rocket_damage, 2000.0f)    \
  X(float, other_Katana_rocket_radius, 1.3f)       \
  X(float, other_Katana_charge, 90.0f)             \
  X(bool, other_Is_Topol, false)                   \
  X(float, other_Topol_build_time, 90.0f)          \
  X(float, other_Topol_rocket_damage, 25000.0f)    \
  X(float, other_Topol_rocket_radius, 3.0f)        \
  X(int, other_Topol_charge, 120)                  \
  X(int, other_Sector_neighbors_plus_damage, 0)    \
  X(float, other_Sector_damage, 1.0f)

// This ninth group has no GLUType value of its own, as the enum ends with the eight groups above.
// Neither fixed set overwrites its entries, so after SetStartParams they hold exactly these
// numbers.
#define IRON_GLU_AGERICHON_FIELDS(X) \
  X(float, Agerichon_damage, 450.0f) \
  X(float, Agerichon_radius, 10.0f)  \
  X(float, Agerichon_rate, 10.0f)    \
  X(float, Agerichon_build_time, 50.0f)

// X travels as a bare name and is expanded only where a group writes X(...). Nothing separates the
// entries, so the macro passed in must bring its own semicolon or comma, as the declaring,
// assigning and naming ones do. A new group has to be listed here, otherwise its constants get
// neither a field nor a default.
#define IRON_GLU_FIELDS(X)   \
  IRON_GLU_GHOUSE_FIELDS(X)  \
  IRON_GLU_MINIGUN_FIELDS(X) \
  IRON_GLU_HOLO_FIELDS(X)    \
  IRON_GLU_TANK_FIELDS(X)    \
  IRON_GLU_PVO_FIELDS(X)     \
  IRON_GLU_AZS_FIELDS(X)     \
  IRON_GLU_BAZA_FIELDS(X)    \
  IRON_GLU_OTHER_FIELDS(X)   \
  IRON_GLU_AGERICHON_FIELDS(X)
