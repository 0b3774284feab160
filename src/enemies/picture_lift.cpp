/*
 * Runs two independent timed moves, height and depth, that advance only by the movement time
 * handed in. Starting one reads the picture's present value, so replacing a running move causes no
 * jump.
 */
#include "enemies/picture_lift.h"

#include <algorithm>

#include "platform/scene/transform.h"

void PictureLift::Move::Start(float start, float goal, float length, engine::Ease curve) {
  running = true;
  from = start;
  to = goal;
  seconds = length;
  elapsed = 0;
  ease = curve;
}

// Halfway through a linear move from 0 to 2 this gives 1. The last step returns the goal itself,
// so no rounding or overshoot remains.
float PictureLift::Move::Step(float step) {
  elapsed += step;
  // A move of no length arrives at the first step, as a tween of no duration does.
  const float progress = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
  if (progress >= 1) {
    running = false;
    return to;
  }
  return from + (to - from) * engine::Evaluate(ease, progress);
}

void PictureLift::MoveHeight(const engine::Transform& picture, float to, float seconds, engine::Ease ease) {
  height_.Start(picture.localPosition().y, to, seconds, ease);
}

void PictureLift::MoveDepth(const engine::Transform& picture, float to, float seconds, engine::Ease ease) {
  depth_.Start(picture.localPosition().z, to, seconds, ease);
}

void PictureLift::Stop() {
  height_.running = false;
  depth_.running = false;
}

void PictureLift::Advance(engine::Transform& picture, float movementSeconds) {
  // Without movement time even a move of no length stays pending.
  if (!IsMoving() || movementSeconds <= 0) return;
  glm::vec3 local = picture.localPosition();
  if (height_.running) local.y = height_.Step(movementSeconds);
  if (depth_.running) local.z = depth_.Step(movementSeconds);
  picture.SetLocalPosition(local);
}
