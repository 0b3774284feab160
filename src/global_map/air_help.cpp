/*
 * Plays the crate's delivery as a chain in which each stage starts the next through a tween
 * callback: flight, drop, landing, tap, opened crate, payout. Two flags guard the chain. isFlying
 * stays set from StartFly until the payout and blocks a second start, while isCompleteDrop is set
 * only between the landing and the first tap. The map is locked from the start of the flight, and
 * the crystals reach the wallet only at the very end.
 */
#include "global_map/air_help.h"

#include <fmt/format.h>

#include "battlefield/map.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/gl_top_panel.h"
#include "global_map/levels_utils.h"
#include "global_map/notification_manager.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "store/get_window.h"

ENGINE_REGISTER(AirHelp);

namespace {

// A first win of every fifth level brings the crate: now and then, never in the lessons.
constexpr int kCrateEveryLevels = 5;
constexpr float kCameraSeconds = 1;

// Skips an unset reference, so callers need no check of their own.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Reads the last win's crystals, so it must be asked before the global map sets them back to 0.
// Level 0 needs its own test because 0 % 5 is 0 as well.
bool AirHelp::IsDue() {
  const int level = GlobalVars::CurrLevel;
  // A win pays only the gain over the stored best, so the two match only if the best was 0 before.
  // A first win of 60 gives 60 == 60; raising it to 80 later pays 20, and 80 == 20 fails.
  const bool firstWin =
      WinBoxesManager::GetCrysNum > 0 && LevelsUtils::NormalResult(level) == WinBoxesManager::GetCrysNum;
  return GlobalVars::FightMode == FightMode::Normal && level > 0 && level % kCrateEveryLevels == 0 &&
         firstWin;
}

void AirHelp::Init() {
  SetShown(airCraft, false);
  SetShown(box, false);
  SetShown(bigBox, false);
  isCompleteDrop = false;
  isFlying = false;
}

void AirHelp::StartFly() {
  if (isFlying) return;
  isFlying = true;
  object().SetActive(true);
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Transform& view = camera->transform();
    // Ends a camera move still under way, which would pull against this one; x and y go to 0,
    // where the plane passes, and the depth is kept.
    engine::Tweens::Kill(*camera);
    engine::Tweens::Move(view, {0, 0, view.position().z}, kCameraSeconds).SetTarget(*camera);
  }
  Map::IsLockMove = true;
  GLMainMenu::ShowMainButtons(false, false);
  if (!airCraft) return;
  engine::Transform& plane = airCraft->transform();
  airCraft->SetActive(true);
  plane.SetPosition(kFlightStart);
  // The callbacks hold a handle and test it, since the component may be gone by the time they
  // fire.
  engine::Ref<AirHelp> self(this);
  engine::Tweens::Path(plane, {kFlightMiddle, kFlightEnd}, kFlightSeconds, {engine::PathType::CatmullRom})
      .SetEase(engine::Ease::Linear)
      .SetTarget(*airCraft)
      .OnWaypoint([self](int index) {
        if (self) self->Drop(index);
      })
      .OnComplete([self] {
        if (self) self->OnCompleteFly();
      });
}

void AirHelp::Drop(int index) {
  // Other waypoints are ignored, so a flight drops one crate.
  if (index != 1 || !box) return;
  box->SetActive(true);
  SetShown(parashute, true);
  engine::Transform& crate = box->transform();
  crate.SetLocalPosition(kCrateStart);
  engine::Ref<AirHelp> self(this);
  engine::Tweens::MoveY(crate, kLandingY, kFallSeconds)
      .SetEase(engine::Ease::InQuad)
      .SetTarget(*box)
      .OnComplete([self] {
        if (self) self->OnCompleteDrop();
      });
}

void AirHelp::OnCompleteDrop() {
  SetShown(parashute, false);
  isCompleteDrop = true;
  // The landed crate beckons until it is tapped.
  if (box) {
    engine::Transform& crate = box->transform();
    // The pulse loops without end, so it is tied to the crate for OpenCrate to kill.
    engine::Tweens::Scale(crate, crate.localScale() * kBeckonScale, kBeckonSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*box);
  }
}

// Leaves isFlying set, because the delivery goes on until the crate is paid out.
void AirHelp::OnCompleteFly() { SetShown(airCraft, false); }

void AirHelp::OnPointerClick(engine::PointerEvent&) { OpenCrate(); }

void AirHelp::OpenCrate() {
  if (!isCompleteDrop) return;
  // Cleared at once, so further taps during the 5 s wait cannot start a second payout.
  isCompleteDrop = false;
  if (box) engine::Tweens::Kill(*box);
  SetShown(box, false);
  if (bigBox) {
    if (box) bigBox->transform().SetPosition(box->transform().position());
    bigBox->SetActive(true);
  }
  if (crysNumTxt) crysNumTxt->SetText(fmt::format("+ {}", currGoldReward));
  engine::Ref<AirHelp> self(this);
  engine::Tweens::DelayedCall(kOpenedSeconds, [self] {
    if (self) self->OnEndBigBoxAnimation();
  }).SetTarget(*this);
}

void AirHelp::OnEndBigBoxAnimation() {
  object().SetActive(false);
  isFlying = false;
  // Added before the panel is refreshed and the resources are saved, so both take in the new sum.
  GlobalVars::CrystalNum += currGoldReward;
  GLTopPanel::SetAllResources();
  PrefsM::SaveResources();
  AFX::Play(SoundType::PickUpAnything);
  GlobalSaveManager::SaveGame(false);
  // The popup names what was added; closing it frees the map. Without one the map is free now.
  if (GetWindow* popup = getWindow.TryGet()) {
    popup->SetParams(Items::Crystal, currGoldReward);
    popup->object().SetActive(true);
  } else {
    Map::IsLockMove = false;
  }
  // After the popup opens: it hides the menu's buttons, and its close leaves them as they are.
  GLMainMenu::ShowMainButtons(true, false);
  if (!GlobalVars::isFight) NotificationManager::CheckAllNotification();
}
