/*
 * Turns pointer input into calls on the components under each pointer. A press records its click,
 * drag and hover targets in a per-pointer state; moves update the hover and may turn the press
 * into a drag; a release or cancel removes the state and sends the closing calls. Targets are
 * found by hit-testing the canvases first and the world second, then walking up the parents to the
 * nearest active handler. The mouse's hover is kept apart while it is not pressed and handed over
 * on press and release. Once a frame, layouts are updated, then touches, mouse and typed text are
 * fed through this path.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/tap_collider.h"

namespace engine {
namespace {

// Lives from PointerDown to release or cancel. The targets are Refs because handlers may destroy
// objects in between, so each use resolves them again.
struct PointerState {
  PointerEvent event;
  bool down = false;
  bool overInterface = false;
  bool eligibleForClick = false;
  Ref<Object> clickTarget;
  Ref<Object> dragTarget;
  // The handler of enter and exit that the pointer is over.
  Ref<Object> entered;
};

struct State {
  std::map<int, PointerState> pointers;
  // The mouse's hover without a press; pressed pointers keep theirs in their state.
  Ref<Object> mouseHover;
  // A negative x means that no mouse position has been seen yet; IsPointerOverInterface relies on
  // this.
  glm::vec2 mousePosition{-1.0f};
  Ref<Object> selected;
  std::function<std::optional<glm::vec2>(glm::vec2)> worldPicker;
};

State& S() {
  static State state;
  return state;
}

// The nearest object from `from` up whose active component implements `H`.
template <typename H>
Object* FindHandler(Object* from) {
  // The walk lets a child stand for its parent: a press on a label inside a button finds the
  // button when the label has no handler of its own.
  for (Object* at = from; at; at = at->parent())
    for (const auto& component : at->components())
      if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return at;
  return nullptr;
}

// Calls `call` on every active handler of type H on `target`.
template <typename H, typename Call>
void Execute(Object* target, Call call) {
  if (!target) return;
  // The handlers are gathered before the first call because a call may add, remove or destroy
  // components, which would upset a loop over the live list. Each is checked again just before its
  // turn, so one disabled by an earlier handler is skipped.
  std::vector<Ref<Component>> handlers;
  for (const auto& component : target->components())
    if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
      handlers.emplace_back(component.get());
  for (const Ref<Component>& handler : handlers)
    if (Component* alive = handler.TryGet(); alive && alive->isActiveAndEnabled())
      call(*dynamic_cast<H*>(alive));
}

Object* Alive(const Ref<Object>& ref) { return ref.TryGet(); }

// Destroyed in this frame (it goes at the frame's end): it takes no more pointers.
bool Leaving(const Object& object) {
  for (const Object* at = &object; at; at = at->parent())
    if (at->isDestroying()) return true;
  return false;
}

std::optional<glm::vec2> ToWorld(glm::vec2 screen) {
  // A picker replaces the camera entirely: when it returns nothing, the camera is not tried.
  if (S().worldPicker) return S().worldPicker(screen);
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return glm::vec2(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

void ChangeHover(Ref<Object>& entered, Object* under, PointerEvent& event) {
  event.hovered = Ref<Object>(under);
  // An enter handler anywhere up the tree is preferred to a nearer one that only handles exit.
  Object* target = FindHandler<PointerEnterHandler>(under);
  if (!target) target = FindHandler<PointerExitHandler>(under);
  // Moving between two children of the same handler ends here, so it gets no exit and enter in
  // between.
  if (Alive(entered) == target) return;
  Object* before = Alive(entered);
  entered = Ref<Object>(target);
  Execute<PointerExitHandler>(before, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
  Execute<PointerEnterHandler>(target, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
}

float DragThreshold() {
  // The threshold is for a 1080-pixel-high screen; larger screens need a longer travel.
  return EventSystem::kDragThreshold * std::max(1.0f, static_cast<float>(Screen::height()) / 1080.0f);
}

void Release(int pointerId, glm::vec2 screen, bool cancelled) {
  auto found = S().pointers.find(pointerId);
  if (found == S().pointers.end()) return;
  // The state is taken out of the map before any handler runs, so a handler that presses or
  // cancels this pointer again cannot disturb the release in progress.
  PointerState state = std::move(found->second);
  S().pointers.erase(found);
  PointerEvent& event = state.event;
  event.delta = screen - event.position;
  event.position = screen;
  Object* under = cancelled ? nullptr : EventSystem::ObjectAt(screen);
  if (const auto world = ToWorld(screen)) event.worldPosition = *world;
  event.hovered = Ref<Object>(under);

  Execute<PointerUpHandler>(Alive(event.pressed), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  // A click needs the release to find the same click handler as the press, not the same element:
  // pressing a button's label and releasing on its icon still counts. A drag has already cleared
  // the eligibility.
  if (!cancelled && state.eligibleForClick && Alive(state.clickTarget) &&
      FindHandler<PointerClickHandler>(under) == Alive(state.clickTarget))
    Execute<PointerClickHandler>(Alive(state.clickTarget),
                                 [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  // The drop goes to what lies under the pointer and comes before the end of the drag, which goes
  // to the dragged object. A cancelled drag gets only the end.
  if (event.dragging) {
    if (!cancelled)
      Execute<DropHandler>(FindHandler<DropHandler>(under), [&](DropHandler& h) { h.OnDrop(event); });
    Execute<EndDragHandler>(Alive(state.dragTarget), [&](EndDragHandler& h) { h.OnEndDrag(event); });
  }
  // A finger leaves what it was over; the mouse goes on hovering where it is.
  if (pointerId == 0 && !cancelled) {
    S().mouseHover = state.entered;
    ChangeHover(S().mouseHover, under, event);
  } else {
    ChangeHover(state.entered, nullptr, event);
  }
}

// Pointers are routed right after the input state takes the frame's events.
[[maybe_unused]] const bool kRouted = (World::AddSystem(
                                           FramePhase::Input, [] { EventSystem::ProcessInput(); }, 0),
                                       true);

}  // namespace

Object* EventSystem::InterfaceAt(glm::vec2 screen) {
  // Worked out at most once per call when the conversion succeeds, and not at all if a screen
  // canvas in front takes the point. Without a world point the world canvases are passed over.
  std::optional<glm::vec2> world;
  for (Canvas* canvas : Canvas::Sorted()) {
    glm::vec2 point = screen;
    if (canvas->mode == CanvasMode::World) {
      if (!world) world = ToWorld(screen);
      if (!world) continue;
      point = *world;
    }
    // Later in the tree is drawn later, on top.
    Object* top = nullptr;
    // The loop runs to the end on purpose: the last hit is the topmost one. The canvases come
    // frontmost first, so there the first with a hit wins.
    for (Graphic* graphic : canvas->object().GetComponentsInChildren<Graphic>())
      if (graphic->raycastTarget && graphic->enabled() && !Leaving(graphic->object()) &&
          graphic->HitTest(point))
        top = &graphic->object();
    if (top) return top;
  }
  return nullptr;
}

Object* EventSystem::WorldAt(glm::vec2 screen) {
  const auto world = ToWorld(screen);
  if (!world) return nullptr;
  Object* best = nullptr;
  float bestZ = 0;
  for (TapCollider* collider : World::FindComponents<TapCollider>()) {
    if (!collider->enabled() || Leaving(collider->object()) || !collider->ContainsWorldPoint(*world))
      continue;
    const float z = collider->transform().position().z;
    // With colliders at z 2, 0 and 0 in that order, the third is returned: the smaller z wins and
    // `<=` gives a tie to the later one.
    if (!best || z <= bestZ) {
      best = &collider->object();
      bestZ = z;
    }
  }
  return best;
}

Object* EventSystem::ObjectAt(glm::vec2 screen) {
  if (Object* element = InterfaceAt(screen)) return element;
  return WorldAt(screen);
}

bool EventSystem::IsPointerOverInterface(int pointerId) {
  if (const auto found = S().pointers.find(pointerId); found != S().pointers.end())
    return found->second.overInterface;
  return pointerId == 0 && S().mousePosition.x >= 0 && InterfaceAt(S().mousePosition) != nullptr;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screen) {
  // A second press without a release between them first closes the earlier one, so its handlers
  // still get their up and end-of-drag calls.
  if (S().pointers.count(pointerId)) PointerCancel(pointerId);
  PointerState& state = S().pointers[pointerId];
  PointerEvent& event = state.event;
  event.pointerId = pointerId;
  event.position = event.pressPosition = screen;
  Object* element = InterfaceAt(screen);
  Object* under = element ? element : WorldAt(screen);
  if (const auto world = ToWorld(screen)) event.worldPosition = *world;
  state.down = true;
  state.overInterface = element != nullptr;
  state.eligibleForClick = true;

  // The mouse brings its hover into the press, so an element it was already over is not entered a
  // second time. Release hands the hover back.
  if (pointerId == 0) state.entered = std::exchange(S().mouseHover, Ref<Object>());
  ChangeHover(state.entered, under, event);
  Object* down = FindHandler<PointerDownHandler>(under);
  state.clickTarget = Ref<Object>(FindHandler<PointerClickHandler>(under));
  state.dragTarget = Ref<Object>(FindHandler<DragHandler>(under));
  // An object that handles clicks but not presses still counts as pressed, and so keeps its
  // selection in the check below.
  event.pressed = Ref<Object>(down ? down : Alive(state.clickTarget));
  // The old selection is dropped before the press handlers run, so a handler that selects its own
  // object is not undone by this.
  if (Object* selection = S().selected.TryGet(); selection && selection != Alive(event.pressed))
    SetSelected(nullptr);
  Execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 screen) {
  if (pointerId == 0) S().mousePosition = screen;
  auto found = S().pointers.find(pointerId);
  if (found == S().pointers.end()) {
    if (pointerId == 0) Hover(screen);
    return;
  }
  PointerState& state = found->second;
  PointerEvent& event = state.event;
  event.delta = screen - event.position;
  event.position = screen;
  if (const auto world = ToWorld(screen)) event.worldPosition = *world;
  ChangeHover(state.entered, ObjectAt(screen), event);
  Object* dragTarget = Alive(state.dragTarget);
  if (!dragTarget) return;
  // Distance is measured from the press, not from the last move, so slow travel adds up. On a
  // 1080-pixel-high screen a move of (6, 8) is exactly 10 and starts the drag; at 2160 it takes
  // 20. Once started, the drag lasts until release, even if the pointer comes back.
  if (!event.dragging && glm::length(screen - event.pressPosition) >= DragThreshold()) {
    event.dragging = true;
    event.dragged = Ref<Object>(dragTarget);
    state.eligibleForClick = false;
    // A drag taken by something else (a list around a button) releases the pressed control.
    if (Alive(event.pressed) && Alive(event.pressed) != dragTarget) {
      Execute<PointerUpHandler>(Alive(event.pressed), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
      event.pressed.Reset();
    }
    Execute<BeginDragHandler>(dragTarget, [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
  }
  // The target is resolved again because OnBeginDrag may have destroyed it. The first drag call
  // follows the begin call within the same move.
  if (event.dragging) Execute<DragHandler>(Alive(state.dragTarget), [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::PointerUp(int pointerId, glm::vec2 screen) { Release(pointerId, screen, false); }

void EventSystem::PointerCancel(int pointerId) {
  const auto found = S().pointers.find(pointerId);
  // A cancel carries no position of its own, so the last known one is used and the event's delta
  // is zero.
  if (found != S().pointers.end()) Release(pointerId, found->second.event.position, true);
}

void EventSystem::Hover(glm::vec2 screen) {
  S().mousePosition = screen;
  if (S().pointers.count(0)) return;
  PointerEvent event;
  event.position = screen;
  ChangeHover(S().mouseHover, ObjectAt(screen), event);
}

void EventSystem::Scroll(glm::vec2 screen, float notches) {
  PointerEvent event;
  event.position = screen;
  event.scroll = notches;
  Execute<ScrollHandler>(FindHandler<ScrollHandler>(ObjectAt(screen)),
                         [&](ScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::ProcessInput() {
  // Must come before the pointers are routed: hit tests use the rectangles that the layout sets.
  Canvas::UpdateAllLayouts();
  for (const Touch& touch : Input::touches()) {
    switch (touch.phase) {
      case TouchPhase::Began: PointerDown(touch.fingerId, touch.position); break;
      case TouchPhase::Moved: PointerMove(touch.fingerId, touch.position); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: PointerUp(touch.fingerId, touch.position); break;
      case TouchPhase::Cancelled: PointerCancel(touch.fingerId); break;
    }
  }
  const glm::vec2 mouse = Input::mousePosition();
  if (mouse != S().mousePosition && !S().pointers.count(Input::kMouseFinger)) Hover(mouse);
  if (Input::mouseWheel() != 0) Scroll(mouse, Input::mouseWheel());

  // Read after the touches, so a press in this frame that changes the selection also decides where
  // this frame's text goes. Text is typed first, then Backspace, then Enter, so a submit includes
  // what was typed in the same frame.
  Object* selection = selected();
  InputField* field = selection ? selection->GetComponent<InputField>() : nullptr;
  if (!field) return;
  if (!Input::inputString().empty()) field->Type(Input::inputString());
  if (Input::GetKeyDown(Key::Backspace)) field->Backspace();
  if (Input::GetKeyDown(Key::Enter)) field->Submit();
}

void EventSystem::SetWorldPicker(std::function<std::optional<glm::vec2>(glm::vec2)> picker) {
  S().worldPicker = std::move(picker);
}

glm::vec2 EventSystem::PointIn(const PointerEvent& event, const Component& element) {
  // Without a canvas above it the element is a world object and gets the world point. The mode is
  // read from the root canvas, so a nested canvas follows its root.
  const Canvas* canvas = element.object().GetComponentInParent<Canvas>();
  const bool onScreen = canvas && canvas->rootCanvas()->mode == CanvasMode::Screen;
  return onScreen ? event.position : event.worldPosition;
}

Object* EventSystem::selected() { return S().selected.TryGet(); }

void EventSystem::SetSelected(Object* object) {
  Object* before = S().selected.TryGet();
  if (before == object) return;
  // Stored before the calls, so both handlers already see the new selection, and a handler that
  // sets it again does not recurse.
  S().selected = Ref<Object>(object);
  Execute<SelectHandler>(before, [](SelectHandler& h) { h.OnDeselect(); });
  Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Reset() {
  // The picker is set up by the game rather than by pointer input, so it is carried over the wipe.
  auto picker = std::move(S().worldPicker);
  S() = State{};
  S().worldPicker = std::move(picker);
}

}  // namespace engine
