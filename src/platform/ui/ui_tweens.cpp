/*
 * Builds tweens for interface properties by handing `Tweens::To` a reading lambda, a writing
 * lambda, an end value and a duration, then tying the result to the component with `SetTarget`.
 * Both lambdas hold their own copy of a `Ref` instead of the reference parameter, which would
 * dangle once the call has returned. Rect and fill values go through setters, while colours are
 * written straight into the field.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

Tween UiTweens::AnchoredPosition(RectTransform& rect, glm::vec2 end, float duration) {
  Ref<RectTransform> target(&rect);
  return Tweens::To([target] { return target->anchoredPosition(); },
                    [target](glm::vec2 value) { target->SetAnchoredPosition(value); }, end, duration)
      .SetTarget(rect);
}

Tween UiTweens::SizeDelta(RectTransform& rect, glm::vec2 end, float duration) {
  Ref<RectTransform> target(&rect);
  return Tweens::To([target] { return target->sizeDelta(); },
                    [target](glm::vec2 value) { target->SetSizeDelta(value); }, end, duration)
      .SetTarget(rect);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  Ref<Image> target(&image);
  return Tweens::To([target] { return target->fillAmount(); },
                    [target](float value) { target->SetFillAmount(value); }, end, duration)
      .SetTarget(image);
}

Tween UiTweens::Color(Graphic& graphic, glm::vec4 end, float duration) {
  Ref<Graphic> target(&graphic);
  return Tweens::To([target] { return target->color.rgba; },
                    [target](glm::vec4 value) { target->color.rgba = value; }, end, duration)
      .SetTarget(graphic);
}

// Reads and writes the alpha component alone, so red, green and blue keep whatever values other
// code gives them meanwhile.
Tween UiTweens::Fade(Graphic& graphic, float end, float duration) {
  Ref<Graphic> target(&graphic);
  return Tweens::To([target] { return target->color.rgba.a; },
                    [target](float value) { target->color.rgba.a = value; }, end, duration)
      .SetTarget(graphic);
}

}  // namespace engine
