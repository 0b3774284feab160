/*
 * Settles a won fight in one straight pass and lets timed routines play it out. SetStartParams
 * credits the heroes and has the mode's rewards worked out before SaveResult, which adds the
 * amounts left in WinBoxesManager's static counters to the wallet and stores them. OpenLater
 * brings in the subscription badge and the video offer, while the two other routines share
 * capsulePending_ and exitHeld_ to decide when the exit button may be pressed. Exit then picks the
 * next scene from isNextToSector.
 */
#include "fight_ui/win_window.h"

#include <algorithm>
#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "collections/capsule_in_fight.h"
#include "collections/capsule_windows.h"
#include "collections/capsules.h"
#include "collections/hero_windows.h"
#include "collections/heroes.h"
#include "collections/inola.h"
#include "collections/usb_in_fight.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "enemies/baza.h"
#include "fight_ui/care_manager.h"
#include "fight_ui/level_exit.h"
#include "global_map/attack_manager.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/tween/tween.h"
#include "store/firebase_manager.h"
#include "store/level_end_interstitial_ads.h"
#include "store/subscribes.h"
#include "store/win_ads.h"

ENGINE_REGISTER(WinWindow);

namespace {

// The panel grows from 60 % to full size in 0.35 s, a small part of the 3.15 s that OpenLater
// waits from the same moment.
constexpr float kOpenFrom = 0.6f;
constexpr float kOpenSeconds = 0.35f;
// The assist for the next fights: the bases' health in fifths.
constexpr float kCareSteps = 5;

}  // namespace

void WinWindow::SetStartParams() {
  engine::log::Debug("WinW SetStart");
  // A craft fight is settled as a normal one, so the switch stands before the steps below that
  // look at the mode.
  if (GlobalVars::FightMode == FightMode::Craft) GlobalVars::FightMode = FightMode::Normal;
  // Clears the fight's leftovers before this window starts its own tweens; any later it would also
  // stop the reward count-ups and the growing panel.
  engine::Tweens::KillAll();
  Map::IsLockMove = true;
  engine::Tweens::SetTimeScale(1);
  SetCareForNextFights();
  if (capsuleWinModule) capsuleWinModule->SetActive(false);
  CreditHeroes();
  SetUSB();
  LevelEndInterstitialAds::isWin = true;
  // The flag is static and outlives the window, so the value of an earlier win is dropped before
  // the rewards are worked out.
  isNextToSector = false;
  if (CapsuleInFight::instance) CapsuleInFight::instance->StopCapsule();
  CapsuleInFight::isActive = false;
  if (circleMenuCanvas) circleMenuCanvas->object().SetActive(false);
  if (battleCanvas) battleCanvas->object().SetActive(false);
  if (winBoxesManager) {
    winBoxesManager->SetStart();
    if (badgeModule) badgeModule->SetStartParams(*winBoxesManager);
  }
  // A capsule taken in the fight is awarded after the opening; leaving before would lose it.
  capsulePending_ = CapsuleInFight::isGet;
  StartRoutine(HoldExitAtOpening());
  if (capsulePending_) {
    engine::log::Debug("CapsuleInit");
    StartRoutine(AwardCapsuleLater());
  }
  SaveResult();
  // Reported once the level counts as won, so that a win that ends a chapter reports that too.
  FirebaseManager::SendWin();
  engine::log::Debug("Try FirebaseManager.CheckPassedAchiveAndSend()");
  FirebaseManager::CheckPassedAchiveAndSend();
  StartRoutine(OpenLater());
}

// Hides the rows, then fills them from the first with the heroes whose level is above 0: heroes at
// indices 0 and 2 take rows 0 and 1 and hand 1 and 3 to SetParams, which counts from 1. A survival
// run shows no rows and credits no experience.
void WinWindow::CreditHeroes() {
  for (const auto& row : modules)
    if (engine::Object* shown = row.TryGet()) shown->SetActive(false);
  ShowHeroRows(false);
  if (GlobalVars::FightMode == FightMode::Survival) return;
  const float factor = Subscribes::GetHeroExpKoef();
  size_t nextRow = 0;
  for (size_t k = 0; k < Heroes::heroes.size(); ++k) {
    if (Heroes::heroes[k].level <= 0) continue;
    // The factor is applied before SetParams and AddCollectExp run, and also for heroes left
    // without a row, since running out of rows skips only the display.
    Heroes::CollectedExp[k] *= factor;
    engine::Object* row = nextRow < modules.size() ? modules[nextRow++].TryGet() : nullptr;
    if (!row) continue;
    row->SetActive(true);
    ShowHeroRows(true);
    if (auto* module = row->GetComponent<HeroModuleInWin>()) module->SetParams(static_cast<int>(k) + 1);
  }
  engine::log::Debug("end SetHeroesModules()");
  Heroes::AddCollectExp();
}

void WinWindow::ShowHeroRows(bool isShow) {
  // The rows stand together on one plate, which goes with them.
  for (const auto& row : modules)
    if (engine::Object* shown = row.TryGet(); shown && shown->parent()) shown->parent()->SetActive(isShow);
}

engine::Routine WinWindow::AwardCapsuleLater() {
  co_await engine::WaitSeconds{DELAY};
  // The capsule's own win view makes it the pending capsule, of the rarity the capsules' rules
  // give (a forced one on its level's first win, else the next of the bag).
  const int type = CapsuleInFight::AwardedRarity();
  CapsuleInFight::isGet = false;
  if (engine::Object* view = capsuleWinModule.TryGet()) {
    view->SetActive(true);
    if (auto* module = view->GetComponentInChildren<CapsuleWinModule>(true)) module->Init(type);
  }
  // Cleared even when no view is set, so an empty reference cannot keep the exit shut. The button
  // opens here only if the tap guard has run out; otherwise HoldExitAtOpening opens it.
  capsulePending_ = false;
  if (exitBtn) exitBtn->SetInteractable(!exitHeld_);
}

engine::Routine WinWindow::HoldExitAtOpening() {
  exitHeld_ = true;
  if (exitBtn) exitBtn->SetInteractable(false);
  co_await engine::WaitSeconds{LevelExit::kTapGuardSeconds};
  exitHeld_ = false;
  if (exitBtn) exitBtn->SetInteractable(!capsulePending_);
}

void WinWindow::SetUSB() {
  // 1080 is three turns of 360 degrees.
  constexpr float kTurn = 1080;
  constexpr float kTurnSeconds = 1;
  const int level = GlobalVars::CurrLevel;
  // The lookup's result is compared with the number of the fight's mode, so a picked-up drive
  // counts only in the mode it belongs to on this level.
  const bool found =
      USBInFight::isGet && Inola::IsUSBExistOnLevel(level) == static_cast<int>(GlobalVars::FightMode);
  if (usbModule) usbModule->SetActive(found);
  if (!found) return;
  if (const auto drive = Inola::GetUsbByLevel(level); drive && usbColor)
    usbColor->color = Inola::DetailColor(drive->detailNum);
  if (engine::Object* icon = usbIcon.TryGet())
    engine::Tweens::RotateLocal(icon->transform(), {0, 0, kTurn}, kTurnSeconds).SetTarget(*icon);
  Inola::SetFindUSBByLevel(level);
}

void WinWindow::SetCareForNextFights() {
  if (AttackManager::ThisFightIsAttackLevel() || Baza::totalArmor <= 0) return;
  // With 37 of 100 armour left, 5 * 37 / 100 = 1.85 rounds to 2 fifths, and the care becomes 5 - 2
  // = 3; unhurt bases give 0. The guard above prevents a division by zero and leaves the care as
  // it was after an attack level.
  const int fifths = engine::Round(kCareSteps * Baza::armor / Baza::totalArmor);
  CareManager::SetCarePercent(static_cast<int>(kCareSteps) - fifths);
}

engine::Routine WinWindow::OpenLater() {
  if (engine::Object* grow = panel.TryGet()) {
    grow->transform().SetLocalScale(glm::vec3(kOpenFrom, kOpenFrom, 1));
    engine::Tweens::Scale(grow->transform(), glm::vec3(1.0f), kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(*grow);
  }
  co_await engine::WaitSeconds{DELAY};
  SetParamsOnAnimation();
}

void WinWindow::SetParamsOnAnimation() {
  const bool subscribed = Subscribes::IsEnabled(1) || Subscribes::IsEnabled(2);
  // The badge needs both a subscription, 1 or 2, and the module's own flag; the video offer below
  // is set up either way.
  if (subscribed && BadgeBonusModule::isActivate && badgeModule) badgeModule->Play();
  if (auto* video = object().GetComponentInChildren<WinAds>(true)) video->Init();
}

// Adds to the wallet on every call, so it must run once per win. A Clear fight returns at once,
// with nothing paid, counted or logged.
void WinWindow::SaveResult() {
  if (GlobalVars::FightMode == FightMode::Clear) return;
  GlobalVars::GoldNum += WinBoxesManager::GetGoldNum;
  GlobalVars::CrystalNum += WinBoxesManager::GetCrysNum;
  if (GlobalVars::FightMode == FightMode::Escape) GlobalVars::FuelNum += WinBoxesManager::GetFuelNum;
  GlobalVars::OpenWeaponAndBoosters();
  PrefsM::SaveResources();
  PrefsM::SaveLevels();
  PrefsM::SaveHeroes();
  CollectAchievements();
  // Comes after the achievements are counted, so that the game is saved with them as well as with
  // the new wallet.
  GlobalSaveManager::SaveGame(false);
  HTTPLog::Log("win",
               {std::to_string(GlobalVars::CurrLevel), std::to_string(WinBoxesManager::GetCrysNum),
                std::to_string(WinBoxesManager::GetGoldNum), std::to_string(WinBoxesManager::GetFuelNum)});
}

// If the bases fall in wave 8, 7 waves count as survived; a wave number of 0 would give -1 and is
// held at 0.
void WinWindow::CollectAchievements() {
  Achiv::WonFight won;
  won.airStrikes = StatAirStrike;
  won.waveCount = WaveManager::WaveCount();
  won.basePercent = Baza::GetCurrPercent();
  won.coinsEarned = StatEarn;
  // The wave under way when the bases fell is not lived through.
  won.survivedWaves = std::max(WaveManager::surviveWaveNum - 1, 0);
  Achiv::CountWonFight(won);
}

void WinWindow::Exit() {
  // Exit is also a registered handler, so the pending capsule is checked here too and not only
  // through the button's state.
  if (capsulePending_) return;
  LevelEndInterstitialAds::CheckAndInit();
  // Tweens aimed at this scene's objects, such as the endless or unfinished ones, should not run
  // on into the scene change.
  engine::Tweens::KillAll();
  if (isNextToSector) {
    GlobalVars::CurrLevel += 1;
    GlobalManager::GoToScene(SceneName::Figth);
  } else {
    GlobalManager::GoToScene(SceneName::GlobalMap);
  }
}
