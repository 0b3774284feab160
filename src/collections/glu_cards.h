#pragma once

#include <array>
#include <optional>
#include <vector>

#include "collections/card_obj.h"

// The player's cards: those owned and those installed in the slots of each category.
class GLUCards {
 public:
  static constexpr int kCategoryCount = 8;
  static constexpr int kSlotCount = 2;
  using InstallGrid = std::array<std::array<std::optional<CardObj>, kSlotCount>, kCategoryCount>;

  // Factors of the installed cards that towers and bases read: 1 (multipliers) and 0 (price
  // discounts) without cards.
  static inline float gh_damage = 1, gh_radius = 1, gh_firerate = 1, gh_gren_dmg = 1, gh_gren_firerate = 1,
                      gh_rpg_dmg = 1, gh_rpg_firerate = 1;
  static inline float minig_damage = 1, minig_radius = 1, minig_firerate = 1, minig_gren_dmg = 1,
                      minig_gren_firerate = 1;
  static inline float holo_damage = 1, holo_radius = 1, holo_firerate = 1;
  static inline float tank_damage = 1, tank_radius = 1, tank_firerate = 1;
  static inline float pvo_damage = 1, pvo_radius = 1, pvo_firerate = 1;
  static inline float azs_damage = 1, azs_radius = 1, azs_firerate = 1;
  static inline float baza_armor = 1;
  static inline int gh_minus_price = 0, minig_minus_price = 0, holo_minus_price = 0, tank_minus_price = 0,
                    pvo_minus_price = 0, azs_minus_price = 0, katana_minus_price = 0, radar_minus_price = 0,
                    oil_minus_price = 0;

  static inline std::vector<CardObj> MyCards;
  // Row = card category, column = slot; an empty cell is an empty slot.
  static inline InstallGrid MyInstallCards{};
};
