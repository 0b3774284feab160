/*
 * Does the isometric maths on plain coordinates: a point-in-ellipse test and a direction-to-frame
 * conversion, which the object overload feeds with world positions.
 */
#include <cmath>

#include "core/logic.h"
#include "platform/scene/object.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDegreesPerFrame = 15.0f;
// Frame 1 reaches 8 degrees past -x on one side, so angles above 352 wrap back into it.
constexpr float kWrapAngle = 352.0f;
constexpr float kHalfFrame = 7.0f;

}  // namespace

bool Logic::entryRangeXY(glm::vec2 centre, float range, glm::vec2 point) {
  const float dx = (point.x - centre.x) / range;
  // The halved vertical axis flattens the circle: with range 100, offsets (100, 0) and (0, 50)
  // both sum to exactly 1 and still count as inside.
  const float dy = (point.y - centre.y) / (range * 0.5f);
  return dx * dx + dy * dy <= 1.0f;
}

int Logic::gradToFrameFlyXY(glm::vec3 from, glm::vec3 to) {
  float angle = std::atan2(2.0f * (from.y - to.y), to.x - from.x) * 180.0f / -kPi + 180.0f;
  // Folds the end of the circle into frame 1: 355 becomes 3, and (3 + 7) / 15 truncates to 0,
  // giving frame 1, where the unfolded angle would give 25.
  if (angle > kWrapAngle) angle -= kWrapAngle;
  return static_cast<int>((angle + kHalfFrame) / kDegreesPerFrame) + 1;
}

int Logic::gradToFrameFly(const engine::Object& from, const engine::Object& to) {
  return gradToFrameFlyXY(from.transform().position(), to.transform().position());
}
