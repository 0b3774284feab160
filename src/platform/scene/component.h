#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace engine {

// Behaviour attached to an object. The world calls the hooks:
// - Created: once, at the object's first activation (even while the component is disabled);
// - Enabled / Disabled: inside the call that enables or disables it, also through an ancestor;
// - Start: once, before its first frame; Frame and LateFrame: every frame while active and enabled;
// - PhysicsStep: every physics step (0.02 s of logic time);
// - Destroyed: when it or its object is destroyed, at the end of the frame, if Created ran;
// - Focus and Pause: when the application gains or loses focus, or is sent to the background.
class Component : public Lived {
 public:
  ~Component() override;

  virtual std::string_view TypeName() const = 0;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

  template <typename T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  // Routines run to their first wait inside this call.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  // Calls `work` after `delay` seconds of frame time, and then every `period` seconds if it is
  // positive. Timers go on while the object is inactive and end with the component.
  void Invoke(std::function<void()> work, float delay);
  void InvokeRepeating(std::function<void()> work, float delay, float period);
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  Component() = default;

  virtual void Created() {}
  virtual void Enabled() {}
  virtual void Disabled() {}
  virtual void Start() {}
  virtual void Frame() {}
  virtual void LateFrame() {}
  virtual void PhysicsStep() {}
  virtual void Destroyed() {}
  virtual void Focus(bool hasFocus) {}
  // The application minimised (true) or restored. Named apart from the game's own pause
  // operations, which a window's Pause(bool) would otherwise override by accident.
  virtual void ApplicationPause(bool paused) {}

 private:
  friend class Object;
  friend class World;
  friend struct WorldAccess;
  friend struct CloneBuilder;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroying_ = false;
  // Place in the world's list of components that get frame hooks; npos while not listed.
  size_t listIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine

// Declares a component's registered type name; place it first in the class body.
#define ENGINE_COMPONENT(Type)                         \
 public:                                               \
  static constexpr std::string_view kTypeName = #Type; \
  std::string_view TypeName() const override { return kTypeName; }

#define ENGINE_COMPONENT_NAMED(Type, Name)            \
 public:                                              \
  static constexpr std::string_view kTypeName = Name; \
  std::string_view TypeName() const override { return kTypeName; }
