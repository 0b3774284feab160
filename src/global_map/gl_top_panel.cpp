/*
 * Shows gold, crystals and fuel, and regenerates fuel while the map is open. SetFuelTimerManager
 * first credits the time spent away, then starts a routine that ticks once a second, unless the
 * tank is full or a subscription makes fuel unlimited. The amounts live in GlobalVars, while
 * fuelCounter holds the seconds served towards the next unit. The plus counters only animate text:
 * they expect the reward to be in GlobalVars already and roll up to that total.
 */
#include "global_map/gl_top_panel.h"

#include <chrono>

#include <fmt/format.h>

#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "global_map/fuel_refill.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/tween/tween.h"
#include "store/subscribes.h"

ENGINE_REGISTER(GLTopPanel);

namespace {

constexpr float kCountSeconds = 1;
constexpr float kSecondsPerHour = 3600;
// Under the fuel while the gold badge's subscription runs: no end to count down to.
constexpr const char* kSubscribedFuelTime = "\u221E";

// Compared with the clock at each call, so unlimited fuel runs out by itself, without a flag to
// reset.
bool InfiniteFuelAhead() { return GlobalVars::InfLifeEndTime > TimeManager::Now(); }

}  // namespace

void GLTopPanel::Created() { instance = this; }

void GLTopPanel::Destroyed() {
  if (instance == this) instance = nullptr;
}

void GLTopPanel::SetStart() {
  engine::log::Debug("GLTopPanel SetStart");
  instance = this;
  SetFuelTimerManager();
}

std::string GLTopPanel::InfiniteHoursText() {
  const auto left = std::chrono::duration<float>(GlobalVars::InfLifeEndTime - TimeManager::Now()).count();
  // Rounded to whole hours: 7000 seconds left read "~2h", and 1000 seconds read "~0h" although
  // fuel is still unlimited.
  return fmt::format("~{}h", engine::Round(left / kSecondsPerHour));
}

std::string GLTopPanel::FuelText(int fuel) const { return fmt::format("{}/{}", fuel, GlobalVars::MAX_FUEL); }

void GLTopPanel::SetFuelTimerManager() {
  engine::log::Debug("SetFuelTimerManager");
  // The gold badge's week: the tank is kept full and nothing counts towards the next unit.
  if (Subscribes::IsSubInfinityFuelEnabled()) {
    // Only raises the amount; a tank already above the limit keeps its surplus.
    if (GlobalVars::FuelNum < GlobalVars::MAX_FUEL) GlobalVars::FuelNum = GlobalVars::MAX_FUEL;
    if (FuelTxt) FuelTxt->SetText("inf");
    if (FuelTimeTxt) FuelTimeTxt->SetText(kSubscribedFuelTime);
    StopAllRoutines();
    return;
  }
  if (InfiniteFuelAhead()) {
    if (FuelTimeTxt) FuelTimeTxt->SetText(InfiniteHoursText());
    if (FuelTxt) FuelTxt->SetText("inf");
    // The routine runs here too, to refresh the remaining hours and to take up the normal
    // countdown once the time is over.
    StartFuelRoutine();
    return;
  }
  PrefsM::LoadLastTime();
  const Moment now = TimeManager::Now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - GlobalVars::LastTime).count();
  engine::log::Debug("last: {}, now:{}, delta: {}", TimeManager::TimeToStamp(GlobalVars::LastTime),
                     TimeManager::TimeToStamp(now), elapsed);
  // The current counter goes in because a full tank hands it back unchanged.
  const FuelRefill refill = FuelRefill::Offline(GlobalVars::FuelNum, elapsed, fuelCounter);
  GlobalVars::FuelNum = refill.fuel;
  fuelCounter = refill.counter;
  if (GlobalVars::FuelNum >= GlobalVars::MAX_FUEL) {
    if (FuelTimeTxt) FuelTimeTxt->SetText("-");
  } else {
    StartFuelRoutine();
  }
  // Time and fuel are saved together: refilled fuel stored beside the old time would earn the same
  // absence twice.
  PrefsM::SaveLastTime(fuelCounter);
  PrefsM::SaveFuel();
  SetFuel();
}

void GLTopPanel::StartFuelRoutine() {
  // Two routines running at once would both advance fuelCounter and fill the tank at double speed.
  StopAllRoutines();
  if (FuelTimeTxt && !InfiniteFuelAhead())
    FuelTimeTxt->SetText(IntTimeToString(FuelRefill::kSecondsPerUnit - fuelCounter));
  StartRoutine(fuelTimerCourutine());
}

engine::Routine GLTopPanel::fuelTimerCourutine() {
  while (true) {
    co_await engine::WaitSeconds{1};
    // Tested on every tick, since unlimited fuel can begin or end while the routine runs.
    // fuelCounter stands still meanwhile.
    if (InfiniteFuelAhead()) {
      if (FuelTimeTxt) FuelTimeTxt->SetText(InfiniteHoursText());
      SetFuel();
      continue;
    }
    // The text is written before the increment, so a counter of 20 shows 40 seconds left and then
    // becomes 21.
    if (fuelCounter < FuelRefill::kSecondsPerUnit) {
      if (FuelTimeTxt) FuelTimeTxt->SetText(IntTimeToString(FuelRefill::kSecondsPerUnit - fuelCounter));
      ++fuelCounter;
      continue;
    }
    fuelCounter = 0;
    if (FuelTimeTxt) FuelTimeTxt->SetText(IntTimeToString(0));
    ++GlobalVars::FuelNum;
    SetFuel();
    PrefsM::SaveFuel();
    PrefsM::SaveLastTime(0);
    if (GlobalVars::FuelNum >= GlobalVars::MAX_FUEL) {
      // The routine ends with a full tank. When fuel is spent later, StartFuelRoutine or
      // SetFuelTimerManager has to run for the count to resume.
      if (FuelTimeTxt) FuelTimeTxt->SetText("-");
      co_return;
    }
    // Counts the tick that credited the unit. The next 59 ticks take the counter from 1 to 60 and
    // the one after credits again, which makes 60 seconds; without this line it would be 61.
    ++fuelCounter;
  }
}

// A countdown that starts at a full minute reads 01:00, not 00:60.
std::string GLTopPanel::IntTimeToString(int num) { return GlobalVars::secToTime(static_cast<float>(num)); }

void GLTopPanel::SetGold() {
  if (goldTxt) goldTxt->SetText(GlobalVars::NumberSplit(GlobalVars::GoldNum));
}

void GLTopPanel::SetCrystals() {
  if (crystallTxt) crystallTxt->SetText(GlobalVars::NumberSplit(GlobalVars::CrystalNum));
}

void GLTopPanel::SetFuel() {
  // Corrects the stored amount itself, not just the text.
  if (GlobalVars::FuelNum < 0) GlobalVars::FuelNum = 0;
  if (InfiniteFuelAhead()) {
    if (FuelTxt) FuelTxt->SetText("inf");
    if (FuelTimeTxt) FuelTimeTxt->SetText(InfiniteHoursText());
    return;
  }
  if (FuelTxt) FuelTxt->SetText(FuelText(GlobalVars::FuelNum));
}

void GLTopPanel::SetAllResources() {
  if (!instance) return;
  instance->SetCrystals();
  instance->SetGold();
  instance->SetFuel();
}

// Shows the totals as they were before a reward that has already been added. With GoldNum at 500
// after a gain of 30 it writes 470, the number from which StartGoldPlusCounter(30) then rolls up
// to 500.
void GLTopPanel::PreparePlusCounters(int crysPlus, int goldPlus, int fuelPlus) {
  if (!instance) return;
  if (instance->crystallTxt)
    instance->crystallTxt->SetText(GlobalVars::NumberSplit(GlobalVars::CrystalNum - crysPlus));
  if (instance->goldTxt) instance->goldTxt->SetText(GlobalVars::NumberSplit(GlobalVars::GoldNum - goldPlus));
  // Unlimited fuel keeps its "inf": a tank count would claim the fuel is limited.
  if (InfiniteFuelAhead())
    instance->SetFuel();
  else if (instance->FuelTxt)
    instance->FuelTxt->SetText(instance->FuelText(GlobalVars::FuelNum - fuelPlus));
}

void GLTopPanel::CountUp(engine::Text* text, int from, int to, Counted what) {
  if (!instance || !text) return;
  engine::Ref<engine::Text> ref(text);
  // Shared by the tween's getter and setter, which go on running after this function has returned.
  auto counter = std::make_shared<int>(from);
  const bool isFuel = what == Counted::Fuel;
  const auto write = [ref, isFuel](int value) {
    // The text can be destroyed while the count is still rolling.
    if (!ref) return;
    ref->SetText(isFuel ? fmt::format("{}/{}", value, GlobalVars::MAX_FUEL) : GlobalVars::NumberSplit(value));
  };
  write(from);
  engine::Tweens::ToInt([counter] { return *counter; },
                        [counter, write](int value) {
                          *counter = value;
                          write(value);
                        },
                        to, kCountSeconds)
      .SetTarget(*text)
      // Each ends on its own total: another count-up may still be rolling. The fuel keeps the
      // counter's text, even under unlimited fuel, until the next redraw.
      .OnComplete([what] {
        if (!instance) return;
        if (what == Counted::Crystals) instance->SetCrystals();
        if (what == Counted::Gold) instance->SetGold();
      });
}

void GLTopPanel::StartCrysPlusCounter(int plusNum) {
  if (instance)
    CountUp(instance->crystallTxt.TryGet(), GlobalVars::CrystalNum - plusNum, GlobalVars::CrystalNum,
            Counted::Crystals);
}

void GLTopPanel::StartGoldPlusCounter(int plusNum) {
  if (instance)
    CountUp(instance->goldTxt.TryGet(), GlobalVars::GoldNum - plusNum, GlobalVars::GoldNum, Counted::Gold);
}

void GLTopPanel::StartFuelPlusCounter(int plusNum) {
  if (instance)
    CountUp(instance->FuelTxt.TryGet(), GlobalVars::FuelNum - plusNum, GlobalVars::FuelNum, Counted::Fuel);
}

void GLTopPanel::StopTimers() {
  // fuelCounter keeps its value, so a later start goes on from the same second.
  if (instance) instance->StopAllRoutines();
}

// Switching the panel on credits the time away just as regaining focus does.
void GLTopPanel::Enabled() { Focus(true); }

void GLTopPanel::Focus(bool hasFocus) {
  engine::log::Debug("ApplicationFocus GLTopPanel {}", hasFocus ? "True" : "False");
  // Until level 1 has a normal-mode result, gaining focus neither credits time nor starts the
  // countdown.
  if (LevelsUtils::NormalResult(1) == 0) return;
  if (!hasFocus) {
    engine::log::Debug("focus false");
    return;
  }
  // SetFuelTimerManager starts no routine for a full tank, but does not stop a running one in that
  // case either, so the old one has to end here.
  StopAllRoutines();
  SetFuelTimerManager();
}
