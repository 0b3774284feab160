/*
 * Steps particle systems through the world's frame loop and checks how many particles there are
 * and where; nothing is drawn and no window is opened. Make returns a system that the tests start
 * with Play or Emit, and Frames advances the world, where 60 frames make a second. The world is
 * reset around each test so that no system carries over.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {

using engine::ParticleSystem;

class ParticlesTest : public testing::Test {
 protected:
  void SetUp() override { engine::World::Reset(); }
  void TearDown() override { engine::World::Reset(); }
  static ParticleSystem* Make() {
    auto* system = engine::Object::Create("Fx")->AddComponent<ParticleSystem>();
    system->playOnEnable = false;
    return system;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::RunFrame();
  }
};

TEST_F(ParticlesTest, BurstsRateAndLifetime) {
  ParticleSystem* system = Make();
  system->duration = 1;
  // A burst is a time and a count. With the lifetime fixed at 0.3 s, the first ten are gone by
  // frame 20 (0.33 s) and the next five exist at frame 31 (0.52 s).
  system->bursts = {{0, 10}, {0.5f, 5}};
  system->startLifetime = {0.3f, 0.3f};
  system->Play();
  Frames(1);
  EXPECT_EQ(system->particleCount(), 10);
  Frames(19);  // 20 frames: the first burst has lived its 0.3 s
  EXPECT_EQ(system->particleCount(), 0);
  Frames(11);  // past 0.5 s
  EXPECT_EQ(system->particleCount(), 5);
  Frames(31);  // past 1 s: the cycle is over and does not loop
  EXPECT_FALSE(system->isPlaying());
  Frames(30);
  EXPECT_FALSE(system->isAlive());
}

TEST_F(ParticlesTest, LoopingRateEmitsEvenlyAndSimulationSpeedScalesTime) {
  ParticleSystem* slow = Make();
  ParticleSystem* fast = Make();
  for (ParticleSystem* system : {slow, fast}) {
    system->loop = true;
    system->rate = 20;
    system->startLifetime = {100, 100};
    system->Play();
  }
  fast->simulationSpeed = 2;
  // 120 frames are 2 s: 20 a second gives 40, or 80 at double speed. None die within their 100 s,
  // so the count equals what was emitted.
  Frames(120);
  EXPECT_NEAR(slow->particleCount(), 40, 1);
  EXPECT_NEAR(fast->particleCount(), 80, 1);
}

TEST_F(ParticlesTest, GravityPullsDownAndWorldSpaceParticlesStayBehind) {
  ParticleSystem* system = Make();
  system->transform().SetPosition({5, 0, 0});
  system->startSpeed = {0, 0};
  system->gravity = 10;
  system->startLifetime = {5, 5};
  system->Emit(1);
  system->transform().SetPosition({-5, 0, 0});
  Frames(60);
  ASSERT_EQ(system->particleCount(), 1);
  const glm::vec2 position = system->particles()[0].position;
  EXPECT_FLOAT_EQ(position.x, 5);
  // After 1 s the fall is 10 / 2 = 5 units; the margin covers the error of stepping by frames.
  EXPECT_NEAR(position.y, -5, 0.2f);
}

TEST_F(ParticlesTest, PauseFreezesStopEndsEmissionClearEmpties) {
  ParticleSystem* system = Make();
  system->loop = true;
  system->rate = 60;
  system->startLifetime = {10, 10};
  system->startSpeed = {1, 1};
  system->Play();
  Frames(30);
  const int count = system->particleCount();
  const glm::vec2 before = system->particles()[0].position;
  system->Pause();
  Frames(30);
  EXPECT_EQ(system->particleCount(), count);
  EXPECT_EQ(system->particles()[0].position, before);
  system->Play();
  Frames(1);
  EXPECT_GT(system->particleCount(), count);
  // Stop ends emission only: the living particles stay, as their 10 s have not run out.
  system->Stop();
  const int stopped = system->particleCount();
  Frames(30);
  EXPECT_EQ(system->particleCount(), stopped);
  system->Clear();
  EXPECT_FALSE(system->isAlive());
  // Disabled systems stand still; enabling one that plays on enable starts it again.
  system->playOnEnable = true;
  system->object().SetActive(false);
  system->object().SetActive(true);
  EXPECT_TRUE(system->isPlaying());
}

}  // namespace
