/*
 * Works out one state from the interactable, hovered and pressed flags and shows it as a tint or a
 * sprite on the target graphic. The pointer handlers and the setter change a flag and then call
 * ShowState, which swaps sprites at once but only starts a tint fade. Frame carries that fade
 * forward until fadeTime_ reaches fadeDuration.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  // The hover flag stays, so a control enabled again under the pointer is highlighted at once.
  if (!value) pressed_ = false;
  ShowState(false);
}

SelectionState Selectable::state() const {
  // The order sets the priority: disabled hides a press, and a press hides hovering.
  if (!interactable_) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
  if (Graphic* target = targetGraphic.TryGet()) return target;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  ShowState(false);
}

void Selectable::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  ShowState(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
  hovered_ = true;
  ShowState(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
  hovered_ = false;
  ShowState(false);
}

void Selectable::Disabled() {
  hovered_ = pressed_ = false;
  ShowState(true);
}

namespace {

glm::vec4 TintOf(const Selectable& control, SelectionState state) {
  switch (state) {
    case SelectionState::Normal: return control.normalColor.rgba;
    case SelectionState::Highlighted: return control.highlightedColor.rgba;
    case SelectionState::Pressed: return control.pressedColor.rgba;
    case SelectionState::Disabled: return control.disabledColor.rgba;
  }
  return glm::vec4(1.0f);
}

}  // namespace

void Selectable::ShowState(bool instantly) {
  const SelectionState now = state();
  Graphic* target = graphic();
  if (transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(target)) {
      // A sprite that is not the one last shown was set by the game: it is the new normal face.
      if (!normalSpriteKept_ || !(image->sprite == shownSprite_)) {
        normalSprite_ = image->sprite;
        normalSpriteKept_ = true;
      }
      const SpriteRef* swapped = nullptr;
      switch (now) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: swapped = &highlightedSprite; break;
        case SelectionState::Pressed: swapped = &pressedSprite; break;
        case SelectionState::Disabled: swapped = &disabledSprite; break;
      }
      // A state without a sprite of its own falls back to the normal face.
      image->sprite = swapped && *swapped ? *swapped : normalSprite_;
      shownSprite_ = image->sprite;
    }
  }
  if (now != shown_) {
    shown_ = now;
    StateChanged(now);
    // Fading from the tint now on screen keeps a change in mid-fade from jumping.
    if (target) tintFrom_ = target->stateTint;
    fadeTime_ = 0;
  }
  if (transition != Transition::ColorTint) {
    fadeTime_ = fadeDuration;
    return;
  }
  // Otherwise the tint is left to Frame; a zero duration must end here, as Frame divides by it.
  if (target && (instantly || fadeDuration <= 0)) {
    target->stateTint = TintOf(*this, now);
    fadeTime_ = fadeDuration;
  }
}

void Selectable::Frame() {
  Graphic* target = graphic();
  if (!target || transition != Transition::ColorTint || fadeTime_ >= fadeDuration) return;
  fadeTime_ += Time::deltaTime();
  const float t = std::min(1.0f, fadeTime_ / fadeDuration);
  // From 1 to 0.74 over 0.08 seconds, 0.02 seconds in, t is 0.25 and the channel is 0.935.
  target->stateTint = tintFrom_ + (TintOf(*this, shown_) - tintFrom_) * t;
}

}  // namespace engine
