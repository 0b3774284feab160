#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: its lower-left corner and its size.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// The rectangle of an interface element, placed relative to its parent's rectangle:
// - the anchors are fractions of the parent's rectangle (0 0 the lower-left corner, 1 1 the upper
//   right); equal anchors pin a point, different ones stretch with the parent;
// - the size is the anchors' span plus `sizeDelta`;
// - `pivot` is the fraction of the own rectangle that sits at `anchoredPosition`, an offset from
//   the point of the anchor span at the same fraction.
// It sets the object's local position (x, y; z stays), so rotation and scale of the transform
// apply as everywhere. An element whose parent has no rectangle is placed by its transform alone.
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)
 public:
  static void Describe(auto& type) {
    type.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  }

  glm::vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 value);
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 value);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 value);
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 value);
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 value);
  // Sets the size along one axis (0 = x, 1 = y) without touching the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  glm::vec2 size() const;
  // The own rectangle in local units, the pivot at the origin.
  UiRect rect() const;
  RectTransform* parentRect() const;
  // The canvas this element is drawn in: the nearest one up the tree, or null.
  Canvas* canvas() const;

  // Corners in world space: lower-left, upper-left, upper-right, lower-right. For an element of a
  // screen canvas, world space is the screen in pixels from the lower-left corner.
  std::array<glm::vec3, 4> WorldCorners() const;
  // The smallest upright rectangle around the world corners.
  UiRect WorldRect() const;
  // The point in local units under a world point (the plane z = 0 of this element).
  glm::vec2 WorldToLocal(glm::vec2 world) const;
  bool ContainsWorldPoint(glm::vec2 world) const;

  // Places this element and every element below it again (after the parent's size changed).
  void Refresh();

 protected:
  void Created() override { Refresh(); }

 private:
  void Place();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  bool fitting_ = false;
};

}  // namespace engine
