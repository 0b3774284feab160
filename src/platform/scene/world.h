#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace engine {

class Component;

// Where engine modules hook into the frame, in the order they run. Between them run the
// components' hooks: Start, then PhysicsStep for every physics step due, Start again for what
// those created, Frame, the routines, the timers, then Tweens, LateFrame and the rest.
enum class FramePhase {
  Input,       // input events of this frame
  Tweens,      // after Frame, routines and timers
  Animation,   // after LateFrame: animators, particles
  EndOfFrame,  // sound and the like, before destruction and scene changes
  Count
};

// The running game's object tree and frame loop.
class World {
 public:
  // One logic frame of exactly Time::kFrameTime.
  static void RunFrame();
  // True while RunFrame runs.
  static bool InFrame();

  // Engine modules call `work` once per frame in their phase, lowest `order` first.
  static void AddSystem(FramePhase phase, std::function<void()> work, int order = 0);

  // The roots of the current scene, then those kept across scenes.
  static std::vector<Object*> Roots();
  // An active object by name, or by a path of names from a root ("Canvas/Panel").
  static Object* Find(std::string_view nameOrPath);
  static Object* FindWithTag(std::string_view tag);
  static std::vector<Object*> FindAllWithTag(std::string_view tag);
  template <typename T>
  static T* FindComponent(bool includeInactive = false) {
    for (Object* root : Roots())
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  static std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> found;
    for (Object* root : Roots())
      for (T* one : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(one);
    return found;
  }

  // Keeps a root object (and its subtree) alive across scene changes.
  static void KeepAcrossScenes(Object* object);
  static bool IsKeptAcrossScenes(const Object* object);

  // Tells every active component that the application lost or gained focus or was paused.
  static void BroadcastFocus(bool hasFocus);
  static void BroadcastPause(bool paused);

  // Destroys the current scene's objects now, with their hooks (the scene loader's first step).
  static void DestroySceneObjects();
  // Destroys everything, kept objects included, and resets the clock: a fresh world for tests.
  static void Reset();
  // The time carried over to the next frame's physics steps. A tool that lets a game go on where
  // another run of it stood (the campaign resumed from a kept point) carries it across, since the
  // steps each frame takes depend on it.
  static float PhysicsCarry();
  static void SetPhysicsCarry(float seconds);

  // Scene loader side: adopts a built root into the current scene, or into the kept roots.
  static Object* AdoptRoot(std::unique_ptr<Object> root);
  static void ProcessDestroys();
  static void AddEndOfFrameAction(std::function<void()> action);
  // Ends the routines and timers of a component (its object is deactivated or destroyed).
  static void StopRoutines(Component* owner);
  static void CancelTimers(Component* owner);

 private:
  friend class Object;
  friend class Component;

  static void ListComponent(Component* component);
  static void UnlistComponent(Component* component);
  static void QueueStart(Component* component);
  static void QueueDestroy(Object* object);
  static void QueueDestroy(Component* component);
  static std::unique_ptr<Object> TakeRoot(Object* root);
  static void DestroyNow(Object* object);
  static void DestroyNow(Component* component);
  static RoutineId AddRoutine(Component* owner, Routine::Handle handle);
  static void StopRoutine(Component* owner, RoutineId id);

  static bool IsRunning(const Component* owner, RoutineId id);
  static void AddTimer(Component* owner, std::function<void()> work, float delay, float period);

  static bool HasTimers(const Component* owner);
};

}  // namespace engine
