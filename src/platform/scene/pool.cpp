/*
 * Hands out copies of templates and takes them back for reuse. Spawn moves a copy from its
 * template's parked list to the spawned map, or instantiates one when none is left. Despawn looks
 * the object up in that map to learn which list it returns to. All of this state is shared by the
 * static methods and cleared when a scene unloads.
 */
#include "platform/scene/pool.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"

namespace engine {
namespace {

struct State {
  std::map<std::string, std::vector<Ref<Object>>, std::less<>> parked;
  std::unordered_map<const Object*, std::string> spawned;
  Ref<Object> parking;
  bool listening = false;
};

// The unload listener is added once, on first use. After it has run, Parking creates a new parking
// object on demand.
State& S() {
  static State state;
  if (!state.listening) {
    state.listening = true;
    SceneManager::AddUnloadListener([] {
      S().parked.clear();
      S().spawned.clear();
      S().parking.Reset();
    });
  }
  return state;
}

Object* Parking() {
  State& s = S();
  if (!s.parking) {
    s.parking = Ref<Object>(Object::Create("Pool"));
    s.parking->SetActive(false);
  }
  return s.parking.get();
}

}  // namespace

Object* Pool::Spawn(std::string_view templatePath, glm::vec3 position, Object* parent) {
  State& s = S();
  auto& parked = s.parked[std::string(templatePath)];
  while (!parked.empty()) {
    Ref<Object> candidate = parked.back();
    parked.pop_back();
    Object* object = candidate.TryGet();
    if (!object) continue;
    // Parent and position are set before activation, so the enabled hooks see the new place.
    object->SetParent(parent, false);
    object->transform().SetPosition(position);
    object->SetActive(true);
    s.spawned[object] = std::string(templatePath);
    return object;
  }
  Object* made = Templates::Instantiate(templatePath, position, parent);
  if (made) s.spawned[made] = std::string(templatePath);
  return made;
}

void Pool::Despawn(Object* object) {
  if (!object) return;
  State& s = S();
  const auto found = s.spawned.find(object);
  if (found == s.spawned.end()) {
    log::Warning("'{}' was not spawned from the pool; it is destroyed instead", object->Path());
    Object::Destroy(object);
    return;
  }
  // Copied first, because the erase invalidates `found`.
  std::string path = found->second;
  s.spawned.erase(found);
  object->SetActive(false);
  object->SetParent(Parking(), false);
  s.parked[path].emplace_back(object);
}

bool Pool::IsSpawned(const Object* object) { return S().spawned.contains(object); }

size_t Pool::ParkedCount(std::string_view templatePath) {
  const auto found = S().parked.find(templatePath);
  return found == S().parked.end() ? 0 : found->second.size();
}

void Pool::Prewarm(std::string_view templatePath, int count) {
  // Spawning everything before parking anything keeps Spawn from taking back the copy just parked.
  // With 2 parked and a count of 5, 2 are reused and 3 made, leaving 5 parked.
  std::vector<Object*> made;
  for (int i = 0; i < count; ++i)
    if (Object* object = Spawn(templatePath, glm::vec3(0.0f), Parking())) made.push_back(object);
  for (Object* object : made) Despawn(object);
}

}  // namespace engine
