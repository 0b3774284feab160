#pragma once

#include "core/small_windows_class.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class GlobalManager;
class InfoWindow;
class YesNoWindow;
class RateWindow1;
class RateWindow2;

// The rating prompt of the global map: once the player has won enough levels it asks how they
// like the game; four or five stars lead to the game's store page, fewer to a message, and a
// refusal offers the developers' support page. The menu's rate button opens it by hand.
class RateManager : public engine::Component {
  ENGINE_COMPONENT(RateManager)

 public:
  static constexpr long kDefaultRateMeButton = 4;
  static constexpr long kDefaultRateMeAuto = 10;
  static constexpr int kGoodStars = 4;
  // The help step that marks the rating as finished for good.
  static constexpr int kRatedHelpStep = 3;
  static constexpr const char* IS_SHOWN = "rate_me_is_shown";

  static inline RateManager* instance = nullptr;
  // The main menu may show the rate button.
  static inline bool isAvailableBtn = true;
  // The level whose normal win brings the rate button, and the one whose win brings the prompt
  // by itself; remote configuration may replace both.
  static inline long rate_me_button = kDefaultRateMeButton;
  static inline long rate_me_auto = kDefaultRateMeAuto;

  engine::Ref<RateWindow1> rateWindow1;
  engine::Ref<RateWindow2> rateWindow2;
  engine::Ref<InfoWindow> infoWindow;
  engine::Ref<YesNoWindow> yesNoWindow;
  engine::Ref<engine::Object> btn;
  GlobalManager* GM = nullptr;

  static void Describe(auto& type) {
    type.Field("rateWindow1", &RateManager::rateWindow1)
        .Field("rateWindow2", &RateManager::rateWindow2)
        .Field("infoWindow", &RateManager::infoWindow)
        .Field("yesNoWindow", &RateManager::yesNoWindow)
        .Field("btn", &RateManager::btn)
        .Handler("OnRateMainBtn", &RateManager::OnRateMainBtn)
        .Handler("OnInfoOkBtn", &RateManager::OnInfoOkBtn);
  }

  void SetStartParams(GlobalManager* gm);
  void OnRateMainBtn();
  // The low-star message's own button: the message goes and the map's buttons come back.
  void OnInfoOkBtn();
  void ShowHideBtn(bool isShow);

  static void ShowRateWindow1(bool byButton);
  static void ShowRateWindow2();
  static void ShowYesNoReview();
  static void ShowInfo();
  static void CloseAll(bool completely);
  static void OnConfirmReview();
  static void OnCancelReview();
  // Won in normal mode; a level number outside the game names no level and counts as not won.
  static bool IsWon(long level);

 protected:
  void Destroyed() override;

 private:
  void HideWindows();
};

// The question: five star buttons and yes and no.
class RateWindow1 : public SmallWindowsClass {
  ENGINE_COMPONENT(RateWindow1)

 public:
  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Handler("OnRateBtn", &RateWindow1::OnRateBtn)
        .Handler("OnYes", &RateWindow1::OnYes)
        .Handler("OnNo", &RateWindow1::OnNo);
  }
  void OnRateBtn(int stars);
  void OnYes();
  void OnNo();
};

// The invitation to rate the game in the store.
class RateWindow2 : public SmallWindowsClass {
  ENGINE_COMPONENT(RateWindow2)

 public:
  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Handler("OnBtn", &RateWindow2::OnBtn).Handler("OnCloseBtn", &RateWindow2::OnCloseBtn);
  }
  void OnBtn();
  void OnCloseBtn();
};
