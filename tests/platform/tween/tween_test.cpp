/*
 * Runs tweens through the world's frame loop and checks their values, callbacks and lifetimes. A
 * tween is created through Tweens, set up through the handle it returns, and advances when
 * World::RunFrame is called. Tweens and world are global, so the fixture resets both around each
 * test. Many expectations count frames: 60 of them make one second, and a test that needs a tween
 * finished often runs one frame more, so that rounding in the summed time cannot leave it just
 * short.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_internal.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Tween;
using engine::Tweens;
using engine::World;

class Tweening : public testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Tweens::Reset();
  }
  // Tweens go first, while the objects they move and the fixture member they write still exist.
  void TearDown() override {
    Tweens::Reset();
    World::Reset();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::RunFrame();
  }
  float value = 0;
  // The tween reads and writes the fixture's own value through this, so it must not outlive the
  // test; TearDown sees to that.
  Tween ValueTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

TEST_F(Tweening, FirstAdvancesInTheNextFrameAndZeroDurationEndsThere) {
  bool done = false;
  // Even a duration of 0 does not finish inside the call that creates the tween, so a callback
  // attached afterwards is still in time.
  ValueTo(5, 0).OnComplete([&done] { done = true; });
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 5);
}

TEST_F(Tweening, DefaultEaseIsOutQuadAndTimeIsScaledGloballyAndPerTween) {
  Tween tween = ValueTo(1, 1);
  Frames(30);
  EXPECT_NEAR(value, engine::Evaluate(Ease::OutQuad, 30 * engine::Time::kFrameTime), 1e-4f);
  Tweens::SetTimeScale(2);
  // The two scales multiply: 2 * 0.25 = 0.5, so the next two frames advance the tween by one
  // frame's time, from 30 to 31.
  tween.SetTimeScale(0.25f);
  const float before = value;
  Frames(2);
  EXPECT_NEAR(value, engine::Evaluate(Ease::OutQuad, 31 * engine::Time::kFrameTime), 1e-4f);
  EXPECT_GT(value, before);
}

TEST_F(Tweening, LoopCountsAndBackAndForthLegs) {
  struct Case {
    int loops;
    LoopType type;
    int framesToEnd;
    float endValue;
  };
  // 0.5 s is 30 frames a leg.
  const Case cases[] = {{0, LoopType::Restart, 30, 1},
                        {1, LoopType::Restart, 30, 1},
                        {2, LoopType::Yoyo, 60, 0},
                        {3, LoopType::Yoyo, 90, 1},
                        {2, LoopType::Incremental, 60, 2}};
  // Two Yoyo legs end back at 0 and three at 1, while Incremental starts its second leg where the
  // first ended and reaches 2. A loop count of 0 plays one leg, as 1 does, hence the max below.
  // The callbacks point at locals of the pass, so each tween has to end within it.
  for (const Case& c : cases) {
    // The tween starts from the current value, which the case before has left elsewhere.
    value = 0;
    bool done = false;
    int steps = 0;
    ValueTo(1, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&steps] { ++steps; })
        .OnComplete([&done] { done = true; });
    Frames(c.framesToEnd);
    EXPECT_TRUE(done) << c.loops;
    EXPECT_NEAR(value, c.endValue, 1e-4f) << c.loops;
    EXPECT_EQ(steps, std::max(c.loops, 1));
  }
  bool ended = false;
  ValueTo(1, 0.1f).SetLoops(-1).OnComplete([&ended] { ended = true; });
  // At 6 frames a leg this is about a hundred legs.
  Frames(600);
  EXPECT_FALSE(ended) << "-1 loops for ever";
}

TEST_F(Tweening, KillInsideOwnCallbackSkipsCompletionAndLeavesAnInertHandle) {
  // The handle is declared first because the callback captures it by reference and kills the tween
  // through it.
  Tween tween;
  int updates = 0;
  bool completed = false;
  tween = ValueTo(1, 1).OnUpdate([&] {
    if (++updates == 3) tween.Kill();
  });
  tween.OnComplete([&completed] { completed = true; });
  // Twice the tween's duration, so a tween that survived its kill would have completed by now.
  Frames(120);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
  tween.SetTimeScale(3).Play();
  EXPECT_EQ(tween.timeScale(), 1.0f) << "setters on an ended tween do nothing";
  // Passing true asks for completion, but a tween that has already ended has nothing left to
  // complete.
  tween.Kill(true);
  EXPECT_FALSE(completed);
}

TEST_F(Tweening, PauseAllTouchesOnlyTweensAliveThen) {
  float other = 0;
  Tween existing = ValueTo(1, 1);
  Tweens::PauseAll();
  // Created after PauseAll, this one runs: the pause applies to the tweens of that moment and is
  // no lasting state.
  Tween later = Tweens::To([&other] { return other; }, [&other](float v) { other = v; }, 1, 1);
  Frames(10);
  EXPECT_EQ(value, 0);
  EXPECT_GT(other, 0);
  Tweens::PlayAll();
  Frames(10);
  EXPECT_GT(value, 0);
}

// Killing, pausing and asking by target reach the running tweens of that target alone: one given
// another target answers to the new one only, a part of a sequence only through its sequence, and
// a kill from a kill callback of the same target is fine.
TEST_F(Tweening, TargetsReachTheirOwnRunningTweensOnly) {
  Object* first = Object::Create("first");
  Object* second = Object::Create("second");
  // It moves the first object but answers to the second, which separates the object a tween
  // changes from the one it is looked up by.
  Tween moved = Tweens::MoveX(first->transform(), 5, 1).SetTarget(*second);
  Tween own = Tweens::MoveX(first->transform(), 5, 1);
  Tween part = Tweens::MoveY(first->transform(), 5, 1);
  engine::Sequence sequence = Tweens::NewSequence();
  sequence.Append(part);
  int killedInCallback = 0;
  // Kills the same target again while its kill is still running. The inner call must find nothing,
  // so the sum stays 0.
  own.OnKill([&] { killedInCallback += Tweens::Kill(*first); });
  EXPECT_TRUE(Tweens::IsTweening(*first));
  EXPECT_EQ(Tweens::Pause(*second), 1);
  EXPECT_FALSE(Tweens::IsTweening(*second));
  EXPECT_EQ(Tweens::Play(*second), 1);
  // Only own is counted: moved answers to the other object, and part now belongs to the sequence.
  EXPECT_EQ(Tweens::Kill(*first), 1) << "the part of the sequence is reached through it";
  EXPECT_EQ(killedInCallback, 0);
  EXPECT_TRUE(moved.IsActive());
  EXPECT_TRUE(sequence.IsActive());
  EXPECT_EQ(Tweens::Kill(*second), 1);
  Frames(2);
  EXPECT_EQ(Tweens::Kill(*first), 0);
  // The sequence is what remains, and its part is not counted separately.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// A window that kills and restarts an object's tween many times before the next frame (a shop
// bought from in a loop) must find only the running one each time, or every kill walks the dead.
TEST_F(Tweening, TheIndexByTargetHoldsOnlyRunningTweensWithinAFrame) {
  Object* icon = Object::Create("icon");
  constexpr int kRestarts = 500;
  for (int i = 0; i < kRestarts; ++i) {
    EXPECT_EQ(Tweens::Kill(*icon), i == 0 ? 0 : 1);
    Tweens::MoveX(icon->transform(), 5, 1).SetLoops(-1, LoopType::Yoyo);
  }
  // The check looks into the internal index because the public calls could give the same answers
  // while dead entries piled up behind them.
  const auto& index = engine::tween_detail::M().byTarget;
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index.begin()->second.size(), 1u);
  Tween last = Tweens::MoveY(icon->transform(), 5, 1);
  last.Kill();
  EXPECT_EQ(index.begin()->second.size(), 1u) << "a tween killed by its handle leaves the index too";
  EXPECT_EQ(Tweens::Kill(*icon), 1);
  // With its last tween gone, the object's entry disappears as well; no empty list stays under its
  // key.
  EXPECT_TRUE(index.empty());
  EXPECT_FALSE(Tweens::IsTweening(*icon));
}

TEST_F(Tweening, FromJumpsAtOnceAndRelativeAddsToTheStart) {
  value = 10;
  // From swaps the ends: the value jumps to 3 within the call and then travels back to the 10 it
  // had.
  ValueTo(3, 0.5f).From();
  EXPECT_EQ(value, 3);
  Frames(31);
  EXPECT_NEAR(value, 10, 1e-4f);
  value = 10;
  // Relative makes the given 5 a distance, so the end is 10 + 5 = 15.
  ValueTo(5, 0.5f).SetRelative();
  Frames(31);
  EXPECT_NEAR(value, 15, 1e-4f);
}

TEST_F(Tweening, DestroyedTargetEndsTheTweenWithoutCompletion) {
  Object* object = Object::Create("mover");
  bool completed = false;
  Tween tween = Tweens::Move(object->transform(), glm::vec3(10, 0, 0), 1).OnComplete([&completed] {
    completed = true;
  });
  // Inactive and destroyed are different cases: the first leaves the tween running, the second
  // ends it.
  object->SetActive(false);
  Frames(5);
  EXPECT_GT(object->transform().position().x, 0) << "an inactive target still moves";
  Object::Destroy(object);
  Frames(120);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, FastPathReportsEveryWaypointInOrderAlsoSeveralInOneFrame) {
  Object* object = Object::Create("runner");
  std::vector<int> reached;
  bool arrived = false;
  std::vector<glm::vec3> points;
  for (int i = 1; i <= 6; ++i) points.emplace_back(static_cast<float>(i) * 0.1f, 0, 0);
  // 60 units per second: a frame covers ten waypoints' worth of road.
  Tweens::Path(object->transform(), points, 60, {})
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnWaypoint([&reached](int index) { reached.push_back(index); })
      .OnComplete([&arrived] { arrived = true; });
  Frames(2);
  // Six points give seven reports, because index 0 is the start of the path. None may be skipped
  // although one frame covers the whole road of 0.6 units.
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(object->transform().position().x, 0.6f, 1e-5f);
}

TEST_F(Tweening, AWaypointCallbackMayReplaceItsOwnTween) {
  Object* object = Object::Create("unit");
  Tween current;
  int restarts = 0;
  // The function has a name so that it can attach itself to the path that replaces its own. It
  // captures current and restarts by reference, and both outlive the frames run below.
  std::function<void(int)> onWaypoint = [&](int index) {
    if (index == 1 && restarts < 2) {
      ++restarts;
      // The tween is killed while its own callback is still running, and the handle is then given
      // the new one at once.
      current.Kill();
      current = Tweens::Path(object->transform(), {object->transform().position() + glm::vec3(0.5f, 0, 0)}, 2)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .OnWaypoint(onWaypoint);
    }
  };
  current = Tweens::Path(object->transform(), {glm::vec3(0.5f, 0, 0)}, 2)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .OnWaypoint(onWaypoint);
  Frames(200);
  EXPECT_EQ(restarts, 2);
  // The first path and its two replacements cover 0.5 each. At 2 units a second one takes 15
  // frames, so 200 frames leave ample time for a wrongly started fourth.
  EXPECT_NEAR(object->transform().position().x, 1.5f, 1e-4f);
}

TEST_F(Tweening, SequencePlaysItsPartsInTurnAndCallbacksOnTheWay) {
  float a = 0, b = 0;
  std::vector<std::string> trace;
  engine::Sequence sequence = Tweens::NewSequence();
  sequence.Append(Tweens::To([&a] { return a; }, [&a](float v) { a = v; }, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&trace, &a] { trace.push_back("mid a=" + std::to_string(static_cast<int>(a))); })
      .Append(Tweens::To([&b] { return b; }, [&b](float v) { b = v; }, 2, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&trace] { trace.push_back("done"); });
  Frames(30);
  EXPECT_NEAR(a, 1, 1e-4f);
  // After 30 frames the first part is done and the second has not visibly moved, so the parts do
  // not overlap.
  EXPECT_NEAR(b, 0, 1e-4f);
  Frames(31);
  EXPECT_NEAR(b, 2, 1e-4f);
  EXPECT_EQ(trace, (std::vector<std::string>{"mid a=1", "done"}));
}

TEST_F(Tweening, WholeNumberTweensRoundEachStep) {
  int count = 0;
  Tweens::ToInt([&count] { return count; }, [&count](int v) { count = v; }, 10, 1).SetEase(Ease::Linear);
  Frames(30);
  // Half of the linear second gives 5. Rounding matters here: if the summed time fell slightly
  // short, cutting off the decimals would show 4.
  EXPECT_EQ(count, 5);
  Frames(31);
  EXPECT_EQ(count, 10);
}

}  // namespace
