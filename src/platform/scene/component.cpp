/*
 * Passes a component's requests for frame hooks, routines and timers to World, with the component
 * itself as the owner. SetEnabled and StartRoutine also check the object's state first.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace engine {

// Keeps the world's list from holding a pointer to a dead component.
Component::~Component() { World::UnlistComponent(this); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is stored even when no hook may run; Object::UpdateActivation reads it at the next
  // activation.
  if (!object_ || !object_->activeInHierarchy() || !created_ || destroying_) return;
  if (enabled) {
    World::ListComponent(this);
    Enabled();
    if (!started_) World::QueueStart(this);
  } else {
    World::UnlistComponent(this);
    Disabled();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  // Only the object's activity counts: a disabled component can still start routines. The handle
  // was released above, so a refused routine must be destroyed here.
  if (!object_ || !object_->activeInHierarchy() || destroying_) {
    log::Warning("a routine of {} on '{}' was not started: the object is inactive", TypeName(),
                 object_ ? object_->Path() : std::string("?"));
    Routine::DestroyChain(handle);
    return {};
  }
  return World::AddRoutine(this, handle);
}

void Component::StopRoutine(RoutineId id) { World::StopRoutine(this, id); }
void Component::StopAllRoutines() { World::StopRoutines(this); }
bool Component::IsRunning(RoutineId id) const { return World::IsRunning(this, id); }

void Component::Invoke(std::function<void()> work, float delay) {
  World::AddTimer(this, std::move(work), delay, 0);
}

void Component::InvokeRepeating(std::function<void()> work, float delay, float period) {
  World::AddTimer(this, std::move(work), delay, period);
}

void Component::CancelInvoke() { World::CancelTimers(this); }
bool Component::IsInvoking() const { return World::HasTimers(this); }

}  // namespace engine
