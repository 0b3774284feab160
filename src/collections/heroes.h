#pragma once

#include <array>

// A perk of a hero, bought with gold.
struct HeroPerk {
  bool isBuy = false;
};

// A hero: planted on a tower of its kind, it levels up with the experience of fights.
struct Hero {
  static constexpr int kPerkCount = 10;
  int level = 0;
  int exp = 0;
  std::array<HeroPerk, kPerkCount> perks{};
};

// The six heroes, index = tower kind - 1.
class Heroes {
 public:
  static constexpr int kHeroCount = 6;
  static constexpr int MAX_LEVEL = 100;
  static inline std::array<Hero, kHeroCount> heroes{};
  // Experience gathered per hero in the current fight.
  static inline std::array<float, kHeroCount> CollectedExp{};
  // Per hero: the damage bonus in percent at level 0 and its growth per level.
  static constexpr std::array<float, kHeroCount> startProcent = {8, 9, 10, 7, 9, 13};
  static constexpr std::array<float, kHeroCount> procentKoef = {1.6f, 1.9f, 2.1f, 1.5f, 2.1f, 2.9f};
  // Per hero: the experience of a hit and of a killing hit.
  static constexpr std::array<std::array<float, 2>, kHeroCount> expPoint = {
      {{0.08f, 1}, {0.003f, 1}, {0.5f, 2}, {0.05f, 0.5f}, {0.5f, 2}, {0.5f, 2}}};

  // Builds the table anew: every hero at level 0 with no experience and no perk bought.
  static void SetHeroes();
  // The damage factor of a tower carrying hero `heroNum` (1 to 6) at the hero's level.
  static float GetDamageKoef(int heroNum);
};
