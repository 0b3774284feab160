#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class InolaDialogs;
class InolaFactory;

// The machine room of the quest screen: the machine with every built detail in place and the
// others broken or missing. Entering it while a detail waits complete starts the factory on it.
class InolaMachineRoom : public engine::Component {
  ENGINE_COMPONENT(InolaMachineRoom)
 public:
  static constexpr float kDropHeight = 1000;
  static constexpr float kDropSeconds = 0.5f;

  // A tap on the machine may open its hint.
  static inline bool IsOpenHintPermission = false;

  std::vector<engine::Ref<engine::Object>> details;
  // A detail's look while unbuilt; an empty entry has none.
  std::vector<engine::Ref<engine::Object>> brokenDetails;
  engine::Ref<engine::Object> hintInfo;
  engine::Ref<InolaFactory> factory;
  int currFullDetailNum = 0;

  static void Describe(auto& type) {
    type.Field("details", &InolaMachineRoom::details)
        .Field("brokenDetails", &InolaMachineRoom::brokenDetails)
        .Field("hintInfo", &InolaMachineRoom::hintInfo)
        .Field("factory", &InolaMachineRoom::factory)
        .Handler("OnMachine", &InolaMachineRoom::OnMachine);
  }

  void SetStartParams();
  void OnMachine();
  // The built detail drops into its place and blinks.
  void CompleteFactory();
};

// The factory over the machine room: it builds one detail, filling its picture while the quest's
// dialog plays, then pays the detail's prize, which flies into the top panel.
class InolaFactory : public engine::Component {
  ENGINE_COMPONENT(InolaFactory)
 public:
  static constexpr float kFillSeconds = 7;
  static constexpr float kPrizeGapSeconds = 0.1f;

  // A build runs: the menu and the room switch wait for it.
  static inline bool IsActivateBuilding = false;

  std::vector<engine::Ref<engine::Image>> details;
  std::vector<engine::Ref<engine::Image>> detailShadows;
  engine::Ref<InolaDialogs> inolaDialogs;
  engine::Ref<engine::RectTransform> crysPrize;
  engine::Ref<engine::RectTransform> goldPrize;
  engine::Ref<engine::RectTransform> fuelPrize;
  engine::Ref<engine::Text> crysPrizeTxt;
  engine::Ref<engine::Text> goldPrizeTxt;
  engine::Ref<engine::Text> fuelPrizeTxt;
  engine::Ref<InolaMachineRoom> machineRoom;
  // What moves while the factory works: the welding arm and its sparks.
  engine::Ref<engine::Object> robotArm;
  engine::Ref<engine::Object> sparks;
  // The moments of the build's four steps, in seconds from its start.
  float weldingAt = 0.8f;
  float robotAt = 3.2f;
  float completeAt = 7.1f;
  float endAt = 8.2f;
  int detailNum = 0;

  static void Describe(auto& type) {
    type.Field("details", &InolaFactory::details)
        .Field("detailShadows", &InolaFactory::detailShadows)
        .Field("inolaDialogs", &InolaFactory::inolaDialogs)
        .Field("crysPrize", &InolaFactory::crysPrize)
        .Field("goldPrize", &InolaFactory::goldPrize)
        .Field("fuelPrize", &InolaFactory::fuelPrize)
        .Field("crysPrizeTxt", &InolaFactory::crysPrizeTxt)
        .Field("goldPrizeTxt", &InolaFactory::goldPrizeTxt)
        .Field("fuelPrizeTxt", &InolaFactory::fuelPrizeTxt)
        .Field("machineRoom", &InolaFactory::machineRoom)
        .Field("robotArm", &InolaFactory::robotArm)
        .Field("sparks", &InolaFactory::sparks)
        .Field("weldingAt", &InolaFactory::weldingAt)
        .Field("robotAt", &InolaFactory::robotAt)
        .Field("completeAt", &InolaFactory::completeAt)
        .Field("endAt", &InolaFactory::endAt);
  }

  // What building detail d pays: crystals, gold and fuel.
  struct Prize {
    int crystals;
    int gold;
    int fuel;
  };
  static Prize PrizeOf(int detailNum);

  void SetStartParams(int detailNum);
  void Welding();
  void Robot();
  void CompleteBuild();
  void CompleteAllAnimation();

 private:
  engine::Routine RunBuild();
  static float Gap(float& elapsed, float moment);
  engine::Routine FlyPrizes(Prize prize);
  void FlyPrize(engine::RectTransform& icon, int kind, int amount);
  void OnPrizeLanded(engine::RectTransform& icon, int kind);
};
