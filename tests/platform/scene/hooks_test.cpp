/*
 * Pins down when components get their hooks: on creation, on activation, in frames and on
 * destruction. Most tests drive the world by hand with RunFrame and compare the text that Probe
 * logs, while the others watch handles or count physics steps. World and the log are shared by the
 * whole process, so the fixture resets both before a test.
 */
#include <gtest/gtest.h>

#include "platform/scene/probe.h"
#include "platform/scene/world.h"

namespace {

using engine::Object;
using engine::World;

class Hooks : public testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // Cleared after the reset, so that entries written during the reset are dropped too.
    Probe::Log().clear();
  }
  void TearDown() override { World::Reset(); }
  // Takes the entries and leaves the log empty, so an expectation covers just what happened since
  // the previous call.
  static std::vector<std::string> TakeLog() { return std::exchange(Probe::Log(), {}); }
};

TEST_F(Hooks, CreatedEnabledStartThenFramesThenDisabledAndDestroyedAtFrameEnd) {
  Object* object = Object::Create("thing");
  Probe* probe = object->AddComponent<Probe>();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"probe:created", "probe:enabled"}));
  World::RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"probe:start"}));
  EXPECT_EQ(probe->frames, 1);

  engine::Ref<Probe> handle(probe);
  Object::Destroy(object);
  EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
  World::RunFrame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"probe:disabled", "probe:destroyed"}));
}

TEST_F(Hooks, DeactivatingAnAncestorDisablesInsideTheCall) {
  Object* parent = Object::Create("parent");
  Object* child = Object::Create("child", parent);
  child->AddComponent<Probe>()->label = "kid";
  // Discards the created and enabled entries, which were logged before the label became "kid".
  TakeLog();
  parent->SetActive(false);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kid:disabled"}));
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kid:enabled"}));
}

TEST_F(Hooks, CreatedRunsAtFirstActivationEvenWhenDisabled) {
  Object* object = Object::Create("thing");
  object->SetActive(false);
  Probe* probe = object->AddComponent<Probe>();
  probe->SetEnabled(false);
  EXPECT_TRUE(TakeLog().empty());
  // Activation brings the delayed created hook, but enabled still waits for the component's own
  // switch.
  object->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"probe:created"}));
  World::RunFrame();
  EXPECT_EQ(probe->frames, 0) << "a disabled component gets no frames and no start";
  probe->SetEnabled(true);
  World::RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"probe:enabled", "probe:start"}));
  EXPECT_EQ(probe->frames, 1);
}

TEST_F(Hooks, FollowingADeadHandleFailsLoudly) {
  Object* object = Object::Create("thing");
  engine::Ref<Object> handle(object);
  Object::Destroy(object);
  World::RunFrame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.TryGet(), nullptr);
  // The death check runs the statement in a child process and looks for "destroyed" in its error
  // output.
  EXPECT_DEATH((void)handle->name(), "destroyed");
}

TEST_F(Hooks, KeptObjectsSurviveDestroyingTheScene) {
  Object* kept = Object::Create("kept");
  World::KeepAcrossScenes(kept);
  Object* gone = Object::Create("gone");
  engine::Ref<Object> keptHandle(kept), goneHandle(gone);
  World::DestroySceneObjects();
  EXPECT_TRUE(keptHandle);
  // No frame has run since the call, so scene objects are destroyed at once here, unlike with
  // Object::Destroy.
  EXPECT_FALSE(goneHandle);
  EXPECT_EQ(World::Find("kept"), kept);
}

struct Stepper : engine::Component {
  ENGINE_COMPONENT(Stepper)
  int steps = 0;
  void PhysicsStep() override { ++steps; }
};

TEST_F(Hooks, PhysicsStepsFollowLogicTime) {
  Stepper* stepper = Object::Create("stepper")->AddComponent<Stepper>();
  // 60 frames make one second, so a frame is 1/60 s and 1 / 0.02 = 50 steps fit in.
  for (int i = 0; i < 60; ++i) World::RunFrame();
  EXPECT_EQ(stepper->steps, 50) << "one second of frames holds fifty steps of 0.02 s";
}

}  // namespace
