/*
 * Computes an object's place in the world from its local position, rotation and scale and those of
 * its ancestors. Setters that change a value drop the cached matrix and raise the version for the
 * whole subtree; the matrix is rebuilt only when somebody next asks for it. World-space getters
 * and setters climb the parent chain, which is read from the owning objects.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/numbers.h"
#include "platform/scene/object.h"

namespace engine {

Transform* Transform::parent() const {
  Object* up = owner_.parent();
  return up ? &up->transform() : nullptr;
}

// Walks the whole subtree even where the cache is already stale, because every descendant's
// version must change too.
void Transform::MarkMoved() {
  worldValid_ = false;
  ++version_;
  for (size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i)->transform().MarkMoved();
}

// Setting the value a transform already has is no move: layouts place every rect each frame, and
// marking would walk each subtree again.
void Transform::SetLocalPosition(glm::vec3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  if (degrees == localEuler_) return;
  localEuler_ = degrees;
  MarkMoved();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkMoved();
}

const glm::mat4& Transform::localToWorld() const {
  if (!worldValid_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_);
    // The rightmost factor reaches a point first, so it is scaled, turned about z, x and y, then
    // moved.
    local = glm::rotate(local, localEuler_.y * kDegreesToRadians, glm::vec3(0, 1, 0));
    local = glm::rotate(local, localEuler_.x * kDegreesToRadians, glm::vec3(1, 0, 0));
    local = glm::rotate(local, localEuler_.z * kDegreesToRadians, glm::vec3(0, 0, 1));
    local = glm::scale(local, localScale_);
    const Transform* up = parent();
    world_ = up ? up->localToWorld() * local : local;
    worldValid_ = true;
  }
  return world_;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const {
  const Transform* up = parent();
  return up ? glm::vec3(up->localToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* up = parent();
  SetLocalPosition(up ? glm::vec3(up->worldToLocal() * glm::vec4(position, 1.0f)) : position);
}

glm::vec3 Transform::eulerAngles() const {
  const Transform* up = parent();
  return up ? up->eulerAngles() + localEuler_ : localEuler_;
}

// Under a parent whose angles sum to 30, asking for 90 stores a local 60.
void Transform::SetEulerAngles(glm::vec3 degrees) {
  const Transform* up = parent();
  SetLocalEulerAngles(up ? degrees - up->eulerAngles() : degrees);
}

glm::vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? up->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

// With w = 0 the translation drops out, but scale still applies, so the length can change.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 0.0f));
}

}  // namespace engine
