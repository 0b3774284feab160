/*
 * Answers pointer hits for graphics: the cheap test of the graphic's own rectangle runs first,
 * then a walk up its parents for masks.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(RectMask);

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(glm::vec2 world) const {
  const RectTransform* rect = rectTransform();
  return rect && rect->ContainsWorldPoint(world) && InsideMasks(object(), world);
}

bool InsideMasks(const Object& object, glm::vec2 world) {
  // The walk starts at the object itself, so a mask beside the graphic clips it too.
  for (const Object* at = &object; at; at = at->parent()) {
    const RectMask* mask = at->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    const RectTransform* rect = at->GetComponent<RectTransform>();
    if (rect && !rect->ContainsWorldPoint(world)) return false;
  }
  return true;
}

}  // namespace engine
