#pragma once

#include <string>
#include <string_view>

#include "battlefield/level_text.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Map;

// Reads the level text of a fight or a chapter into the map on the same object and builds it.
class MapLoader : public engine::Component {
  ENGINE_COMPONENT(MapLoader)
 public:
  Map* mapLayer = nullptr;
  // The last failure: what is wrong with which level, empty after a success.
  std::string lastError;

  // The fight's level: the editor's hand-over string when there is one, else the level resource
  // of GlobalVars::CurrLevel; a battle scene without fight interface shows the start-scene map.
  bool Load(bool hasFightInterface);
  // The chapter map of GlobalVars::CurrChapter.
  bool GlobalMapLoad();
  // Reads a level text into the map and builds it, then sets the backdrop.
  bool Parse(std::string_view text);
  bool Build(const Parsed<LevelText>& level);
};
