/*
 * Static overloads in three layers. Those taking an Object fetch its transform and call the
 * Transform overload of the same name, the Transform setters pass an axis index to SetWorld or
 * SetLocal, and the vec3 overloads work directly on the vector they are given. The argument's type
 * picks the layer, and the presence of newValue picks writing over reading. Nothing is stored
 * here, so the calls need no order.
 */
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

// Reads or sets one coordinate of a position, keeping the other two. Used mostly for depth: the
// pieces that must draw in front of others get their z set alone. X, Y and Z work on the world
// position, LocX, LocY and LocZ on the position relative to the parent; a setter writes the whole
// position once.
class XYZTrans {
 public:
  static float X(const glm::vec3& position) { return position.x; }
  static float Y(const glm::vec3& position) { return position.y; }
  static float Z(const glm::vec3& position) { return position.z; }
  // The right side builds a whole vector before the assignment, so reading the other two
  // coordinates from the target is well defined. Only the caller's vector changes; if it was
  // copied from a transform, the caller has to set it back.
  static void X(glm::vec3& position, float newValue) { position = {newValue, position.y, position.z}; }
  static void Y(glm::vec3& position, float newValue) { position = {position.x, newValue, position.z}; }
  static void Z(glm::vec3& position, float newValue) { position = {position.x, position.y, newValue}; }

  static float X(const engine::Transform& transform) { return transform.position().x; }
  static float Y(const engine::Transform& transform) { return transform.position().y; }
  static float Z(const engine::Transform& transform) { return transform.position().z; }
  static float LocX(const engine::Transform& transform) { return transform.localPosition().x; }
  static float LocY(const engine::Transform& transform) { return transform.localPosition().y; }
  static float LocZ(const engine::Transform& transform) { return transform.localPosition().z; }
  // Axis numbers follow glm's indexing: 0 is x, 1 is y, 2 is z.
  static void X(engine::Transform& transform, float newValue) { SetWorld(transform, 0, newValue); }
  static void Y(engine::Transform& transform, float newValue) { SetWorld(transform, 1, newValue); }
  static void Z(engine::Transform& transform, float newValue) { SetWorld(transform, 2, newValue); }
  static void LocX(engine::Transform& transform, float newValue) { SetLocal(transform, 0, newValue); }
  static void LocY(engine::Transform& transform, float newValue) { SetLocal(transform, 1, newValue); }
  static void LocZ(engine::Transform& transform, float newValue) { SetLocal(transform, 2, newValue); }

  static float X(const engine::Object& object) { return X(object.transform()); }
  static float Y(const engine::Object& object) { return Y(object.transform()); }
  static float Z(const engine::Object& object) { return Z(object.transform()); }
  static float LocX(const engine::Object& object) { return LocX(object.transform()); }
  static float LocY(const engine::Object& object) { return LocY(object.transform()); }
  static float LocZ(const engine::Object& object) { return LocZ(object.transform()); }
  // The argument is a Transform, so this resolves to the Transform overload and does not call
  // itself.
  static void X(engine::Object& object, float newValue) { X(object.transform(), newValue); }
  static void Y(engine::Object& object, float newValue) { Y(object.transform(), newValue); }
  static void Z(engine::Object& object, float newValue) { Z(object.transform(), newValue); }
  static void LocX(engine::Object& object, float newValue) { LocX(object.transform(), newValue); }
  static void LocY(engine::Object& object, float newValue) { LocY(object.transform(), newValue); }
  static void LocZ(engine::Object& object, float newValue) { LocZ(object.transform(), newValue); }

 private:
  // Reads, replaces one component and writes back: (1, 2, 3) with axis 2 and value -5 becomes (1,
  // 2, -5). The axis must be 0 to 2, as it indexes the vector unchecked.
  static void SetWorld(engine::Transform& transform, int axis, float newValue) {
    glm::vec3 position = transform.position();
    position[axis] = newValue;
    transform.SetPosition(position);
  }
  // The same steps in the parent's space. Under an unrotated, unscaled parent at x = 10, setting
  // local x to 3 puts the object at world x = 13.
  static void SetLocal(engine::Transform& transform, int axis, float newValue) {
    glm::vec3 position = transform.localPosition();
    position[axis] = newValue;
    transform.SetLocalPosition(position);
  }
};
