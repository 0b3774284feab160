#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "store/rewarded_video.h"

namespace engine {
class Text;
}
class Fight;

// The fight-money offer before the first wave: a watched video adds 1000 to the fight's money.
// The first offer ever opens as a window that pauses the fight; later ones wait as a small red
// button, which shrinks once the first wave starts. Offered from the seventh won level on.
class AdsBeforeFight : public engine::Component {
  ENGINE_COMPONENT(AdsBeforeFight)

 public:
  static constexpr int SUM = 1000;
  static constexpr const char* kPlacement = "OnLevelCoinsRVButton";
  // The help step that records that the player has seen the window once.
  static constexpr int kSeenStep = 4;
  static constexpr int kWaitSeconds = 30;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kSmallScale = 0.5f;
  static constexpr float kRiseOnFirstWave = 30;

  engine::Ref<engine::Object> window;
  engine::Ref<engine::Object> redBtn;
  engine::Ref<engine::Text> windowSumTxt;
  engine::Ref<engine::Text> btnSumTxt;

  static void Describe(auto& type) {
    type.Field("window", &AdsBeforeFight::window)
        .Field("redBtn", &AdsBeforeFight::redBtn)
        .Field("windowSumTxt", &AdsBeforeFight::windowSumTxt)
        .Field("btnSumTxt", &AdsBeforeFight::btnSumTxt)
        .Handler("OnOkBtn", &AdsBeforeFight::OnOkBtn)
        .Handler("OnCloseBtn", &AdsBeforeFight::OnCloseBtn)
        .Handler("OnRedBtnClick", &AdsBeforeFight::OnRedBtnClick);
  }

  Fight* fight = nullptr;
  bool isGetReward = false;
  // The red button's size: full until the first wave starts, half from then on.
  glm::vec2 zoomSize{1, 1};
  // The offer is open, as window or red button.
  bool isActive = false;

  // The offer of the running fight's scene, if it has one.
  static AdsBeforeFight* Current();
  // Init on the running fight, when there is a fight and an offer.
  static void OfferInFight();

  // Called when a fight starts without a lesson, on the flying lessons and after a cut scene.
  void Init(Fight& fightDriver);
  void CloseAll();
  // The fight's head-up display was hidden or shown.
  void ShowHideRedBtn(bool isShow);
  // A wave really started.
  void CheckWaveStart();
  void OnOkBtn();
  void OnCloseBtn();
  void OnRedBtnClick();

 protected:
  void Disabled() override;
  void Destroyed() override;

 private:
  void CheckVideo();
  void ShowOffer();
  void GrowRedBtn();
  // Shows the window over the paused fight, with the map locked.
  void OpenWindow();
  // Hides the window and, when it was open, releases the map; says whether it was open.
  bool CloseWindow();
  void RWOk();
  engine::Routine WaitForVideo();
  void StopWaiting();
  engine::RoutineId waitRoutine_;
  RewardedVideo video{kPlacement};
  static inline engine::Ref<AdsBeforeFight> current_;
};
