/*
 * Moves tweens through time and turns that time into values, path points or sequence steps.
 * Advance is the driver: it waits out the delay, calls Startup to fix the start and end, then goes
 * through the loops with Apply or AdvanceSequence until the step is used up, and calls Finish
 * after the last loop. Sequences call Advance again on their children, which are not in the shared
 * list. Callbacks run in the middle of all this and may end the tween, so `active` is tested again
 * after them.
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

namespace engine::tween_detail {

Manager& M() {
  static Manager manager;
  return manager;
}

std::shared_ptr<TweenState> Make(TweenState::Kind kind) {
  auto state = std::make_shared<TweenState>();
  state->kind = kind;
  // Inside a frame the tween waits for the next frame number: made in frame 10, it is skipped by
  // Update until frame 11.
  state->firstFrame = World::InFrame() ? Time::frameCount() + 1 : Time::frameCount();
  M().live.push_back(state);
  return state;
}

void SetTarget(const std::shared_ptr<TweenState>& state, std::shared_ptr<Lifetime> target) {
  // Unindex looks the tween up by its old target, so it has to run before the target is replaced.
  Unindex(*state);
  state->target = std::move(target);
  if (state->target && !state->inSequence) {
    M().byTarget[state->target.get()].push_back(state);
    state->indexed = true;
  }
}

void Unindex(TweenState& state) {
  if (!state.indexed) return;
  state.indexed = false;
  auto& index = M().byTarget;
  const auto found = index.find(state.target.get());
  if (found == index.end()) return;
  // Entries whose tween no longer exists are dropped on the same pass.
  std::erase_if(found->second, [&state](const std::weak_ptr<TweenState>& entry) {
    const auto held = entry.lock();
    return !held || held.get() == &state;
  });
  if (found->second.empty()) index.erase(found);
}

// Hands out owning pointers in a separate list, so callers can run callbacks that change the index
// while they walk it.
std::vector<std::shared_ptr<TweenState>> WithTarget(const Lifetime* target) {
  std::vector<std::shared_ptr<TweenState>> states;
  const auto found = M().byTarget.find(target);
  if (found == M().byTarget.end()) return states;
  for (const auto& entry : found->second)
    if (auto held = entry.lock()) states.push_back(std::move(held));
  return states;
}

namespace {

using Values = Tweens::Values;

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

}  // namespace

// Start values are read here and not when the tween is made, so whatever moved the value during
// the delay is taken into account.
void Startup(TweenState& s) {
  s.started = true;
  switch (s.kind) {
    case TweenState::Kind::Value:
    case TweenState::Kind::Jump:
      // From() has already set both ends, and reading the value again would overwrite them.
      if (!s.fromApplied) {
        s.start = s.get();
        s.end = s.endInput;
        if (s.relative)
          for (int i = 0; i < s.channels; ++i) s.end[i] = s.start[i] + s.endInput[i];
      }
      // With speedBased, `duration` holds units per second up to this point: a distance of 10 at
      // speed 5 becomes 2 seconds.
      if (s.speedBased) s.duration = s.duration > 0 ? Distance(s) / s.duration : 0.0f;
      break;
    case TweenState::Kind::Path: {
      const glm::vec3 from = s.transform->position();
      // The current position becomes waypoint 0. Relative points are offsets from it and not from
      // each other: from x = 1, inputs 2 and 3 give 3 and 4.
      std::vector<glm::vec3> points{from};
      for (const glm::vec3& point : s.waypointsInput) points.push_back(s.relative ? from + point : point);
      s.path = TweenPath(std::move(points), s.pathOptions.type, s.pathOptions.resolution);
      if (s.speedBased) s.duration = s.duration > 0 ? s.path.length() / s.duration : 0.0f;
      s.lastFraction = 0;
      break;
    }
    case TweenState::Kind::Sequence:
      // The length is the latest end among the items. An item at 1 s with a delay of 0.5 s and two
      // loops of 1 s ends at 3.5 s. An endless child reports -1, which is raised to 0, so it adds
      // only its delay.
      s.duration = 0;
      for (const auto& item : s.items) {
        const float length =
            item.tween ? std::max(item.tween->TotalDuration(), 0.0f) + item.tween->delay : 0.0f;
        s.duration = std::max(s.duration, item.at + length);
      }
      break;
    case TweenState::Kind::Timer: break;
  }
  Fire(s.onStart);
  if (s.kind == TweenState::Kind::Path && s.active && s.onWaypoint) s.onWaypoint(0);
}

void ApplyPath(TweenState& s, float fraction) {
  const glm::vec3 point = s.path.PointAt(fraction);
  s.transform->SetPosition(point);
  if (s.pathOptions.lookAhead > 0) {
    glm::vec3 direction = s.path.PointAt(std::min(fraction + s.pathOptions.lookAhead, 1.0f)) - point;
    // At the end of the path the point ahead is the current point, so the direction is taken from
    // a point behind. If that gives nothing either, the rotation is left as it is.
    if (glm::length(direction) < 1e-6f)
      direction = point - s.path.PointAt(std::max(fraction - s.pathOptions.lookAhead, 0.0f));
    if (glm::length(direction) >= 1e-6f) {
      glm::vec3 euler = s.transform->eulerAngles();
      euler.z = std::atan2(direction.y, direction.x) * kRadiansToDegrees;
      s.transform->SetEulerAngles(euler);
    }
  }
  // Every waypoint passed since the last step is reported, in the order passed.
  const float last = s.lastFraction;
  // Stored before the callbacks run, so a callback that applies the tween again is compared with
  // this step.
  s.lastFraction = fraction;
  if (!s.onWaypoint) return;
  const size_t count = s.path.waypointCount();
  if (fraction > last) {
    for (size_t k = 1; k < count && s.active; ++k) {
      const float at = s.path.WaypointFraction(k);
      // The old fraction is excluded and the new one included, so a waypoint exactly at the end of
      // one step is not reported again by the next.
      if (at > last && at <= fraction) s.onWaypoint(static_cast<int>(k));
    }
  } else if (fraction < last) {
    // Counts down from the waypoint before the last, because the last is where the way back
    // begins: with 4 waypoints it visits 2, 1 and 0.
    for (size_t k = count - 1; k-- > 0 && s.active;) {
      const float at = s.path.WaypointFraction(k);
      if (at < last && at >= fraction) s.onWaypoint(static_cast<int>(k));
    }
  }
}

void AdvanceSequence(TweenState& s, float from, float to);

void Apply(TweenState& s, float position) {
  const bool backwards = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
  // A tween of no length is at its end at once.
  float t = s.duration > 0 ? std::clamp(position / s.duration, 0.0f, 1.0f) : 1.0f;
  // Time is mirrored before easing, so the way back retraces the same curve: 0.5 s into a 2 s loop
  // gives 0.25, which becomes 0.75.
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
      // Each jump is a parabola over its share of the way. With 2 jumps and `eased` at 0.25, `arc`
      // and `within` are 0.5, and the height is the full jumpPower.
      const float arc = eased * static_cast<float>(std::max(s.jumps, 1));
      const float within = arc - std::floor(arc);
      const float height = (eased >= 1.0f) ? 0.0f : s.jumpPower * 4.0f * within * (1.0f - within);
      value[1] += height;
      s.set(value);
      break;
    }
    case TweenState::Kind::Path: ApplyPath(s, eased); break;
    case TweenState::Kind::Sequence: break;
    case TweenState::Kind::Timer: break;
  }
  // The setter or a waypoint callback may have ended the tween by now.
  if (s.active) Fire(s.onUpdate);
}

void RewindSequence(TweenState& s) {
  // Goes from last to first, so when several children drive the same value, the start of the
  // earliest is written last and stays.
  for (auto at = s.items.rbegin(); at != s.items.rend(); ++at) {
    at->fired = false;
    if (!at->tween) continue;
    TweenState& child = *at->tween;
    if (child.started && (child.kind == TweenState::Kind::Value || child.kind == TweenState::Kind::Jump))
      child.set(child.start);
    // A child that is no longer started goes through its delay and Startup again in the next run.
    child.started = false;
    child.active = true;
    child.position = 0;
    child.delayElapsed = 0;
    child.completedLoops = 0;
    child.fromApplied = child.fromApplied && child.kind == TweenState::Kind::Value;
  }
}

void AdvanceSequence(TweenState& s, float from, float to) {
  // Walked by index with the size read each time, because a callback may append items and move the
  // vector.
  for (size_t i = 0; i < s.items.size() && s.active; ++i) {
    TweenState::Item& item = s.items[i];
    if (item.callback) {
      // `to` stays past `at` in later steps, so the flag keeps the callback from running again in
      // the same loop.
      if (!item.fired && to >= item.at) {
        item.fired = true;
        Fire(item.callback);
      }
      continue;
    }
    if (!item.tween || !item.tween->active || to < item.at) continue;
    // The child gets only the time since its own start: a step from 0.9 to 1.1 gives a child at
    // 1.0 just 0.1.
    const float begin = std::max(from, item.at);
    Advance(*item.tween, to - begin);
  }
}

void Advance(TweenState& s, float dt) {
  if (!s.started) {
    s.delayElapsed += dt;
    if (s.delayElapsed < s.delay) return;
    // Time beyond the delay counts for the tween: with a delay of 0.5, 0.4 waited and a step of
    // 0.2, it starts 0.1 in.
    dt = s.delayElapsed - s.delay;
    Startup(s);
    if (!s.active) return;
  }
  float remaining = dt;
  // One long step can cover several loops: 2.5 s on an endless 1 s tween finishes two and leaves
  // 0.5 s in the third.
  while (s.active) {
    const float before = s.position;
    s.position += remaining;
    if (s.kind == TweenState::Kind::Sequence) AdvanceSequence(s, before, std::min(s.position, s.duration));
    if (s.position < s.duration) {
      if (s.kind != TweenState::Kind::Sequence) Apply(s, s.position);
      return;
    }
    // This loop is over.
    remaining = s.position - s.duration;
    // The exact end is applied before the next loop takes the time left over.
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
    // The next loop goes on from where this one ended: 0 to 10 is followed by 10 to 20.
    if (s.loopType == LoopType::Incremental && s.kind == TweenState::Kind::Value) {
      for (int i = 0; i < s.channels; ++i) {
        const float change = s.end[i] - s.start[i];
        s.start[i] = s.end[i];
        s.end[i] += change;
      }
    }
    if (s.kind == TweenState::Kind::Sequence) RewindSequence(s);
    // Waypoints are found by comparing with the last fraction, so it must match the end from which
    // the next loop sets out. Left at 1, a restarted loop would look like a move backwards.
    if (s.kind == TweenState::Kind::Path)
      s.lastFraction = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1 ? 1.0f : 0.0f;
    // A loop of no length would spin for ever on the rest of the frame.
    if (s.duration <= 0) return;
  }
}

void Finish(TweenState& s, bool complete) {
  if (!s.active) return;
  // Cleared before the callbacks, so one that kills this same tween gets no further than the test
  // above and nothing fires twice.
  s.active = false;
  Unindex(s);
  if (complete) Fire(s.onComplete);
  Fire(s.onKill);
}

void CompleteNow(TweenState& s) {
  if (!s.active) return;
  // A tween still in its delay needs its start and end before the end can be applied.
  if (!s.started) Startup(s);
  if (!s.active) return;
  if (s.kind == TweenState::Kind::Sequence) {
    AdvanceSequence(s, s.position, s.duration);
  } else {
    // Makes Apply see the last loop, so a Yoyo of 2 loops ends on its start value. An endless
    // tween ends at the end of the loop it is in.
    if (!s.Endless()) s.completedLoops = s.LoopCount() - 1;
    Apply(s, s.duration);
  }
  Finish(s, true);
}

}  // namespace engine::tween_detail
