#pragma once

#include <array>
#include <optional>
#include <vector>

#include "collections/card_obj.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

class Card;
class CardsManager;
class SellWindow;

// The player's cards, owned and installed, the factors the installed ones give the fight, and the
// card screen: the owned cards of one category five to a page, the category's two slots and a sell
// field; cards are dragged between them.
class GLUCards {
 public:
  static constexpr int kCategoryCount = CardObj::kCategoryCount;
  static constexpr int kSlotCount = 2;
  static constexpr int kPageSize = 5;
  // A card sells for its level times this many crystals.
  static constexpr int kCrystalsPerLevel = 20;
  // The help step of the install hint.
  static constexpr int kInstallHelpStep = 2;
  static constexpr const char* kTemplate = "collections/cards";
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

  // Owned cards, sold ones included (isNew 2); loaded once.
  static inline std::vector<CardObj> MyCards;
  static inline bool myCardsLoaded = false;
  // Row = card category, column = slot; an empty cell is an empty slot.
  static inline InstallGrid MyInstallCards{};
  // The catalogue as last read by a pick.
  static inline std::vector<CardObj> AllCards;
  // The tower tab shown, 1 to 8 = category + 1 (the upgrade window's tab when it hosts the screen).
  static inline int currTowerSelect = 1;

  // Folds the installed cards into the factors, from their neutral values.
  static void SetParams();
  static void ClearVars();
  // The whole catalogue becomes the owned list (a developer's button).
  static void GetAllCards();

  static inline GLUCards* instance = nullptr;
};
