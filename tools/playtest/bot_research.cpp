#include "bot_research.h"

#include <cmath>
#include <vector>

#include "core/global_vars.h"
#include "core/glu.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace {

// A normal win pays sqrt(level) to this power, times the first level's gold.
constexpr float kGoldPower = 1.62f;
constexpr float kFirstLevelGold = 20;
// The base's tree is tab 7; the attack kinds' trees are tabs 1 to 6, one a kind.
constexpr int kBaseTab = GLU::GLUBaza + 1;

// The trees worth buying from: the open attack kinds' and the base's.
std::vector<int> UsefulTabs() {
  std::vector<int> tabs;
  for (int kind = 1; kind <= GLU::GLUAZS + 1; ++kind)
    if (GlobalVars::aOpenWeapon[static_cast<size_t>(kind - 1)]) tabs.push_back(kind);
  tabs.push_back(kBaseTab);
  return tabs;
}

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

int GoldOfNormalWin(int level) {
  return engine::Round(std::pow(std::sqrt(static_cast<float>(level)), kGoldPower) * kFirstLevelGold);
}

int BuyResearchForLevel(int level) {
  for (int won = 1; won < level; ++won) GlobalVars::GoldNum += GoldOfNormalWin(won);
  // The window needs a canvas to stand on; the fight scene is not loaded yet.
  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GLUWindow* window = GLUWindow::Create(canvas);
  if (!window) {
    engine::Object::Destroy(canvas);
    return 0;
  }
  window->object().SetActive(true);
  const std::vector<int> tabs = UsefulTabs();
  int bought = 0;
  for (Pick pick = CheapestAffordable(*window, tabs); pick.node; pick = CheapestAffordable(*window, tabs)) {
    window->OpenTree(pick.tab);
    GLUPlayManager* tree = window->updateModule->CurrentTree();
    const int before = GlobalVars::GoldNum;
    tree->OnCell(pick.node->gridX, pick.node->gridY, true);
    window->updateModule->OnUpdBtn();
    if (GlobalVars::GoldNum == before) break;
    ++bought;
  }
  engine::Object::Destroy(canvas);
  return bought;
}
