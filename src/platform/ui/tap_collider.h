#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

// A shape on a world object that takes taps: pointer events reach the object's handlers when no
// interface element lies over the point. Shapes are in the object's local units, around `offset`.
class TapCollider : public Component {
 public:
  glm::vec2 offset{0.0f};

  // Whether a world point lies inside, on the plane of the object.
  bool ContainsWorldPoint(glm::vec2 world) const;

 protected:
  static void DescribeCollider(auto& type) { type.Field("offset", &TapCollider::offset); }
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
};

class BoxTapCollider : public TapCollider {
  ENGINE_COMPONENT(BoxTapCollider)
 public:
  glm::vec2 size{1.0f};
  static void Describe(auto& type) {
    DescribeCollider(type);
    type.Field("size", &BoxTapCollider::size);
  }

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

class CircleTapCollider : public TapCollider {
  ENGINE_COMPONENT(CircleTapCollider)
 public:
  float radius = 0.5f;
  static void Describe(auto& type) {
    DescribeCollider(type);
    type.Field("radius", &CircleTapCollider::radius);
  }

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

// A closed polygon through `points` ("x y; x y; ..."), convex or not.
class PolygonTapCollider : public TapCollider {
  ENGINE_COMPONENT(PolygonTapCollider)
 public:
  std::vector<glm::vec2> points;
  static void Describe(auto& type) {
    DescribeCollider(type);
    type.Field("points", &PolygonTapCollider::points);
  }

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

}  // namespace engine
