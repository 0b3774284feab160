#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/scene/object.h"

namespace engine {

// Routes pointers to what lies under them: the interface first (the frontmost canvas, and in it
// the topmost raycast target), then world objects with tap colliders, through the world picker.
// A pointer pressed on an interface element belongs to the interface until it is released: it
// never reaches the world, and game code that reads touches itself asks `IsPointerOverInterface`.
struct PointerEvent;
class Component;

class EventSystem {
 public:
  // Pixels a pressed pointer travels before a drag begins (and its click is off).
  static constexpr float kDragThreshold = 10;

  // The interface element a screen point lands on, or null.
  static Object* InterfaceAt(glm::vec2 screen);
  // The world object with a tap collider under a screen point, or null. Among several, the one
  // nearest the viewer (smallest z), then the later in the tree.
  static Object* WorldAt(glm::vec2 screen);
  static Object* ObjectAt(glm::vec2 screen);

  // True while the pointer's press began on the interface, or, for the mouse without a press,
  // while it is over the interface.
  static bool IsPointerOverInterface(int pointerId);

  // Pointer feed: the frame's input (or a test) reports each pointer's changes.
  static void PointerDown(int pointerId, glm::vec2 screen);
  static void PointerMove(int pointerId, glm::vec2 screen);
  static void PointerUp(int pointerId, glm::vec2 screen);
  // The pointer was lost (focus gone): releases without a click or a drop.
  static void PointerCancel(int pointerId);
  // The mouse moved without a press, for hover.
  static void Hover(glm::vec2 screen);
  static void Scroll(glm::vec2 screen, float notches);

  // Feeds the frame's touches, mouse, wheel and typed text from the input state; the world runs
  // it at the start of every frame.
  static void ProcessInput();

  // Turns a screen point into a world point for the world's tap colliders and world canvases;
  // without one set, the main camera's view is used (and without a camera, the world takes none).
  static void SetWorldPicker(std::function<std::optional<glm::vec2>(glm::vec2 screen)> picker);

  // The pointer's point in the world space of the canvas `element` is drawn in: the screen for a
  // screen canvas, the world through the camera for a world canvas (and for world objects).
  static glm::vec2 PointIn(const PointerEvent& event, const Component& element);

  // The element that takes keys and typed text (an input field being edited), or null.
  static Object* selected();
  static void SetSelected(Object* object);

  // Forgets every pointer, hover and selection.
  static void Reset();
};

}  // namespace engine
