/*
 * Tests coroutines and timers that belong to a component and advance with World::RunFrame.
 * Runner's routines append to a trace, and the tests compare that trace after a known number of
 * frames. Frames have a fixed length of 1/60 s, so a wait of 0.05 s takes three of them.
 */
#include <gtest/gtest.h>

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace {

using engine::Object;
using engine::Routine;
using engine::World;

class Runner : public engine::Component {
  ENGINE_COMPONENT(Runner)
 public:
  std::vector<std::string> trace;

  // Countdown(2) writes "2", waits, writes "1", waits again and then writes "go", so it needs six
  // frames in all.
  Routine Countdown(int from) {
    for (int i = from; i > 0; --i) {
      trace.push_back(std::to_string(i));
      co_await engine::WaitSeconds{0.05f};
    }
    trace.push_back("go");
  }
  Routine Inner() {
    trace.push_back("inner");
    co_await engine::NextFrame{};
    trace.push_back("inner done");
  }
  Routine Outer() {
    trace.push_back("outer");
    co_await Inner();
    trace.push_back("outer done");
  }
  // Stopping does not cut the body off at the call: it runs on to the next co_await and is not
  // resumed from there.
  Routine StopsItself() {
    trace.push_back("before");
    StopAllRoutines();
    co_await engine::NextFrame{};
    trace.push_back("never");
  }
};

class Routines : public testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenEveryThirdFrameForAFiftiethOfSecondsTimesThree) {
  Runner* runner = Object::Create("r")->AddComponent<Runner>();
  runner->StartRoutine(runner->Countdown(2));
  EXPECT_EQ(runner->trace, (std::vector<std::string>{"2"}));
  World::RunFrame();
  World::RunFrame();
  EXPECT_EQ(runner->trace.size(), 1u);
  World::RunFrame();
  EXPECT_EQ(runner->trace, (std::vector<std::string>{"2", "1"}));
  for (int i = 0; i < 3; ++i) World::RunFrame();
  EXPECT_EQ(runner->trace.back(), "go");
}

TEST_F(Routines, AwaitedRoutineRunsInsideAndHandsBack) {
  Runner* runner = Object::Create("r")->AddComponent<Runner>();
  runner->StartRoutine(runner->Outer());
  EXPECT_EQ(runner->trace, (std::vector<std::string>{"outer", "inner"}));
  // One frame is enough for both: the inner routine ends and the outer one continues in the same
  // frame.
  World::RunFrame();
  EXPECT_EQ(runner->trace, (std::vector<std::string>{"outer", "inner", "inner done", "outer done"}));
}

TEST_F(Routines, DeactivationEndsThemAndStoppingFromInsideIsSafe) {
  Object* object = Object::Create("r");
  Runner* runner = object->AddComponent<Runner>();
  runner->StartRoutine(runner->Countdown(5));
  object->SetActive(false);
  object->SetActive(true);
  // Countdown(5) would need 15 frames, so 30 prove that reactivating the object does not bring the
  // routine back.
  for (int i = 0; i < 30; ++i) World::RunFrame();
  EXPECT_EQ(runner->trace, (std::vector<std::string>{"5"}));

  runner->trace.clear();
  runner->StartRoutine(runner->StopsItself());
  World::RunFrame();
  EXPECT_EQ(runner->trace, (std::vector<std::string>{"before"}));
}

TEST_F(Routines, TimersRepeatAndEndWithTheirComponent) {
  Object* object = Object::Create("t");
  Runner* runner = object->AddComponent<Runner>();
  int calls = 0;
  runner->InvokeRepeating([&calls] { ++calls; }, 0.05f, 0.05f);
  // Nine frames are 0.15 s, which gives calls at 0.05, 0.10 and 0.15 s.
  for (int i = 0; i < 9; ++i) World::RunFrame();
  EXPECT_EQ(calls, 3);
  Object::Destroy(object);
  // Destruction happens at the end of this tenth frame, before the fourth call would fall due in
  // the twelfth.
  World::RunFrame();
  for (int i = 0; i < 9; ++i) World::RunFrame();
  EXPECT_EQ(calls, 3);
}

}  // namespace
