#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Map;

// Bakes the static layers of a fight's map into a few large picture tiles once the map is built,
// so that the battle draws a handful of sprites instead of thousands of pieces. The tiles line up
// pixel for pixel with what they replace: each is rendered at 100 pixels per world unit.
class Photographer : public engine::Component {
  ENGINE_COMPONENT(Photographer)
 public:
  static constexpr float kTileSize = 40;  // world units
  static constexpr float kPixelsPerUnit = 100;
  static constexpr int kMarginPixels = 10;  // rendered around each tile and cut off
  static constexpr float kCameraDepth = -50;
  static constexpr float kTileDepth = 50;

  engine::Ref<engine::Camera> SelfCamera;
  engine::Ref<engine::SpriteRenderer> BackgroundDisplayer;  // copied once per tile
  engine::LayerMask Layer1;                                 // what the shots capture
  Map* map = nullptr;
  std::vector<engine::SpriteRenderer*> stock;  // the tiles of the last shot

  static void Describe(auto& type) {
    type.Field("SelfCamera", &Photographer::SelfCamera)
        .Field("BackgroundDisplayer", &Photographer::BackgroundDisplayer)
        .Field("Layer1", &Photographer::Layer1);
  }

  void TakeShot(Map& map);
  void viewPhoto();
};
