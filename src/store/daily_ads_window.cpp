#include "store/daily_ads_window.h"

#include <fmt/format.h>
#include <cmath>

#include "core/afx.h"
#include "platform/scene/object.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "store/ads_controller.h"
#include "store/day_module.h"
#include "store/every_day_window.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(DailyAdsWindow);

namespace {

constexpr float kFullTurn = -360;

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

float Multiplier() { return static_cast<float>(engine::RemoteConfig::GetDouble("daily_bonus_rv_multiply")); }

}  // namespace

std::string DailyAdsWindow::MultiplierText(double multiplier) { return fmt::format("x{}", multiplier); }

int DailyAdsWindow::Multiplied(int amount, float multiplier) {
  return static_cast<int>(std::ceil(static_cast<float>(amount) * multiplier));
}

void DailyAdsWindow::SetCurrModule(const DayModule& today) {
  if (today.currItem == Items::Card || today.currItem == Items::Capsule) return Close();
  if (DayModule* cell = currDayModule.TryGet()) {
    cell->SetValue(today.currDailyItem);
    cell->SetMarks(false, true);
  }
  if (x2Txt) x2Txt->SetText(MultiplierText(engine::RemoteConfig::GetDouble("daily_bonus_rv_multiply")));
  isGetReward = false;
  CheckAds();
}

void DailyAdsWindow::CheckAds() {
  const bool ready = engine::Ads::IsRewardedReady();
  EnableBtn(ready);
  FirebaseManager::SendAdsAttemt(kPlacement, ready);
}

void DailyAdsWindow::EnableBtn(bool enabled) {
  Show(enabledIco, enabled);
  Show(disabledSpinner, !enabled);
  if (playBtn) playBtn->SetInteractable(enabled);
  StopSpinner();
  if (enabled) return;
  engine::Object* spinner = disabledSpinner.TryGet();
  if (!spinner) return;
  engine::Ref<DailyAdsWindow> self(this);
  engine::Tweens::Rotate(spinner->transform(), glm::vec3(0, 0, kFullTurn), kTurnSeconds)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(kSpinnerTurns, engine::LoopType::Incremental)
      .SetTarget(*spinner)
      .OnStepComplete([self] {
        if (self && engine::Ads::IsRewardedReady()) self->EnableBtn(true);
      })
      .OnComplete([self] {
        if (self) self->Close();
      });
}

void DailyAdsWindow::StopSpinner() {
  if (engine::Object* spinner = disabledSpinner.TryGet()) engine::Tweens::Kill(*spinner);
}

void DailyAdsWindow::Close() {
  StopSpinner();
  object().SetActive(false);
  if (EveryDayWindow* window = everyDayWindow.TryGet()) window->CardOnlyMode();
}

void DailyAdsWindow::OnPlayBtn() {
  isGetReward = false;
  if (!engine::Ads::IsRewardedReady()) return;
  engine::Ref<DailyAdsWindow> self(this);
  registered = AdsController::AddEvents(
      [self] {
        if (self) self->RWOk();
      },
      [self] {
        if (self) self->RWError();
      },
      [self] {
        if (self) self->RWClose();
      });
  engine::Ads::ShowRewarded(kPlacement);
  FirebaseManager::SendAdsShown(AdsTypes::Rewarded, kPlacement, AdsShownStates::Shown);
}

void DailyAdsWindow::RWOk() {
  isGetReward = true;
  Unregister();
  DayModule* cell = currDayModule.TryGet();
  DayModule* today = EveryDayWindow::CurrSelectedModule.TryGet();
  if (cell && today) {
    DailyBonusJSON::DailyItem record = cell->currDailyItem;
    record.RewardAmount = Multiplied(cell->currAmount, Multiplier());
    today->SetValue(record);
    today->ShowAnimation();
  }
  AFX::Play(SoundType::HeroLevelUp);
  Close();
  FirebaseManager::SendAdsShown(AdsTypes::Rewarded, kPlacement, AdsShownStates::Finished);
  if (EveryDayWindow* window = everyDayWindow.TryGet()) window->OnGetBtn();
}

void DailyAdsWindow::RWError() {
  Unregister();
  FirebaseManager::SendAdsShown(AdsTypes::Rewarded, kPlacement, AdsShownStates::Skipped);
}

void DailyAdsWindow::RWClose() { Unregister(); }

void DailyAdsWindow::Unregister() {
  if (!registered) return;
  registered = false;
  AdsController::RemoveEvents();
}

void DailyAdsWindow::Disabled() {
  Unregister();
  StopSpinner();
}
