#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/glu.h"
#include "core/upgrade_param.h"

// One node of a research tree as its source file describes it.
struct ResearchNode {
  int id = 0;
  int x = 0;
  int y = 0;
  // The sides whose neighbour can only be bought after this node.
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  // The title's name key; the title is the name's translation and `numeral` in Roman figures.
  std::string name;
  int numeral = 1;
  UpgradeParam param = UpgradeParam::none;
  int amount = 0;
  UpgradeParam extParam = UpgradeParam::none;
  int extAmount = 0;
  float priceKoef = 1.0f;
  std::string icon;  // a sprite name
  bool isHeroOpen = false;
  std::string heroName;  // shown in the description of the node that opens the hero
};

struct ResearchTree {
  std::string key;  // the section name: "ghouse" ... "other"
  std::vector<ResearchNode> nodes;
};

using ResearchTrees = std::array<ResearchTree, GLU::kCategoryCount>;

// The eight research trees, read from one data file from which both the upgrade window's nodes
// and the upgrade table come (its format is described at the top of the file).
class ResearchSource {
 public:
  static constexpr std::string_view kPath = "research/trees.txt";
  static constexpr std::array<std::string_view, GLU::kCategoryCount> kTreeKeys = {
      "ghouse", "minigun", "holo", "tank", "pvo", "azs", "base", "other"};

  // Reads a source text. On a fault returns false and says what and on which line in `error`.
  static bool Parse(std::string_view text, ResearchTrees& trees, std::string& error);
  // The trees of the data folder, read at the first call. A missing or faulty file is logged
  // and leaves the trees empty, so that the fight runs on the defaults.
  static const ResearchTrees& Trees();
  // The tree's text of the upgrade table: "id,param,amount,extParam,extAmount" per node, in the
  // source's order, joined by "|".
  static std::string TableText(const ResearchTree& tree);
  // I, II, III, ... for 1 to 3999.
  static std::string RomanNumeral(int number);
};

// The holder of the upgrade table (the established name of the game's initial data). The texts
// are made from the research trees' source at the first call; the upgrade window's designers'
// command can write them anew from the nodes it shows.
class INIT {
 public:
  static std::array<std::string, GLU::kCategoryCount>& GLU_INI();
};
