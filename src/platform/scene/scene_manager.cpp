/*
 * Swaps the current scene for another, either in one go or after preparing the next one over
 * several frames while the old one stays up. Both ways end in Build, which records the active name
 * and tells the loaded listeners, or stores the failure text and returns false. All of it works on
 * one function-local State, whose callbacks run in the order they were added.
 */
#include "platform/scene/scene_manager.h"

#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

struct Pending {
  std::shared_ptr<SceneLoad> load;
  std::vector<std::function<void()>> steps;
  size_t nextStep = 0;
  bool prepared = false;
  // Set once the swap is queued, so that later frames skip the entry until the queued action
  // erases it.
  bool activationQueued = false;
};

struct State {
  std::string active;
  std::string failure;
  std::vector<SceneManager::Preparation> preparations;
  std::vector<std::function<void(const std::string&)>> loadedListeners;
  std::vector<std::function<void()>> unloadListeners;
  std::vector<std::function<void(const std::string&)>> releaseListeners;
  std::vector<Pending> pending;
  bool systemAdded = false;
};

State& S() {
  static State state;
  return state;
}

std::vector<std::function<void()>> PreparationSteps(const std::string& name) {
  std::vector<std::function<void()>> steps;
  for (const auto& preparation : S().preparations)
    for (auto& step : preparation(name)) steps.push_back(std::move(step));
  return steps;
}

void DestroyScene() {
  World::DestroySceneObjects();
  for (const auto& listener : S().unloadListeners) listener();
}

bool Build(const std::string& name) {
  if (!Templates::BuildScene(name)) {
    S().failure = "cannot build the scene '" + name + "': " + Templates::LastError();
    log::Error("{}", S().failure);
    return false;
  }
  // Reached only after a successful build, and set before the listeners run, so they can already
  // read the new name from ActiveName.
  S().active = name;
  for (const auto& listener : S().loadedListeners) listener(name);
  return true;
}

bool Replace(const std::string& name) {
  DestroyScene();
  return Build(name);
}

// A change at once: the old scene goes first, then what only it needed, then the new scene is
// prepared and built.
bool ReplaceNow(const std::string& name) {
  DestroyScene();
  for (const auto& listener : S().releaseListeners) listener(name);
  for (auto& step : PreparationSteps(name)) step();
  return Build(name);
}

// Advances background loads, one preparation step a frame.
void AdvancePending() {
  auto& pending = S().pending;
  for (Pending& entry : pending) {
    SceneLoad& load = *entry.load;
    if (entry.activationQueued) continue;
    if (!entry.prepared) {
      // The first visit only collects the steps; running them starts with the next frame.
      entry.steps = PreparationSteps(load.name);
      entry.prepared = true;
    } else if (entry.nextStep < entry.steps.size()) {
      entry.steps[entry.nextStep++]();
    }
    const float total = static_cast<float>(entry.steps.size() + 1);
    // With two steps the visits give 0.3, 0.6 and 0.9. With none, the first visit gives 0.9 and
    // can go on to activation in the same frame.
    load.progress = 0.9f * static_cast<float>(entry.nextStep + 1) / total;
    if (entry.nextStep < entry.steps.size() || !load.allowActivation) continue;
    load.progress = 0.9f;
    entry.activationQueued = true;
    // The action holds its own pointer to the load, not a reference to the entry, because entries
    // move when the vector grows or shrinks.
    std::shared_ptr<SceneLoad> shared = entry.load;
    World::AddEndOfFrameAction([shared] {
      // isDone is set last, so a caller that polls it finds failed and progress already final.
      shared->failed = !Replace(shared->name);
      shared->progress = 1.0f;
      shared->isDone = true;
      std::erase_if(S().pending, [&shared](const Pending& p) { return p.load == shared; });
    });
  }
}

// The frame system is added with the first background load and then stays; the flag keeps later
// loads from adding it again.
void EnsureSystem() {
  if (S().systemAdded) return;
  S().systemAdded = true;
  World::AddSystem(FramePhase::EndOfFrame, AdvancePending, 100);
}

}  // namespace

void SceneManager::Load(std::string name) {
  World::AddEndOfFrameAction([name = std::move(name)] { ReplaceNow(name); });
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
  EnsureSystem();
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  S().pending.push_back(Pending{load});
  return load;
}

bool SceneManager::LoadNow(const std::string& name) { return ReplaceNow(name); }

const std::string& SceneManager::ActiveName() { return S().active; }
const std::string& SceneManager::Failure() { return S().failure; }

void SceneManager::AddPreparation(Preparation preparation) {
  S().preparations.push_back(std::move(preparation));
}

void SceneManager::AddLoadedListener(std::function<void(const std::string&)> listener) {
  S().loadedListeners.push_back(std::move(listener));
}

void SceneManager::AddUnloadListener(std::function<void()> listener) {
  S().unloadListeners.push_back(std::move(listener));
}

void SceneManager::AddReleaseListener(std::function<void(const std::string& nextScene)> listener) {
  S().releaseListeners.push_back(std::move(listener));
}

}  // namespace engine
