/*
 * Builds tweens by filling a state that Make has already put in the running list, then wraps it in
 * a handle. Values of different types become up to four floats through a getter and a setter, so
 * the advancing code handles them all alike. The getter is not called here: the start is read when
 * the tween starts, or by From(). Tweens on a Transform hold a plain pointer to it and take its
 * object as target, which lets Update end them once that object's lifetime is over.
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

namespace {

using Values = Tweens::Values;

// The end goes into endInput and not `end`, because SetRelative and From() can still change its
// meaning before the tween starts.
Tween MakeValue(int channels, std::function<Values()> get, std::function<void(const Values&)> set, Values end,
                float duration) {
  auto state = Make(TweenState::Kind::Value);
  state->channels = channels;
  state->get = std::move(get);
  state->set = std::move(set);
  state->endInput = end;
  state->duration = duration;
  return Tween(state);
}

Values FromVec(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

// Jump and Path fill their state directly and so need the lifetime itself, where the others pass
// the object to the handle's SetTarget.
std::shared_ptr<Lifetime> TargetOf(Transform& transform) { return transform.object().lifetime(); }

}  // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return MakeValue(
      1,
      [get = std::move(get)] {
        // Channels past the count are filler: with one channel, neither the distance nor the
        // interpolation looks at the zeros.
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
        // The number travels as a float, which holds every whole number exactly only up to
        // 16,777,216.
        return Values{static_cast<float>(get()), 0, 0, 0};
      },
      [set = std::move(set)](const Values& v) { set(static_cast<int>(v[0])); },
      Values{static_cast<float>(end), 0, 0, 0}, duration);
  // Makes Apply round each value before it reaches the setter, whose cast alone would cut 2.7 down
  // to 2.
  tween.state()->integer = true;
  return tween;
}

Tween Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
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
              // The position is read afresh at each step and only x replaced, so a MoveY or other
              // code can change the rest at the same time.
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
              // As in MoveX, x and z keep whatever they hold at this moment.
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

// The angles are interpolated as plain numbers, one by one: a start read as 350 with an end of 10
// turns back through 180 and does not take the short way of 20 degrees.
Tween Tweens::Rotate(Transform& transform, glm::vec3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->eulerAngles(); }, [t](glm::vec3 v) { t->SetEulerAngles(v); }, end, duration)
      .SetTarget(transform.object());
}

Tween Tweens::RotateLocal(Transform& transform, glm::vec3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->localEulerAngles(); }, [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, end,
            duration)
      .SetTarget(transform.object());
}

// Shares the start and end handling of value tweens, but Apply adds the arc to y. A count of jumps
// below 1 is treated as 1.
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
  // The eased value drives both the travel and the arcs, so a curve here would make the jumps
  // uneven in time. SetEase can still replace it.
  state->ease = Ease::Linear;
  SetTarget(state, TargetOf(transform));
  return Tween(state);
}

Tween Tweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                   PathOptions options) {
  auto state = Make(TweenState::Kind::Path);
  // There is no getter or setter for this kind: ApplyPath writes to the transform itself.
  state->transform = &transform;
  // Kept as given until the tween starts, since the path begins at the position the transform has
  // then.
  state->waypointsInput = std::move(waypoints);
  state->pathOptions = options;
  state->duration = duration;
  SetTarget(state, TargetOf(transform));
  return Tween(state);
}

// A timer changes no value, so its effect is the completion callback. Killing it without
// completing drops the call, and with several loops it is made once, after the last.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  auto state = Make(TweenState::Kind::Timer);
  state->duration = seconds;
  state->onComplete = std::move(callback);
  return Tween(state);
}

// The length is worked out from the items when the sequence starts. One with no items has length 0
// and completes on its first advance.
Sequence Tweens::NewSequence() { return Sequence(Make(TweenState::Kind::Sequence)); }

}  // namespace engine
