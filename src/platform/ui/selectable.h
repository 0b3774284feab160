#pragma once

#include "platform/render/named_enum.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
// ColorTint: the state's colour multiplies the target graphic. SpriteSwap: the target image shows
// the state's sprite (its own sprite when none is given for the state).
enum class Transition { None, ColorTint, SpriteSwap };

// Base of the controls: it shows hover, press and disabled states on its target graphic (by
// default the graphic on its own object); tints fade over `fadeDuration` seconds. A control that
// is not interactable keeps catching pointers, so they do not fall through to what lies behind.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  Ref<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
  Color pressedColor{0.74f, 0.74f, 0.74f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  float fadeDuration = 0.08f;
  SpriteRef highlightedSprite;
  SpriteRef pressedSprite;
  SpriteRef disabledSprite;

  static void Describe(auto& type) {
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration);
  }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  SelectionState state() const;
  Graphic* graphic() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  void Enabled() override { ShowState(true); }
  void Disabled() override;
  void Frame() override;
  // Called when the state changes, for controls that show more than a tint (sprite swaps).
  virtual void StateChanged(SelectionState) {}
  void ShowState(bool instantly);

 private:
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  SelectionState shown_ = SelectionState::Normal;
  // The image's own sprite, shown in the normal state of a sprite swap.
  SpriteRef normalSprite_;
  SpriteRef shownSprite_;
  bool normalSpriteKept_ = false;
  glm::vec4 tintFrom_{1.0f};
  float fadeTime_ = 0;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::Transition, {"none", engine::Transition::None},
                  {"colorTint", engine::Transition::ColorTint},
                  {"spriteSwap", engine::Transition::SpriteSwap});
