#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

// The privacy choices: whether advertising may be tailored to the player (this build's notices
// are the workshop's own and never are, but the choice is kept for them), and where the analytics
// record lies on this device. A new player meets them in the first scene, before anything loads;
// the settings open them again at any time. Closing the dialog stores that it was seen. ("GDPR"
// is the established name of the consent flow.)
class GDPRManager : public engine::Component {
  ENGINE_COMPONENT(GDPRManager)

 public:
  static constexpr const char* kTemplate = "store/consent";
  static constexpr const char* kAcceptKey = "GDPR_ACCEPT";
  // The section of the advertising choice, and where it is kept.
  static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";
  static constexpr const char* kAdsConsentKey = "consent_Ads";

  engine::Ref<engine::Toggle> adsToggle;
  engine::Ref<engine::Text> recordTxt;

  static void Describe(auto& type) {
    type.Field("adsToggle", &GDPRManager::adsToggle)
        .Field("recordTxt", &GDPRManager::recordTxt)
        .Handler("OnAnalyticsBtn", &GDPRManager::OnAnalyticsBtn)
        .Handler("OnCloseBtn", &GDPRManager::OnCloseBtn);
  }

  // Opens the dialog over everything; `onClosed` runs once it is closed.
  static GDPRManager* Show(std::function<void()> onClosed = {});
  // On a first start (the dialog never closed and the terms not yet accepted) opens the dialog in
  // the player's language and returns true; `then` runs once it is closed. Otherwise returns false
  // and never runs `then`.
  static bool OfferAtFirstStart(std::function<void()> then);
  static bool IsDueAtFirstStart();
  // The player allows tailored advertising (on until chosen otherwise).
  static bool AdsPersonalised();

  void OnAnalyticsBtn();
  void OnCloseBtn();

 private:
  std::function<void()> onClosed;
};
