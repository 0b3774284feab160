/*
 * Advances the running tweens once per frame and acts on groups of them, chosen by target, by id
 * or all together. The group calls walk a copy of the list, because killing or completing runs
 * callbacks that may add or end tweens, and they return how many tweens they acted on. Finish only
 * marks a tween as ended; Update takes it out of the running list at the end of its pass.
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

void Tweens::SetTimeScale(float scale) { M().globalScale = scale; }
float Tweens::timeScale() { return M().globalScale; }

namespace {

// The tweens of one target, through the index; acting may run callbacks that change the lists, so
// each is looked at again just before.
template <typename Match, typename Action>
int ForEachOfTarget(const Lived& target, Match match, Action action) {
  const Lifetime* wanted = target.lifetime().get();
  int count = 0;
  for (const auto& state : WithTarget(wanted)) {
    // A callback of an earlier tween may have ended this one, put it in a sequence or given it
    // another target.
    if (!state->active || state->inSequence || state->target.get() != wanted || !match(*state)) continue;
    action(*state);
    ++count;
  }
  return count;
}

template <typename Match, typename Action>
int ForEachTopLevel(Match match, Action action) {
  int count = 0;
  // The copy also keeps each state alive until the walk is over.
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
  return ForEachOfTarget(
      target, [](const TweenState&) { return true; },
      [complete](TweenState& s) { complete ? CompleteNow(s) : Finish(s, false); });
}

// Ids have no index, so this looks through the whole running list.
int Tweens::Kill(std::string_view id, bool complete) {
  return ForEachTopLevel([id](const TweenState& s) { return s.id == id; },
                         [complete](TweenState& s) { complete ? CompleteNow(s) : Finish(s, false); });
}

int Tweens::KillAll(bool complete) {
  return ForEachTopLevel([](const TweenState&) { return true; },
                         [complete](TweenState& s) { complete ? CompleteNow(s) : Finish(s, false); });
}

int Tweens::Pause(const Lived& target) {
  return ForEachOfTarget(
      target, [](const TweenState&) { return true; }, [](TweenState& s) { s.playing = false; });
}

int Tweens::Play(const Lived& target) {
  return ForEachOfTarget(
      target, [](const TweenState&) { return true; }, [](TweenState& s) { s.playing = true; });
}

int Tweens::PauseAll() {
  return ForEachTopLevel([](const TweenState&) { return true; }, [](TweenState& s) { s.playing = false; });
}

int Tweens::PlayAll() {
  return ForEachTopLevel([](const TweenState&) { return true; }, [](TweenState& s) { s.playing = true; });
}

// Counts with an action that does nothing. Paused tweens do not count, but one waiting out its
// delay does.
bool Tweens::IsTweening(const Lived& target) {
  return ForEachOfTarget(
             target, [](const TweenState& s) { return s.playing; }, [](TweenState&) {}) > 0;
}

// A sequence counts as one, since its children are not in the list. Paused tweens are included.
int Tweens::ActiveCount() {
  return ForEachTopLevel([](const TweenState&) { return true; }, [](TweenState&) {});
}

void Tweens::Update(float frameTime) {
  Manager& m = M();
  // Fixed before the loop: tweens that callbacks add go to the end of the list and are not visited
  // in this pass.
  const size_t count = m.live.size();
  for (size_t i = 0; i < count; ++i) {
    // Held by value: a callback may add tweens and so move the list.
    std::shared_ptr<TweenState> state = m.live[i];
    TweenState& s = *state;
    if (!s.active || !s.playing || s.firstFrame > Time::frameCount()) continue;
    // Tested before advancing, because the setters would otherwise write through a pointer to a
    // Transform whose object is gone.
    if (s.TargetGone()) {
      Finish(s, false);
      continue;
    }
    // The scales multiply: a step of 0.02 with a global scale of 0.5 and an own scale of 3 gives
    // 0.03.
    Advance(s, frameTime * m.globalScale * s.scale);
  }
  // Removal waits until the loop is over, so the indexes used there stay valid.
  std::erase_if(m.live, [](const auto& state) {
    if (state->active) return false;
    Unindex(*state);
    return true;
  });
}

// Drops the tweens without running onComplete or onKill. A state still held by a handle lives on
// but is no longer advanced.
void Tweens::Reset() {
  M().live.clear();
  M().byTarget.clear();
  M().globalScale = 1;
}

}  // namespace engine
