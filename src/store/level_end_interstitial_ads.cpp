/*
 * Decides whether a full-screen notice follows a fight, shows it and reports the outcome to
 * analytics. Load and CheckAndInit share the same eligibility test, so a notice is requested at
 * the start only for a player who could see one at the end. The time of the last notice shown is
 * kept in the preferences and limits how soon the next may come.
 */
#include "store/level_end_interstitial_ads.h"

#include <cmath>

#include "core/global_vars.h"
#include "platform/base/clock.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "store/firebase_manager.h"
#include "store/subscribes.h"
#include "store/win_ads.h"

namespace {

void Unregister() { engine::Ads::ClearInterstitialEvents(); }

}  // namespace

bool LevelEndInterstitialAds::IsEnableAds() {
  const int64_t fromLevel = engine::RemoteConfig::GetLong("level_end_interstitial_init_level");
  // A setting below 1 turns the notices off. With a setting of 5, level 4 gets none and level 5
  // does.
  if (fromLevel < 1 || GlobalVars::CurrLevel < fromLevel) return false;
  if (GlobalVars::PayNum >= 1) return false;
  // The badge list is created on demand, because it must exist before IsAnyActive is asked.
  if (!Subscribes::subs) Subscribes::InitSubs();
  return !Subscribes::IsAnyActive();
}

bool LevelEndInterstitialAds::IsTimeAvailable() {
  const int64_t interval = engine::RemoteConfig::GetLong("level_end_interstitial_time_interval");
  if (interval <= 0) return true;
  // Without a stored time, elapsed equals the interval, so the first notice passes.
  int64_t elapsed = interval;
  if (engine::Preferences::HasKey(SAVE_KEY)) {
    const double since = engine::Clock::Monotonic() - engine::Preferences::GetFloat(SAVE_KEY, 0);
    // Rounded to the nearest second: with an interval of 60, 59.6 seconds counts as 60 and passes,
    // while 59.4 counts as 59 and does not.
    elapsed = static_cast<int64_t>(std::nearbyint(since));
  }
  return elapsed >= interval;
}

void LevelEndInterstitialAds::Load() {
  if (IsEnableAds()) engine::Ads::LoadInterstitial();
}

void LevelEndInterstitialAds::CheckAndInit() {
  if (!IsEnableAds()) return;
  if (WinAds::isGetReward) return;
  if (!isWin && engine::RemoteConfig::GetBool("level_end_interstitial_win_only")) return;
  if (!IsTimeAvailable()) return;
  placement = isWin ? "LevelEndWin" : "LevelEndLose";
  if (!engine::Ads::IsInterstitialReady()) {
    // Only the missed attempt is reported; the stored time stays unchanged, so the next level end
    // isn't delayed by it.
    FirebaseManager::SendAdsAttemt(placement, false);
    return;
  }
  // Registered before showing, so the notice's events find their handlers; whichever comes first
  // clears the registration.
  engine::Ads::SetInterstitialEvents({Unregister, Unregister, Unregister});
  engine::Ads::ShowInterstitial(placement);
  FirebaseManager::SendAdsShown(AdsTypes::Interstitial, placement, AdsShownStates::Shown);
  engine::Preferences::SetFloat(SAVE_KEY, static_cast<float>(engine::Clock::Monotonic()));
  FirebaseManager::SendAdsAttemt(placement, true);
}

void LevelEndInterstitialAds::ClearPrefs() {
  if (engine::Preferences::HasKey(SAVE_KEY)) engine::Preferences::DeleteKey(SAVE_KEY);
}
