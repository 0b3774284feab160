/*
 * Picks a level text by scene, editor string, level or chapter and sends it through Build, where
 * every load ends and lastError is set.
 */
#include "battlefield/map_loader.h"

#include "battlefield/map.h"
#include "core/global_vars.h"
#include "platform/base/log.h"

ENGINE_REGISTER(MapLoader);

bool MapLoader::Load(bool hasFightInterface) {
  if (!hasFightInterface) return Build(LoadLevelResource(kStartSceneMapResource));
  if (!GlobalVars::MapStringEditor.empty()) return Parse(GlobalVars::MapStringEditor);
  return Build(LoadLevelResource(LevelResourceName(GlobalVars::CurrLevel)));
}

bool MapLoader::GlobalMapLoad() {
  return Build(LoadLevelResource(ChapterResourceName(GlobalVars::CurrChapter)));
}

bool MapLoader::Parse(std::string_view text) { return Build(ParseLevelText(text)); }

bool MapLoader::Build(const Parsed<LevelText>& level) {
  lastError.clear();
  // An assigned map is kept; otherwise the one on the same object is looked up.
  if (!mapLayer) mapLayer = GetComponent<Map>();
  if (!level || !mapLayer) {
    lastError = level ? "no map to build the level into" : level.error;
    engine::log::Error("the level cannot be built: {}", lastError);
    return false;
  }
  mapLayer->TakeLevel(*level.value);
  ApplyLevelParameters(*level.value, GlobalVars::isFight);
  const bool built = mapLayer->LoadConstruct();
  // Runs whether or not LoadConstruct succeeded, so a false result does not mean the map was left
  // untouched.
  mapLayer->SetBg(Map::bgNum);
  if (!built) lastError = "the scene lacks templates the level names";
  return built;
}
