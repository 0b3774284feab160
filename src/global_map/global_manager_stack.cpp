/*
 * Runs what meets the player on the map: a queue of windows opened one at a time, and the
 * crystals, gold and fuel of a fight flying from its sector to their icons. The queue is rebuilt
 * from scratch, and each StackWork call opens the next live window or brings the main buttons
 * back. Reward amounts wait in WinBoxesManager until their flight lands, so the sector's own win
 * animation, started meanwhile, can still read them.
 */
#include <fmt/format.h>

#include "collections/inola.h"
#include "collections/usb_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/small_windows_class.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/gl_top_panel.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "global_map/new_level_weap_window.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "store/every_day_window.h"
#include "store/store_map.h"

namespace {

constexpr float kLeastFlightSeconds = 1.6f;
constexpr float kMostFlightSeconds = 2.4f;
constexpr int kCurveSwing = 100;
constexpr int kFullNormal = 100;
constexpr int kFullEscape = 10;
constexpr int kFullNight = 100;
enum RewardKind { kCrystals = 0, kGold = 1, kFuel = 2 };

struct LevelUpRule {
  int endChapter;
  int atMost;  // the tower level it applies to, or below
  int becomes;
  bool announced;
};
// Chapters 3 and 4 hold the level at 3 for a player who had reached 4 by an older rule.
constexpr LevelUpRule kLevelUpRules[] = {
    {2, 2, 3, true}, {3, -4, 3, false}, {4, -4, 3, false}, {5, 3, 4, true}, {10, 4, 5, true}};

// A positive atMost covers a range and a negative one a single level: 2 matches levels 1 and 2,
// while -4 matches 4 but neither 3 nor 5.
bool RuleApplies(const LevelUpRule& rule, int level) {
  return rule.atMost < 0 ? level == -rule.atMost : level <= rule.atMost;
}

}  // namespace

// Windows open in the order they were added, so a weapon level-up comes before the store
// greetings. Clearing first keeps a repeated call from queueing everything twice.
void GlobalManager::SetWindowStack() {
  stack.clear();
  CheckInola();
  CheckWeapLevelUp();
  StoreMap::QueueGreetings(*this);
  StackWork();
}

void GlobalManager::AddToStack(SmallWindowsClass& window) { stack.emplace_back(&window); }

void GlobalManager::CheckInola() {
  if (USBInFight::isGet || Inola::GetFullDetailNum() != 0) GLMainMenu::GoTo("new_usb", true);
}

void GlobalManager::StackWork() {
  if (GlobalVars::isFight) return;
  // Windows destroyed while they waited are dropped.
  SmallWindowsClass* window = nullptr;
  // The entry is removed before its window opens, so the next call moves on to the one behind it.
  while (!stack.empty() && !window) {
    window = stack.front().TryGet();
    stack.erase(stack.begin());
  }
  if (!window) {
    GLMainMenu::ShowMainButtons(true, false);
    return;
  }
  // The recursion below ends because each call has already removed at least one entry by this
  // point.
  auto* dailyBonus = dynamic_cast<EveryDayWindow*>(window);
  // The daily bonus greets by itself once a run; a second entry is dropped.
  if (dailyBonus && EveryDayWindow::isShown) return StackWork();
  GLMainMenu::ShowMainButtons(false, true);
  window->object().SetActive(true);
  if (dailyBonus) dailyBonus->OpenWindow();
}

// Applies at most one rule a call. With EndChapter 2 and level 1 the level becomes 3; a second
// call finds 3 above the limit of 2 and changes nothing. A quiet rule saves here, an announced one
// inside WeapLevelUp.
void GlobalManager::CheckWeapLevelUp() {
  const int end = GlobalVars::EndChapter;
  for (const LevelUpRule& rule : kLevelUpRules) {
    if (rule.endChapter != end || !RuleApplies(rule, GlobalVars::WeaponCurrLevel)) continue;
    GlobalVars::WeaponCurrLevel = rule.becomes;
    if (rule.announced) {
      GLMainMenu::ShowMainButtons(false, false);
      WeapLevelUp();
    } else {
      PrefsM::SaveWeaponAndBoosters();
    }
    return;
  }
}

// Expects WeaponCurrLevel to hold the new level already. The save stands outside the if, so the
// level is kept even without a window to announce it.
void GlobalManager::WeapLevelUp() {
  if (NewLevelWeapWindow* window = newLevelWeapWindow.TryGet()) {
    window->SetStartParams(GlobalVars::WeaponCurrLevel, this);
    AddToStack(*window);
  }
  PrefsM::SaveWeaponAndBoosters();
}

// Needs CurrLevel to name the fought level. With nothing won it stops after hiding the modules and
// writing their texts; without a sector or a camera a flight has no starting point, so the top
// panel is set directly.
void GlobalManager::CheckWinAndGetRes() {
  isCheckWinAndGetRes = true;
  const int crystals = WinBoxesManager::GetCrysNum;
  const int gold = WinBoxesManager::GetGoldNum;
  const int fuel = WinBoxesManager::GetFuelNum;
  GLTopPanel::PreparePlusCounters(crystals, gold, fuel);
  for (const auto* module : {&CrysGetAfterWinModule, &GoldGetAfterWinModule, &FuelGetAfterWinModule})
    if (*module) (*module)->object().SetActive(false);
  if (CrysGetAfterWinModuleText) CrysGetAfterWinModuleText->SetText(fmt::format("+{}", crystals));
  if (GoldGetAfterWinModuleText) GoldGetAfterWinModuleText->SetText(fmt::format("+{}", gold));
  if (FuelGetAfterWinModuleText) FuelGetAfterWinModuleText->SetText(fmt::format("+{}", fuel));
  if (crystals <= 0 && gold <= 0 && fuel <= 0) return;
  GSector* sector = GetGSectorByLevel(GlobalVars::CurrLevel);
  engine::Camera* camera = engine::Camera::main();
  if (!sector || !camera) {
    GLTopPanel::SetAllResources();
    return;
  }
  const glm::vec3 screen = camera->WorldToScreenPoint(sector->transform().position());
  const glm::vec2 from{screen.x, screen.y};
  if (crystals > 0 && CrysGetAfterWinModule && crysIco)
    FlyReward(*CrysGetAfterWinModule, *crysIco, from, kCrystals);
  if (gold > 0 && GoldGetAfterWinModule && goldIco) FlyReward(*GoldGetAfterWinModule, *goldIco, from, kGold);
  if (fuel > 0 && FuelGetAfterWinModule && fuelIco) FlyReward(*FuelGetAfterWinModule, *fuelIco, from, kFuel);
  // Has to run before a flight lands, because OnRewardLanded zeroes the amounts that AfterWin
  // reads.
  sector->AfterWin();
  AFX::Play(SoundType::PickUp);
}

// The path names just the bend and the target, so the module must stand at its start before the
// tween is made. The bend is the midpoint shifted sideways: from (200, 300) to (600, 900) with a
// swing of -50 it lies at (350, 600).
void GlobalManager::FlyReward(engine::RectTransform& module, engine::RectTransform& icon, glm::vec2 from,
                              int kind) {
  engine::Object& object = module.object();
  object.SetActive(true);
  // Screen canvases count in screen pixels, so a module is placed at the sector's screen point.
  module.transform().SetPosition({from.x, from.y, 0});
  const glm::vec3 target = icon.transform().position();
  const glm::vec3 start{from.x, from.y, 0};
  const float swing = static_cast<float>(engine::Random::Range(-kCurveSwing, kCurveSwing));
  glm::vec3 middle = (start + target) * 0.5f;
  middle.x += swing;
  const float seconds = engine::Random::Range(kLeastFlightSeconds, kMostFlightSeconds);
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  // The callback runs up to 2.4 seconds later, so it holds a Ref and does nothing if the manager
  // is gone by then.
  engine::Ref<GlobalManager> self(this);
  engine::Tweens::Path(module.transform(), {middle, target}, seconds, options)
      .SetEase(engine::Ease::InSine)
      .SetTarget(module)
      .OnComplete([self, kind] {
        if (self) self->OnRewardLanded(kind);
      });
}

// The amount goes to the counter before it is zeroed; the other way round the counter would start
// with 0. Each kind clears its own amount, so the rewards may land in any order.
void GlobalManager::OnRewardLanded(int kind) {
  switch (kind) {
    case kCrystals:
      GLTopPanel::StartCrysPlusCounter(WinBoxesManager::GetCrysNum);
      WinBoxesManager::GetCrysNum = 0;
      if (CrysGetAfterWinModule) CrysGetAfterWinModule->object().SetActive(false);
      AFX::Play(SoundType::CrystalGet);
      break;
    case kGold:
      GLTopPanel::StartGoldPlusCounter(WinBoxesManager::GetGoldNum);
      WinBoxesManager::GetGoldNum = 0;
      if (GoldGetAfterWinModule) GoldGetAfterWinModule->object().SetActive(false);
      AFX::Play(SoundType::MoneyPay);
      break;
    default:
      GLTopPanel::StartFuelPlusCounter(WinBoxesManager::GetFuelNum);
      WinBoxesManager::GetFuelNum = 0;
      if (FuelGetAfterWinModule) FuelGetAfterWinModule->object().SetActive(false);
      AFX::Play(SoundType::ResGet);
      break;
  }
}

// Refreshes the gems of the current level's sector when all three modes are full. Grid cells may
// be empty and are skipped.
void GlobalManager::CheckPausedAnimation() {
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y) {
      GSector* sector = sectors(x, y);
      if (!sector || sector->levelNum != GlobalVars::CurrLevel) continue;
      const int level = sector->levelNum;
      if (LevelsUtils::NormalResult(level) == kFullNormal &&
          LevelsUtils::EscapeResult(level) == kFullEscape && LevelsUtils::NightResult(level) == kFullNight)
        sector->SetDiamondIndicator();
    }
}
