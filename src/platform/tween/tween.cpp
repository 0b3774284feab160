/*
 * Runs tweens, timers and sequences as shared states that one update per frame advances. A factory
 * registers a state in the manager's live list and returns a handle, whose setters change that
 * state. The first Advance past the delay calls Startup, which settles start, end and duration;
 * later steps go through Apply, or through AdvanceSequence, which advances a sequence's children
 * itself. Ending clears `active`, and Update sweeps ended states out of the list afterwards.
 * Callbacks may end the tween that is running them, so `active` is tested again after they return.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_state.h"

namespace engine {
namespace {

using Values = Tweens::Values;

// `live` holds top-level tweens only: Adopt takes a child out of it, and from then on the sequence
// drives that child.
struct Manager {
  std::vector<std::shared_ptr<TweenState>> live;
  float globalScale = 1;
};

Manager& M() {
  static Manager manager;
  return manager;
}

std::shared_ptr<TweenState> Make(TweenState::Kind kind) {
  auto state = std::make_shared<TweenState>();
  state->kind = kind;
  // A tween made during a frame waits for the next one, even if Update has yet to run in this
  // frame. Chained setters therefore take effect before the first step.
  state->firstFrame = World::InFrame() ? Time::frameCount() + 1 : Time::frameCount();
  M().live.push_back(state);
  return state;
}

bool Usable(const std::shared_ptr<TweenState>& state) { return state && state->active; }

// ---- Evaluation ----

float Distance(const TweenState& s) {
  float sum = 0;
  for (int i = 0; i < s.channels; ++i) sum += (s.end[i] - s.start[i]) * (s.end[i] - s.start[i]);
  return std::sqrt(sum);
}

void Fire(const std::function<void()>& callback) {
  if (callback) {
    // A callback may replace itself on its tween, so the one that runs is a copy.
    std::function<void()> copy = callback;
    copy();
  }
}

void Finish(TweenState& s, bool complete);
void Advance(TweenState& s, float dt);

// Runs when the delay is over, not at creation, so the start value is the one the target has at
// that moment. That lets a tween begin where an earlier one left off.
void Startup(TweenState& s) {
  // Set before any callback runs: completing the tween from within onStart would otherwise start
  // it a second time.
  s.started = true;
  switch (s.kind) {
    case TweenState::Kind::Value:
    case TweenState::Kind::Jump:
      // From has already settled both ends and moved the target, so reading the value again here
      // would give the wrong start.
      if (!s.fromApplied) {
        s.start = s.get();
        s.end = s.endInput;
        if (s.relative)
          for (int i = 0; i < s.channels; ++i) s.end[i] = s.start[i] + s.endInput[i];
      }
      // Until now `duration` held a speed: a distance of 10 at speed 5 becomes 2 seconds. A speed
      // of 0 gives no duration, and the tween ends in its first step.
      if (s.speedBased) s.duration = s.duration > 0 ? Distance(s) / s.duration : 0.0f;
      break;
    case TweenState::Kind::Path: {
      const glm::vec3 from = s.transform->position();
      std::vector<glm::vec3> points{from};
      // Relative waypoints are all offsets from the starting position, not from one another:
      // starting at x 5, offsets 1 and 3 lead to x 6 and x 8.
      for (const glm::vec3& point : s.waypointsInput) points.push_back(s.relative ? from + point : point);
      s.path = TweenPath(std::move(points), s.pathOptions.type, s.pathOptions.resolution);
      if (s.speedBased) s.duration = s.duration > 0 ? s.path.length() / s.duration : 0.0f;
      s.lastFraction = 0;
      break;
    }
    case TweenState::Kind::Sequence:
      s.duration = 0;
      // The length is the latest end among the items, not the sum, since items may overlap. A
      // callback has no length but still stretches the sequence to its own time.
      for (const auto& item : s.items) {
        const float length =
            item.tween ? std::max(item.tween->TotalDuration(), 0.0f) + item.tween->delay : 0.0f;
        s.duration = std::max(s.duration, item.at + length);
      }
      break;
    case TweenState::Kind::Timer: break;
  }
  Fire(s.onStart);
  // Waypoint 0 is the starting position, so it is reported here and the forward scan in ApplyPath
  // begins at 1.
  if (s.kind == TweenState::Kind::Path && s.active && s.onWaypoint) s.onWaypoint(0);
}

void ApplyPath(TweenState& s, float fraction) {
  const glm::vec3 point = s.path.PointAt(fraction);
  s.transform->SetPosition(point);
  if (s.pathOptions.lookAhead > 0) {
    // Near the end the point ahead merges with the current one, so the direction is then taken
    // from a point behind. If that is too close as well, the rotation stays as it is.
    glm::vec3 direction = s.path.PointAt(std::min(fraction + s.pathOptions.lookAhead, 1.0f)) - point;
    if (glm::length(direction) < 1e-6f)
      direction = point - s.path.PointAt(std::max(fraction - s.pathOptions.lookAhead, 0.0f));
    if (glm::length(direction) >= 1e-6f) {
      glm::vec3 euler = s.transform->eulerAngles();
      // Only z turns, so the heading lies in the xy plane: a direction of (0, 1) gives 90 degrees.
      euler.z = std::atan2(direction.y, direction.x) * kRadiansToDegrees;
      s.transform->SetEulerAngles(euler);
    }
  }
  // Every waypoint passed since the last step is reported, in the order passed.
  const float last = s.lastFraction;
  // Stored before the callbacks run, so a callback that completes the tween does not get the same
  // waypoints reported again.
  s.lastFraction = fraction;
  if (!s.onWaypoint) return;
  const size_t count = s.path.waypointCount();
  if (fraction > last) {
    // The range leaves out `last` and includes `fraction`, so a waypoint met exactly is reported
    // once. With one at 0.5, a step from 0.3 to 0.5 reports it and the next step to 0.7 does not.
    for (size_t k = 1; k < count && s.active; ++k) {
      const float at = s.path.WaypointFraction(k);
      if (at > last && at <= fraction) s.onWaypoint(static_cast<int>(k));
    }
  } else if (fraction < last) {
    // The decrement in the condition makes `count - 2` the first index tested, so the last
    // waypoint is not reported on the way back. The scan runs down to waypoint 0.
    for (size_t k = count - 1; k-- > 0 && s.active;) {
      const float at = s.path.WaypointFraction(k);
      if (at < last && at >= fraction) s.onWaypoint(static_cast<int>(k));
    }
  }
}

void AdvanceSequence(TweenState& s, float from, float to);

// Puts the tween at `position` seconds into its current loop.
void Apply(TweenState& s, float position) {
  // Under Yoyo the odd loops run back: a quarter of the way into the second leg, t goes from 0.25
  // to 0.75. The flip comes before easing, so the way back retraces the same curve.
  const bool backwards = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
  // Without a duration there is nothing to divide by, and the tween stands at its end.
  float t = s.duration > 0 ? std::clamp(position / s.duration, 0.0f, 1.0f) : 1.0f;
  if (backwards) t = 1 - t;
  const float eased = Evaluate(s.ease, t);
  switch (s.kind) {
    case TweenState::Kind::Value: {
      Values value = s.start;
      for (int i = 0; i < s.channels; ++i) {
        value[i] = s.start[i] + (s.end[i] - s.start[i]) * eased;
        if (s.integer) value[i] = RoundToFloat(value[i]);
      }
      s.set(value);
      break;
    }
    case TweenState::Kind::Jump: {
      Values value = s.start;
      for (int i = 0; i < s.channels; ++i) value[i] = s.start[i] + (s.end[i] - s.start[i]) * eased;
      // The whole part of `arc` counts finished jumps and the rest is the place within the current
      // one. With 2 jumps, 0.25 gives an arc of 0.5, the top of the first jump; 0.5 gives 1, where
      // the height is back to 0.
      const float arc = eased * static_cast<float>(std::max(s.jumps, 1));
      const float within = arc - std::floor(arc);
      // The parabola 4w(1 - w) peaks at 1 when w is 0.5, so `jumpPower` is the height above the
      // straight line between the ends. The height is added to channel 1, which is y.
      const float height = (eased >= 1.0f) ? 0.0f : s.jumpPower * 4.0f * within * (1.0f - within);
      value[1] += height;
      s.set(value);
      break;
    }
    case TweenState::Kind::Path: ApplyPath(s, eased); break;
    case TweenState::Kind::Sequence: break;
    case TweenState::Kind::Timer: break;
  }
  if (s.active) Fire(s.onUpdate);
}

// Makes the children ready to play again, ended ones included, since their `active` flag is raised
// once more. It goes from last to first so that, when several children moved the same property,
// the start value of the earliest is written last and stays.
void RewindSequence(TweenState& s) {
  for (auto at = s.items.rbegin(); at != s.items.rend(); ++at) {
    at->fired = false;
    if (!at->tween) continue;
    TweenState& child = *at->tween;
    // A child that has not started has changed nothing yet and has not read its start value.
    if (child.started && (child.kind == TweenState::Kind::Value || child.kind == TweenState::Kind::Jump))
      child.set(child.start);
    child.started = false;
    child.active = true;
    child.position = 0;
    child.delayElapsed = 0;
    child.completedLoops = 0;
    child.fromApplied = child.fromApplied && child.kind == TweenState::Kind::Value;
  }
}

// Moves the timeline from `from` to `to`, visiting items in the order they were added, not by
// their time. The loop goes by index and asks for the size each time because a callback may append
// items while it runs.
void AdvanceSequence(TweenState& s, float from, float to) {
  for (size_t i = 0; i < s.items.size() && s.active; ++i) {
    TweenState::Item& item = s.items[i];
    if (item.callback) {
      // `to` stays at or past the item's time for the rest of the loop, so the flag is what keeps
      // the callback from firing at each step.
      if (!item.fired && to >= item.at) {
        item.fired = true;
        Fire(item.callback);
      }
      continue;
    }
    if (!item.tween || !item.tween->active || to < item.at) continue;
    // A child that begins within this step gets only the time after its start: going from 0.9 to
    // 1.1 with the item at 1.0 advances it by 0.1.
    const float begin = std::max(from, item.at);
    Advance(*item.tween, to - begin);
  }
}

void Advance(TweenState& s, float dt) {
  if (!s.started) {
    s.delayElapsed += dt;
    if (s.delayElapsed < s.delay) return;
    // Time beyond the delay is not lost: after 0.6 seconds with a delay of 0.5, the tween starts
    // with 0.1 to spend.
    dt = s.delayElapsed - s.delay;
    Startup(s);
    if (!s.active) return;
  }
  float remaining = dt;
  while (s.active) {
    const float before = s.position;
    s.position += remaining;
    // Capped at the end of the timeline; the time left over goes to the next loop, once the
    // children are rewound.
    if (s.kind == TweenState::Kind::Sequence) AdvanceSequence(s, before, std::min(s.position, s.duration));
    if (s.position < s.duration) {
      if (s.kind != TweenState::Kind::Sequence) Apply(s, s.position);
      return;
    }
    // This loop is over.
    remaining = s.position - s.duration;
    // Applies the exact end of the loop before onStepComplete, so the callback sees the final
    // value even when the frame overshot it.
    if (s.kind != TweenState::Kind::Sequence) Apply(s, s.duration);
    if (!s.active) return;
    s.completedLoops += 1;
    Fire(s.onStepComplete);
    if (!s.active) return;
    if (!s.Endless() && s.completedLoops >= s.LoopCount()) {
      Finish(s, true);
      return;
    }
    s.position = 0;
    if (s.loopType == LoopType::Incremental && s.kind == TweenState::Kind::Value) {
      // The next loop continues from where this one ended with the same change: 0 to 10 becomes 10
      // to 20.
      for (int i = 0; i < s.channels; ++i) {
        const float change = s.end[i] - s.start[i];
        s.start[i] = s.end[i];
        s.end[i] += change;
      }
    }
    if (s.kind == TweenState::Kind::Sequence) RewindSequence(s);
    // Waypoint reports compare against the last fraction, so it has to match the end from which
    // the next leg sets out.
    if (s.kind == TweenState::Kind::Path)
      s.lastFraction = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1 ? 1.0f : 0.0f;
    // A loop of no length would spin for ever on the rest of the frame.
    if (s.duration <= 0) return;
  }
}

// `active` is cleared before the callbacks, so a Kill or Complete from within them returns at once
// and neither callback fires twice. onKill fires for completed tweens too, after onComplete.
void Finish(TweenState& s, bool complete) {
  if (!s.active) return;
  s.active = false;
  if (complete) Fire(s.onComplete);
  Fire(s.onKill);
}

// Ends the tween in one step. One still waiting for its delay is started first, because its end
// value and duration are not settled before Startup.
void CompleteNow(TweenState& s) {
  if (!s.active) return;
  if (!s.started) Startup(s);
  if (!s.active) return;
  if (s.kind == TweenState::Kind::Sequence) {
    // The rest of the timeline passes in a single step, which also fires the callbacks still due.
    AdvanceSequence(s, s.position, s.duration);
  } else {
    // Moves to the last loop, whose direction decides the resting place: with 2 Yoyo loops the
    // last one runs back, so the target ends at its start value.
    if (!s.Endless()) s.completedLoops = s.LoopCount() - 1;
    Apply(s, s.duration);
  }
  Finish(s, true);
}

Tween MakeValue(int channels, std::function<Values()> get, std::function<void(const Values&)> set, Values end,
                float duration) {
  auto state = Make(TweenState::Kind::Value);
  state->channels = channels;
  state->get = std::move(get);
  state->set = std::move(set);
  // Kept apart from `end` because SetRelative may still follow; Startup or From works out the real
  // end.
  state->endInput = end;
  state->duration = duration;
  return Tween(state);
}

Values FromVec(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

std::shared_ptr<Lifetime> TargetOf(Transform& transform) { return transform.object().lifetime(); }

}  // namespace

// ---- Handle ----

Tween& Tween::SetEase(Ease ease) {
  if (Usable(state_)) state_->ease = ease;
  return *this;
}
// Set this before adding the tween to a sequence: Append places the new item after the delays and
// durations known at that time.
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
// Call this before From, which reads the flag at once and fixes both ends.
Tween& Tween::SetRelative(bool relative) {
  if (Usable(state_)) state_->relative = relative;
  return *this;
}
// Swaps the direction: with a current value of 5 and a given end of 2 it runs from 2 to 5, or from
// 7 to 5 when relative. A second call is ignored, since the getter would then return the displaced
// value.
Tween& Tween::From() {
  if (!Usable(state_) || state_->kind != TweenState::Kind::Value || state_->fromApplied) return *this;
  TweenState& s = *state_;
  s.end = s.get();
  s.start = s.endInput;
  if (s.relative)
    for (int i = 0; i < s.channels; ++i) s.start[i] = s.end[i] + s.endInput[i];
  s.fromApplied = true;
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
  // Replaces a target set by the factory. Both the check for a destroyed target and the calls that
  // select tweens by target go by this one.
  if (Usable(state_)) state_->target = target.lifetime();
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
// Only Update looks at this flag, so a paused tween can still be completed or killed.
void Tween::Pause() {
  if (Usable(state_)) state_->playing = false;
}
void Tween::Play() {
  if (Usable(state_)) state_->playing = true;
}
// A tween that has started keeps the start, end and duration it found, and its onStart does not
// fire again. The children of a sequence are rewound instead and start afresh.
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
// The delay is not counted: half a second into the fourth loop of 2 seconds, this gives 6.5.
float Tween::Elapsed() const {
  return state_ ? state_->duration * static_cast<float>(state_->completedLoops) + state_->position : 0.0f;
}
float Tween::Duration() const { return state_ ? state_->duration : 0.0f; }
int Tween::CompletedLoops() const { return state_ ? state_->completedLoops : 0; }

// ---- Sequence ----

namespace {

// Hands a tween over to the sequence. A started sequence refuses it, as its length is already
// settled, and the tween then stays in the live list and runs on its own.
void Adopt(const std::shared_ptr<TweenState>& sequence, const Tween& tween, float at) {
  if (!Usable(sequence) || !tween.state() || sequence->started) return;
  const std::shared_ptr<TweenState>& child = tween.state();
  child->inSequence = true;
  // Without this, Update would advance the child in addition to the sequence doing so.
  std::erase(M().live, child);
  sequence->items.push_back(TweenState::Item{at, child, nullptr});
  // Join starts at this time. Callbacks do not change it, so a Join after AppendCallback still
  // goes with the last tween or interval.
  sequence->lastItemStart = at;
}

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
    // The pause is a timer that changes nothing but takes up time, so an interval at the very end
    // also lengthens the sequence. It is made without Make and so never enters the live list.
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
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Usable(state()))
    state()->items.push_back(TweenState::Item{SequenceEnd(*state()), nullptr, std::move(callback)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (Usable(state())) state()->items.push_back(TweenState::Item{at, nullptr, std::move(callback)});
  return *this;
}

// ---- Factories ----

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  // The overloads of To all pack their type into four floats; `channels` says how many are
  // blended, and the rest stay 0.
  return MakeValue(
      1,
      [get = std::move(get)] {
        return Values{get(), 0, 0, 0};
      },
      [set = std::move(set)](const Values& v) { set(v[0]); }, Values{end, 0, 0, 0}, duration);
}

Tween Tweens::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                 float duration) {
  return MakeValue(
      2,
      [get = std::move(get)] {
        const glm::vec2 v = get();
        return Values{v.x, v.y, 0, 0};
      },
      [set = std::move(set)](const Values& v) { set(glm::vec2(v[0], v[1])); }, Values{end.x, end.y, 0, 0},
      duration);
}

Tween Tweens::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                 float duration) {
  return MakeValue(
      3,
      [get = std::move(get)] {
        const glm::vec3 v = get();
        return Values{v.x, v.y, v.z, 0};
      },
      [set = std::move(set)](const Values& v) { set(glm::vec3(v[0], v[1], v[2])); },
      Values{end.x, end.y, end.z, 0}, duration);
}

Tween Tweens::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                 float duration) {
  return MakeValue(
      4, [get = std::move(get)] { return FromVec(get()); },
      [set = std::move(set)](const Values& v) { set(glm::vec4(v[0], v[1], v[2], v[3])); }, FromVec(end),
      duration);
}

Tween Tweens::ToInt(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
  Tween tween = MakeValue(
      1,
      [get = std::move(get)] {
        return Values{static_cast<float>(get()), 0, 0, 0};
      },
      [set = std::move(set)](const Values& v) { set(static_cast<int>(v[0])); },
      Values{static_cast<float>(end), 0, 0, 0}, duration);
  // Apply then rounds before the setter casts to int; the cast alone would turn 2.9 into 2. Values
  // travel as floats, which hold whole numbers exactly up to 16,777,216.
  tween.state()->integer = true;
  return tween;
}

Tween Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
  // The lambdas hold a bare pointer. The target set below is what Update checks before it advances
  // a tween from the live list.
  Transform* t = &transform;
  return To([t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::MoveLocal(Transform& transform, glm::vec3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::MoveX(Transform& transform, float end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->position().x; },
            [t](float x) {
              // The position is read anew at each step and only x is replaced, so MoveX and MoveY
              // can run together on one transform. Move writes all three axes.
              glm::vec3 p = t->position();
              p.x = x;
              t->SetPosition(p);
            },
            end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::MoveY(Transform& transform, float end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->position().y; },
            [t](float y) {
              glm::vec3 p = t->position();
              p.y = y;
              t->SetPosition(p);
            },
            end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::Rotate(Transform& transform, glm::vec3 end, float duration) {
  Transform* t = &transform;
  // Each angle is blended as a plain number, with no search for the shorter way: from a reading of
  // 350 to an end of 10 it turns back through 180.
  return To([t] { return t->eulerAngles(); }, [t](glm::vec3 v) { t->SetEulerAngles(v); }, end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::RotateLocal(Transform& transform, glm::vec3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->localEulerAngles(); }, [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, end,
            duration)
      .SetTarget(transform.object());
}

Tween Tweens::Jump(Transform& transform, glm::vec3 end, float power, int jumps, float duration) {
  Transform* t = &transform;
  auto state = Make(TweenState::Kind::Jump);
  state->channels = 3;
  state->get = [t] {
    const glm::vec3 v = t->position();
    return Values{v.x, v.y, v.z, 0};
  };
  state->set = [t](const Values& v) { t->SetPosition(glm::vec3(v[0], v[1], v[2])); };
  state->endInput = Values{end.x, end.y, end.z, 0};
  state->duration = duration;
  state->jumpPower = power;
  state->jumps = jumps;
  // Replaces the default ease so that all jumps take the same time; another ease would also bend
  // the timing of the arcs.
  state->ease = Ease::Linear;
  state->target = TargetOf(transform);
  return Tween(state);
}

Tween Tweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                   PathOptions options) {
  auto state = Make(TweenState::Kind::Path);
  state->transform = &transform;
  // Only stored here: the path is built in Startup, when the starting position is known.
  state->waypointsInput = std::move(waypoints);
  state->pathOptions = options;
  state->duration = duration;
  state->target = TargetOf(transform);
  return Tween(state);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  auto state = Make(TweenState::Kind::Timer);
  state->duration = seconds;
  // The call is the timer's onComplete, so setting OnComplete on the returned handle replaces it,
  // and a kill without completion drops it.
  state->onComplete = std::move(callback);
  return Tween(state);
}

Sequence Tweens::NewSequence() { return Sequence(Make(TweenState::Kind::Sequence)); }

// ---- Manager ----

void Tweens::SetTimeScale(float scale) { M().globalScale = scale; }
float Tweens::timeScale() { return M().globalScale; }

namespace {

// Runs `action` on each matching active tween and returns how many there were, paused ones
// included. Children of sequences are not reached. It walks a copy because callbacks may change
// the list, and tests `active` at each turn because an earlier action may have ended a later
// tween.
template <typename Match, typename Action>
int ForEachTopLevel(Match match, Action action) {
  int count = 0;
  const std::vector<std::shared_ptr<TweenState>> snapshot = M().live;
  for (const auto& state : snapshot) {
    if (!state->active || !match(*state)) continue;
    action(*state);
    ++count;
  }
  return count;
}

}  // namespace

int Tweens::Kill(const Lived& target, bool complete) {
  const Lifetime* wanted = target.lifetime().get();
  return ForEachTopLevel([wanted](const TweenState& s) { return s.target.get() == wanted; },
                         [complete](TweenState& s) { complete ? CompleteNow(s) : Finish(s, false); });
}

int Tweens::Kill(std::string_view id, bool complete) {
  return ForEachTopLevel([id](const TweenState& s) { return s.id == id; },
                         [complete](TweenState& s) { complete ? CompleteNow(s) : Finish(s, false); });
}

int Tweens::KillAll(bool complete) {
  return ForEachTopLevel([](const TweenState&) { return true; },
                         [complete](TweenState& s) { complete ? CompleteNow(s) : Finish(s, false); });
}

int Tweens::Pause(const Lived& target) {
  const Lifetime* wanted = target.lifetime().get();
  return ForEachTopLevel([wanted](const TweenState& s) { return s.target.get() == wanted; },
                         [](TweenState& s) { s.playing = false; });
}

int Tweens::Play(const Lived& target) {
  const Lifetime* wanted = target.lifetime().get();
  return ForEachTopLevel([wanted](const TweenState& s) { return s.target.get() == wanted; },
                         [](TweenState& s) { s.playing = true; });
}

int Tweens::PauseAll() {
  return ForEachTopLevel([](const TweenState&) { return true; }, [](TweenState& s) { s.playing = false; });
}

int Tweens::PlayAll() {
  return ForEachTopLevel([](const TweenState&) { return true; }, [](TweenState& s) { s.playing = true; });
}

bool Tweens::IsTweening(const Lived& target) {
  const Lifetime* wanted = target.lifetime().get();
  // A paused tween does not count here, whereas ActiveCount includes it.
  return ForEachTopLevel([wanted](const TweenState& s) { return s.target.get() == wanted && s.playing; },
                         [](TweenState&) {}) > 0;
}

int Tweens::ActiveCount() {
  return ForEachTopLevel([](const TweenState&) { return true; }, [](TweenState&) {});
}

void Tweens::Update(float frameTime) {
  Manager& m = M();
  // Taken before the loop, so tweens that callbacks append are left for a later update.
  const size_t count = m.live.size();
  for (size_t i = 0; i < count; ++i) {
    // Held by value: a callback may add tweens and so move the list.
    std::shared_ptr<TweenState> state = m.live[i];
    TweenState& s = *state;
    if (!s.active || !s.playing || s.firstFrame > Time::frameCount()) continue;
    if (s.TargetGone()) {
      // Ends without onComplete, but onKill still fires.
      Finish(s, false);
      continue;
    }
    // A frame of 0.1 seconds at a global scale of 0.5 and an own scale of 3 advances the tween by
    // 0.15.
    Advance(s, frameTime * m.globalScale * s.scale);
  }
  // Done after the loop, as erasing within it would shift the indexes. A handle keeps its state
  // alive beyond this.
  std::erase_if(m.live, [](const auto& state) { return !state->active; });
}

// Drops the tweens without firing onComplete or onKill.
void Tweens::Reset() {
  M().live.clear();
  M().globalScale = 1;
}

}  // namespace engine
