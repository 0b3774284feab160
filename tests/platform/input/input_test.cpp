/*
 * Injects touches, mouse buttons, keys, wheel and text, and checks what Input reports after each
 * frame of the world. Injected events wait in a queue until World::RunFrame takes them up, so a
 * test must call Frame() between injecting and looking. Phases and the down and up flags hold for
 * a single frame. Input's state is static, so SetUp resets it along with the world before each
 * test.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace {

using engine::Input;
using engine::TouchAction;
using engine::TouchPhase;

class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    Input::Reset();
  }
  void TearDown() override { engine::World::Reset(); }
  static void Frame() { engine::World::RunFrame(); }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  Input::InjectTouch(1, TouchAction::Down, {10, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::InjectTouch(1, TouchAction::Move, {15, 20});
  // Moves within one frame are merged: the delta runs from the last frame's position (10, 20) to
  // (18, 24), which is (8, 4).
  Input::InjectTouch(1, TouchAction::Move, {18, 24});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(8, 4));
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(18, 24));
  Input::InjectTouch(1, TouchAction::Cancel, {18, 24});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
  // A touch that is over is still reported for one frame, so its last phase can be seen, and is
  // gone in the next.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenBeganThenEnded) {
  Input::InjectMouseButton(0, true, {5, 6});
  // The release arrives in the same frame as the press. It is held back to the next frame, or the
  // tap would never show as Began.
  Input::InjectMouseButton(0, false, {5, 6});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFinger);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// Events keep their order: a key pressed after a deferred release waits behind it.
TEST_F(InputTest, KeysPressedAndReleasedInOneFrameAreSeenInTwo) {
  Input::InjectKey(engine::Key::Escape, true);
  Input::InjectKey(engine::Key::Escape, false);
  Input::InjectKey(engine::Key::Space, true);
  // This frame takes the press of Escape and stops at its release. The second frame takes the
  // release and the press of Space behind it.
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Escape));
  EXPECT_TRUE(Input::GetKey(engine::Key::Escape));
  EXPECT_FALSE(Input::GetKey(engine::Key::Space));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(engine::Key::Escape));
  EXPECT_FALSE(Input::GetKey(engine::Key::Escape));
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::Space));
  EXPECT_TRUE(Input::GetKey(engine::Key::Space));
}

TEST_F(InputTest, MouseDragMovesItsTouchAndTheRightButtonIsNoTouch) {
  Input::InjectMouseMove({1, 1});
  // Button 1 is tracked as a button but creates no touch; only button 0 does so here.
  Input::InjectMouseButton(1, true, {1, 1});
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(1));
  Input::InjectMouseButton(0, true, {2, 2});
  Frame();
  Input::InjectMouseMove({7, 3});
  Input::InjectWheel(1);
  // Wheel steps of one frame add up, 1 + 0.5 = 1.5, and the frame after starts from zero again, as
  // does the typed text.
  Input::InjectWheel(0.5f);
  Input::InjectText("é");
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The touch went down at (2, 2), so the move to (7, 3) gives (5, 1). The earlier pointer
  // position (1, 1) doesn't count.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 1));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(7, 3));
  EXPECT_FLOAT_EQ(Input::mouseWheel(), 1.5f);
  EXPECT_EQ(Input::inputString(), "é");
  Frame();
  EXPECT_FLOAT_EQ(Input::mouseWheel(), 0);
  EXPECT_TRUE(Input::inputString().empty());
}

TEST_F(InputTest, TwoFingersPinchAndDeviceFingersGetSmallIds) {
  // Maps a device's own finger number, which may be large, to a small id. The calls with true hand
  // out ids from 1 up; the call with false below finds the one already given.
  const int a = Input::FingerFor(9001, true);
  const int b = Input::FingerFor(9002, true);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  Input::InjectTouch(a, TouchAction::Down, {100, 100});
  Input::InjectTouch(b, TouchAction::Down, {200, 100});
  Frame();
  // The first frame with both fingers has no earlier distance to compare with, so the pinch is 0.
  // Then the distance grows from 100 to 130, a pinch of 30.
  EXPECT_FLOAT_EQ(Input::pinchDelta(), 0);
  Input::InjectTouch(b, TouchAction::Move, {230, 100});
  Frame();
  EXPECT_FLOAT_EQ(Input::pinchDelta(), 30);
  EXPECT_EQ(Input::FingerFor(9002, false), b);
  Input::InjectTouch(a, TouchAction::Up, {100, 100});
  // The first frame reports the lifted finger as ended and the second drops it; after that its id
  // can be given out again.
  Frame();
  Frame();
  // The lifted finger's id is free again.
  EXPECT_EQ(Input::FingerFor(9003, true), 1);
}

TEST_F(InputTest, ReleaseAllEndsWhatIsHeld) {
  Input::InjectKey(engine::Key::A, true);
  Input::InjectMouseButton(0, true, {3, 3});
  Input::InjectTouch(4, TouchAction::Down, {9, 9});
  Frame();
  // Releases go through a frame like other input, so the up flags and final phases are seen once
  // before everything is gone.
  Input::ReleaseAll();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(engine::Key::A));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(engine::Key::A));
}

TEST(KeyNames, RoundTrip) {
  for (const engine::Key key : {engine::Key::Escape, engine::Key::A, engine::Key::Digit7, engine::Key::F12})
    EXPECT_EQ(engine::KeyNamed(engine::NameOf(key)), key);
  // A name that belongs to no key gives Unknown.
  EXPECT_EQ(engine::KeyNamed("Hyper"), engine::Key::Unknown);
}

}  // namespace
