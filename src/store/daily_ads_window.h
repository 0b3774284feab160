#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "store/rewarded_video.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DayModule;
class EveryDayWindow;

// The daily bonus's video panel: today's crystal or gold reward, multiplied when a video is
// watched to its end.
class DailyAdsWindow : public engine::Component {
  ENGINE_COMPONENT(DailyAdsWindow)

 public:
  static constexpr const char* kPlacement = "DailyBonus";

  engine::Ref<EveryDayWindow> everyDayWindow;
  engine::Ref<DayModule> currDayModule;
  engine::Ref<engine::Object> enabledIco;
  engine::Ref<engine::Object> disabledSpinner;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Text> x2Txt;

  static void Describe(auto& type) {
    type.Field("everyDayWindow", &DailyAdsWindow::everyDayWindow)
        .Field("currDayModule", &DailyAdsWindow::currDayModule)
        .Field("enabledIco", &DailyAdsWindow::enabledIco)
        .Field("disabledSpinner", &DailyAdsWindow::disabledSpinner)
        .Field("playBtn", &DailyAdsWindow::playBtn)
        .Field("x2Txt", &DailyAdsWindow::x2Txt)
        .Handler("OnPlayBtn", &DailyAdsWindow::OnPlayBtn);
  }

  // Today's reward comes from a watched video.
  bool isGetReward = false;

  void SetCurrModule(const DayModule& today);
  void CheckAds();
  void EnableBtn(bool enabled);
  void Close();
  void OnPlayBtn();
  // The watched video: today's amount multiplied, then taken.
  void RWOk();
  // The multiplier's text: "x" and its shortest decimal form ("x2", "x1.5").
  static std::string MultiplierText(double multiplier);
  // A reward multiplied, raised to the next whole number when it has a fraction.
  static int Multiplied(int amount, float multiplier);

 protected:
  void Disabled() override;

 private:
  RewardedVideo video{kPlacement};
};
