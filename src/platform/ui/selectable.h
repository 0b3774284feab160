#pragma once

#include "platform/render/named_enum.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the controls: it shows hover, press and disabled states by tinting its target graphic
// (by default the graphic on its own object), fading over `fadeDuration` seconds. A control that
// is not interactable keeps catching pointers, so they do not fall through to what lies behind.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
  Color pressedColor{0.74f, 0.74f, 0.74f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  float fadeDuration = 0.08f;

  static void Describe(auto& type) {
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic)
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
  glm::vec4 tintFrom_{1.0f};
  float fadeTime_ = 0;
};

}  // namespace engine
