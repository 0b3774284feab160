#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

// Before a scene is built, the atlases its sprites use are loaded, one a step, so that a scene
// loaded in the background spreads the uploads over several frames. Once it is built, the atlases
// that neither it nor the objects kept across scenes name are freed; a sprite that code picks by
// name later loads its atlas again at its first draw.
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

void FreeUnusedAtlases(const std::string& scene) {
  const std::optional<std::string> text = Paths::ReadData("scenes/" + scene + ".xml");
  std::vector<std::string> kept = text ? Sprites::AtlasesUsedBy(*text) : std::vector<std::string>();
  for (Object* root : World::Roots()) {
    if (!World::IsKeptAcrossScenes(root)) continue;
    for (const SpriteRenderer* renderer : root->GetComponentsInChildren<SpriteRenderer>(true))
      if (renderer->sprite && !renderer->sprite->atlas().empty())
        kept.emplace_back(renderer->sprite->atlas());
  }
  for (const std::string& atlas : Sprites::Atlases())
    if (std::find(kept.begin(), kept.end(), atlas) == kept.end()) Sprites::UnloadAtlas(atlas);
}

[[maybe_unused]] const bool kInstalled =
    (SceneManager::AddPreparation(AtlasSteps), SceneManager::AddLoadedListener(FreeUnusedAtlases), true);

}  // namespace
}  // namespace engine
