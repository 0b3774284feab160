#pragma once

#include <vector>

#include "core/small_windows_class.h"
#include "platform/scene/handle.h"
#include "store/daily_bonus_table.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class DailyAdsWindow;
class DayModule;
class GetWindow;
class InfoWindow;

// The daily bonus: once per calendar day one reward of a 70-day calendar, shown a page of 14 days
// at a time. The day counter moves only when a reward is taken, so days away do not reset it;
// after day 70 the calendar begins again. A crystal or gold day can be taken multiplied by
// watching a video.
class EveryDayWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(EveryDayWindow)

 public:
  static constexpr int MAX_REDUCE_EVERY_DAY = 14;
  static constexpr int kSaleChancePerMille = 350;

  // A reward can be taken today; decided at each start of the global map and after a take.
  static inline bool isAvailable = false;
  // The window was opened in this run of the game; never cleared.
  static inline bool isShown = false;
  static inline engine::Ref<DayModule> CurrSelectedModule;

  std::vector<engine::Ref<DayModule>> aDayModules;
  engine::Ref<DailyAdsWindow> dailyAdsWindow;
  engine::Ref<engine::Text> dayCounterTxt;
  engine::Ref<engine::RectTransform> getButton;
  engine::Ref<engine::Object> playButton;
  engine::Ref<InfoWindow> infoWindow;
  engine::Ref<GetWindow> getWindow;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("aDayModules", &EveryDayWindow::aDayModules)
        .Field("dailyAdsWindow", &EveryDayWindow::dailyAdsWindow)
        .Field("dayCounterTxt", &EveryDayWindow::dayCounterTxt)
        .Field("getButton", &EveryDayWindow::getButton)
        .Field("playButton", &EveryDayWindow::playButton)
        .Field("infoWindow", &EveryDayWindow::infoWindow)
        .Field("getWindow", &EveryDayWindow::getWindow)
        .Handler("OnGetBtn", &EveryDayWindow::OnGetBtn);
  }

  DailyBonusJSON aItems;
  int periodNum = 0;
  int reducedEveryDayLastDay = 0;

  static inline EveryDayWindow* instance = nullptr;

  // Each start of the global map: whether a reward waits today.
  void SetStartParams();
  void OpenWindow();
  void OnGetBtn();
  // The video panel went: the take button alone, centred.
  void CardOnlyMode();
  // Whether the last take lies on an earlier calendar day than now, by the device's clock.
  static bool IsNewDay();

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void SetItems();
  void SetPanel();
  void SetCurrDay();
  void ShowReward(const struct GettingItemType& reward);
};
