#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/glu_fields.h"

// The fight's balance constants (the established short name of "game level upgrades"): built-in
// defaults raised by the research upgrades the player has bought. Recomputed from scratch when the
// global map starts and when a fight starts; read by name by towers, bases and the fight.
class GLU {
 public:
  // The upgrade categories, one research tree each.
  enum GLUType { GLUGhouse = 0, GLUMinigun, GLUHolo, GLUTank, GLUPVO, GLUAZS, GLUBaza, GLUOther };
  static constexpr int kCategoryCount = 8;

  // One entry of the upgrade table: what node `id` of a tree changes.
  struct INIObject {
    int id = 0;
    int param = 0;
    int paramAmount = 0;
    int extParam = 0;
    int extParamAmount = 0;
  };

#define IRON_GLU_DECLARE(type, name, value) static inline type name{};
  IRON_GLU_FIELDS(IRON_GLU_DECLARE)
#undef IRON_GLU_DECLARE

  // Bought-node flags by category: item i is 1 when node i + 1 is bought. Empty before the load.
  static inline std::vector<std::vector<int>> updates;
  // The parsed upgrade table by category, entries in text order.
  static inline std::vector<std::vector<INIObject>> INI;
  // The upgrade-table texts last given to StartGLU.
  static inline std::array<std::string, kCategoryCount> _gluINI;
  // The neighbour-sector factor of the sector the fight was entered from; the reset at a fight's
  // start restores it instead of 1, so the bought neighbour bonus acts in the fight. 1 when the
  // fight was not entered from a sector.
  static inline float enteredSectorDamage = 1.0f;

  // Stores the texts, parses them, recomputes the constants and hands them to the towers.
  static void StartGLU(const std::array<std::string, kCategoryCount>& texts);
  static void LoadGLUINI();
  // Resets the constants and applies every bought upgrade: categories in order, node ids
  // ascending, an entry's first parameter before its second (several rules do not commute).
  static void ParseAll();
  // Writes every constant's default (the entered sector's factor for other_Sector_damage).
  static void SetStartParams();
  // The entry of node `id`; the table's last entry when no entry has that id, zeros when empty.
  static INIObject GetINI(int category, int id);
  static std::vector<int>& GetTowerArrayByName(GLUType type);
  // Applies one parameter of an entry to the constants of a category.
  static void ApplyUpgrade(int category, int param, int amount);
  // The fixed set of the demonstration fight.
  static void SetStartParamsForPseudoFight();
  static void SetClearMode();

  // Analytics names of the categories by tab number (GLUType + 1).
  static std::string GetTowerNameByIndex(int num);
  static int GetTowerIndexByName(const std::string& towerName);
};
