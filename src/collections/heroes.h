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

  // Builds the table anew: every hero at level 0 with no experience and no perk bought.
  static void SetHeroes();
};
