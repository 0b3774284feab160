/*
 * Runs the rewarded-video banners of the shop. Refresh works out the rewards and picks one button
 * state shared by all banners; BanerSelect then shows the banner of the chosen tab and remembers
 * its currency in rwType. A tap in the Enabled state starts a video, and its reward comes back
 * through RWOk, which pays, stores the day's count and calls Refresh again. The count lives in
 * Preferences and is read back on each Refresh, so it must be stored before that call.
 */
#include "store/shop_ads.h"

#include <fmt/format.h>
#include <chrono>
#include <cstdio>

#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/small_windows.h"
#include "core/time_manager.h"
#include "fight_ui/ui_manager.h"
#include "global_map/gl_top_panel.h"
#include "global_map/levels_utils.h"
#include "global_map/notification_manager.h"
#include "platform/scene/object.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/firebase_manager.h"
#include "store/rewarded_video.h"
#include "store/shop.h"

ENGINE_REGISTER(ShopAds);

namespace {

// Remote config keys of the base rewards, in the order of tabs 1 to 3; currRewards uses the same
// indexes.
constexpr std::array<const char*, ShopAds::kBanners> kBases = {"shop_rv_crystals", "shop_rv_gold",
                                                               "shop_rv_gas"};

using Days = std::chrono::days;

// "2026-12-29 07:40:00", the device's local date and time.
std::string MomentText(Moment moment) {
  // Flooring to whole days splits the moment in two: the date comes from the day, the clock time
  // from what is left over.
  const auto day = std::chrono::floor<Days>(moment);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(moment - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<Moment> ParseMoment(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The extra %c catches trailing text. A clean moment fills exactly 6 fields; "2026-12-29
  // 07:40:00x" fills 7 and a cut-off one fewer, and both are refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &tail) !=
      6)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // date.ok() refuses days the calendar lacks, such as February 30, which the number format alone
  // lets through.
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return Moment(std::chrono::local_days{date}) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

void SetAlpha(engine::Button& banner, float alpha) {
  // Only the alpha is replaced, so each picture under the banner keeps its own tint.
  for (auto* image : banner.object().GetComponentsInChildren<engine::Image>(true))
    image->color.rgba.a = alpha;
}

}  // namespace

int ShopAds::Reward(int64_t base, int64_t factor, int wonLevels) {
  if (factor <= 0) return 0;
  // Multiplying before dividing keeps the fraction that whole numbers would lose: base 10, factor
  // 20 and 7 won levels give 10 + 70 / 20 = 13, whereas 7 / 20 alone would be 0.
  return static_cast<int>(base + (wonLevels * base) / factor);
}

std::string ShopAds::StoredCount(int count) {
  return std::to_string(count) + "|" + MomentText(TimeManager::Now());
}

int ShopAds::CountToday(const std::string& stored) {
  const Moment now = TimeManager::Now();
  const size_t bar = stored.find('|');
  int count = 0;
  if (bar != std::string::npos) std::sscanf(stored.substr(0, bar).c_str(), "%d", &count);
  // A missing or unreadable moment is taken as now, so the count in front of it is kept as
  // today's. Text without a bar gives a count of 0.
  const Moment last = bar != std::string::npos ? ParseMoment(stored.substr(bar + 1)).value_or(now) : now;
  const auto today = std::chrono::floor<Days>(now);
  const auto hour = std::chrono::floor<std::chrono::hours>(now - today).count();
  // The date, not only the day of the month: a month later is another day too.
  if (std::chrono::floor<Days>(last) != today && hour >= kResetHour) return 0;
  return count;
}

std::string ShopAds::Placement(Items kind) { return std::string("Shop") + ItemName(kind); }

void ShopAds::SetRewards() {
  const int64_t factor = engine::RemoteConfig::GetLong("shop_rv_level_coeficient");
  const int won = LevelsUtils::GetCompletedLevelNum();
  for (size_t i = 0; i < kBanners; ++i) {
    // A factor that is not positive switches the offer off: the rewards become 0, and BanerSelect
    // hides banners that would pay nothing.
    if (factor <= 0) {
      currRewards[i] = 0;
      continue;
    }
    currRewards[i] = Reward(engine::RemoteConfig::GetLong(kBases[i]), factor, won);
    if (i < bannerAmountNumTxt.size() && bannerAmountNumTxt[i])
      bannerAmountNumTxt[i]->SetText("+" + std::to_string(currRewards[i]));
  }
}

bool ShopAds::IsLimit() {
  // With nothing stored yet, the default is a count of 0 stamped now. currShowNum is set here
  // because RWOk later adds to it.
  currShowNum = CountToday(engine::Preferences::GetString(kLimitKey, StoredCount(0)));
  return currShowNum >= engine::RemoteConfig::GetLong("shop_rv_limit");
}

void ShopAds::Refresh() {
  if (infoWindow) infoWindow->object().SetActive(false);
  SetRewards();
  // The limit goes first: once it is reached, the banners show as having no ads even when a video
  // is ready.
  if (IsLimit())
    SetBtnState(BtnState::DisabledNoAds);
  else
    SetBtnState(engine::Ads::IsRewardedReady() ? BtnState::Enabled : BtnState::DisabledSpinnerWait);
}

void ShopAds::BanerSelect(int tabNum) {
  // Tab 3 gives value 2, which is also the index of its reward. Tabs 4 and 5 match no banner, so
  // all are hidden there.
  rwType = static_cast<Items>(tabNum - 1);
  for (size_t i = 0; i < banners.size() && i < kBanners; ++i) {
    const bool shown = tabNum == static_cast<int>(i) + 1 && currRewards[i] > 0;
    if (banners[i]) banners[i]->object().SetActive(shown);
    if (!shown) continue;
    // An attempt is reported only for the banner now shown, as ready or still waiting. In the
    // other states nothing is sent.
    if (currBtnsState == BtnState::Enabled) FirebaseManager::SendAdsAttemt(Placement(rwType), true);
    if (currBtnsState == BtnState::DisabledSpinnerWait)
      FirebaseManager::SendAdsAttemt(Placement(rwType), false);
  }
}

void ShopAds::SetBtnState(BtnState state) {
  currBtnsState = state;
  // Running spinners are stopped first, so entering the waiting state again starts one fresh wait
  // and leaving it ends their callbacks.
  StopSpinners();
  for (size_t i = 0; i < banners.size(); ++i) {
    engine::Button* banner = banners[i].TryGet();
    if (!banner) continue;
    // The faded DisabledNoAds banner stays tappable on purpose: OnBannerClick answers that tap
    // with the "no_ads" message.
    banner->SetInteractable(state == BtnState::Enabled || state == BtnState::DisabledNoAds);
    const bool waiting = state == BtnState::DisabledSpinnerWait;
    if (i < contents.size())
      Show(contents[i], state == BtnState::Enabled || state == BtnState::DisabledNoAds);
    if (i < disabledSpinners.size()) Show(disabledSpinners[i], waiting);
    if (state == BtnState::DisabledNoAds) SetAlpha(*banner, kFadedAlpha);
    if (state == BtnState::Enabled || state == BtnState::Disabled) SetAlpha(*banner, 1);
  }
  if (state == BtnState::DisabledSpinnerWait) StartSpinner();
}

// Starts the wait for a video. The callbacks hold a Ref and test it, since a turn may end after
// this component is gone. With 30 turns of one second, the wait gives up after about half a minute
// and the banners go to DisabledNoAds.
void ShopAds::StartSpinner() {
  engine::Ref<ShopAds> self(this);
  for (size_t i = 0; i < disabledSpinners.size(); ++i) {
    engine::Object* spinner = disabledSpinners[i].TryGet();
    if (!spinner) continue;
    if (i != 0) {
      // The other spinners only turn; with handlers of their own they would repeat the same check
      // each second.
      RewardedVideo::StartSpinner(*spinner, nullptr, nullptr);
      continue;
    }
    // The first banner's spinner decides for all three.
    RewardedVideo::StartSpinner(
        *spinner,
        [self] {
          if (self && engine::Ads::IsRewardedReady()) self->SetBtnState(BtnState::Enabled);
        },
        [self] {
          if (self) self->SetBtnState(BtnState::DisabledNoAds);
        });
  }
}

void ShopAds::StopSpinners() {
  for (const auto& spinner : disabledSpinners) RewardedVideo::StopSpinner(spinner);
}

void ShopAds::OnBannerClick() {
  if (currBtnsState == BtnState::DisabledNoAds) {
    if (InfoWindow* info = infoWindow.TryGet()) {
      info->object().SetActive(true);
      info->SetParams(engine::Localization::Get("no_ads"));
    }
    return;
  }
  if (currBtnsState != BtnState::Enabled) return;
  isGetReward = false;
  // The name must be set before Show, as the reports of this video are sent under it.
  video.placement = Placement(rwType);
  video.Show(engine::Ref<ShopAds>(this), &ShopAds::RWOk);
}

void ShopAds::RWOk() {
  isGetReward = true;
  const auto index = static_cast<size_t>(rwType);
  // The bounds check covers an rwType left by a tab without a banner, which pays 0.
  const int amount = index < kBanners ? currRewards[index] : 0;
  switch (rwType) {
    case Items::Crystal: GlobalVars::CrystalNum += amount; break;
    case Items::Gold: GlobalVars::GoldNum += amount; break;
    case Items::Gas: GlobalVars::FuelNum += amount; break;
    default: break;
  }
  ++currShowNum;
  // Stored before Refresh, whose IsLimit reads the count back; in the other order the video just
  // watched would not count toward the limit.
  engine::Preferences::SetString(kLimitKey, StoredCount(currShowNum));
  Shop::ShowReward({rwType, amount, std::nullopt});
  GlobalVars::LastBanerLevel = GlobalVars::MaxLastLevel;
  GLTopPanel::SetAllResources();
  UIManager::SetCrystals();
  PrefsM::SaveResources();
  GlobalSaveManager::SaveGame(false);
  if (!GlobalVars::isFight) NotificationManager::CheckAllNotification();
  AFX::Play(SoundType::PickUpAnything);
  Refresh();
  video.Report(AdsShownStates::Finished);
}

void ShopAds::Disabled() {
  // Once the handlers are gone, a late answer from the network no longer reaches RWOk through
  // them.
  video.Unregister();
  StopSpinners();
}
