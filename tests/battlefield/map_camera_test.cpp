/*
 * Drives the map camera through injected touches and wheel steps and checks where it ends up and
 * how far it zooms. The fixture builds a 5 x 4 map, takes the fight's zoom limits and puts a
 * PinchZoom on the camera. Each gesture step is an injection followed by Frames, which runs the
 * world; only the clamp test calls CheckBounds directly.
 */
#include <gtest/gtest.h>

#include "battlefield/level_text_builder.h"
#include "battlefield/map_scene.h"
#include "battlefield/pinch_zoom.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace {

// A 5 x 4 map: right bound 12.64, top bound 7.32; seen through a 1280 x 720 camera.
class MapCameraTest : public MapSceneTest {
 protected:
  // Input and tweens are global, so both are reset before each test; a finger left down would
  // otherwise reach the next one.
  void SetUp() override {
    MapSceneTest::SetUp();
    engine::Input::Reset();
    engine::Tweens::Reset();
    LevelTextBuilder level;
    level.w = 5;
    level.h = 4;
    ASSERT_TRUE(Build(level.Text()));
    map->SetZoomLimits(true);
    camera = map->camera1.get();
    pinch = camera->object().AddComponent<PinchZoom>();
    pinch->camera1 = camera;
    pinch->SetStartParams(map);
  }

  glm::vec2 At() const { return glm::vec2(camera->transform().position()); }
  void MoveTo(glm::vec2 at) { camera->transform().SetPosition({at.x, at.y, -50}); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::RunFrame();
  }

  engine::Camera* camera = nullptr;
  PinchZoom* pinch = nullptr;
};

TEST_F(MapCameraTest, TheHardClampKeepsTheViewInsideTheBoundsAtEveryZoom) {
  for (const float size : {2.5f, 4.0f, 5.32f}) {
    camera->orthographicSize = size;
    // The orthographic size is half the view's height, so w is half its width, and s is a margin
    // that grows with the size. At size 4 they are 7.11 and 2.86, which puts the right limit at
    // 12.64 - 7.11 + 2.86 = 8.39 and the left one at -8.39.
    const float w = size * 1280.0f / 720.0f;
    const float s = size / 1.4f;
    MoveTo({100, 100});
    map->CheckBounds(false);
    EXPECT_NEAR(At().x, 12.64f - w + s, 1e-4f) << size;
    EXPECT_NEAR(At().y, 7.32f - size + s, 1e-4f) << size;
    MoveTo({-100, -100});
    map->CheckBounds(false);
    EXPECT_NEAR(At().x, w - 12.64f - s, 1e-4f) << size;
    EXPECT_NEAR(At().y, size - 7.32f - s, 1e-4f) << size;
    MoveTo({0.5f, -0.5f});  // inside: left alone
    map->CheckBounds(false);
    EXPECT_EQ(At(), glm::vec2(0.5f, -0.5f));
  }
  // A view wider than the map ends at the lower limits, which are tested last.
  camera->orthographicSize = 30;
  MoveTo({0, 0});
  map->CheckBounds(false);
  // At size 30 the limits have crossed: the right one is -19.26 and the left one 19.26. The camera
  // is pulled to -19.26 first and then pushed to 19.26; the reverse order would end at -19.26.
  EXPECT_NEAR(At().x, 30 * 1280.0f / 720.0f - 12.64f - 30 / 1.4f, 1e-4f);
  EXPECT_NEAR(At().y, 30 - 7.32f - 30 / 1.4f, 1e-4f);
}

TEST_F(MapCameraTest, ADragFollowsTheFingerAndGlidesBackWhenItEndsOutside) {
  camera->orthographicSize = 4;
  const glm::vec3 grabbed = camera->ScreenToWorldPoint({640, 360, 0});
  engine::Input::InjectTouch(1, engine::TouchAction::Down, {640, 360});
  Frames(1);
  engine::Input::InjectTouch(1, engine::TouchAction::Move, {540, 400});
  Frames(1);
  // The point grabbed stays under the finger.
  const glm::vec3 under = camera->ScreenToWorldPoint({540, 400, 0});
  EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
  EXPECT_NEAR(under.y, grabbed.y, 1e-3f);

  // Far beyond the right bound the drag is not clamped while it lasts...
  for (int x = 540; x > -4000; x -= 400) {
    engine::Input::InjectTouch(1, engine::TouchAction::Move, {static_cast<float>(x), 400});
    Frames(1);
  }
  const float right = 12.64f - 4 * 1280.0f / 720.0f + 4 / 1.4f;
  EXPECT_GT(At().x, right + 1);
  // ...and its end glides the camera back inside in 0.3 s.
  engine::Input::InjectTouch(1, engine::TouchAction::Up, {-4000, 400});
  Frames(2);
  // Still being outside after two frames tells a glide from a jump; 20 more are enough to finish
  // it.
  EXPECT_GT(At().x, right + 0.01f);
  Frames(20);
  EXPECT_NEAR(At().x, right, 1e-3f);
}

TEST_F(MapCameraTest, PinchZoomsWithinTheLimitsUnlessTheMapIsLocked) {
  camera->orthographicSize = 4;
  engine::Input::InjectTouch(1, engine::TouchAction::Down, {540, 360});
  engine::Input::InjectTouch(2, engine::TouchAction::Down, {740, 360});
  Frames(1);
  engine::Input::InjectTouch(1, engine::TouchAction::Move, {440, 360});
  engine::Input::InjectTouch(2, engine::TouchAction::Move, {840, 360});
  Frames(1);
  // The fingers went from 200 to 400 pixels apart, and 200 * 0.0005 takes 0.1 off the size.
  EXPECT_NEAR(camera->orthographicSize, 4 - 200 * 0.0005f, 1e-4f);  // apart: zoom in

  for (int step = 0; step < 40; ++step) {  // together, far past the maximum
    engine::Input::InjectTouch(1, engine::TouchAction::Move, {440.0f + static_cast<float>(step) * 5, 360});
    engine::Input::InjectTouch(2, engine::TouchAction::Move, {840.0f - static_cast<float>(step) * 5, 360});
    Frames(1);
  }
  EXPECT_LE(camera->orthographicSize, Map::maxOrthoSize);

  // The fingers keep changing their distance below, so an unchanged size shows the lock at work.
  // The camera is put outside the bounds to show that clamping goes on.
  Map::IsLockMove = true;
  const float locked = camera->orthographicSize;
  MoveTo({100, 0});
  engine::Input::InjectTouch(1, engine::TouchAction::Move, {300, 360});
  engine::Input::InjectTouch(2, engine::TouchAction::Move, {900, 360});
  Frames(1);
  EXPECT_EQ(camera->orthographicSize, locked);
  EXPECT_LT(At().x, 100);  // no pan, but still clamped
  // The lock is still set, so the pause flag has to win over it; moving one finger already changes
  // the distance.
  Map::IsPause = true;     // the pause window lets the player look around
  engine::Input::InjectTouch(1, engine::TouchAction::Move, {200, 360});
  Frames(1);
  EXPECT_NE(camera->orthographicSize, locked);
}

TEST_F(MapCameraTest, TheWheelStepsTheZoomAndStopsAtTheLimits) {
  camera->orthographicSize = Map::minOrthoSize;
  engine::Input::InjectWheel(1);
  Frames(1);
  EXPECT_EQ(camera->orthographicSize, Map::minOrthoSize);
  engine::Input::InjectWheel(-1);
  Frames(1);
  EXPECT_NEAR(camera->orthographicSize, Map::minOrthoSize + 0.3f, 1e-5f);
  // The limit is compared before the step is taken: at exactly 2.5 a step in is refused, while 2.6
  // still passes and lands at 2.3.
  camera->orthographicSize = Map::minOrthoSize + 0.1f;  // one step above may pass below
  engine::Input::InjectWheel(1);
  Frames(1);
  EXPECT_NEAR(camera->orthographicSize, Map::minOrthoSize - 0.2f, 1e-5f);
}

}  // namespace
