#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The game's own advertising "video": a full-screen notice from the workshop with a countdown.
// The rewarded kind pays only when the countdown has run out before the player closes it; an
// interstitial can be closed at any time. It is made over everything when the advertising
// network shows one, and tells the network when it goes, also when a scene change takes it.
class AdsNotice : public engine::Component {
  ENGINE_COMPONENT(AdsNotice)

 public:
  static constexpr const char* kTemplate = "store/ads_notice";
  static constexpr float kRewardedSeconds = 5;
  static constexpr float kInterstitialSeconds = 3;

  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> countdownTxt;
  engine::Ref<engine::Text> tipTxt;
  engine::Ref<engine::Text> closeTxt;

  static void Describe(auto& type) {
    type.Field("bar", &AdsNotice::bar)
        .Field("countdownTxt", &AdsNotice::countdownTxt)
        .Field("tipTxt", &AdsNotice::tipTxt)
        .Field("closeTxt", &AdsNotice::closeTxt)
        .Handler("OnCloseBtn", &AdsNotice::OnCloseBtn);
  }

  // Makes the advertising network show its notices with this window.
  static void Install();

  void Begin(bool rewarded);
  void OnCloseBtn();
  bool IsWatched() const { return elapsed >= duration; }

 protected:
  void Frame() override;
  void Destroyed() override;

 private:
  void Redraw();
  void End();

  bool rewarded = true;
  float duration = kRewardedSeconds;
  float elapsed = 0;
  bool ended = false;
};
