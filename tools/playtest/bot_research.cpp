#include "bot_research.h"

#include <limits>

#include "core/global_vars.h"
#include "core/glu.h"
#include "global_map/levels_utils.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace {

// The base's tree is tab 7; the attack kinds' trees are tabs 1 to 6, one a kind.
constexpr int kBaseTab = GLU::GLUBaza + 1;

struct Pick {
  int tab = 0;
  UpdateModule* node = nullptr;
};

Pick CheapestAffordable(GLUWindow& window, const std::vector<int>& tabs) {
  Pick best;
  for (const int tab : tabs) {
    window.OpenTree(tab);
    GLUPlayManager* tree = window.updateModule ? window.updateModule->CurrentTree() : nullptr;
    if (!tree) continue;
    for (UpdateModule* node : tree->aPossibleModules)
      if (node->Price <= GlobalVars::GoldNum && (!best.node || node->Price < best.node->Price))
        best = {tab, node};
  }
  return best;
}

}  // namespace

std::vector<int> UsefulResearchTabs() {
  std::vector<int> tabs;
  for (int kind = 1; kind <= GLU::GLUAZS + 1; ++kind)
    if (GlobalVars::aOpenWeapon[static_cast<size_t>(kind - 1)]) tabs.push_back(kind);
  tabs.push_back(kBaseTab);
  return tabs;
}

int BuyCheapestResearch(GLUWindow& window, const std::vector<int>& tabs, int limit) {
  int bought = 0;
  while (bought < limit) {
    const Pick pick = CheapestAffordable(window, tabs);
    if (!pick.node) break;
    window.OpenTree(pick.tab);
    GLUPlayManager* tree = window.updateModule->CurrentTree();
    const int before = GlobalVars::GoldNum;
    // The tap on the node selects it; the buy button pays and opens it.
    tree->OnCell(pick.node->gridX, pick.node->gridY, true);
    window.updateModule->OnUpdBtn();
    if (GlobalVars::GoldNum == before) break;
    ++bought;
  }
  return bought;
}

int BuyResearchForLevel(int level, int onlyKind) {
  for (int won = 1; won < level; ++won) GlobalVars::GoldNum += LevelsUtils::GetGoldOnNormalLevel(won);
  // The window needs a canvas to stand on; the fight scene is not loaded yet.
  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GLUWindow* window = GLUWindow::Create(canvas);
  int bought = 0;
  if (window) {
    window->object().SetActive(true);
    // The attack kinds' tabs are numbered as the kinds are.
    const std::vector<int> tabs = onlyKind != 0 ? std::vector<int>{onlyKind, kBaseTab} : UsefulResearchTabs();
    bought = BuyCheapestResearch(*window, tabs, std::numeric_limits<int>::max());
  }
  engine::Object::Destroy(canvas);
  return bought;
}
