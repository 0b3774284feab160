#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// The mark of a road-shield cell.
class RoadShield : public engine::Component {
  ENGINE_COMPONENT(RoadShield)
 public:
  engine::Ref<engine::SpriteRenderer> sprR;

  static void Describe(auto& type) { type.Field("sprR", &RoadShield::sprR); }
};

// The night mode's mask over a plate, on road cell (x, y).
class PlateMask : public engine::Component {
  ENGINE_COMPONENT(PlateMask)
 public:
  int x = 0;
  int y = 0;

  static void Describe(auto& type) { type.Field("x", &PlateMask::x).Field("y", &PlateMask::y); }
};
