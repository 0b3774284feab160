/*
 * Gives the interface tests a common ground: two components for their markup and a fixture that
 * builds scenes and plays pointers. A test calls Build, sends presses with Tap, Drag or the event
 * system itself, and compares PointerLog's list with the events it expects. That list is shared by
 * every PointerLog in the process, so it also shows the order of events between objects; SetUp
 * empties it, and a test clears it between steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

// A plain rectangle that takes pointers, standing in for an image.
class HitArea : public engine::Graphic {
  ENGINE_COMPONENT(HitArea)
 public:
  static void Describe(auto& type) { Graphic::Describe(type); }
};

// Writes down the pointer events it gets, as "name:event".
class PointerLog : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler,
                   public engine::DropHandler {
  ENGINE_COMPONENT(PointerLog)
 public:
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  bool drags = true;
  static void Describe(auto& type) {
    // The handler name is what markup binds to, as in onClick="Canvas/Pause:PointerLog.Clicked".
    type.Field("drags", &PointerLog::drags).Handler("Clicked", &PointerLog::Clicked);
  }
  void Clicked() { Note("onClick"); }
  void Note(const char* what) { Log().push_back(object().name() + ":" + what); }
  void OnPointerDown(engine::PointerEvent&) override { Note("down"); }
  void OnPointerUp(engine::PointerEvent&) override { Note("up"); }
  void OnPointerClick(engine::PointerEvent&) override { Note("click"); }
  void OnBeginDrag(engine::PointerEvent&) override { Note("begin"); }
  void OnDrag(engine::PointerEvent&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEvent&) override { Note("end"); }
  void OnDrop(engine::PointerEvent& event) override {
    // Note has to come first, as the next line extends the entry it has just added: "Plate:drop"
    // becomes "Plate:drop(Plate)".
    Note("drop");
    Log().back() += "(" + event.dragged->name() + ")";
  }
};

class UiTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::EventSystem::Reset();
    engine::Screen::SetSize({1920, 1080});
    // World units are screen pixels here, so colliders are placed like the interface.
    engine::EventSystem::SetWorldPicker([](glm::vec2 screen) { return std::optional<glm::vec2>(screen); });
    PointerLog::Log().clear();
  }
  void TearDown() override {
    engine::EventSystem::Reset();
    // The picker is static, so it is taken away here and tests outside this fixture find worlds
    // through the camera again.
    engine::EventSystem::SetWorldPicker(nullptr);
    engine::World::Reset();
  }

  // Lays the canvases out at once, so rectangles can be hit without running a frame. Bad markup
  // records a failure but still returns null, so callers assert on the result.
  engine::Object* Build(const char* xml) {
    engine::Object* root = engine::Templates::InstantiateText(xml);
    EXPECT_NE(root, nullptr) << engine::Templates::LastError();
    engine::Canvas::UpdateAllLayouts();
    return root;
  }
  static void Tap(glm::vec2 at) {
    engine::EventSystem::PointerDown(1, at);
    engine::EventSystem::PointerUp(1, at);
  }
  // The moves divide the way evenly and the last lands exactly on the target: from 0 to 100 in
  // four steps they are at 25, 50, 75 and 100. With no steps the pointer would be released at the
  // target without having moved.
  static void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    engine::EventSystem::PointerDown(1, from);
    for (int i = 1; i <= steps; ++i)
      engine::EventSystem::PointerMove(1, from + (to - from) * (static_cast<float>(i) / steps));
    engine::EventSystem::PointerUp(1, to);
  }
};
