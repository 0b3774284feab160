/*
 * Lets game code set up, control and query a tween through a handle on its shared state. The
 * setters test Usable first, so on an empty or ended handle they change nothing and the chain goes
 * on. Sequence methods place items at times counted from the start of the sequence; Adopt moves a
 * tween out of the running list into those items, which it allows only until the sequence starts.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_internal.h"
#include "platform/tween/tween_state.h"

namespace engine {

using namespace tween_detail;

Tween& Tween::SetEase(Ease ease) {
  if (Usable(state_)) state_->ease = ease;
  return *this;
}
// The delay is waited out once before the tween starts and is not repeated between loops.
Tween& Tween::SetDelay(float seconds) {
  if (Usable(state_)) state_->delay = seconds;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Usable(state_)) {
    state_->loops = loops;
    state_->loopType = type;
  }
  return *this;
}
// Both From() and Startup read this flag, so in a chain it has to come before From() to count
// there.
Tween& Tween::SetRelative(bool relative) {
  if (Usable(state_)) state_->relative = relative;
  return *this;
}
// Runs the tween from the given value to the current one. With a current value of 5 and a given 2
// it goes from 2 to 5, or from 7 to 5 when relative. A second call is ignored, because by then the
// getter would return the start value written here.
Tween& Tween::From() {
  if (!Usable(state_) || state_->kind != TweenState::Kind::Value || state_->fromApplied) return *this;
  TweenState& s = *state_;
  s.end = s.get();
  s.start = s.endInput;
  if (s.relative)
    for (int i = 0; i < s.channels; ++i) s.start[i] = s.end[i] + s.endInput[i];
  s.fromApplied = true;
  // Written at once, even with a delay ahead, so the old value does not show until the tween
  // starts.
  s.set(s.start);
  return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  if (Usable(state_)) state_->speedBased = speedBased;
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  if (Usable(state_)) state_->scale = scale;
  return *this;
}
Tween& Tween::SetTarget(const Lived& target) {
  // The qualified name is needed because this member hides the free function.
  if (Usable(state_)) tween_detail::SetTarget(state_, target.lifetime());
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (Usable(state_)) state_->id = std::move(id);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  if (Usable(state_)) state_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (Usable(state_)) state_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (Usable(state_)) state_->onStepComplete = std::move(callback);
  return *this;
}
// Replaces the callback already there, including the one given to DelayedCall.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Usable(state_)) state_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (Usable(state_)) state_->onKill = std::move(callback);
  return *this;
}
Tween& Tween::OnWaypoint(std::function<void(int)> callback) {
  if (Usable(state_)) state_->onWaypoint = std::move(callback);
  return *this;
}

// With `complete` the tween jumps to its end and onComplete runs before onKill. Without it the
// value stays where it is and only onKill runs.
void Tween::Kill(bool complete) {
  if (!Usable(state_)) return;
  if (complete) {
    CompleteNow(*state_);
  } else {
    Finish(*state_, false);
  }
}
void Tween::Complete() {
  if (Usable(state_)) CompleteNow(*state_);
}
void Tween::Pause() {
  if (Usable(state_)) state_->playing = false;
}
void Tween::Play() {
  if (Usable(state_)) state_->playing = true;
}
// Works only on a tween that has not ended. `started` stays set, so a tween already under way
// keeps its start values and skips its delay and onStart.
void Tween::Restart() {
  if (!Usable(state_)) return;
  TweenState& s = *state_;
  s.playing = true;
  s.completedLoops = 0;
  s.position = 0;
  s.delayElapsed = 0;
  if (s.kind == TweenState::Kind::Sequence) RewindSequence(s);
  if (s.started && s.kind != TweenState::Kind::Sequence) Apply(s, 0);
}

bool Tween::IsActive() const { return state_ && state_->active; }
bool Tween::IsPlaying() const { return IsActive() && state_->playing; }
float Tween::timeScale() const { return state_ ? state_->scale : 1.0f; }
// For a running tween of 2 s with one loop done and 0.5 s into the next this is 2.5. The delay is
// not counted.
float Tween::Elapsed() const {
  return state_ ? state_->duration * static_cast<float>(state_->completedLoops) + state_->position : 0.0f;
}
// The length of one loop without the delay. For a sequence it is 0 until it starts.
float Tween::Duration() const { return state_ ? state_->duration : 0.0f; }
int Tween::CompletedLoops() const { return state_ ? state_->completedLoops : 0; }

// ---- Sequence ----

namespace {

void Adopt(const std::shared_ptr<TweenState>& sequence, const Tween& tween, float at) {
  // Refused after the start, because the length of the sequence has been fixed by then.
  if (!Usable(sequence) || !tween.state() || sequence->started) return;
  const std::shared_ptr<TweenState>& child = tween.state();
  Unindex(*child);
  child->inSequence = true;
  // Out of the running list, or Update would advance the child a second time beside the sequence.
  std::erase(M().live, child);
  sequence->items.push_back(TweenState::Item{at, child, nullptr});
  sequence->lastItemStart = at;
}

// Uses the same sum as Startup, so an appended item begins where the sequence would end now: after
// tweens of 1 s and 2 s that is 3.
float SequenceEnd(const TweenState& s) {
  float end = 0;
  for (const auto& item : s.items)
    end = std::max(
        end, item.at + (item.tween ? std::max(item.tween->TotalDuration(), 0.0f) + item.tween->delay : 0.0f));
  return end;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (Usable(state())) Adopt(state(), tween, SequenceEnd(*state()));
  return *this;
}
// Starts together with the tween or interval added last. Callbacks do not move that time.
Sequence& Sequence::Join(const Tween& tween) {
  if (Usable(state())) Adopt(state(), tween, state()->lastItemStart);
  return *this;
}
Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (Usable(state())) Adopt(state(), tween, at);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (Usable(state())) {
    // An empty timer that only pushes the end back: 0.5 s added at 2 s puts the next Append at 2.5
    // s. It is made without Make, so it does not enter the running list.
    auto pause = std::make_shared<TweenState>();
    pause->kind = TweenState::Kind::Timer;
    pause->duration = seconds;
    pause->inSequence = true;
    const float at = SequenceEnd(*state());
    state()->items.push_back(TweenState::Item{at, pause, nullptr});
    state()->lastItemStart = at;
  }
  return *this;
}
// A callback takes no time, so a tween appended next starts at the same moment.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Usable(state()))
    state()->items.push_back(TweenState::Item{SequenceEnd(*state()), nullptr, std::move(callback)});
  return *this;
}
// A time past the last tween lengthens the sequence, so that it still reaches the callback.
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (Usable(state())) state()->items.push_back(TweenState::Item{at, nullptr, std::move(callback)});
  return *this;
}

}  // namespace engine
