#include "app/fight_preparation.h"

#include <functional>
#include <string_view>

#include "battlefield/level_text.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_manager.h"

// The fight's scene names the ground's looks as waiting for their first draw, and the map's bake
// then loads the pictures of the level's look while the scene is built: their decoding was the
// longest wait on the way into a fight. The level to be played is known before the scene is, so
// its look's pictures start decoding on other threads as the fight's preparation begins, beside
// the loading of the scene's own atlases and the building of its objects; the bake then finds them
// read. A look read ahead in vain (a level that fails to load) is dropped once the scene is built,
// with the other atlases it does not use.
namespace {

constexpr std::string_view kSummer = "ground_summer_";
constexpr std::string_view kWinter = "ground_winter_";
constexpr std::string_view kLava = "ground_lava_";

// The level text the fight's map will read, as its loader picks it.
Parsed<LevelText> LevelToBePlayed() {
  if (!GlobalVars::MapStringEditor.empty()) return ParseLevelText(GlobalVars::MapStringEditor);
  return LoadLevelResource(LevelResourceName(GlobalVars::CurrLevel));
}

std::vector<std::function<void()>> ReadGroundAhead(const std::string& scene) {
  // The reading starts here, as the preparation is listed, so that it runs beside every step.
  // Headless runs decode no pictures: the level is not read for nothing.
  if (scene != Preloader::kFightScene || GlobalVars::CurrLevel == 0 || !engine::Graphics::available())
    return {};
  if (const Parsed<LevelText> level = LevelToBePlayed())
    for (const std::string& atlas : GroundLookAtlases(*level.value)) engine::Sprites::ReadAhead(atlas);
  return {};
}

[[maybe_unused]] const bool kInstalled = (engine::SceneManager::AddPreparation(ReadGroundAhead), true);

}  // namespace

std::vector<std::string> GroundLookAtlases(const LevelText& level) {
  // Both looks replace the summer pieces, winter's first: a level flagged for both shows snow.
  const std::string_view look = level.isWinter ? kWinter : level.isLava ? kLava : kSummer;
  std::vector<std::string> atlases;
  for (std::string& atlas : engine::Sprites::Atlases())
    if (atlas.starts_with(look)) atlases.push_back(std::move(atlas));
  return atlases;
}
