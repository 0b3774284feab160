#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

// Before a scene is built, the atlases its sprites use are loaded, one a step, so that a scene
// loaded in the background spreads the uploads over several frames. A scene may name atlases, by
// the start of their names, that wait for their first draw instead (`<scene lazyAtlases="a;b">`):
// those it names only as alternatives, of which one build uses a few. The atlases that neither the
// new scene nor the objects kept across scenes name are freed: in a change made at once as soon as
// the old scene is gone, before the new one's load, and in any case once it is built. A sprite that
// code picks by name later loads its atlas again at its first draw.
namespace engine {
namespace {

std::vector<std::string> LazyAtlasPrefixes(const std::string& sceneText) {
  std::vector<std::string> prefixes;
  pugi::xml_document document;
  if (!document.load_buffer(sceneText.data(), sceneText.size())) return prefixes;
  std::string_view list = document.child("scene").attribute("lazyAtlases").as_string();
  while (!list.empty()) {
    const size_t end = list.find(';');
    if (const std::string_view item = list.substr(0, end); !item.empty()) prefixes.emplace_back(item);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return prefixes;
}

bool IsLazy(const std::string& atlas, const std::vector<std::string>& lazy) {
  return std::any_of(lazy.begin(), lazy.end(),
                     [&atlas](const std::string& prefix) { return atlas.starts_with(prefix); });
}

std::vector<std::function<void()>> AtlasSteps(const std::string& scene) {
  std::vector<std::function<void()>> steps;
  const std::optional<std::string> text = Paths::ReadData("scenes/" + scene + ".xml");
  if (!text) return steps;
  const std::vector<std::string> lazy = LazyAtlasPrefixes(*text);
  std::vector<std::string> atlases = Sprites::AtlasesUsedBy(*text);
  std::erase_if(atlases, [&lazy](const std::string& atlas) {
    return Sprites::IsAtlasLoaded(atlas) || IsLazy(atlas, lazy);
  });
  // Each step reads the pictures of the next few ahead, so that they decode side by side.
  const auto shared = std::make_shared<const std::vector<std::string>>(std::move(atlases));
  for (size_t i = 0; i < shared->size(); ++i)
    steps.emplace_back([shared, i] {
      const std::vector<std::string>& names = *shared;
      for (size_t next = i; next < std::min(names.size(), i + Sprites::ReadersAhead()); ++next)
        Sprites::ReadAhead(names[next]);
      if (!Sprites::LoadAtlas(names[i])) log::Warning("the atlas {} could not be loaded", names[i]);
    });
  return steps;
}

void FreeUnusedAtlases(const std::string& scene) {
  const std::optional<std::string> text = Paths::ReadData("scenes/" + scene + ".xml");
  std::vector<std::string> kept = text ? Sprites::AtlasesUsedBy(*text) : std::vector<std::string>();
  // What the scene names only as waiting for its first draw is not kept either: drawn at its build
  // (a bake) or by an earlier scene, it comes back when next drawn.
  const std::vector<std::string> lazy = text ? LazyAtlasPrefixes(*text) : std::vector<std::string>();
  std::erase_if(kept, [&lazy](const std::string& atlas) { return IsLazy(atlas, lazy); });
  for (Object* root : World::Roots()) {
    if (!World::IsKeptAcrossScenes(root)) continue;
    for (const SpriteRenderer* renderer : root->GetComponentsInChildren<SpriteRenderer>(true))
      if (renderer->sprite && !renderer->sprite->atlas().empty())
        kept.emplace_back(renderer->sprite->atlas());
  }
  // An atlas that a bake drew is left to the bake's own release, after the next frame: the scene
  // that the bake was made for may draw it too (the road's style), and then keeps it.
  for (const std::string& atlas : Sprites::Atlases())
    if (std::find(kept.begin(), kept.end(), atlas) == kept.end() && !Sprites::AwaitsRelease(atlas))
      Sprites::UnloadAtlas(atlas);
}

[[maybe_unused]] const bool kInstalled =
    (SceneManager::AddPreparation(AtlasSteps), SceneManager::AddReleaseListener(FreeUnusedAtlases),
     SceneManager::AddLoadedListener(FreeUnusedAtlases), true);

}  // namespace
}  // namespace engine
