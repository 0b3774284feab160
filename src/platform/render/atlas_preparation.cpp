#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_manager.h"

// Before a scene is built, the atlases its sprites use are loaded, one a step, so that a scene
// loaded in the background spreads the uploads over several frames.
namespace engine {
namespace {

std::vector<std::function<void()>> AtlasSteps(const std::string& scene) {
  std::vector<std::function<void()>> steps;
  const std::optional<std::string> text = Paths::ReadData("scenes/" + scene + ".xml");
  if (!text) return steps;
  for (const std::string& atlas : Sprites::AtlasesUsedBy(*text)) {
    if (Sprites::IsAtlasLoaded(atlas)) continue;
    steps.emplace_back([atlas] {
      if (!Sprites::LoadAtlas(atlas)) log::Warning("the atlas {} could not be loaded", atlas);
    });
  }
  return steps;
}

[[maybe_unused]] const bool kInstalled = (SceneManager::AddPreparation(AtlasSteps), true);

}  // namespace
}  // namespace engine
