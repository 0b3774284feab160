#pragma once

#include <glm/glm.hpp>

namespace engine {

class Object;

// Position, rotation and scale of an object relative to its parent. Rotations are Euler angles in
// degrees, kept as set (a turn past 360 stays 370), applied in the order z, x, y.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Object& object() const { return owner_; }
  Transform* parent() const;

  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 position);
  glm::vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale);

  glm::vec3 position() const;
  void SetPosition(glm::vec3 position);
  // The sum of the Euler angles up the chain; exact for the game's turns about z.
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const;

  // Bumped whenever this transform or an ancestor moves; renderers compare it to their caches.
  unsigned version() const { return version_; }

 private:
  friend class Object;
  friend struct CloneBuilder;
  void MarkMoved();

  Object& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::vec3 localEuler_{0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldValid_ = false;
  unsigned version_ = 0;
};

}  // namespace engine
