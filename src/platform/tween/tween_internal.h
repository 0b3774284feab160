#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/tween/tween_state.h"

// What the parts of the tween module share: the list of running tweens and the steps that
// advance, finish and rewind a tween.
namespace engine::tween_detail {

struct Manager {
  std::vector<std::shared_ptr<TweenState>> live;
  // The running tweens of `live` by target, so that killing or pausing the tweens of one object
  // looks at those alone: a busy fight keeps thousands of tweens and kills some every frame.
  std::unordered_map<const Lifetime*, std::vector<std::weak_ptr<TweenState>>> byTarget;
  float globalScale = 1;
};

Manager& M();
// A new tween in the running list; it first advances in the frame after this one.
std::shared_ptr<TweenState> Make(TweenState::Kind kind);
inline bool Usable(const std::shared_ptr<TweenState>& state) { return state && state->active; }
// Gives a tween of `live` its target, keeping the index by target in step.
void SetTarget(const std::shared_ptr<TweenState>& state, std::shared_ptr<Lifetime> target);
// Takes a tween out of the index, when it ends or leaves `live`; nothing when it is not in it.
void Unindex(TweenState& state);
// The tweens of `live` whose target is `target`, in the order they were given it.
std::vector<std::shared_ptr<TweenState>> WithTarget(const Lifetime* target);

void Advance(TweenState& s, float dt);
// Puts the tween at `position` seconds into its current loop.
void Apply(TweenState& s, float position);
void Finish(TweenState& s, bool complete);
// Jumps to the end and completes.
void CompleteNow(TweenState& s);
void RewindSequence(TweenState& s);

}  // namespace engine::tween_detail
