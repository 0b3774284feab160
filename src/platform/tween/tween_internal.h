#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_state.h"

// What the parts of the tween module share: the list of running tweens and the steps that
// advance, finish and rewind a tween.
namespace engine::tween_detail {

struct Manager {
  std::vector<std::shared_ptr<TweenState>> live;
  float globalScale = 1;
};

Manager& M();
// A new tween in the running list; it first advances in the frame after this one.
std::shared_ptr<TweenState> Make(TweenState::Kind kind);
inline bool Usable(const std::shared_ptr<TweenState>& state) { return state && state->active; }

void Advance(TweenState& s, float dt);
// Puts the tween at `position` seconds into its current loop.
void Apply(TweenState& s, float position);
void Finish(TweenState& s, bool complete);
// Jumps to the end and completes.
void CompleteNow(TweenState& s);
void RewindSequence(TweenState& s);

}  // namespace engine::tween_detail
