#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "store/items.h"
#include "store/rewarded_video.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class InfoWindow;
class Shop;

// The shop's video banners on the crystal, gold and fuel tabs: a watched video pays a little of
// the tab's currency, more as the player wins levels, a limited number of times a day.
class ShopAds : public engine::Component {
  ENGINE_COMPONENT(ShopAds)

 public:
  enum class BtnState { Enabled = 0, DisabledSpinnerWait = 1, DisabledNoAds = 2, Disabled = 3 };
  static constexpr int kBanners = 3;
  static constexpr float kFadedAlpha = 0.4f;
  // The day's count restarts from this hour on a later date.
  static constexpr int kResetHour = 3;
  static constexpr const char* kLimitKey = "shop_rv_limit";

  std::vector<engine::Ref<engine::Button>> banners;
  std::vector<engine::Ref<engine::Text>> bannerAmountNumTxt;
  std::vector<engine::Ref<engine::Object>> contents;
  std::vector<engine::Ref<engine::Object>> disabledSpinners;
  engine::Ref<InfoWindow> infoWindow;

  static void Describe(auto& type) {
    type.Field("banners", &ShopAds::banners)
        .Field("bannerAmountNumTxt", &ShopAds::bannerAmountNumTxt)
        .Field("contents", &ShopAds::contents)
        .Field("disabledSpinners", &ShopAds::disabledSpinners)
        .Field("infoWindow", &ShopAds::infoWindow)
        .Handler("OnBannerClick", &ShopAds::OnBannerClick);
  }

  std::array<int, kBanners> currRewards{};
  bool isGetReward = false;
  Items rwType = Items::Crystal;
  int currShowNum = 0;
  BtnState currBtnsState = BtnState::Disabled;

  void Refresh();
  void BanerSelect(int tabNum);
  void OnBannerClick();
  void SetBtnState(BtnState state);
  // The watched video's pay-out.
  void RWOk();

  // base + (won levels x base) / factor, or 0 when the factor is not positive.
  static int Reward(int64_t base, int64_t factor, int wonLevels);
  // Today's count of paid videos from the stored "count|moment", by the 03:00 rule: a count of
  // an earlier date restarts at 0 from 03:00 on.
  static int CountToday(const std::string& stored);
  // The stored form: the count, "|", and the local date and time.
  static std::string StoredCount(int count);

 protected:
  void Disabled() override;

 private:
  void SetRewards();
  bool IsLimit();
  void StartSpinner();
  void StopSpinners();
  static std::string Placement(Items kind);
  RewardedVideo video;
};
