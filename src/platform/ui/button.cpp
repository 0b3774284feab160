/*
 * Puts pointer clicks and presses from code through the same checks before raising onClick.
 */
#include "platform/ui/button.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Press() {
  if (interactable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

}  // namespace engine
