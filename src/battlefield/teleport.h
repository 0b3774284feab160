#pragma once

#include <optional>
#include <vector>

#include "battlefield/grid.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// The marker of a road teleport mouth; `pairCoord` is the other mouth's cell, unset while the
// mouth has no partner.
class Teleport : public engine::Component {
  ENGINE_COMPONENT(Teleport)
 public:
  std::vector<engine::Color> colors;  // one per pair
  engine::Ref<engine::SpriteRenderer> sprR;
  MapCell coord;
  std::optional<MapCell> pairCoord;

  static void Describe(auto& type) { type.Field("colors", &Teleport::colors).Field("sprR", &Teleport::sprR); }

  // Colours the marker with colors[indx] for every index but the list's last.
  void SetColor(int indx);
};
