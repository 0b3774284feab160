/*
 * Builds a jagged path between two end points and hands it to the line renderer on the same
 * object. Setting the points, enabling the component and running out the countdown all lead to the
 * same rebuild, which restarts the countdown. The sideways offsets come from a random state held
 * by each bolt.
 */
#include "platform/render/lightning_bolt.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/time.h"

namespace engine {

ENGINE_REGISTER(LightningBolt);

namespace {

constexpr int kMaxGenerations = 10;
uint32_t nextSeed = 0x2545f491u;

}  // namespace

void LightningBolt::SetPoints(glm::vec3 start, glm::vec3 end) {
  startPosition = start;
  endPosition = end;
  Trigger();
}

void LightningBolt::Enabled() {
  // A seed still at its default is mixed with a shared counter, so bolts enabled in turn draw
  // different paths.
  if (seed_ == 0x9e3779b9u) seed_ ^= (nextSeed += 0x6d2b79f5u);
  Trigger();
}

void LightningBolt::Frame() {
  untilNext_ -= Time::kFrameTime * speed;
  if (untilNext_ <= 0) Trigger();
}

float LightningBolt::Next() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0xffffff) * 2.0f - 1.0f;
}

void LightningBolt::Trigger() {
  untilNext_ = interval;
  LineRenderer* line = GetComponent<LineRenderer>();
  if (!line) {
    log::Warning("{}: a lightning bolt needs a line renderer", object().Path());
    return;
  }
  // Midpoint displacement: each pass splits every segment and pushes its midpoint sideways.
  std::vector<glm::vec3> points{startPosition, endPosition};
  const int passes = std::clamp(generations, 0, kMaxGenerations);
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<glm::vec3> split;
    split.reserve(points.size() * 2);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const glm::vec3 a = points[i];
      const glm::vec3 b = points[i + 1];
      const glm::vec2 along(b - a);
      const glm::vec3 side(-along.y, along.x, 0.0f);
      split.push_back(a);
      // The side vector is as long as the segment, so with chaos 0.22 a segment of 10 units bends
      // by at most 2.2.
      split.push_back((a + b) * 0.5f + side * (chaos * Next()));
    }
    split.push_back(points.back());
    points = std::move(split);
  }
  line->useWorldSpace = true;
  line->SetPositions(std::move(points));
}

}  // namespace engine
