/*
 * Tests world points against box, circle and polygon shapes. The base class moves the point into
 * the object's local space and subtracts the offset, so each shape tests around its own origin.
 */
#include "platform/ui/tap_collider.h"

#include <cmath>

#include "platform/scene/object.h"

namespace engine {

ENGINE_REGISTER(BoxTapCollider);
ENGINE_REGISTER(CircleTapCollider);
ENGINE_REGISTER(PolygonTapCollider);

bool TapCollider::ContainsWorldPoint(glm::vec2 world) const {
  const glm::vec3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  return ContainsLocal(glm::vec2(local) - offset);
}

bool BoxTapCollider::ContainsLocal(glm::vec2 local) const {
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

bool CircleTapCollider::ContainsLocal(glm::vec2 local) const {
  return glm::dot(local, local) <= radius * radius;
}

bool PolygonTapCollider::ContainsLocal(glm::vec2 local) const {
  // Even-odd rule: a ray to the right crosses the outline an odd number of times from inside.
  bool inside = false;
  // With no points, j wraps around but the loop never runs, and the result is false.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const glm::vec2 a = points[i], b = points[j];
    // A level edge fails the first test, which keeps the division from meeting zero.
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace engine
