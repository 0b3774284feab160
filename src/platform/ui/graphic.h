#pragma once

#include <glm/glm.hpp>

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

class RectTransform;

// Base of everything an interface draws (images, texts). It fills its element's rectangle, and
// when it is a raycast target it takes the pointers that land on it, so nothing behind it (another
// element, or the world) gets them.
class Graphic : public Component {
 public:
  // For messages about handles to any graphic.
  static constexpr std::string_view kTypeName = "Graphic";
  // Straight RGBA, multiplied with the picture.
  Color color;
  bool raycastTarget = true;
  // A second colour multiplied in, set by the control that owns this graphic for its states
  // (hover, press, disabled); kept apart so that game code can still set `color`.
  glm::vec4 stateTint{1.0f};

  static void Describe(auto& type) {
    type.Field("color", &Graphic::color)
        .Property("alpha", &Graphic::alpha, &Graphic::SetAlpha)
        .Field("raycastTarget", &Graphic::raycastTarget);
  }

  // The colour's opacity alone, so that a clip can fade an element.
  float alpha() const { return color.rgba.a; }
  void SetAlpha(float value) { color.rgba.a = value; }

  // `color` times `stateTint`.
  glm::vec4 DrawnColor() const { return color.rgba * stateTint; }
  RectTransform* rectTransform() const;
  // Whether a pointer at this world point lands on the graphic: inside its rectangle and inside
  // every rectangular mask above it.
  virtual bool HitTest(glm::vec2 world) const;
  // Submits the graphic in world units (for a screen canvas: screen pixels).
  virtual void Draw(DrawList& list) const {}
};

// Clips the drawing of everything below it to its rectangle, and pointers with it (a scroll list's
// viewport).
class RectMask : public Component {
  ENGINE_COMPONENT(RectMask)
};

// Whether a world point lies inside the rectangle of every enabled mask above `object`.
bool InsideMasks(const Object& object, glm::vec2 world);

}  // namespace engine
