#include <gtest/gtest.h>

#include <climits>

#include "collections/heroes.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/research_source.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/app/app_loop.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "support/bare_canvas.h"

namespace {

constexpr int kRich = 2'000'000'000;

// The upgrade window on a bare canvas, headless, with nothing bought.
class ResearchWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(OpenBareCanvas(error)) << error;
    GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(500, 0));
    Heroes::SetHeroes();
    GlobalVars::GoldNum = 0;
    GLUWindow::currTowerSelect = 0;
    window = GLUWindow::Create(engine::World::Find("Canvas"));
    ASSERT_NE(window, nullptr) << engine::Templates::LastError();
    pane = window->updateModule.get();
    window->OpenTree(1);
    engine::AppLoop::RunFrames(2);
  }
  void TearDown() override {
    GLUpdate::openGoldShop = {};
    CloseBareCanvas();
  }

  GLUPlayManager& Tree(int tab) { return *pane->playManagers[tab - 1]; }
  std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

  GLUWindow* window = nullptr;
  GLUpdate* pane = nullptr;
};

TEST_F(ResearchWindow, AFreshTreeSellsOnlyItsRootAndTheLessonCanBuyTwoRoots) {
  for (int tab = 1; tab <= GLUWindow::kTabCount; ++tab) {
    window->OnUpButtons(tab);
    GLUPlayManager& tree = Tree(tab);
    ASSERT_EQ(tree.aPossibleModules.size(), 2u) << tab;  // the root, listed by both passes
    EXPECT_EQ(tree.aPossibleModules[0], tree.aPossibleModules[1]);
    ASSERT_NE(tree.currSelected, nullptr);
    EXPECT_EQ(tree.currSelected->ID, 1) << tab;
    EXPECT_EQ(GLUPlayManager::MinPricePossibleUpdate[tab - 1], tree.currSelected->Price);
  }
  // As the lesson does: top the gold up to the price, buy, switch to the minigun, buy again.
  window->OnUpButtons(1);
  GlobalVars::GoldNum = Tree(1).currSelected->Price;
  pane->OnUpdBtn();
  EXPECT_EQ(GlobalVars::GoldNum, 0);
  EXPECT_EQ(GLU::updates[GLU::GLUGhouse][0], 1);
  window->OnUpButtons(2);
  GlobalVars::GoldNum = Tree(2).currSelected->Price;
  pane->OnUpdBtn();
  EXPECT_EQ(GLU::updates[GLU::GLUMinigun][0], 1);
  EXPECT_EQ(GlobalVars::GoldNum, 0);
}

// The saved flags may be read anew while the window lives (a save taken from the server): a
// purchase then lands in the new flags.
TEST_F(ResearchWindow, APurchaseAfterAReloadOfTheFlagsIsKept) {
  GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(500, 0));
  GlobalVars::GoldNum = kRich;
  pane->OnUpdBtn();
  EXPECT_EQ(GLU::updates[GLU::GLUGhouse][0], 1);
}

TEST_F(ResearchWindow, ShortGoldOpensTheShopAndBuysNothing) {
  int shopOpened = 0;
  GLUpdate::openGoldShop = [&] { ++shopOpened; };
  const int price = Tree(1).currSelected->Price;
  GlobalVars::GoldNum = price - 1;
  pane->OnUpdBtn();
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(GlobalVars::GoldNum, price - 1);
  EXPECT_EQ(GLU::updates[GLU::GLUGhouse][0], 0);
}

// Buying the first buyable node again and again opens every node of every tree, and the tree ends
// with nothing on sale, the root selected.
TEST_F(ResearchWindow, EveryNodeCanBeReached) {
  for (int tab = 1; tab <= GLUWindow::kTabCount; ++tab) {
    window->OnUpButtons(tab);
    GLUPlayManager& tree = Tree(tab);
    const size_t nodes = tree.modules.size();
    ASSERT_GT(nodes, 0u);
    size_t bought = 0;
    while (!tree.aPossibleModules.empty() && bought <= nodes) {
      GlobalVars::GoldNum = kRich;
      ASSERT_TRUE(tree.currSelected && tree.currSelected->isPossible) << tab;
      pane->OnUpdBtn();
      ++bought;
    }
    EXPECT_EQ(bought, nodes) << "tab " << tab;
    for (const UpdateModule* node : tree.modules)
      EXPECT_TRUE(tree.IsOpen(*node)) << "tab " << tab << " node " << node->ID;
    EXPECT_EQ(GLUPlayManager::MinPricePossibleUpdate[tab - 1], GLUPlayManager::kNoPrice);
    EXPECT_EQ(tree.currSelected, tree.NodeAt(0, 1));
    EXPECT_EQ(Shown(pane->needsTxt), "Researched");
  }
  EXPECT_EQ(Heroes::heroes[0].level, 1);
  EXPECT_EQ(Heroes::heroes[5].level, 1);
}

// After each purchase the first buyable node is selected and glides into view.
TEST_F(ResearchWindow, TheSelectionScrollsIntoView) {
  GLUPlayManager& tree = Tree(1);
  constexpr int kPurchases = 40;
  for (int i = 0; i < kPurchases; ++i) {
    GlobalVars::GoldNum = kRich;
    pane->OnUpdBtn();
  }
  engine::AppLoop::RunFrames(60);
  const UpdateModule& selected = *tree.currSelected;
  EXPECT_GT(selected.gridX, 8);
  const float p = selected.rectTransf->anchoredPosition().x;
  const float w = selected.rectTransf->size().x;
  const float view = tree.viewPort->size().x;
  const float c = tree.thisRect->anchoredPosition().x;
  EXPECT_LT(c, 0.0f);
  EXPECT_LE(p + w, view - c + 0.5f);
  EXPECT_GE(p - w, -c - 0.5f);
  EXPECT_TRUE(selected.object().activeSelf());
}

TEST_F(ResearchWindow, ALockedNodeNamesAllItsPrerequisites) {
  GLUPlayManager& tree = Tree(1);
  // Column 3, row 2 waits for its left neighbour and for the node below it.
  UpdateModule* gated = tree.NodeAt(3, 2);
  ASSERT_NE(gated, nullptr);
  tree.OnCell(3, 2, true);
  EXPECT_FALSE(pane->upBtn->activeSelf());
  EXPECT_TRUE(pane->lockCurrTower->activeSelf());
  EXPECT_EQ(Shown(pane->needsTxt), "Needs: " + tree.GetTitleById(tree.NodeAt(2, 2)->ID) + ", " +
                                       tree.GetTitleById(tree.NodeAt(3, 1)->ID));
  EXPECT_EQ(Shown(pane->closedPriceTxt), GlobalVars::NumberSplit(gated->Price));
}

TEST_F(ResearchWindow, PricesFollowTheColumnsAndSaturate) {
  EXPECT_EQ(testContentManager::ColumnValue(GLU::GLUGhouse, 0), 8);
  EXPECT_EQ(testContentManager::ColumnValue(GLU::GLUGhouse, 5), 18);
  EXPECT_EQ(testContentManager::ColumnValue(GLU::GLUBaza, 0), 30);
  EXPECT_EQ(testContentManager::ColumnValue(GLU::GLUBaza, 5), 148);
  // Far past the range of an int the value holds at the largest one instead of turning negative.
  int previous = 0;
  for (int x = 0; x < 200; ++x) {
    const int value = testContentManager::ColumnValue(GLU::GLUBaza, x);
    EXPECT_GE(value, previous) << x;
    previous = value;
  }
  EXPECT_EQ(previous, INT_MAX);
  // The shipped root of the siege house has the price factor 1 in column 0.
  EXPECT_EQ(Tree(1).NodeAt(0, 1)->Price, 8);
}

// Dragged far right and flung back past the left edge, the tree shows its first nodes again.
TEST_F(ResearchWindow, NodesReappearAtTheLeftEdge) {
  GLUPlayManager& tree = Tree(1);
  engine::RectTransform& content = *tree.thisRect;
  content.SetAnchoredPosition(glm::vec2(-4000.0f, 0.0f));
  tree.Scroll();
  EXPECT_FALSE(tree.NodeAt(0, 1)->object().activeSelf());
  content.SetAnchoredPosition(glm::vec2(120.0f, 0.0f));
  tree.Scroll();
  EXPECT_TRUE(tree.NodeAt(0, 1)->object().activeSelf());
  EXPECT_TRUE(tree.NodeAt(2, 0)->object().activeSelf());
  EXPECT_FALSE(tree.NodeAt(30, 1)->object().activeSelf());
}

TEST_F(ResearchWindow, TitlesAndDescriptionsSayWhatANodeDoes) {
  GLUPlayManager& ghouse = Tree(1);
  // The hero node: the hero phrase and name, then its effect.
  UpdateModule* hero = nullptr;
  for (UpdateModule* node : ghouse.modules)
    if (node->ID == 8) hero = node;
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(ghouse.SummInfo(hero->Info, *hero),
            "(Opens the hero)\nPemrath\n<color=#ffffff>Fires a rocket launcher as well</color>\n");
  UpdateModule& root = *ghouse.NodeAt(0, 1);
  EXPECT_EQ(ghouse.SummInfo(root.Info, root), "<color=#ffffff>Damage +10%</color>\n");
  EXPECT_EQ(ghouse.GetTitleById(1), "Drill I");

  struct Case {
    int tab;
    UpgradeParam param;
    int amount;
    UpgradeParam extParam;
    const char* text;
  };
  using P = UpgradeParam;
  const Case cases[] = {
      {8, P::Sector_neighbors_plus_damage, 25, P::none,
       "<color=#ffffff>Damage for each freed neighbouring sector of the map +0.25%</color>\n"},
      {8, P::Buldozer, 20, P::none, "<color=#ffffff>Bulldozer price -20</color>\n"},
      {8, P::Buldozer, 1, P::none, "<color=#ffffff>The bulldozer can be built</color>\n"},
      {4, P::KRIT_koef, 10, P::KRIT, "<color=#ffffff>A chance of critical hits</color>\n"},
      {4, P::KRIT_koef, 10, P::none, "<color=#ffffff>Critical hit chance rises by 10%</color>\n"},
      {8, P::Neighbors_damage, 5, P::none,
       "<color=#ffffff>RADAR:\nDamage of neighbouring towers +5%</color>\n"},
      {7, P::Base_gate, 2, P::none, "<color=#ffffff>Gate 2 level</color>\n strengthen the base's defence\n"},
      {6, P::Firerate, 8, P::none, "<color=#ffffff>Burning time +8%</color>\n"},
      {7, P::Base_Is_tower, 0, P::Base_tower_damage, "<color=#ffffff>Base tower damage +0%</color>"},
  };
  for (const Case& c : cases) {
    window->OnUpButtons(c.tab);
    UpdateModule& node = *Tree(c.tab).NodeAt(0, 1);
    node.updateParam = c.param;
    node.amount = c.amount;
    node.extParam = c.extParam;
    node.extAmount = 0;
    EXPECT_EQ(Tree(c.tab).SummInfo("", node), c.text);
  }
}

// Every node of every tree has a title and a description line for each of its effects, in
// English and in Russian.
TEST_F(ResearchWindow, EveryNodeHasATitleAndADescriptionInBothLanguages) {
  const std::vector<std::string> missingBefore = engine::Localization::MissingTerms();
  for (const char* language : {"English", "Russian"}) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    for (int tab = 1; tab <= GLUWindow::kTabCount; ++tab) {
      window->OnUpButtons(tab);
      const ResearchTree& source = ResearchSource::Trees()[tab - 1];
      for (const UpdateModule* node : Tree(tab).modules) {
        std::string title = Tree(tab).GetTitleById(node->ID);
        const ResearchNode* spec = nullptr;
        for (const ResearchNode& each : source.nodes)
          if (each.id == node->ID) spec = &each;
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(title, engine::Localization::Get("research_name_" + spec->name) + " " +
                             ResearchSource::RomanNumeral(spec->numeral))
            << language << " tab " << tab << " node " << node->ID;
        const std::string text = Tree(tab).SummInfo(node->Info, *node);
        const size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
        const size_t effects = (node->updateParam != UpgradeParam::none) +
                               (node->extParam != UpgradeParam::none && node->extParam != UpgradeParam::KRIT);
        size_t written = 0;
        for (size_t at = text.find("<color="); at != std::string::npos; at = text.find("<color=", at + 1))
          ++written;
        EXPECT_GE(written, effects) << language << " tab " << tab << " node " << node->ID << ": " << text;
        EXPECT_GE(lines, 2u);
      }
    }
    for (const std::string& term : engine::Localization::MissingTerms())
      EXPECT_NE(std::find(missingBefore.begin(), missingBefore.end(), term), missingBefore.end())
          << language << ": " << term;
  }
}

// The designers' command writes back from the nodes the very table the fight applies.
TEST_F(ResearchWindow, TheNodesAndTheUpgradeTableAgree) {
  const auto table = INIT::GLU_INI();
  pane->SaveConfig();
  for (int category = 0; category < GLU::kCategoryCount; ++category)
    EXPECT_EQ(INIT::GLU_INI()[category], table[category]) << category;
}

}  // namespace
