#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/text.h"

// The strip at the top of the global map: crystals, gold and fuel, and under the fuel the time to
// the next unit, a dash when the tank is full, or the hours of unlimited fuel left. It also runs
// the fuel's refill: a unit a minute up to the limit, while the map is open and for the time away.
class GLTopPanel : public engine::Component {
  ENGINE_COMPONENT(GLTopPanel)
 public:
  static inline GLTopPanel* instance = nullptr;

  engine::Ref<engine::Text> goldTxt;
  engine::Ref<engine::Text> crystallTxt;
  engine::Ref<engine::Text> FuelTxt;
  engine::Ref<engine::Text> FuelTimeTxt;
  // The "+" beside the gold; the scene binds it to the shop's gold tab.
  engine::Ref<engine::Object> plusGoldBtn;
  int fuelCounter = 0;

  static void Describe(auto& type) {
    type.Field("goldTxt", &GLTopPanel::goldTxt)
        .Field("crystallTxt", &GLTopPanel::crystallTxt)
        .Field("FuelTxt", &GLTopPanel::FuelTxt)
        .Field("FuelTimeTxt", &GLTopPanel::FuelTimeTxt)
        .Field("plusGoldBtn", &GLTopPanel::plusGoldBtn);
  }

  void SetStart();
  void SetFuelTimerManager();
  void SetGold();
  void SetCrystals();
  void SetFuel();

  static void SetAllResources();
  // Shows each total less what is about to fly in.
  static void PreparePlusCounters(int crysPlus, int goldPlus, int fuelPlus);
  // Counts the text up to the current amount from `plusNum` less, in a second.
  static void StartCrysPlusCounter(int plusNum);
  static void StartGoldPlusCounter(int plusNum);
  static void StartFuelPlusCounter(int plusNum);
  static std::string IntTimeToString(int num);
  static void StopTimers();
  // "~6h": the hours of unlimited fuel left, rounded.
  static std::string InfiniteHoursText();

 protected:
  void Created() override;
  void Destroyed() override;
  void Enabled() override;
  void Focus(bool hasFocus) override;

 private:
  engine::Routine fuelTimerCourutine();  // established spelling
  void StartFuelRoutine();
  enum class Counted { Crystals, Gold, Fuel };
  static void CountUp(engine::Text* text, int from, int to, Counted what);
  std::string FuelText(int fuel) const;
};
