#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "battlefield/level_text.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Map;

// A live miniature of a level, shown before it is played (the mode window of a won sector): the
// level's ground, relief, roads, plates, low scenery and bases, built from the templates of the
// scene's map by a reduced copy of its construction, with its own offsets so that the map it sits
// beside is not disturbed. It is placed away from the map and shown by its own camera, whose view
// is fitted to the preview's bounds inside a rectangle of the screen.
class MiniMap : public engine::Component {
  ENGINE_COMPONENT(MiniMap)
 public:
  static constexpr float ST = 0.56f;
  static constexpr float kBackgroundStep = ST * 4;
  static constexpr float kHalfStep = ST * 0.5f;

  engine::Ref<engine::Object> layerBG;
  engine::Ref<engine::Object> layerRelief;
  engine::Ref<engine::Object> layerRoads;
  engine::Ref<engine::Object> layerMapObjShow;
  engine::Ref<engine::Camera> previewCamera;
  // The base as it stands before any upgrade.
  engine::TemplateRef bazaOriginal;

  // Half extents of the preview from its middle, as the map's bounds are counted.
  float rightBound = 0;
  float topBound = 0;
  float OFFSETX = 0;
  float OFFSETY = 0;
  // What the last build placed.
  int placedObjectCount = 0;

  static void Describe(auto& type) {
    type.Field("layerBG", &MiniMap::layerBG)
        .Field("layerRelief", &MiniMap::layerRelief)
        .Field("layerRoads", &MiniMap::layerRoads)
        .Field("layerMapObjShow", &MiniMap::layerMapObjShow)
        .Field("previewCamera", &MiniMap::previewCamera)
        .Field("bazaOriginal", &MiniMap::bazaOriginal);
  }

  // Builds the preview of level `levelNum` from the templates of `mapLayer`; false without the
  // level's text (nothing is built then).
  bool StartMiniMap(int levelNum, const Map& mapLayer);
  bool LoadConstruct(const LevelText& level, const Map& mapLayer);
  // A cell of one of the preview's grids to its position relative to the preview.
  glm::vec3 iMapToStage(float mapX, float mapY, float step) const;
  // Fits the preview's camera to the bounds, drawing into the screen rectangle (pixels from the
  // bottom left: x, y, width, height).
  void ShowIn(glm::vec4 screenRect, glm::vec2 screenSize);
  // Removes what the last build placed.
  void Clear();

 private:
  void PlaceRoadCell(const Map& mapLayer, int x, int y, std::string_view token);
  // The shown background pieces in the level's own weather, framed by their borders.
  void PlaceBackground(const LevelText& level, const Map& mapLayer);
  engine::Object* Place(const engine::TemplateRef& original, engine::Object* layer, glm::vec3 local);
};
