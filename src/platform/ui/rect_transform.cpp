/*
 * Turns anchors, pivot, offset and size delta into a local position for the transform, and answers
 * questions about the resulting rectangle. Sizes are not stored: they are worked out up the parent
 * chain at each call, while positions are written down the tree by Refresh. Setters that can
 * change the size therefore refresh the whole subtree, and the one that only moves the element
 * places it alone.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace engine {

ENGINE_REGISTER(RectTransform);

void RectTransform::SetAnchorMin(glm::vec2 value) {
  anchorMin_ = value;
  Refresh();
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
  anchorMax_ = value;
  Refresh();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}
void RectTransform::SetPivot(glm::vec2 value) {
  pivot_ = value;
  Refresh();
}
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  anchoredPosition_ = value;
  // The size is unchanged, so the elements below keep their local places.
  Place();
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
  sizeDelta_ = value;
  Refresh();
}

// Solves size = parent size * anchor span + delta for the delta: in a parent 400 wide with anchors
// 0 and 1, a size of 300 gives a delta of -100. Without a parent rectangle the delta is the size
// itself.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->size()[axis] : 0.0f;
  glm::vec2 delta = sizeDelta_;
  delta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
  SetSizeDelta(delta);
}

RectTransform* RectTransform::parentRect() const {
  const Object* parent = object().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return object().GetComponentInParent<Canvas>(); }

glm::vec2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  if (!parent) return sizeDelta_;
  return parent->size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::rect() const {
  const glm::vec2 own = size();
  return UiRect{-pivot_ * own, own};
}

// Finds the pivot's place in the parent's local units. For a parent 200 wide with its pivot in the
// middle, the area runs from -100 to 100; anchors 0 and 0.5 span -100 to 0, a pivot of 0.5 gives
// -50, and an anchored position of 10 gives -40.
void RectTransform::Place() {
  const RectTransform* parent = parentRect();
  if (!parent) return;
  const UiRect area = parent->rect();
  const glm::vec2 spanMin = area.min + area.size * anchorMin_;
  const glm::vec2 spanMax = area.min + area.size * anchorMax_;
  const glm::vec2 at = spanMin + (spanMax - spanMin) * pivot_ + anchoredPosition_;
  const glm::vec3 local = transform().localPosition();
  if (local.x != at.x || local.y != at.y) transform().SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::Refresh() {
  // A shape kept by an aspect fitter follows a size set by code at once, so the code can read it.
  if (!fitting_) {
    if (auto* aspect = GetComponent<AspectRatioFitter>(); aspect && aspect->enabled()) {
      // A size set inside Fit comes back here through its setter. The flag lets that inner call
      // place the element and its children without starting Fit again.
      fitting_ = true;
      aspect->Fit();
      fitting_ = false;
    }
  }
  Place();
  const Object& self = object();
  // Runs after the fit because the children's places depend on this element's final size. A child
  // without a RectTransform ends the descent on its branch.
  for (size_t i = 0; i < self.childCount(); ++i)
    if (RectTransform* child = self.child(i)->GetComponent<RectTransform>()) child->Refresh();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  const UiRect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.min.x, r.min.y, 0}), t.TransformPoint({r.min.x, r.max().y, 0}),
          t.TransformPoint({r.max().x, r.max().y, 0}), t.TransformPoint({r.max().x, r.min.y, 0})};
}

// Grows with rotation: a square of side 100 turned by 45 degrees gives about 141 by 141.
UiRect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const glm::vec3& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
  }
  return UiRect{low, high - low};
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
  return glm::vec2(transform().InverseTransformPoint({world.x, world.y, transform().position().z}));
}

// Tested in local units, so a rotated element is hit on its true shape rather than on its
// WorldRect. Points on the edge count as inside.
bool RectTransform::ContainsWorldPoint(glm::vec2 world) const { return rect().Contains(WorldToLocal(world)); }

}  // namespace engine
