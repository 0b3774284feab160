#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The progress of a scene loaded in the background. `progress` stops at 0.9 until the load may
// activate the scene; then the old scene goes at the end of a frame and `isDone` turns true.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool isDone = false;
  bool allowActivation = true;
  bool failed = false;
};

// Scenes by name ("scenes/<name>.xml"). A change of scene destroys every object of the current
// scene (not those kept across scenes) and builds the new one, at the end of the frame.
class SceneManager {
 public:
  static void Load(std::string name);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
  // Replaces the current scene at once (the first scene, tests and tools).
  static bool LoadNow(const std::string& name);
  static const std::string& ActiveName();
  // Set when a scene failed to build; the program reports it and stops.
  static const std::string& Failure();

  // Engine modules add the work a scene needs before its objects are built (loading the pictures
  // and sounds it uses). Each returned step runs in a frame of its own during background loads.
  // Every preparation is asked for its steps as the load begins, before the first step runs, so
  // that work it starts at once on other threads (reading pictures ahead) goes on beside them all.
  using Preparation = std::function<std::vector<std::function<void()>>(const std::string& scene)>;
  static void AddPreparation(Preparation preparation);
  // Called after each scene is built.
  static void AddLoadedListener(std::function<void(const std::string& scene)> listener);
  // Called when the old scene's objects are gone, before the new one is built (pools forget).
  static void AddUnloadListener(std::function<void()> listener);
  // Called in a change made at once, when the old scene is gone and before the new one is
  // prepared: what only the old scene needed can go before the new one's is loaded, so that the
  // two are never held together. A background load keeps the old scene on screen meanwhile and
  // so prepares first.
  static void AddReleaseListener(std::function<void(const std::string& nextScene)> listener);
};

}  // namespace engine
