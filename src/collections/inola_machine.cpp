/*
 * Shows which details of the machine are built and carries out the building of the next complete
 * one. The room's SetStartParams sets the pictures, asks Inola for a complete but unbuilt detail
 * and hands its number to the factory. The factory's RunBuild then goes through four timed steps:
 * welding, the arm's swing, marking the detail built with its prize paid and saved, and the end,
 * which calls back into the room's CompleteFactory to drop the detail into place. The static
 * IsActivateBuilding is set for the length of the build, and the prize icons fly on their own
 * tweens beside these steps.
 */
#include "collections/inola_machine.h"

#include <fmt/format.h>

#include "collections/collection_hooks.h"
#include "collections/inola.h"
#include "collections/inola_dialogs.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/gl_top_panel.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

ENGINE_REGISTER(InolaMachineRoom);
ENGINE_REGISTER(InolaFactory);

namespace {

// Each step is one fade, out or back, so the count must stay even for the picture to end at its
// starting alpha; 16 steps of 0.1 seconds take 1.6 seconds.
constexpr int kBlinkSteps = 16;
constexpr float kBlinkStepSeconds = 0.1f;
// The prize: a little for every detail, a great deal for the last two.
constexpr int kPrizeStep = 30;
constexpr int kCrystalsPerStep = 700;
constexpr int kGoldPerStep = 2000;
constexpr int kBaseCrystals = 10;
constexpr int kBaseGold = 20;
constexpr int kPrizeFuel = 100;
// The prize icons fly past the top edge of the screen, swinging sideways on the way.
constexpr float kAboveTheScreen = 100;
constexpr int kSwing = 100;
constexpr float kLeastFlightSeconds = 1.7f;
constexpr float kMostFlightSeconds = 2.4f;
constexpr float kArmSwing = 18;
constexpr float kArmSeconds = 0.6f;
// Passed through FlyPrize to OnPrizeLanded, where it selects the counter and the sound.
enum PrizeKind { kCrystals = 0, kGold = 1, kFuel = 2 };

// Null for an index outside the list as well as for an empty entry, so callers may pass detailNum
// - 1 unchecked: number 0 becomes index -1 and gives null.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].TryGet() : nullptr;
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Every picture inside a built detail fades out and back, 8 blinks ending fully seen.
void Blink(engine::Object& detail) {
  for (engine::Image* image : detail.GetComponentsInChildren<engine::Image>(true)) {
    // The callbacks run over later frames and the image may be gone by then, so they hold a Ref
    // and test it on each call.
    engine::Ref<engine::Image> ref(image);
    engine::Tweens::To([ref] { return ref ? ref->color.rgba.a : 0.0f; },
                       [ref](float a) {
                         if (ref) ref->color.rgba.a = a;
                       },
                       0, kBlinkStepSeconds)
        .SetLoops(kBlinkSteps, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(*image);
  }
}

}  // namespace

void InolaMachineRoom::SetStartParams() {
  engine::log::Debug("InolaMachineRoom SetStart");
  SetShown(hintInfo.TryGet(), false);
  if (InolaFactory* works = factory.TryGet()) {
    works->object().SetActive(false);
    if (InolaDialogs* talk = works->inolaDialogs.TryGet()) talk->object().SetActive(false);
  }
  for (int i = 0; i < Inola::kDetailCount; ++i) {
    // A detail missing from the list, as before the quest's data is made, counts as unbuilt.
    const bool built = static_cast<size_t>(i) < Inola::InolaDetails.size() &&
                       Inola::InolaDetails[static_cast<size_t>(i)].isInstall;
    if (engine::Object* detail = At(details, i)) {
      engine::Tweens::Kill(*detail);
      detail->SetActive(built);
    }
    SetShown(At(brokenDetails, i), !built);
  }
  // Kept in the field because CompleteFactory needs the same number once the build has ended; 0
  // means nothing waits to be built.
  currFullDetailNum = Inola::GetFullDetailNum();
  if (currFullDetailNum > 0) {
    // Shown first: the build runs as a routine of the factory.
    if (InolaFactory* works = factory.TryGet()) {
      works->object().SetActive(true);
      works->SetStartParams(currFullDetailNum);
    }
  }
}

// The hint toggles with each tap, but only with permission and outside a build. Starting a build
// withdraws the permission, and the end of the build clears IsActivateBuilding alone.
void InolaMachineRoom::OnMachine() {
  if (InolaFactory::IsActivateBuilding || !IsOpenHintPermission) return;
  AFX::Play(SoundType::Click);
  if (engine::Object* hint = hintInfo.TryGet()) hint->SetActive(!hint->activeSelf());
}

void InolaMachineRoom::CompleteFactory() {
  SetShown(&factory->object(), false);
  engine::Object* detail = At(details, currFullDetailNum - 1);
  if (!detail) return;
  detail->SetActive(true);
  auto* rect = detail->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The resting place has to be read before the lift: the detail is moved 1000 units up and the
  // tween brings it back to exactly this position.
  const glm::vec2 place = rect->anchoredPosition();
  rect->SetAnchoredPosition(place + glm::vec2(0, kDropHeight));
  engine::Ref<engine::RectTransform> ref(rect);
  engine::Ref<InolaMachineRoom> self(this);
  // Copied by value, since the room may be entered again during the half second of the fall and
  // change currFullDetailNum.
  const int landed = currFullDetailNum;
  engine::Tweens::To([ref] { return ref ? ref->anchoredPosition() : glm::vec2(0.0f); },
                     [ref](glm::vec2 value) {
                       if (ref) ref->SetAnchoredPosition(value);
                     },
                     place, kDropSeconds)
      .SetEase(engine::Ease::InQuad)
      .SetTarget(*rect)
      .OnComplete([self, ref, landed] {
        if (!self || !ref) return;
        // The broken look stays until the landing, so the place in the machine is not empty while
        // the detail falls.
        SetShown(At(self->brokenDetails, landed - 1), false);
        Blink(ref->object());
        AFX::Play(SoundType::HeroLevelUp);
        AFX::Play(SoundType::PickUp);
      });
}

// Whole division makes the jump: details 1 to 29 give q = 0 and pay 10 crystals, 20 gold and 100
// fuel, while 30 and 31 give q = 1 and pay 710, 2020 and 100. The prize values in InolaDetail play
// no part here.
InolaFactory::Prize InolaFactory::PrizeOf(int detailNum) {
  const int q = detailNum / kPrizeStep;
  return {kCrystalsPerStep * q + kBaseCrystals, kGoldPerStep * q + kBaseGold, kPrizeFuel};
}

void InolaFactory::SetStartParams(int d) {
  engine::log::Debug("InolaFactory SetStart");
  InolaMachineRoom::IsOpenHintPermission = false;
  detailNum = d;
  for (const auto* icon : {&crysPrize, &goldPrize, &fuelPrize})
    if (*icon) (*icon)->object().SetActive(false);
  IsActivateBuilding = true;
  // Has to come before CompleteBuild sets isInstall, because the dialog is chosen by the number of
  // details built so far.
  if (InolaDialogs* talk = inolaDialogs.TryGet()) talk->ActivateDialogs();
  for (int i = 0; i < static_cast<int>(details.size()); ++i) {
    const bool shown = i == d - 1;
    if (engine::Image* picture = At(details, i)) picture->object().SetActive(shown);
    if (engine::Image* shade = At(detailShadows, i)) shade->object().SetActive(shown);
  }
  // Ends the steps of an earlier run, which would otherwise go on beside the new ones and act on
  // the new detailNum.
  StopAllRoutines();
  StartRoutine(RunBuild());
}

engine::Routine InolaFactory::RunBuild() {
  engine::Image* picture = At(details, detailNum - 1);
  if (picture) {
    // The fill takes 7 seconds and starts with the step clock, so with the default moments the
    // picture is full just before CompleteBuild at 7.1.
    picture->SetFillAmount(0);
    engine::Ref<engine::Image> ref(picture);
    engine::Tweens::To([ref] { return ref ? ref->fillAmount() : 1.0f; },
                       [ref](float amount) {
                         if (ref) ref->SetFillAmount(amount);
                       },
                       1, kFillSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*picture);
  }
  // The steps' moments count from the start; a moment set before the last one comes at once.
  float elapsed = 0;
  co_await engine::WaitSeconds{Gap(elapsed, weldingAt)};
  Welding();
  co_await engine::WaitSeconds{Gap(elapsed, robotAt)};
  Robot();
  co_await engine::WaitSeconds{Gap(elapsed, completeAt)};
  CompleteBuild();
  co_await engine::WaitSeconds{Gap(elapsed, endAt)};
  CompleteAllAnimation();
}

// Turns a moment counted from the start into a wait after the previous step, and moves elapsed
// along. The defaults 0.8, 3.2, 7.1 and 8.2 give waits of 0.8, 2.4, 3.9 and 1.1 seconds. With
// robotAt at 0.5 the second wait would be 0 and elapsed would stay 0.8, so the later steps keep
// their moments.
float InolaFactory::Gap(float& elapsed, float moment) {
  const float wait = moment > elapsed ? moment - elapsed : 0;
  if (moment > elapsed) elapsed = moment;
  return wait;
}

void InolaFactory::Welding() {
  AFX::Play(SoundType::welding);
  // The sparks stay on until CompleteBuild hides them.
  SetShown(sparks.TryGet(), true);
}

void InolaFactory::Robot() {
  AFX::Play(SoundType::HeroPlant);
  if (engine::Object* arm = robotArm.TryGet()) {
    engine::Tweens::Kill(*arm);
    // Four yoyo loops are two swings of 18 degrees out and back, 2.4 seconds in all; an even count
    // brings the arm back to the angle it started from.
    engine::Tweens::RotateLocal(arm->transform(), {0, 0, kArmSwing}, kArmSeconds)
        .SetRelative()
        .SetLoops(4, engine::LoopType::Yoyo)
        .SetTarget(*arm);
  }
}

void InolaFactory::CompleteBuild() {
  AFX::Play(SoundType::boosterMoney);
  // Done before the checks below, so the sparks go out even when nothing is paid.
  SetShown(sparks.TryGet(), false);
  if (detailNum < 1 || static_cast<size_t>(detailNum) > Inola::InolaDetails.size()) return;
  InolaDetail& detail = Inola::InolaDetails[static_cast<size_t>(detailNum - 1)];
  // Built once: a second event of the same build pays nothing.
  if (detail.isInstall) return;
  // Set before SaveInola, since the stored text is made from these flags.
  detail.isInstall = true;
  const Prize prize = PrizeOf(detailNum);
  GlobalVars::CrystalNum += prize.crystals;
  GlobalVars::GoldNum += prize.gold;
  GlobalVars::FuelNum += prize.fuel;
  // The detail and its prize are stored in one frame, so that neither is kept without the other.
  PrefsM::SaveInola();
  PrefsM::SaveResources();
  GlobalSaveManager::SaveGame(true);
  // The totals are already raised and saved here; the flight is only the show and decides nothing
  // about the payment.
  StartRoutine(FlyPrizes(prize));
}

engine::Routine InolaFactory::FlyPrizes(Prize prize) {
  if (crysPrizeTxt) crysPrizeTxt->SetText(fmt::format("+{}", prize.crystals));
  if (goldPrizeTxt) goldPrizeTxt->SetText(fmt::format("+{}", prize.gold));
  if (fuelPrizeTxt) fuelPrizeTxt->SetText(fmt::format("+{}", prize.fuel));
  // An active icon under an inactive parent stays unseen, so the parent is switched on before the
  // first flight.
  if (crysPrize && crysPrize->object().parent()) crysPrize->object().parent()->SetActive(true);
  if (engine::RectTransform* icon = crysPrize.TryGet()) FlyPrize(*icon, kCrystals, prize.crystals);
  co_await engine::WaitSeconds{kPrizeGapSeconds};
  if (engine::RectTransform* icon = goldPrize.TryGet()) FlyPrize(*icon, kGold, prize.gold);
  co_await engine::WaitSeconds{kPrizeGapSeconds};
  if (engine::RectTransform* icon = fuelPrize.TryGet()) FlyPrize(*icon, kFuel, prize.fuel);
}

void InolaFactory::FlyPrize(engine::RectTransform& icon, int kind, int amount) {
  icon.object().SetActive(true);
  const engine::Canvas* canvas = icon.canvas();
  const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
  // Screen pixels are divided by the canvas scale to get canvas units: a height of 1080 at scale 2
  // gives a half height of 270, so the flight ends at y = 370. A scale of zero or less is replaced
  // by 1 to keep the division valid.
  const float halfHeight = static_cast<float>(engine::Screen::height()) / (scale > 0 ? scale : 1) / 2;
  const glm::vec3 from = icon.transform().localPosition();
  const glm::vec3 end{0, halfHeight + kAboveTheScreen,
                      static_cast<float>(engine::Random::Range(-kSwing, kSwing))};
  // The path bends through the halfway point, pushed to either side by a random amount of up to
  // kSwing, so flights differ from each other.
  glm::vec3 middle = (end + from) * 0.5f;
  middle.x += static_cast<float>(engine::Random::Range(-kSwing, kSwing));
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  engine::Ref<InolaFactory> self(this);
  engine::Ref<engine::RectTransform> ref(&icon);
  engine::Tweens::Path(icon.transform(), {middle, end},
                       engine::Random::Range(kLeastFlightSeconds, kMostFlightSeconds), options)
      .SetEase(engine::Ease::InSine)
      .SetTarget(icon)
      .OnComplete([self, ref, kind] {
        if (self && ref) self->OnPrizeLanded(*ref, kind);
      });
  engine::log::Debug("quest prize {} of kind {} flies", amount, kind);
}

void InolaFactory::OnPrizeLanded(engine::RectTransform& icon, int kind) {
  switch (kind) {
    case kCrystals:
      GLTopPanel::StartCrysPlusCounter(WinBoxesManager::GetCrysNum);
      WinBoxesManager::GetCrysNum = 0;
      AFX::Play(SoundType::CrystalGet);
      break;
    case kGold:
      GLTopPanel::StartGoldPlusCounter(WinBoxesManager::GetGoldNum);
      WinBoxesManager::GetGoldNum = 0;
      AFX::Play(SoundType::MoneyPay);
      break;
    default:
      GLTopPanel::StartFuelPlusCounter(WinBoxesManager::GetFuelNum);
      WinBoxesManager::GetFuelNum = 0;
      AFX::Play(SoundType::ResGet);
      break;
  }
  icon.object().SetActive(false);
  GLTopPanel::SetAllResources();
}

// Must remain the last step of RunBuild: CompleteFactory deactivates the factory, the object this
// routine runs on. The flag is cleared first, so the room is already free while the detail drops.
void InolaFactory::CompleteAllAnimation() {
  IsActivateBuilding = false;
  if (InolaMachineRoom* room = machineRoom.TryGet()) room->CompleteFactory();
}
