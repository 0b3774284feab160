#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

class GetWindow;

// The supply plane: it crosses the global map and drops a crate on a parachute; a tap on the
// landed crate opens it and gives the player crystals.
class AirHelp : public engine::Component, public engine::PointerClickHandler {
  ENGINE_COMPONENT(AirHelp)
 public:
  static constexpr float kFlightSeconds = 6;
  static constexpr float kFallSeconds = 2;
  static constexpr float kOpenedSeconds = 5;
  static constexpr float kLandingY = -2;
  static constexpr float kBeckonScale = 1.12f;
  static constexpr float kBeckonSeconds = 0.45f;
  // The plane comes in from the upper right and leaves at the lower left through the middle.
  static constexpr glm::vec3 kFlightStart{20, 5, 0};
  static constexpr glm::vec3 kFlightMiddle{0, 0, 0};
  static constexpr glm::vec3 kFlightEnd{-20, -5, 0};
  static constexpr glm::vec3 kCrateStart{0, -0.5f, -5};

  engine::Ref<engine::Object> airCraft;
  engine::Ref<engine::Object> box;
  engine::Ref<engine::Object> parashute;
  engine::Ref<engine::Object> bigBox;
  engine::Ref<engine::Text> crysNumTxt;
  // The reward popup that names the crystals once they are in the wallet.
  engine::Ref<GetWindow> getWindow;
  int currGoldReward = 10;  // crystals, whatever the name says
  bool isCompleteDrop = false;
  bool isFlying = false;

  static void Describe(auto& type) {
    type.Field("airCraft", &AirHelp::airCraft)
        .Field("box", &AirHelp::box)
        .Field("parashute", &AirHelp::parashute)
        .Field("bigBox", &AirHelp::bigBox)
        .Field("crysNumTxt", &AirHelp::crysNumTxt)
        .Field("getWindow", &AirHelp::getWindow)
        .Field("currGoldReward", &AirHelp::currGoldReward);
  }

  void Init();
  // Started by the map when the crate is due (IsDue), not by a control.
  void StartFly();
  void Drop(int index);
  void OnCompleteDrop();
  void OnCompleteFly();
  void OpenCrate();
  void OnEndBigBoxAnimation();
  void OnPointerClick(engine::PointerEvent& event) override;

  // When the crate comes: on the return from the first normal-mode win of every fifth level.
  static bool IsDue();
};
