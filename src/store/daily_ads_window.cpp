/*
 * Offers the day's reward with its amount multiplied in return for a rewarded video. SetCurrModule
 * fills the panel from today's calendar cell, and CheckAds chooses between the play button and a
 * waiting spinner. After the video, RWOk writes the raised amount into the cell shared with
 * EveryDayWindow and calls its OnGetBtn, which pays out what that cell then holds.
 */
#include "store/daily_ads_window.h"

#include <fmt/format.h>
#include <cmath>

#include "core/afx.h"
#include "platform/scene/object.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "store/day_module.h"
#include "store/every_day_window.h"
#include "store/firebase_manager.h"
#include "store/rewarded_video.h"

ENGINE_REGISTER(DailyAdsWindow);

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

float Multiplier() { return static_cast<float>(engine::RemoteConfig::GetDouble("daily_bonus_rv_multiply")); }

}  // namespace

// Takes the double as configured: 1.1 prints as "x1.1", while the same value passed through float
// would print as "x1.100000023841858".
std::string DailyAdsWindow::MultiplierText(double multiplier) { return fmt::format("x{}", multiplier); }

int DailyAdsWindow::Multiplied(int amount, float multiplier) {
  return static_cast<int>(std::ceil(static_cast<float>(amount) * multiplier));
}

void DailyAdsWindow::SetCurrModule(const DayModule& today) {
  // A card's amount is its level and a capsule's is its kind, so neither can be multiplied.
  if (today.currItem == Items::Card || today.currItem == Items::Capsule) return Close();
  if (DayModule* cell = currDayModule.TryGet()) {
    cell->SetValue(today.currDailyItem);
    cell->SetMarks(false, true);
  }
  if (x2Txt) x2Txt->SetText(MultiplierText(engine::RemoteConfig::GetDouble("daily_bonus_rv_multiply")));
  isGetReward = false;
  CheckAds();
}

void DailyAdsWindow::CheckAds() { EnableBtn(video.Attempt()); }

void DailyAdsWindow::EnableBtn(bool enabled) {
  Show(enabledIco, enabled);
  Show(disabledSpinner, !enabled);
  if (playBtn) playBtn->SetInteractable(enabled);
  RewardedVideo::StopSpinner(disabledSpinner);
  if (enabled) return;
  engine::Object* spinner = disabledSpinner.TryGet();
  if (!spinner) return;
  // The callbacks hold a handle and test it, since the panel may be gone by the time they run.
  engine::Ref<DailyAdsWindow> self(this);
  RewardedVideo::StartSpinner(
      *spinner,
      [self] {
        if (self && engine::Ads::IsRewardedReady()) self->EnableBtn(true);
      },
      [self] {
        if (self) self->Close();
      });
}

void DailyAdsWindow::Close() {
  RewardedVideo::StopSpinner(disabledSpinner);
  object().SetActive(false);
  if (EveryDayWindow* window = everyDayWindow.TryGet()) window->CardOnlyMode();
}

void DailyAdsWindow::OnPlayBtn() {
  isGetReward = false;
  video.Show(engine::Ref<DailyAdsWindow>(this), &DailyAdsWindow::RWOk);
}

void DailyAdsWindow::RWOk() {
  // Must be set before OnGetBtn, which reads it to report AdsAccepted instead of Declined.
  isGetReward = true;
  DayModule* cell = currDayModule.TryGet();
  DayModule* today = EveryDayWindow::CurrSelectedModule.TryGet();
  if (cell && today) {
    DailyBonusJSON::DailyItem record = cell->currDailyItem;
    // An amount of 25 at 1.5 gives 37.5, so 38 is paid. Only the copied record changes; the
    // panel's own cell keeps the base amount.
    record.RewardAmount = Multiplied(cell->currAmount, Multiplier());
    today->SetValue(record);
    today->ShowAnimation();
  }
  AFX::Play(SoundType::HeroLevelUp);
  Close();
  video.Report(AdsShownStates::Finished);
  if (EveryDayWindow* window = everyDayWindow.TryGet()) window->OnGetBtn();
}

void DailyAdsWindow::Disabled() {
  video.Unregister();
  RewardedVideo::StopSpinner(disabledSpinner);
}
