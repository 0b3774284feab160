#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

class LineRenderer;

// A jagged bolt between two world points, drawn by the line renderer on the same object (which
// gives its width, colour gradient and sprite). While enabled it draws a fresh random path every
// `interval` seconds of frame time times `speed`. Its randomness is its own, so bolts never change
// the game's random draws.
class LightningBolt : public Component {
  ENGINE_COMPONENT(LightningBolt)
 public:
  glm::vec3 startPosition{0.0f};
  glm::vec3 endPosition{1.0f, 0.0f, 0.0f};
  // Halvings of the segment: 2^generations pieces.
  int generations = 5;
  // Largest sideways offset of a midpoint, as a share of its segment's length.
  float chaos = 0.22f;
  float interval = 0.05f;
  float speed = 1.0f;

  static void Describe(auto& type) {
    type.Field("startPosition", &LightningBolt::startPosition)
        .Field("endPosition", &LightningBolt::endPosition)
        .Field("generations", &LightningBolt::generations)
        .Field("chaos", &LightningBolt::chaos)
        .Field("interval", &LightningBolt::interval)
        .Field("speed", &LightningBolt::speed)
        .Handler("Trigger", &LightningBolt::Trigger);
  }

  void SetPoints(glm::vec3 start, glm::vec3 end);
  // Draws a new path now.
  void Trigger();

 protected:
  void Enabled() override;
  void Frame() override;

 private:
  float Next();
  float untilNext_ = 0;
  uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace engine
