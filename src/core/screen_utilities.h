#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/registry.h"
#include "platform/ui/pointer_events.h"

// Keeps a desktop window within sane proportions and sizes; one for the whole process.
class ScreenSizeController : public engine::Component {
  ENGINE_COMPONENT(ScreenSizeController)

 public:
  static inline ScreenSizeController* instance = nullptr;
  void CheckSize();
  // The windowed size the rules ask for, or the same size when it may stay.
  static glm::ivec2 LimitedSize(glm::ivec2 size);

 protected:
  void Start() override;
  void Destroyed() override;
};

// Restarts the main camera after the screen's resolution changed. No scene carries it: the
// renderer takes a new size in the same frame, and the restart would black the screen out for a
// second at every switch to or from full screen.
class ChangeResolutionController : public engine::Component {
  ENGINE_COMPONENT(ChangeResolutionController)

 public:
  glm::ivec2 currSize{0};
  void CheckRes();
  engine::Routine CameraOn();

 private:
  engine::Ref<engine::Object> hiddenCamera;

 protected:
  void Start() override;
};

// Wraps a right-to-left text on its object into lines that fit its rectangle, each time the
// object is shown, when the language is Arabic. No scene carries it: the text renderer wraps
// right-to-left lines to the rectangle itself, and a fixed count of characters per line would
// break them where the renderer would not.
class ArabAutoWrapText : public engine::Component {
  ENGINE_COMPONENT(ArabAutoWrapText)

 public:
  // Characters per line for a rectangle of that width.
  static int CharsPerLine(float width);

 protected:
  void Enabled() override;
};

// A one-off trim of the interface: texts stop best-fitting, catching taps and reading markup,
// and images catch taps only when they are buttons. A developer's tool that no scene carries: run
// on the shipped layouts it would stop the labels that must shrink to fit from doing so.
class AutoReplacer : public engine::Component {
  ENGINE_COMPONENT(AutoReplacer)

 public:
  static void Describe(auto& type) { type.Handler("Replace", &AutoReplacer::Replace); }
  void Replace();
};

// Relays the moment the finger goes down on a button, for buttons that must react at once. No
// control needs it yet: every button acts on release, and the drags have their own events.
class PressHandler : public engine::Component, public engine::PointerDownHandler {
  ENGINE_COMPONENT(PressHandler)

 public:
  engine::Event<> OnPress;
  static void Describe(auto& type) { type.Field("OnPress", &PressHandler::OnPress); }
  void OnPointerDown(engine::PointerEvent& event) override;
};
