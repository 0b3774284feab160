#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

// The ring over a tower that fills while it builds or upgrades and empties while it sells: two
// half-circles turned over two background halves, around a hammer or an upgrade arrow.
class BuildUI : public engine::Component {
  ENGINE_COMPONENT(BuildUI)

 public:
  std::vector<engine::Color> circleColors;  // ring colour per level
  std::vector<engine::Ref<engine::Object>> bgs;
  std::vector<engine::Ref<engine::Object>> shadows;
  std::vector<engine::Ref<engine::SpriteRenderer>> circles;
  std::vector<engine::Ref<engine::SpriteRenderer>> icos;
  std::vector<engine::SpriteRef> hummerSprites;
  engine::SpriteRef arrowSprite;
  float last_percent = 0;

  static void Describe(auto& type) {
    type.Field("circleColors", &BuildUI::circleColors)
        .Field("bgs", &BuildUI::bgs)
        .Field("shadows", &BuildUI::shadows)
        .Field("circles", &BuildUI::circles)
        .Field("icos", &BuildUI::icos)
        .Field("hummerSprites", &BuildUI::hummerSprites)
        .Field("arrowSprite", &BuildUI::arrowSprite);
  }

  void ShowBuildOrRemove(int level, bool isBuild);
  void SetFilling(float percent);
  void PrepareTransforms(float percent);
  void SetArrow();
  void SetHummer();

 private:
  bool IsComplete() const;
};
