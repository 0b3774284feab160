#include "fight_ui/ui_manager.h"

#include <fmt/format.h>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/start_point_manager.h"
#include "core/global_vars.h"
#include "platform/scene/registry.h"

ENGINE_REGISTER(UIManager);

void UIManager::Created() { instance = this; }

void UIManager::Destroyed() {
  if (instance == this) instance = nullptr;
}

void UIManager::SetMoney(int plusOnStart) {
  if (!instance) return;
  if (plusOnStart > 0) {
    instance->moneyText = fmt::format("{}+{}", Fight::money, plusOnStart);
    Fight::money += plusOnStart;
    return;
  }
  instance->moneyText = std::to_string(Fight::money);
  if (GlobalVars::FightMode == FightMode::Craft) CraftMode::SetIco();
}

void UIManager::SetWave(int num, int total) {
  if (!instance) return;
  instance->waveText =
      GlobalVars::FightMode == FightMode::Survival ? std::to_string(num) : fmt::format("{} / {}", num, total);
}

void UIManager::SetStartParams() {
  openWindow.clear();
  isMainUIShown = true;
  SetMoney(0);
}

void UIManager::ShowNextWaveButton(bool isShow) {
  if (nextWaveButton) nextWaveButton->SetActive(isShow);
}

void UIManager::ShowHideMainUI(bool isShow) { isMainUIShown = isShow; }

void UIManager::OpenPanel(const std::string& str) {
  if (CraftMode::instance) CraftMode::instance->HideLines();
  if (str != "close_all" || !Fight::instance || !Fight::instance->map) return;
  StartPointManager* countdown = Fight::instance->map->SPManger;
  if (countdown && !countdown->IsReadyToWave()) countdown->ShowHide(true);
}

void UIManager::StartWinWindow() { openWindow = "win"; }

void UIManager::StartLoseWindow() { openWindow = "lose"; }
