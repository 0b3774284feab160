/*
 * Checks which object a pointer reaches and what that object then hears. Most tests build the same
 * scene, in which a pause button covers part of a tappable plate, and drive the event system
 * directly with presses, moves and releases; PointerLog components write what they receive into
 * one shared list that is compared as a whole. Under the fixture's picker world units equal screen
 * pixels, so colliders and buttons share coordinates. The camera test removes that picker, and the
 * last test goes through injected input and whole frames instead of calling the event system.
 */
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap_collider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace {

using engine::EventSystem;
using engine::Object;
using Log = std::vector<std::string>;

// A pause button over the map's plate, and a disabled button over another plate.
constexpr const char* kScene = R"(<object name="Scene">
  <object name="Plate" position="1800 1000 0"><BoxTapCollider size="200 200"/><PointerLog/></object>
  <object name="Far" position="1000 500 5"><CircleTapCollider radius="60"/><PointerLog/></object>
  <object name="Near" position="1000 500 1"><PolygonTapCollider points="-50 -50; 50 -50; 0 50"/><PointerLog/></object>
  <object name="Canvas"><Canvas/>
    <object name="Pause"><RectTransform anchorMin="1 1" anchorMax="1 1" pivot="1 1" anchoredPosition="-20 -20" sizeDelta="120 120"/>
      <HitArea/><Button onClick="Canvas/Pause:PointerLog.Clicked"/><PointerLog/>
      <object name="Label"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><HitArea/></object>
    </object>
    <object name="Locked"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="100 100"/>
      <HitArea/><Button interactable="false"/></object>
  </object>
</object>)";

TEST_F(UiTest, TheInterfaceTakesTapsBeforeTheWorld) {
  Object* root = Build(kScene);
  ASSERT_NE(root, nullptr);
  int clicks = 0;
  root->Find("Canvas/Pause")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });

  // The button covers x 1780 to 1900 and y 940 to 1060, and the plate x 1700 to 1900 and y 900 to
  // 1100, so this point is on both. The label is hit first but has no handlers, so the events go
  // up to its parent, the button.
  Tap({1840, 1000});  // on the label inside the button, over the plate
  EXPECT_EQ(clicks, 1);
  // The markup binds onClick to PointerLog.Clicked, so one tap leaves two click entries: the
  // button's onClick and then the log's own click event.
  EXPECT_EQ(PointerLog::Log(), (Log{"Pause:down", "Pause:up", "Pause:onClick", "Pause:click"}));
  EXPECT_EQ(EventSystem::ObjectAt({1840, 1000}), root->Find("Canvas/Pause/Label"));

  PointerLog::Log().clear();
  // Down and up are sent separately here because the question about pointer 1 has to be asked
  // while it is pressed. At x 1740 it is 40 left of the button and still on the plate.
  EventSystem::PointerDown(1, {1740, 1000});  // beside the button: the plate
  EXPECT_FALSE(EventSystem::IsPointerOverInterface(1));
  EventSystem::PointerUp(1, {1740, 1000});
  EXPECT_EQ(PointerLog::Log(), (Log{"Plate:down", "Plate:up", "Plate:click"}));

  PointerLog::Log().clear();
  EventSystem::PointerDown(2, {50, 50});  // a disabled button still shields what is behind it
  EXPECT_TRUE(EventSystem::IsPointerOverInterface(2));
  EventSystem::PointerUp(2, {50, 50});
  EXPECT_TRUE(PointerLog::Log().empty());

  // Among colliders the nearest (smallest z) wins; outside the triangle the circle takes it.
  EXPECT_EQ(EventSystem::WorldAt({1000, 500}), root->Find("Near"));
  // This point is 40 right and 40 up from the shared centre. At that height the triangle is only 5
  // wide to each side, while the circle's radius of 60 covers the distance of about 56.6.
  EXPECT_EQ(EventSystem::WorldAt({1040, 540}), root->Find("Far"));
  EXPECT_EQ(EventSystem::WorldAt({1200, 500}), nullptr);
}

TEST_F(UiTest, APressThatLeavesOrDragsIsNoClick) {
  Object* root = Build(kScene);
  ASSERT_NE(root, nullptr);
  int clicks = 0;
  root->Find("Canvas/Pause")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  EventSystem::PointerDown(1, {1840, 1000});
  // The release is left of both the button's edge at 1780 and the plate's at 1700, so no tappable
  // object lies under it.
  EventSystem::PointerUp(1, {1600, 1000});  // released off the button
  EXPECT_EQ(clicks, 0);

  // The plate drags: once past the threshold its press is no click any more.
  PointerLog::Log().clear();
  // Four moves of 12.5 by 12.5 are about 17.7 long each, so the first one already passes the
  // threshold: it gives the begin and also the first of the four drag entries. The release at
  // 1700, 900 is exactly on the plate's corner, which still counts as inside.
  Drag({1750, 950}, {1700, 900});
  EXPECT_EQ(PointerLog::Log(), (Log{"Plate:down", "Plate:begin", "Plate:drag", "Plate:drag", "Plate:drag",
                                    "Plate:drag", "Plate:up", "Plate:drop(Plate)", "Plate:end"}))
      << "what lies under the release gets the drop, the dragged object too";
  PointerLog::Log().clear();
  // The whole way is 4 by 3, a distance of 5, so no begin is sent and the release remains a click.
  Drag({1750, 950}, {1754, 953});  // within the threshold: a tap
  EXPECT_EQ(PointerLog::Log(), (Log{"Plate:down", "Plate:up", "Plate:click"}));
}

TEST_F(UiTest, ButtonsShowTheirStates) {
  Object* root = Build(kScene);
  ASSERT_NE(root, nullptr);
  auto* button = root->Find("Canvas/Pause")->GetComponent<engine::Button>();
  auto* face = root->Find("Canvas/Pause")->GetComponent<HitArea>();
  // No frames run in this test, so a fade would have no time to reach its colour; with no duration
  // the tint can be compared straight after each change.
  button->fadeDuration = 0;
  EXPECT_EQ(button->state(), engine::SelectionState::Normal);
  EventSystem::Hover({1840, 1000});
  EXPECT_EQ(button->state(), engine::SelectionState::Highlighted);
  EXPECT_EQ(face->stateTint, button->highlightedColor.rgba);
  EventSystem::PointerDown(0, {1840, 1000});
  EXPECT_EQ(button->state(), engine::SelectionState::Pressed);
  EventSystem::PointerMove(0, {1500, 1000});
  EXPECT_EQ(button->state(), engine::SelectionState::Pressed) << "held while the pointer wanders";
  EventSystem::PointerUp(0, {1500, 1000});
  // The pointer was let go away from the button, so the state falls back to Normal and not to
  // Highlighted.
  EXPECT_EQ(button->state(), engine::SelectionState::Normal);
  button->SetInteractable(false);
  EXPECT_EQ(face->stateTint, button->disabledColor.rgba);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Both ways to a click are tried on the disabled button: the direct call and a tap through the
  // event system.
  button->Press();
  Tap({1840, 1000});
  EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

TEST_F(UiTest, WorldObjectsAndWorldCanvasesAreFoundThroughTheMainCamera) {
  // Takes away the fixture's picker, which treats screen pixels as world units, so that points go
  // through the scene's main camera.
  engine::EventSystem::SetWorldPicker(nullptr);
  engine::Object* root = Build(R"(<object name="Scene">
    <object name="Camera" tag="MainCamera" position="0 0 -50"><Camera orthographicSize="5"/></object>
    <object name="Tower" position="2 1 0"><BoxTapCollider size="1 1"/><PointerLog/></object>
    <object name="Label" position="-3 0 0" scale="0.01 0.01 1"><Canvas mode="world"/><RectTransform sizeDelta="200 100"/>
      <HitArea/><PointerLog/></object>
  </object>)");
  ASSERT_NE(root, nullptr);
  const auto* camera = root->Find("Camera")->GetComponent<engine::Camera>();
  // The tower covers x 1.5 to 2.5 and y 0.5 to 1.5 in the world, so this point is inside it but
  // off its centre, which a wrong scale or a flipped axis would miss.
  const glm::vec2 tower(camera->WorldToScreenPoint({2.2f, 0.8f, 0}));
  EXPECT_EQ(EventSystem::ObjectAt(tower), root->Find("Tower"));
  const glm::vec2 label(camera->WorldToScreenPoint({-3.9f, 0.4f, 0}));
  EXPECT_EQ(EventSystem::ObjectAt(label), root->Find("Label"))
      << "a world canvas 2 x 1 units about its centre";
  // The canvas reaches from x -4 to -2, so this point is a tenth of a unit outside.
  EXPECT_EQ(EventSystem::ObjectAt(glm::vec2(camera->WorldToScreenPoint({-4.1f, 0, 0}))), nullptr);
  Tap(tower);
  EXPECT_EQ(PointerLog::Log(), (Log{"Tower:down", "Tower:up", "Tower:click"}));
  // An orthographic size of 5 shows 10 units over 1080 pixels, which is 108 pixels a unit; the
  // object's scale of 0.01 makes that 1.08 pixels for one canvas unit.
  EXPECT_NEAR(root->Find("Label")->GetComponent<engine::Canvas>()->scaleFactor(), 1080.0f / 10 * 0.01f,
              1e-4f);
}

}  // namespace

namespace {

TEST_F(UiTest, TheFramesInputReachesTheInterfaceMouseAsOneTouch) {
  engine::Object* root = Build(kScene);
  ASSERT_NE(root, nullptr);
  int clicks = 0;
  root->Find("Canvas/Pause")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  engine::Input::Reset();
  engine::Input::InjectMouseButton(0, true, {1840, 1000});
  // An injected event reaches the interface when a frame runs, so the press and the release each
  // get a frame of their own.
  engine::World::RunFrame();
  EXPECT_TRUE(EventSystem::IsPointerOverInterface(engine::Input::kMouseFinger));
  engine::Input::InjectMouseButton(0, false, {1840, 1000});
  engine::World::RunFrame();
  EXPECT_EQ(clicks, 1);

  // The same finger number has to go into the down and the up, or the release would not end this
  // press.
  const int finger = engine::Input::FingerFor(42, true);
  engine::Input::InjectTouch(finger, engine::TouchAction::Down, {1740, 1000});
  engine::World::RunFrame();
  engine::Input::InjectTouch(finger, engine::TouchAction::Up, {1740, 1000});
  engine::World::RunFrame();
  EXPECT_EQ(PointerLog::Log().back(), "Plate:click") << "a finger beside the button reaches the map";
  // The fixture does not reset the input, so the test clears what it injected before the next one
  // runs.
  engine::Input::Reset();
}

}  // namespace
