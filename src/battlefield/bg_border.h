#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// The frame of one shown background piece: four edge pieces and two corner pieces, each shown
// where the map ends or a hidden piece lies next to it. The picture lists are indexed by the
// level's border number.
class BgBorder : public engine::Component {
  ENGINE_COMPONENT(BgBorder)
 public:
  enum Region { kUpLeft = 1, kUpRight, kDownRight, kDownLeft };
  enum Corner { kExternal = 1, kInternal };

  engine::Ref<engine::SpriteRenderer> upLeft;
  engine::Ref<engine::SpriteRenderer> upRight;
  engine::Ref<engine::SpriteRenderer> downRight;
  engine::Ref<engine::SpriteRenderer> downLeft;
  engine::Ref<engine::SpriteRenderer> externalPiece;
  engine::Ref<engine::SpriteRenderer> internalPiece;
  std::vector<engine::SpriteRef> downLeftSprites;
  std::vector<engine::SpriteRef> downRightSprites;
  std::vector<engine::SpriteRef> upSprites;  // both upper edges
  std::vector<engine::SpriteRef> externalSprites;
  std::vector<engine::SpriteRef> internalSprites;

  static void Describe(auto& type) {
    type.Field("upLeft", &BgBorder::upLeft)
        .Field("upRight", &BgBorder::upRight)
        .Field("downRight", &BgBorder::downRight)
        .Field("downLeft", &BgBorder::downLeft)
        .Field("externalPiece", &BgBorder::externalPiece)
        .Field("internalPiece", &BgBorder::internalPiece)
        .Field("downLeftSprites", &BgBorder::downLeftSprites)
        .Field("downRightSprites", &BgBorder::downRightSprites)
        .Field("upSprites", &BgBorder::upSprites)
        .Field("externalSprites", &BgBorder::externalSprites)
        .Field("internalSprites", &BgBorder::internalSprites);
  }

  void SetSprites(int num);
  // Hides all six pieces.
  void Clear();
  // Shows one edge: 1 upper left, 2 upper right, 3 lower right, 4 lower left.
  void SetViewRegion(int num);
  // Shows a corner: 1 external, 2 internal.
  void ShowPieces(int num);
};
