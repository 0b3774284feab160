/*
 * Checks the text format of the research trees and then the trees the game ships. The first tests
 * give ResearchSource::Parse small texts, faulty and correct. The ShippedTrees tests treat the
 * loaded trees as graphs: Needs turns the link flags around a cell into prerequisites, and
 * Ancestors follows those back to the root. ConstantsWith buys a chosen set of nodes, recomputes
 * GLU and returns a snapshot of its constants, so the effect of a node shows as a difference
 * between two snapshots. GLU's fields are static, and each such run overwrites them.
 */
#include "core/research_source.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/glu.h"

namespace {

using P = UpgradeParam;

// Returns null for an empty cell. The pointer leads into tree.nodes and holds only while that list
// is unchanged.
const ResearchNode* At(const ResearchTree& tree, int x, int y) {
  for (const ResearchNode& node : tree.nodes)
    if (node.x == x && node.y == y) return &node;
  return nullptr;
}

// The nodes that must be bought before `node`: those whose link points at it.
std::vector<const ResearchNode*> Needs(const ResearchTree& tree, const ResearchNode& node) {
  std::vector<const ResearchNode*> needs;
  // A link is stored on the earlier node, so the neighbour is asked, not `node`. The flag comes as
  // a pointer to member, which lets one lambda serve all four sides.
  const auto add = [&](int x, int y, bool ResearchNode::*flag) {
    if (const ResearchNode* other = At(tree, x, y); other && other->*flag) needs.push_back(other);
  };
  // The left neighbour counts if it links to the right: for a node in cell 1,1 that is the one in
  // 0,1 with `right` set.
  add(node.x - 1, node.y, &ResearchNode::right);
  add(node.x + 1, node.y, &ResearchNode::left);
  // `up` leads towards larger y, so the neighbour in the row with the smaller y must carry it.
  add(node.x, node.y - 1, &ResearchNode::up);
  add(node.x, node.y + 1, &ResearchNode::down);
  return needs;
}

// Every node bought before `node` on any way to it (its prerequisites' closure).
std::set<int> Ancestors(const ResearchTree& tree, const ResearchNode& node) {
  std::set<int> seen;
  std::vector<const ResearchNode*> open = Needs(tree, node);
  while (!open.empty()) {
    const ResearchNode* next = open.back();
    open.pop_back();
    // The insert fails for an id seen before, so prerequisites shared by several ways are expanded
    // once and even a loop of links would end.
    if (!seen.insert(next->id).second) continue;
    for (const ResearchNode* need : Needs(tree, *next)) open.push_back(need);
  }
  return seen;
}

std::vector<double> Constants() {
  std::vector<double> values;
// IRON_GLU_FIELDS applies this macro to each field in its list, so a constant added there joins
// the snapshot by itself. The cast to double lets flags, whole numbers and fractions share one
// comparable list.
#define IRON_GLU_SNAPSHOT(type, name, value) values.push_back(static_cast<double>(GLU::name));
  IRON_GLU_FIELDS(IRON_GLU_SNAPSHOT)
#undef IRON_GLU_SNAPSHOT
  return values;
}

// The constants with exactly the given nodes of one tree bought, from the shipped table.
std::vector<double> ConstantsWith(int category, const std::set<int>& ids) {
  // Clears the purchases of all trees, so the snapshot depends on `ids` alone.
  GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(500, 0));
  for (int id : ids) GLU::updates[category][id - 1] = 1;
  // Takes the shipped table in place of a test text. The order is fixed: the table has to be set
  // before LoadGLUINI reads it, and ParseAll then applies the purchases.
  GLU::_gluINI = INIT::GLU_INI();
  GLU::LoadGLUINI();
  GLU::ParseAll();
  return Constants();
}

TEST(ResearchSource, ReportsTheFaultAndItsLine) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"[minigun]\n1 0,1 - a Damage=1 - 1 x\n", "line 1: the sections must be"},
      {"[ghouse]\n1 0,1 R a Damage=1 - 1 x\n1 1,1 - a Damage=1 - 1 x\n", "node 1 appears twice"},
      {"[ghouse]\n1 0,1 R a Damage=1 - 1 x\n2 0,1 - a Damage=1 - 1 x\n", "two nodes in cell 0,1"},
      {"[ghouse]\n1 0,1 - a Damage=1 - 1 x\n2 1,1 - a Speed=1 - 1 x\n", "line 3: unknown effect Speed=1"},
      {"[ghouse]\n1 0,1 - a Damage=x - 1 x\n", "unknown effect Damage=x"},
      {"[ghouse]\n1 1,1 - a Damage=1 - 1 x\n", "no root in cell 0,1"},
      {"[ghouse]\n1 0,3 - a Damage=1 - 1 x\n", "a row from 0 to 2"},
      {"[ghouse]\n501 0,1 - a Damage=1 - 1 x\n", "from 1 to 500"},
      {"[ghouse]\n1 0,1 X a Damage=1 - 1 x\n", "links are the letters"},
      {"[ghouse]\n1 0,1 - a Damage=1 - 0 x\n", "positive number"},
      {"[ghouse]\n1 0,1 - a Damage=1 - 1 x boss\n", "only \"hero\""},
      {"1 0,1 - a Damage=1 - 1 x\n", "before the first [tree]"},
  };
  for (const Case& c : cases) {
    ResearchTrees trees;
    std::string error;
    EXPECT_FALSE(ResearchSource::Parse(c.text, trees, error)) << c.text;
    // Looks for a fragment, so the rest of the message may be reworded without breaking the test.
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(ResearchSource, ReadsNodesNumeralsAndTheTableText) {
  // The numeral counts nodes that share a name: the second "drill" is 2, while "optics" starts
  // again at 1. An effect written without "=" has amount 0, and the hero's name runs to the end of
  // the line, spaces included.
  const char* text =
      "# a comment\n[ghouse]\n"
      "1 0,1 RU drill Damage=10 - 1.5 research/damage\n"
      "2 1,1 - drill Radius=5 KRIT 1 research/range hero Big Name\n"
      "3 0,2 - optics Is_grenade none=3 1 research/fire\n";
  ResearchTrees trees;
  std::string error;
  ASSERT_TRUE(ResearchSource::Parse(text, trees, error)) << error;
  const ResearchTree& tree = trees[GLU::GLUGhouse];
  ASSERT_EQ(tree.nodes.size(), 3u);
  EXPECT_TRUE(tree.nodes[0].right && tree.nodes[0].up && !tree.nodes[0].left);
  EXPECT_EQ(tree.nodes[0].priceKoef, 1.5f);
  EXPECT_EQ(tree.nodes[1].numeral, 2);
  EXPECT_EQ(tree.nodes[2].numeral, 1);
  EXPECT_TRUE(tree.nodes[1].isHeroOpen);
  EXPECT_EQ(tree.nodes[1].heroName, "Big Name");
  EXPECT_EQ(tree.nodes[2].icon, "icon/research/fire");
  // Each node becomes id, parameter, amount, second parameter, its amount. Node 2 with Radius=5
  // and KRIT gives "2,2,5,39,0"; node 3 shows that "none=3" keeps its amount although the
  // parameter is 0.
  EXPECT_EQ(ResearchSource::TableText(tree), "1,1,10,0,0|2,2,5,39,0|3,8,0,0,3");
  EXPECT_EQ(ResearchSource::RomanNumeral(14), "XIV");
  EXPECT_EQ(ResearchSource::RomanNumeral(39), "XXXIX");
}

class ShippedTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests below loop over nodes, and an empty tree would let many of their checks pass
    // without looking at anything. A fatal failure here skips the test body instead.
    for (const ResearchTree& tree : trees)
      ASSERT_FALSE(tree.nodes.empty()) << "the shipped trees did not load";
  }
  const ResearchTrees& trees = ResearchSource::Trees();
};

TEST_F(ShippedTrees, HoldEnoughNodesWithTheRootAndHeroesInPlace) {
  size_t total = 0;
  // The id of the hero node in each category, in category order; 0 means that the tree has none.
  const int heroIds[GLU::kCategoryCount] = {8, 15, 9, 30, 18, 17, 0, 0};
  for (int category = 0; category < GLU::kCategoryCount; ++category) {
    const ResearchTree& tree = trees[category];
    total += tree.nodes.size();
    const ResearchNode* root = At(tree, 0, 1);
    ASSERT_NE(root, nullptr) << tree.key;
    EXPECT_EQ(root->id, 1) << tree.key;
    std::vector<int> heroes;
    for (const ResearchNode& node : tree.nodes)
      if (node.isHeroOpen) heroes.push_back(node.id);
    // Comparing whole lists catches a second hero node as well as a missing or misplaced one.
    EXPECT_EQ(heroes, heroIds[category] ? std::vector<int>{heroIds[category]} : std::vector<int>{})
        << tree.key;
  }
  EXPECT_GE(total, 800u);
}

// Only the root is on sale in a fresh tree, and numbers grow along every link, so that the
// order in which the fight applies bought nodes is an order in which they can be bought.
TEST_F(ShippedTrees, OnlyTheRootIsFreeAndIdsGrowAlongLinks) {
  for (const ResearchTree& tree : trees)
    for (const ResearchNode& node : tree.nodes) {
      const auto needs = Needs(tree, node);
      if (node.id == 1) {
        EXPECT_TRUE(needs.empty()) << tree.key;
        continue;
      }
      EXPECT_FALSE(needs.empty()) << tree.key << " node " << node.id << " is on sale from the start";
      // Since ids fall strictly on the way back to the root, this also rules out loops: a circle
      // of links would need an id smaller than itself.
      for (const ResearchNode* need : needs) EXPECT_LT(need->id, node.id) << tree.key << " node " << node.id;
    }
}

TEST_F(ShippedTrees, EveryNodeChangesABalanceConstant) {
  for (int category = 0; category < GLU::kCategoryCount; ++category) {
    const ResearchTree& tree = trees[category];
    for (const ResearchNode& node : tree.nodes) {
      // The prerequisites are bought first, because a node's effect can depend on them and a
      // player cannot own it without them.
      std::set<int> before = Ancestors(tree, node);
      // The snapshot is a copy, so it survives the second run, which overwrites GLU's fields.
      const std::vector<double> without = ConstantsWith(category, before);
      before.insert(node.id);
      // Any difference passes, in whichever constant and direction; this does not check that the
      // effect suits the description.
      EXPECT_NE(ConstantsWith(category, before), without)
          << tree.key << " node " << node.id << " (" << UpgradeParamName(node.param) << ") changes nothing";
    }
  }
}

// Each research-only ability, in the tree that opens it, within the first columns.
TEST_F(ShippedTrees, EveryResearchOnlyAbilityOpensEarly) {
  // Columns count from 0, so the ability must appear in columns 0 to 7.
  constexpr int kEarlyColumns = 8;
  struct Ability {
    int category;
    P param;
    int amount;  // -1: any
  };
  // Buldozer, Radar, Oilpump and Katana ask for amount 1, because the same parameter with another
  // amount has a different effect: Buldozer=20 changes the cost and opens nothing.
  const Ability abilities[] = {
      {GLU::GLUGhouse, P::Is_grenade, -1},
      {GLU::GLUMinigun, P::Is_grenade, -1},
      {GLU::GLUGhouse, P::Is_rpg, -1},
      {GLU::GLUGhouse, P::Is_air_attack, -1},
      {GLU::GLUGhouse, P::RAGE, -1},
      {GLU::GLUMinigun, P::RAGE, -1},
      {GLU::GLUHolo, P::RAGE, -1},
      {GLU::GLUTank, P::RAGE, -1},
      {GLU::GLUPVO, P::RAGE, -1},
      {GLU::GLUAZS, P::RAGE, -1},
      {GLU::GLUTank, P::KRIT_koef, -1},
      {GLU::GLUPVO, P::KRIT_koef, -1},
      {GLU::GLUTank, P::PRIORITET, -1},
      {GLU::GLUPVO, P::PRIORITET, -1},
      {GLU::GLUHolo, P::Dollar, -1},
      {GLU::GLUHolo, P::Tesla, -1},
      {GLU::GLUHolo, P::KRIT_koef, -1},
      {GLU::GLUAZS, P::Mines, -1},
      {GLU::GLUBaza, P::Mines, -1},
      {GLU::GLUOther, P::Mines_plus, -1},
      {GLU::GLUBaza, P::Is_air_attack, -1},
      {GLU::GLUBaza, P::Base_Is_tower, -1},
      {GLU::GLUBaza, P::Base_Is_PVO, -1},
      {GLU::GLUBaza, P::Base_recovery, -1},
      {GLU::GLUBaza, P::Money_plus, -1},
      {GLU::GLUAZS, P::Money_plus, -1},
      {GLU::GLUOther, P::Buldozer, 1},
      {GLU::GLUOther, P::Radar, 1},
      {GLU::GLUOther, P::Oilpump, 1},
      {GLU::GLUOther, P::Katana, 1},
      {GLU::GLUOther, P::Topol, -1},
      {GLU::GLUOther, P::Sector_neighbors_plus_damage, -1},
      {GLU::GLUTank, P::Unity_2_plus_damage, -1},
      {GLU::GLUAZS, P::Unity_2_plus_damage, -1},
  };
  for (const Ability& ability : abilities) {
    // Stays -1 while no node matches; otherwise the loop keeps the leftmost column. A missing
    // ability fails the first check below and passes the second, so it is reported once.
    int column = -1;
    for (const ResearchNode& node : trees[ability.category].nodes)
      if (node.param == ability.param && (ability.amount < 0 || node.amount == ability.amount) &&
          (column < 0 || node.x < column))
        column = node.x;
    EXPECT_GE(column, 0) << trees[ability.category].key << " lacks " << UpgradeParamName(ability.param);
    EXPECT_LT(column, kEarlyColumns) << trees[ability.category].key << " opens "
                                     << UpgradeParamName(ability.param) << " in column " << column;
  }
}

// What a purchase does depends on what came before for these: the first critical chance, repair
// and income nodes set a starting value, a second pump or Katana merges, start money and the
// defence levels replace. Their descriptions hold only when the nodes come in this order.
TEST_F(ShippedTrees, OrderSensitiveNodesFollowTheirFirstNode) {
  for (const ResearchTree& tree : trees)
    for (const ResearchNode& node : tree.nodes) {
      const std::set<int> before = Ancestors(tree, node);
      // Looks only at nodes certain to be owned by then. An unrelated branch with a smaller id
      // does not count, since the player may have skipped it.
      const auto hasBefore = [&](auto&& test) {
        for (const ResearchNode& other : tree.nodes)
          if (before.count(other.id) && test(other)) return true;
        return false;
      };
      // The node that sets a starting value is marked by KRIT as its second parameter; it is
      // exempt from needing one before it.
      const bool isIntro = node.extParam == P::KRIT;
      // A later node of these kinds needs a marked one of the same kind among its ancestors.
      // Money_plus in the holo tree follows another rule, checked further down against Dollar.
      for (const P first :
           {P::KRIT_koef, P::Mines_KRIT_koef, P::Base_recovery, P::Money_plus, P::Unity_2_plus_damage})
        if (node.param == first && !isIntro && (tree.key != "holo" || first != P::Money_plus)) {
          EXPECT_TRUE(hasBefore([&](const ResearchNode& o) {
            return o.param == first && o.extParam == P::KRIT;
          })) << tree.key
              << " node " << node.id;
        }
      if ((node.param == P::Oilpump || node.param == P::Katana) && node.amount == 2) {
        EXPECT_TRUE(hasBefore([&](const ResearchNode& o) { return o.param == node.param && o.amount == 1; }))
            << tree.key << " node " << node.id;
      }
      // Asks for the second Katana; the check above already ties that one to the first.
      if (node.param == P::Topol) {
        EXPECT_TRUE(hasBefore([&](const ResearchNode& o) { return o.param == P::Katana && o.amount == 2; }));
      }
      if (node.param == P::Money_plus && tree.key == "holo") {
        EXPECT_TRUE(hasBefore([&](const ResearchNode& o) { return o.param == P::Dollar; }));
      }
      // For values that replace each other, a smaller id must be both an ancestor and a smaller
      // amount. Otherwise a purchase could take something away: start money of 25 followed by 10
      // would end at 1.10 instead of 1.25.
      for (const P replacing : {P::Base_start_money, P::Base_gate, P::Base_fence, P::Base_barricade})
        for (const ResearchNode& other : tree.nodes)
          if (node.param == replacing && other.param == replacing && other.id < node.id) {
            EXPECT_TRUE(before.count(other.id))
                << tree.key << " node " << node.id << " may come before " << other.id;
            EXPECT_LT(other.amount, node.amount) << tree.key << " node " << node.id;
          }
    }
}

// The levels stay within what the base and the buildings have pictures for.
TEST_F(ShippedTrees, LevelsStayWithinThePictures) {
  std::set<int> all;
  for (const ResearchNode& node : trees[GLU::GLUBaza].nodes) all.insert(node.id);
  // The returned snapshot is not needed; the call is made for the fields it leaves in GLU. With
  // the whole tree bought the levels stand at their highest, so equality shows both that the top
  // is reached and that it is not passed.
  ConstantsWith(GLU::GLUBaza, all);
  EXPECT_EQ(GLU::baza_Tower_level, 5);
  EXPECT_EQ(GLU::baza_Fence_level, 4);
  EXPECT_EQ(GLU::baza_Gate_level, 4);
  EXPECT_EQ(GLU::baza_Barricade_level, 3);
  // Ids are numbered per tree, so those of the base must go before the next tree's are collected.
  all.clear();
  for (const ResearchNode& node : trees[GLU::GLUOther].nodes) all.insert(node.id);
  ConstantsWith(GLU::GLUOther, all);
  EXPECT_EQ(GLU::other_Mines_level, 5);
  EXPECT_EQ(GLU::other_Katana_Available_num, 2);
  // With all nodes bought, the discounts together must still leave a price above zero.
  EXPECT_GT(GLU::other_Buldozer_cost, 0);
  EXPECT_GT(GLU::other_Radar_cost, 0);
}

// A switch that a node turns on is turned on by one node only, so that no description promises
// what an earlier purchase already gave.
TEST_F(ShippedTrees, EachSwitchIsOpenedOnce) {
  for (const ResearchTree& tree : trees) {
    // The key pairs the parameter with an amount. For Radar, Oilpump and Katana the amount tells
    // stages apart, so Oilpump=1 and Oilpump=2 are counted separately; for the rest it is set to
    // 0, so two nodes with different amounts still count as a repeat.
    std::map<std::pair<P, int>, int> count;
    for (const ResearchNode& node : tree.nodes)
      for (const P once : {P::Is_grenade, P::Is_rpg, P::RAGE, P::PRIORITET, P::Dollar, P::Tesla, P::Mines,
                           P::Base_Is_PVO, P::Topol, P::Oilpump, P::Katana, P::Radar})
        if (node.param == once)
          ++count[{once, once == P::Radar || once == P::Oilpump || once == P::Katana ? node.amount : 0}];
    // The base tree is left out, so it may hold several air attack nodes.
    if (tree.key != "base")
      for (const ResearchNode& node : tree.nodes)
        if (node.param == P::Is_air_attack) ++count[{P::Is_air_attack, 0}];
    // Only switches that occur have an entry, so a tree without one passes;
    // EveryResearchOnlyAbilityOpensEarly checks presence for the abilities it lists.
    for (const auto& [key, n] : count) EXPECT_EQ(n, 1) << tree.key << " " << UpgradeParamName(key.first);
  }
}

}  // namespace
