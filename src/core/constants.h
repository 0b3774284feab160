/*
 * Gathers the balance numbers as compile-time constants, with no state and no code. Build prices
 * are single values that WEAP_PRICE collects in the order of the tower kinds. Each upgradable kind
 * has four parallel tables of four steps, which must be read with the same index. Every enemy kind
 * has a line with life, reward and damage.
 */
#pragma once

#include <array>

// Fixed tables of the game: tower build prices, tower upgrade steps and the enemy kinds' base values.
class Const {
 public:
  // WEAP_PRICE is built from these names, so a new price reaches the table by itself. The table's
  // order, not the order of these lines, ties a price to its kind: kind 4 reads index 3, which is
  // TANK_COST, 600.
  static constexpr int GHOUSE_COST = 200;
  static constexpr int MINIGUN_COST = 400;
  static constexpr int HOLOGRAM_COST = 650;
  static constexpr int TANK_COST = 600;
  static constexpr int PVO_COST = 500;
  static constexpr int AZS_COST = 300;
  // This kind and the three below have a build price but no upgrade tables.
  static constexpr int BULDOZER_COST = 50;
  static constexpr int RADAR_COST = 450;
  static constexpr int OILPUMP_COST = 500;
  static constexpr int KATANA_COST = 750;

  // Build price by tower kind, index = Weapon::WName - 1.
  static constexpr std::array<int, 10> WEAP_PRICE = {GHOUSE_COST,  MINIGUN_COST, HOLOGRAM_COST, TANK_COST,
                                                     PVO_COST,     AZS_COST,     BULDOZER_COST, RADAR_COST,
                                                     OILPUMP_COST, KATANA_COST};

  // Upgrade steps of the upgradable kinds: entry k belongs to upgrade step k + 1. Cost in fight
  // money; damage, range and rate are factors of the step.
  static constexpr std::array<int, 4> GHOUSE_UP_COST = {200, 400, 1000, 3000};
  // A factor of 1.3 turns a value of 10 into 13. Index 0 is the first upgrade, so the tower's
  // state before any upgrade has no entry here.
  static constexpr std::array<float, 4> GHOUSE_UP_DAMAGE = {1.3f, 1.5f, 2.1f, 2.5f};
  static constexpr std::array<float, 4> GHOUSE_UP_RANGE = {1.05f, 1.05f, 1.05f, 1.1f};
  // A factor of 1 leaves the value unchanged. The table is still written out, so that each
  // upgradable kind has the same four tables of the same length.
  static constexpr std::array<float, 4> GHOUSE_UP_RATE = {1, 1, 1, 1};

  // Each entry is the price of that one step, not a running total: all four steps together cost
  // 600 + 1200 + 2400 + 5000 = 9200.
  static constexpr std::array<int, 4> MINIGUN_UP_COST = {600, 1200, 2400, 5000};
  static constexpr std::array<float, 4> MINIGUN_UP_DAMAGE = {1.2f, 1.5f, 1.5f, 2.1f};
  static constexpr std::array<float, 4> MINIGUN_UP_RANGE = {1.05f, 1.05f, 1.05f, 1.1f};
  static constexpr std::array<float, 4> MINIGUN_UP_RATE = {1, 1, 1, 1};

  static constexpr std::array<int, 4> HOLOGRAM_UP_COST = {800, 1600, 3200, 7000};
  // Damage and rate stay at 1 for this kind, so its steps buy range alone.
  static constexpr std::array<float, 4> HOLOGRAM_UP_DAMAGE = {1, 1, 1, 1};
  static constexpr std::array<float, 4> HOLOGRAM_UP_RANGE = {1.15f, 1.1f, 1.1f, 1.1f};
  static constexpr std::array<float, 4> HOLOGRAM_UP_RATE = {1, 1, 1, 1};

  static constexpr std::array<int, 4> TANK_UP_COST = {700, 1500, 3100, 6500};
  static constexpr std::array<float, 4> TANK_UP_DAMAGE = {1.1f, 1.3f, 1.6f, 1.7f};
  static constexpr std::array<float, 4> TANK_UP_RANGE = {1.1f, 1.1f, 1.1f, 1.2f};
  // This kind and PVO are the only ones whose rate factors differ from 1. They lie below 1 and so
  // make the value they multiply smaller: 0.9 turns 2.0 into 1.8.
  static constexpr std::array<float, 4> TANK_UP_RATE = {0.9f, 0.9f, 0.9f, 0.8f};

  static constexpr std::array<int, 4> PVO_UP_COST = {1000, 1500, 2200, 5000};
  static constexpr std::array<float, 4> PVO_UP_DAMAGE = {1.2f, 1.2f, 1.5f, 1.7f};
  // Range grows faster in the later steps here: 5 percent for each of the first two, then 20 and
  // 30.
  static constexpr std::array<float, 4> PVO_UP_RANGE = {1.05f, 1.05f, 1.2f, 1.3f};
  static constexpr std::array<float, 4> PVO_UP_RATE = {0.95f, 0.9f, 0.9f, 0.8f};

  static constexpr std::array<int, 4> AZS_UP_COST = {500, 800, 1200, 2300};
  // Damage is the only thing these steps change; range and rate stay at 1.
  static constexpr std::array<float, 4> AZS_UP_DAMAGE = {1.2f, 1.4f, 1.6f, 1.8f};
  static constexpr std::array<float, 4> AZS_UP_RANGE = {1, 1, 1, 1};
  static constexpr std::array<float, 4> AZS_UP_RATE = {1, 1, 1, 1};

  // The dearest upgrades of all, 28800 for the four steps. This kind has no build price above and
  // no place in WEAP_PRICE, so that table must not be indexed for it.
  static constexpr std::array<int, 4> AGERICHON_UP_COST = {2000, 3800, 8000, 15000};
  static constexpr std::array<float, 4> AGERICHON_UP_DAMAGE = {1.3f, 1.5f, 1.6f, 1.7f};
  static constexpr std::array<float, 4> AGERICHON_UP_RANGE = {1.05f, 1.05f, 1.15f, 1.2f};
  static constexpr std::array<float, 4> AGERICHON_UP_RATE = {1, 1, 1, 1};

  // Enemy kinds: life of a fresh enemy, money paid for its kill, damage it does to the base.
  static constexpr int SOLDER_LIFE = 5, SOLDER_COST = 9, SOLDER_DAMAGE = 3;
  // The three numbers are independent of each other. This kind has 14 times the life of SOLDER but
  // pays 16 instead of 9.
  static constexpr int SOLDER2_LIFE = 70, SOLDER2_COST = 16, SOLDER2_DAMAGE = 20;
  static constexpr int ATV_LIFE = 10, ATV_COST = 22, ATV_DAMAGE = 10;
  static constexpr int DRONE_LIFE = 15, DRONE_COST = 30, DRONE_DAMAGE = 10;
  // Life and damage are equal here, as for JEEP, RAT and some others, but they are separate
  // constants: changing one does not move the other.
  static constexpr int BUGGY_LIFE = 17, BUGGY_COST = 35, BUGGY_DAMAGE = 17;
  // Much life with little damage: 110 against 4. High life alone does not make a kind dangerous to
  // the base.
  static constexpr int CHAMELEON_LIFE = 110, CHAMELEON_COST = 49, CHAMELEON_DAMAGE = 4;
  static constexpr int CLEVER_LIFE = 90, CLEVER_COST = 45, CLEVER_DAMAGE = 10;
  static constexpr int DIRIGIBLE_LIFE = 85, DIRIGIBLE_COST = 35, DIRIGIBLE_DAMAGE = 40;
  static constexpr int DODGE_LIFE = 25, DODGE_COST = 45, DODGE_DAMAGE = 10;
  static constexpr int DROID_LIFE = 200, DROID_COST = 30, DROID_DAMAGE = 15;
  static constexpr int FIGHTER_LIFE = 80, FIGHTER_COST = 52, FIGHTER_DAMAGE = 3;
  static constexpr int FISHER_LIFE = 50, FISHER_COST = 42, FISHER_DAMAGE = 20;
  static constexpr int GRUZOVIK_LIFE = 45, GRUZOVIK_COST = 35, GRUZOVIK_DAMAGE = 25;
  static constexpr int HUNTER_LIFE = 40, HUNTER_COST = 40, HUNTER_DAMAGE = 20;
  static constexpr int JEEP_LIFE = 35, JEEP_COST = 58, JEEP_DAMAGE = 35;
  static constexpr int K700_LIFE = 35, K700_COST = 72, K700_DAMAGE = 35;
  static constexpr int PILIGRIM_LIFE = 120, PILIGRIM_COST = 80, PILIGRIM_DAMAGE = 80;
  static constexpr int RAT_LIFE = 85, RAT_COST = 70, RAT_DAMAGE = 85;
  static constexpr int SAPSAN_LIFE = 68, SAPSAN_COST = 50, SAPSAN_DAMAGE = 18;
  static constexpr int SCARA_LIFE = 190, SCARA_COST = 95, SCARA_DAMAGE = 40;
  static constexpr int TRIBOLA_LIFE = 70, TRIBOLA_COST = 85, TRIBOLA_DAMAGE = 20;
  static constexpr int JUMPER_LIFE = 80, JUMPER_COST = 88, JUMPER_DAMAGE = 30;
  static constexpr int SCHOOLBUS_LIFE = 85, SCHOOLBUS_COST = 35, SCHOOLBUS_DAMAGE = 35;
  static constexpr int BELAZ_LIFE = 77, BELAZ_COST = 70, BELAZ_DAMAGE = 77;
  static constexpr int ROTORCRAFT_LIFE = 95, ROTORCRAFT_COST = 65, ROTORCRAFT_DAMAGE = 95;
  // The upper end of the table: no other kind has as much life or pays as much, and only GALAXY
  // matches its damage.
  static constexpr int ABRAMS_LIFE = 290, ABRAMS_COST = 100, ABRAMS_DAMAGE = 100;
  // Pays 20, as little as PHOENIX, although its damage of 100 is one of the two highest.
  static constexpr int GALAXY_LIFE = 105, GALAXY_COST = 20, GALAXY_DAMAGE = 100;
  static constexpr int PHOENIX_LIFE = 20, PHOENIX_COST = 20, PHOENIX_DAMAGE = 7;
  static constexpr int VIPER_LIFE = 55, VIPER_COST = 55, VIPER_DAMAGE = 10;
  static constexpr int TRIADA_LIFE = 192, TRIADA_COST = 70, TRIADA_DAMAGE = 35;
  static constexpr int BUS_LIFE = 75, BUS_COST = 50, BUS_DAMAGE = 12;
  static constexpr int TRUCKER_LIFE = 70, TRUCKER_COST = 70, TRUCKER_DAMAGE = 22;
  static constexpr int BARRACUDA_LIFE = 250, BARRACUDA_COST = 75, BARRACUDA_DAMAGE = 35;
  static constexpr int DOOMSDAY_LIFE = 200, DOOMSDAY_COST = 90, DOOMSDAY_DAMAGE = 50;
};
