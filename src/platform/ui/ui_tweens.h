#pragma once

#include <glm/glm.hpp>

#include "platform/tween/tween.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;

// Tweens of interface properties, each targeting the component it moves (so that killing or
// pausing by that component reaches it, and the tween ends when the component does).
class UiTweens {
 public:
  static Tween AnchoredPosition(RectTransform& rect, glm::vec2 end, float duration);
  static Tween SizeDelta(RectTransform& rect, glm::vec2 end, float duration);
  static Tween FillAmount(Image& image, float end, float duration);
  static Tween Color(Graphic& graphic, glm::vec4 end, float duration);
  // The colour's alpha alone.
  static Tween Fade(Graphic& graphic, float end, float duration);
};

}  // namespace engine
