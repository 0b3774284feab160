/*
 * Connects the store's windows to the main menu and to the window queue. RegisterScreens hands the
 * menu three callbacks, which look the daily window up when they run and do nothing if it is
 * absent. QueueGreetings sets up the offer and the rating prompt before it decides on the daily
 * bonus, and MayShowButton reads the state those classes hold.
 */
#include "store/store_map.h"

#include "core/global_vars.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/remote_config.h"
#include "store/another_pay_manager.h"
#include "store/every_day_window.h"
#include "store/rate_manager.h"

namespace {

// The daily bonus greets a player who has won this level.
constexpr size_t kDailyBonusFromLevel = 4;

}  // namespace

void StoreMap::RegisterScreens() {
  GLMainMenu::Screen daily;
  daily.keepsMap = true;
  daily.prepare = [] {
    if (EveryDayWindow* window = engine::World::FindComponent<EveryDayWindow>(true)) window->SetStartParams();
  };
  daily.open = [] {
    if (EveryDayWindow* window = EveryDayWindow::instance) window->OpenWindow();
  };
  daily.hide = [] {
    if (EveryDayWindow* window = EveryDayWindow::instance) window->object().SetActive(false);
  };
  GLMainMenu::RegisterScreen("every_day", std::move(daily));
}

void StoreMap::QueueGreetings(GlobalManager& manager) {
  if (AnotherPayManager* offers = engine::World::FindComponent<AnotherPayManager>(true))
    offers->SetStartParams();
  if (RateManager* rating = engine::World::FindComponent<RateManager>(true)) rating->SetStartParams(&manager);
  // The size test comes first, since the list may hold fewer than four levels; level 4 sits at
  // index 3 and counts as won from 1 up.
  const bool levelWon = GlobalVars::levels_normal.size() >= kDailyBonusFromLevel &&
                        GlobalVars::levels_normal[kDailyBonusFromLevel - 1] >= 1;
  if (engine::RemoteConfig::GetBool("daily_bonus") && levelWon && EveryDayWindow::isAvailable)
    if (EveryDayWindow* window = EveryDayWindow::instance) GlobalManager::AddToStack(*window);
}

bool StoreMap::MayShowButton(std::string_view name) {
  if (name == "StockBtn") return AnotherPayManager::currAction.has_value();
  if (name == "EveryDayBtn") return EveryDayWindow::isAvailable;
  if (name == "RateBtn") return RateManager::isAvailableBtn;
  return true;
}
