#pragma once

#include <string>
#include <vector>

#include "platform/render/animation_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

namespace engine {

// Plays clips (its states, by name) on its object and the objects below it. Its clock is frame time
// times `speed`, advanced after every LateFrame; it stands still while the object is inactive, and
// starts its `state` (or its first clip) from the beginning each time it is enabled when
// `playOnEnable` is set. Events fire once each time the playhead reaches their time, also several in
// one frame at high speed; a handler may play another state, stop, or destroy the object.
class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  std::vector<ClipRef> clips;
  std::string state;
  float speed = 1;
  bool playOnEnable = true;

  static void Describe(auto& type) {
    type.Field("clips", &Animator::clips)
        .Field("state", &Animator::state)
        .Field("speed", &Animator::speed)
        .Field("playOnEnable", &Animator::playOnEnable)
        .Handler("Play", &Animator::PlayState)
        .Handler("Stop", &Animator::Stop);
  }

  // Starts the named state at `normalizedTime` (0 to 1 of its length); false for an unknown name.
  bool Play(std::string_view name, float normalizedTime = 0);
  void PlayState(const std::string& name) { Play(name); }
  void Stop();
  bool isPlaying() const { return playing_; }
  const std::string& currentState() const;
  // Seconds into the current state.
  float time() const { return time_; }
  bool HasState(std::string_view name) const;

  // Advances by `seconds` of the animator's clock (before `speed`); the frame loop calls it.
  void Advance(float seconds);
  // Applies the current state's tracks at its current time.
  void Sample();

  // Every enabled animator's step; the world runs it once a frame.
  static void AdvanceAll(float seconds);

 protected:
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  // Fires the events in (from, to], or [from, to] when `inclusive`; false when a handler changed
  // what plays.
  bool FireEvents(float from, float to, bool inclusive);

  const AnimationClip* current_ = nullptr;
  float time_ = 0;
  bool playing_ = false;
  bool atStart_ = false;
  unsigned generation_ = 0;
};

}  // namespace engine
