#pragma once

#include <glm/glm.hpp>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace engine {

// One pointer (a finger, or the mouse) as the interface sees it. Positions are screen pixels from
// the lower-left corner.
struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  // Movement since the last event of this pointer.
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  // Where the press or the current point lies in world units, for taps on world objects.
  glm::vec2 worldPosition{0.0f};
  // The object the press went to, the one under the pointer now, and the one being dragged.
  Ref<Object> pressed;
  Ref<Object> hovered;
  Ref<Object> dragged;
  bool dragging = false;
  // Wheel notches of a scroll event, positive forward.
  float scroll = 0;
  // A handler sets it to stop a drop from reaching ancestors and the like.
  bool used = false;
};

// Components receive pointer events by implementing these. An event goes to the object under the
// pointer, or its nearest ancestor with a handler for it. A click is a press and release on the
// same handler without a drag in between.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
// The mouse enters and leaves without a press; a finger enters at its press and leaves at its
// release.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
// A drag begins once a pressed pointer moved `EventSystem::kDragThreshold` pixels.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
// Goes to what lies under the pointer when a drag ends, before the dragged object's end of drag.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEvent& event) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

// The selected element takes keys and typed text; a press anywhere else deselects it.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
