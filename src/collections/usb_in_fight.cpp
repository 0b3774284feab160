/*
 * Lays the level's quest drive out on the fight map and handles its pickup. SetForFight resets
 * everything at a fight's start and shows the drive if it belongs to the current mode; a tap then
 * runs PickUp, which raises the static isGet flag, plays the vanishing and leaves a note for a few
 * seconds. That flag is the result other code reads, the new-drive window among them. Since the
 * same objects serve each fight, SetForFight has to undo what PickUp changed.
 */
#include "collections/usb_in_fight.h"

#include "collections/inola.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/tap_collider.h"

ENGINE_REGISTER(USBInFight);

namespace {

constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 0.5f;
constexpr float kVanishSeconds = 0.5f;
// The drive spins away over many turns as it is taken.
constexpr float kVanishTurn = 5000;

void SetCollider(engine::Object& object, bool enabled) {
  if (auto* collider = object.GetComponent<engine::CircleTapCollider>()) collider->SetEnabled(enabled);
}

}  // namespace

void USBInFight::Created() { instance = this; }

void USBInFight::Destroyed() {
  if (instance == this) instance = nullptr;
}

void USBInFight::SetForFight() {
  // Cleared before any return, so an earlier fight's pickup never carries over, even when this
  // fight has no drive.
  isGet = false;
  engine::Object* field = pickup.TryGet();
  if (!field) return;
  // Hidden before the mode is tested, so a fight without a drive starts with an empty field.
  field->SetActive(false);
  if (engine::Object* note = takenNote.TryGet()) note->SetActive(false);
  // The level's answer is compared with the fight mode as a number; any other value means no drive
  // is laid out in this fight.
  if (Inola::IsUSBExistOnLevel(GlobalVars::CurrLevel) != static_cast<int>(GlobalVars::FightMode)) return;
  SetStartParams();
  const float x = engine::Random::Range(-kSpread, kSpread);
  const float y = engine::Random::Range(-kSpread, kSpread);
  field->transform().SetLocalPosition({x, y, kDepth});
  // PickUp shrinks and spins the pickup, so scale and rotation go back to their start.
  field->transform().SetLocalScale({1, 1, 1});
  field->transform().SetLocalEulerAngles(glm::vec3(0));
  if (engine::Object* drop = shadow.TryGet()) drop->SetActive(true);
  SetCollider(*field, true);
  field->SetActive(true);
}

void USBInFight::SetStartParams() {
  if (engine::Object* drive = usb.TryGet()) {
    engine::Tweens::Kill(*drive);
    // The bob is relative, so the picture must start from zero; otherwise repeated calls would
    // shift it.
    drive->transform().SetLocalPosition({0, 0, 0});
    // Up 0.1 in half a second and back in the next, so a full bob takes one second; -1 repeats it
    // until PickUp kills it.
    engine::Tweens::MoveLocal(drive->transform(), {0, kBobHeight, 0}, kBobSeconds)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*drive);
  }
  const auto drive = Inola::GetUsbByLevel(GlobalVars::CurrLevel);
  if (colorSpr && drive) colorSpr->color = Inola::DetailColor(drive->detailNum);
}

bool USBInFight::IsWaiting() const {
  const engine::Object* field = pickup.TryGet();
  // The active test alone is not enough: a taken pickup stays active for the half second of its
  // vanishing.
  return field && field->activeSelf() && !isGet;
}

void USBInFight::PickUp() {
  engine::Object* field = pickup.TryGet();
  // A second tap during the vanishing ends here.
  if (!field || !IsWaiting()) return;
  isGet = true;
  SetCollider(*field, false);
  if (engine::Object* drop = shadow.TryGet()) drop->SetActive(false);
  if (engine::Object* drive = usb.TryGet()) engine::Tweens::Kill(*drive);
  engine::Tweens::Kill(*field);
  // The depth scale stays 1; only width and height shrink.
  engine::Tweens::Scale(field->transform(), {0, 0, 1}, kVanishSeconds).SetTarget(*field);
  engine::Ref<engine::Object> taken(field);
  // 5000 degrees is almost 14 turns in half a second. This tween lasts as long as the shrinking,
  // so its end can hide the pickup for both.
  engine::Tweens::RotateLocal(field->transform(), {0, 0, kVanishTurn}, kVanishSeconds)
      .SetTarget(*field)
      .OnComplete([taken] {
        if (taken) taken->SetActive(false);
      });
  AFX::Play(SoundType::PickUpAnything);
  ShowTakenNote(*field);
}

void USBInFight::ShowTakenNote(const engine::Object& field) {
  engine::Object* note = takenNote.TryGet();
  if (!note) return;
  // Still the place of the tap, since the vanishing changes only scale and rotation.
  const glm::vec3 at = field.transform().position();
  note->transform().SetPosition({at.x, at.y + kNoteRise, at.z});
  note->SetActive(true);
  // Stops the timer of an earlier note, which would otherwise hide this one too soon.
  engine::Tweens::Kill(*note);
  engine::Ref<engine::Object> shown(note);
  engine::Tweens::DelayedCall(kNoteSeconds, [shown] {
    if (shown) shown->SetActive(false);
  }).SetTarget(*note);
}
