/*
 * Runs the money offer of a fight, from the level check to the payout. `Init` checks progress and
 * then either shows the offer at once or polls for a video. `ShowOffer` picks the window or the
 * red button, and the button handlers move between the two. An open window holds both the fight's
 * pause and the map lock, so each way out has to give back both. `CloseAll` is the common exit: it
 * ends the waiting, the video registration, the window and the button together.
 */
#include "store/ads_before_fight.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "core/prefs_m.h"
#include "fight_ui/ui_manager.h"
#include "global_map/levels_utils.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(AdsBeforeFight);

namespace {

constexpr const char* kSumText = " + 1000";

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

}  // namespace

// The result is cached in `current_`, so the search through the world runs again only while no
// live offer is known.
AdsBeforeFight* AdsBeforeFight::Current() {
  // Looked up rather than registered at creation: the fight start asks before the head-up
  // display's components have all been created.
  if (!current_)
    if (auto* found = engine::World::FindComponent<AdsBeforeFight>(true))
      current_ = engine::Ref<AdsBeforeFight>(found);
  return current_.TryGet();
}

void AdsBeforeFight::OfferInFight() {
  AdsBeforeFight* offer = Current();
  if (offer && Fight::instance) offer->Init(*Fight::instance);
}

void AdsBeforeFight::Destroyed() {
  // Clears the cache only if it points here, so a late destruction cannot drop another offer that
  // has been cached since.
  if (current_ == this) current_ = {};
}

void AdsBeforeFight::Init(Fight& fightDriver) {
  fight = &fightDriver;
  const int64_t firstLevel = engine::RemoteConfig::GetLong("on_level_coins_start");
  // The configured level counts as the first one with the offer, so the level before it must be
  // completed. With a value of 8, seven completed levels pass and six close everything.
  if (LevelsUtils::GetCompletedLevelNum() < firstLevel - 1) return CloseAll();
  if (windowSumTxt) windowSumTxt->SetText(kSumText);
  if (btnSumTxt) btnSumTxt->SetText(kSumText);
  Show(window, false);
  Show(redBtn, false);
  CheckVideo();
}

void AdsBeforeFight::CheckVideo() {
  if (video.Attempt()) return ShowOffer();
  // `CloseAll` must come before the routine starts, because it calls `StopWaiting` and would
  // otherwise cancel the new wait.
  CloseAll();
  waitRoutine_ = StartRoutine(WaitForVideo());
}

engine::Routine AdsBeforeFight::WaitForVideo() {
  // Asks once a second, at most 30 times. If no video is ready by then, the routine ends and the
  // offer stays closed.
  for (int second = 0; second < kWaitSeconds; ++second) {
    co_await engine::WaitSeconds{1};
    if (engine::Ads::IsRewardedReady()) {
      ShowOffer();
      co_return;
    }
  }
}

void AdsBeforeFight::StopWaiting() {
  if (waitRoutine_) StopRoutine(waitRoutine_);
  waitRoutine_ = {};
}

void AdsBeforeFight::ShowOffer() {
  // The help step is stored the first time, so the full window opens by itself once and later
  // offers start as the red button.
  if (PrefsM::CheckHelpStep(kSeenStep)) {
    GrowRedBtn();
  } else {
    PrefsM::SetHelpStep(kSeenStep);
    OpenWindow();
    UIManager::FlashMoney();
  }
  isActive = true;
  StopWaiting();
}

void AdsBeforeFight::GrowRedBtn() {
  engine::Object* button = redBtn.TryGet();
  if (!button) return;
  button->SetActive(true);
  // Ends the tweens already running on the button, so that an older scale change does not compete
  // with the growth from zero. The end size is `zoomSize`, so a button regrown after the first
  // wave stops at half size.
  engine::Tweens::Kill(*button);
  button->transform().SetLocalScale(glm::vec3(0, 0, 1));
  engine::Tweens::Scale(button->transform(), glm::vec3(zoomSize, 1), kGrowSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(*button);
}

void AdsBeforeFight::OnRedBtnClick() {
  OpenWindow();
  Show(redBtn, false);
  StopWaiting();
  AFX::Play(SoundType::Click);
}

void AdsBeforeFight::OpenWindow() {
  Show(window, true);
  if (fight) fight->SetPause(true);
  // The window is modal: the map's drag, zoom and taps, the pause button and the lessons' steps all
  // wait while the map is locked, so nothing behind it starts the fight again.
  Map::IsLockMove = true;
}

bool AdsBeforeFight::CloseWindow() {
  const bool wasOpen = window && window->activeSelf();
  Show(window, false);
  // The lock is released only if this window was open. `CloseAll` also runs when no window was
  // shown, and clearing the lock then could undo one set elsewhere.
  if (wasOpen) Map::IsLockMove = false;
  return wasOpen;
}

// Declining does not end the offer: `isActive` stays true and the window shrinks back to the red
// button while the fight goes on.
void AdsBeforeFight::OnCloseBtn() {
  CloseWindow();
  GrowRedBtn();
  if (fight) fight->SetPause(false);
}

void AdsBeforeFight::OnOkBtn() {
  // Reset before each showing, so the flag is true only after `RWOk` has run for this video.
  isGetReward = false;
  video.Show(engine::Ref<AdsBeforeFight>(this), &AdsBeforeFight::RWOk);
}

void AdsBeforeFight::RWOk() {
  isGetReward = true;
  CloseAll();
  Fight::money += SUM;
  UIManager::SetMoney(0);
  if (fight && fight->map && fight->map->SPManger) fight->map->SPManger->ShowHide(true);
  // `CloseAll` releases the map lock but leaves the fight paused, so the pause is lifted
  // separately.
  if (fight) fight->SetPause(false);
  AFX::Play(SoundType::PickUpAnything);
  video.Report(AdsShownStates::Finished);
}

void AdsBeforeFight::ShowHideRedBtn(bool isShow) {
  if (!isShow) return Show(redBtn, false);
  // Showing the display again brings the button back only for an open offer whose window is
  // closed, so button and window are not on screen together.
  if (isActive && !(window && window->activeSelf())) Show(redBtn, true);
}

void AdsBeforeFight::CheckWaveStart() {
  if (WaveManager::waveCount != 0) return;
  if (!engine::RemoteConfig::GetBool("on_level_coins_rv")) return CloseAll();
  // `zoomSize` doubles as the marker that the shrink has happened: once it is 0.5 by 0.5, later
  // calls stop here and the button does not rise a second time.
  if (zoomSize != glm::vec2(1, 1)) return;
  zoomSize = glm::vec2(kSmallScale, kSmallScale);
  engine::Object* button = redBtn.TryGet();
  if (!button) return;
  engine::Tweens::Scale(button->transform(), glm::vec3(zoomSize, 1), kGrowSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(*button);
  // The end position is worked out now from the current one, so a button at height 100 moves to
  // 130 while it shrinks.
  if (auto* rect = button->GetComponent<engine::RectTransform>())
    engine::UiTweens::AnchoredPosition(*rect, rect->anchoredPosition() + glm::vec2(0, kRiseOnFirstWave),
                                       kGrowSeconds);
}

void AdsBeforeFight::CloseAll() {
  StopWaiting();
  video.Unregister();
  CloseWindow();
  Show(redBtn, false);
  isActive = false;
}

void AdsBeforeFight::Disabled() {
  StopWaiting();
  video.Unregister();
}
