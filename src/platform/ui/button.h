#pragma once

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace engine {

// A control that raises `onClick` when it is tapped (pressed and released on it without a drag)
// while interactable.
class Button : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  Event<> onClick;

  static void Describe(auto& type) {
    Selectable::Describe(type);
    type.Field("onClick", &Button::onClick).Handler("Press", &Button::Press);
  }

  // A tap from code (the playtest driver, keyboard shortcuts): nothing while not interactable.
  void Press();
  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
