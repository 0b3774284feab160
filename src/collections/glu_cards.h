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

  static inline std::vector<CardObj> MyCards;
  // Row = card category, column = slot; an empty cell is an empty slot.
  static inline InstallGrid MyInstallCards{};
};
