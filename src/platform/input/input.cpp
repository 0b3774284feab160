/*
 * Turns a queue of raw input events into a per-frame snapshot. The Inject functions only append to
 * the queue; BeginFrame clears what lasted one frame, then applies events in order until one would
 * hide a change already made in this frame. That event and those behind it wait for the next
 * frame. The getters read the snapshot, so an injected event stays invisible until a BeginFrame
 * has applied it. The left mouse button feeds both the button state and a touch.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <variant>
#include <vector>

#include "platform/scene/world.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
// Indexed by the value of Key, so the order must match the enum exactly. A name too many fails to
// compile, but a missing one shifts the later names and leaves an empty one at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames{"Unknown",
                                                                                  "Escape",
                                                                                  "Enter",
                                                                                  "Space",
                                                                                  "Backspace",
                                                                                  "Delete",
                                                                                  "Tab",
                                                                                  "Left",
                                                                                  "Right",
                                                                                  "Up",
                                                                                  "Down",
                                                                                  "Home",
                                                                                  "End",
                                                                                  "PageUp",
                                                                                  "PageDown",
                                                                                  "LeftShift",
                                                                                  "RightShift",
                                                                                  "LeftControl",
                                                                                  "RightControl",
                                                                                  "LeftAlt",
                                                                                  "RightAlt",
                                                                                  "Plus",
                                                                                  "Minus",
                                                                                  "A",
                                                                                  "B",
                                                                                  "C",
                                                                                  "D",
                                                                                  "E",
                                                                                  "F",
                                                                                  "G",
                                                                                  "H",
                                                                                  "I",
                                                                                  "J",
                                                                                  "K",
                                                                                  "L",
                                                                                  "M",
                                                                                  "N",
                                                                                  "O",
                                                                                  "P",
                                                                                  "Q",
                                                                                  "R",
                                                                                  "S",
                                                                                  "T",
                                                                                  "U",
                                                                                  "V",
                                                                                  "W",
                                                                                  "X",
                                                                                  "Y",
                                                                                  "Z",
                                                                                  "Digit0",
                                                                                  "Digit1",
                                                                                  "Digit2",
                                                                                  "Digit3",
                                                                                  "Digit4",
                                                                                  "Digit5",
                                                                                  "Digit6",
                                                                                  "Digit7",
                                                                                  "Digit8",
                                                                                  "Digit9",
                                                                                  "F1",
                                                                                  "F2",
                                                                                  "F3",
                                                                                  "F4",
                                                                                  "F5",
                                                                                  "F6",
                                                                                  "F7",
                                                                                  "F8",
                                                                                  "F9",
                                                                                  "F10",
                                                                                  "F11",
                                                                                  "F12"};

struct TouchEvent {
  int finger;
  TouchAction action;
  glm::vec2 position;
};
struct ButtonEvent {
  int button;
  bool down;
  glm::vec2 position;
};
struct MoveEvent {
  glm::vec2 position;
};
struct WheelEvent {
  float notches;
};
struct KeyEvent {
  Key key;
  bool down;
};
struct TextEvent {
  std::string text;
};
using Event = std::variant<TouchEvent, ButtonEvent, MoveEvent, WheelEvent, KeyEvent, TextEvent>;

// Holds the queue and the snapshot together. The mouse position, buttons, held and fingers carry
// over between frames; buttonsDown, buttonsUp, pressed, released, wheel and text describe one
// frame and are cleared at the start of the next.
struct State {
  std::deque<Event> queue;
  // Ended and cancelled touches stay listed for the rest of their frame, so that game code can see
  // the end; the next BeginFrame removes them.
  std::vector<Touch> touches;
  glm::vec2 mouse{0.0f};
  std::array<bool, kMouseButtons> buttons{};
  std::array<bool, kMouseButtons> buttonsDown{};
  std::array<bool, kMouseButtons> buttonsUp{};
  std::bitset<static_cast<size_t>(Key::Count)> held, pressed, released;
  float wheel = 0;
  std::string text;
  float pinch = 0;
  // Device finger id to the small id used in touches. An entry can exist before its touch does,
  // while the Down event is still queued.
  std::map<long long, int> fingers;
};

// Built on first use, so it does not depend on the order in which globals of different source
// files are initialised.
State& S() {
  static State state;
  return state;
}

// The pointer leads into the touches vector and is invalid once a touch is added or removed.
Touch* FindTouch(int finger) {
  for (Touch& touch : S().touches)
    if (touch.fingerId == finger) return &touch;
  return nullptr;
}

// Applies one touch event; false when the touch already changed its phase this frame in a way the
// event would undo, so that the event waits for the next frame.
bool ApplyTouch(const TouchEvent& event, std::vector<int>& changed) {
  State& s = S();
  Touch* touch = FindTouch(event.finger);
  // The list holds fingers that began or ended in this frame. Plain moves are not entered, so they
  // do not hold back a later release.
  const bool changedThisFrame = std::find(changed.begin(), changed.end(), event.finger) != changed.end();
  switch (event.action) {
    case TouchAction::Down:
      // After an up in the same frame the ended touch is still listed, so a new down returns false
      // and waits; by the next frame the old entry is gone and the finger begins afresh.
      if (touch) return !changedThisFrame;  // a second down of a held finger is ignored
      s.touches.push_back(Touch{event.finger, event.position, glm::vec2(0.0f), TouchPhase::Began});
      changed.push_back(event.finger);
      return true;
    case TouchAction::Move:
      // Events for a finger without a touch count as applied; returning false would leave them
      // blocking the queue.
      if (!touch) return true;
      if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) return true;
      // Several moves in one frame add up: from x 100 to 104 and then 110 gives a delta of 10.
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      // A touch that began in this frame keeps Began even when it moves, or game code would miss
      // its start; the movement still shows in its delta.
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      return true;
    case TouchAction::Up:
    case TouchAction::Cancel:
      if (!touch) return true;
      // The begin must be visible for one frame, so the release waits with its position unapplied.
      if (changedThisFrame && touch->phase == TouchPhase::Began) return false;
      // A release can carry a new position, so its last stretch of movement counts too.
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      touch->phase = event.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      changed.push_back(event.finger);
      return true;
  }
  return true;
}

// Distance between two fingers now, or, with previous, where they stood before this frame's
// movement, found by taking each delta back off. A finger that began in this frame counts from
// where it went down.
float FingerDistance(bool previous) {
  const std::vector<Touch>& touches = S().touches;
  if (touches.size() != 2) return 0;
  const glm::vec2 a = touches[0].position - (previous ? touches[0].deltaPosition : glm::vec2(0.0f));
  const glm::vec2 b = touches[1].position - (previous ? touches[1].deltaPosition : glm::vec2(0.0f));
  return glm::length(a - b);
}

// The flag exists for its initialiser: the comma expression registers BeginFrame with the world
// while globals are initialised, so no start-up code has to call it.
[[maybe_unused]] const bool kInstalled = (World::AddSystem(
                                              FramePhase::Input, [] { Input::BeginFrame(); }, -100),
                                          true);

}  // namespace

// The match is exact, including case: "escape" gives Key::Unknown.
Key KeyNamed(std::string_view name) {
  for (size_t i = 1; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return Key::Unknown;
}

std::string_view NameOf(Key key) {
  const auto index = static_cast<size_t>(key);
  // A value outside the table, such as Key::Count, reads as "Unknown".
  return index < kKeyNames.size() ? kKeyNames[index] : kKeyNames[0];
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and is
// caught the same way.
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<size_t>(index)); }
// The span views the live list, so it must not be kept past the next BeginFrame or Reset.
std::span<const Touch> Input::touches() { return S().touches; }
glm::vec2 Input::mousePosition() { return S().mouse; }

bool Input::GetMouseButton(int button) {
  // A button number outside 0 to 2 reads as not held instead of indexing past the array; the two
  // getters below do the same.
  return button >= 0 && button < kMouseButtons && S().buttons[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtons && S().buttonsDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kMouseButtons && S().buttonsUp[static_cast<size_t>(button)];
}
float Input::mouseWheel() { return S().wheel; }
// test() throws std::out_of_range past the last key, so Key::Count must not be passed here or to
// the two getters below.
bool Input::GetKey(Key key) { return S().held.test(static_cast<size_t>(key)); }
bool Input::GetKeyDown(Key key) { return S().pressed.test(static_cast<size_t>(key)); }
bool Input::GetKeyUp(Key key) { return S().released.test(static_cast<size_t>(key)); }
const std::string& Input::inputString() { return S().text; }
float Input::pinchDelta() { return S().pinch; }

void Input::InjectTouch(int fingerId, TouchAction action, glm::vec2 position) {
  S().queue.emplace_back(TouchEvent{fingerId, action, position});
}
void Input::InjectMouseButton(int button, bool down, glm::vec2 position) {
  S().queue.emplace_back(ButtonEvent{button, down, position});
}
void Input::InjectMouseMove(glm::vec2 position) { S().queue.emplace_back(MoveEvent{position}); }
void Input::InjectWheel(float notches) { S().queue.emplace_back(WheelEvent{notches}); }
void Input::InjectKey(Key key, bool down) { S().queue.emplace_back(KeyEvent{key, down}); }
void Input::InjectText(std::string_view text) { S().queue.emplace_back(TextEvent{std::string(text)}); }

// Looks up the id of a device finger, or assigns one when it is unknown, even if begin is false.
// With begin set, an existing mapping is dropped first, so a reused device id counts as a new
// finger.
int Input::FingerFor(long long deviceFinger, bool begin) {
  State& s = S();
  const auto found = s.fingers.find(deviceFinger);
  if (found != s.fingers.end()) {
    const int id = found->second;
    if (!begin) return id;
    s.fingers.erase(found);
  }
  int id = 1;
  // Both checks are needed: a mapped finger may have no touch yet because its Down is queued, and
  // a listed touch may have just lost its mapping above. With 1 and 3 taken the result is 2; 0 is
  // left to the mouse.
  while (FindTouch(id) || std::any_of(s.fingers.begin(), s.fingers.end(),
                                      [id](const auto& entry) { return entry.second == id; }))
    ++id;
  s.fingers[deviceFinger] = id;
  return id;
}

// Goes through the queue instead of clearing the state, so game code sees ordinary key-up,
// button-up and cancelled phases after the next BeginFrame.
void Input::ReleaseAll() {
  State& s = S();
  for (size_t key = 0; key < s.held.size(); ++key)
    if (s.held.test(key)) InjectKey(static_cast<Key>(key), false);
  for (int button = 0; button < kMouseButtons; ++button)
    if (s.buttons[static_cast<size_t>(button)]) InjectMouseButton(button, false, s.mouse);
  // The mouse's touch is left out because the left button's release, queued just above, ends it. A
  // cancel for a touch that has already ended finds nothing to act on by the time it is applied.
  for (const Touch& touch : s.touches)
    if (touch.fingerId != kMouseFinger) InjectTouch(touch.fingerId, TouchAction::Cancel, touch.position);
}

void Input::BeginFrame() {
  State& s = S();
  // Mappings are dropped before the touches are erased, since the ended touches tell which ids to
  // release.
  for (const Touch& touch : s.touches)
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
      std::erase_if(s.fingers, [&touch](const auto& entry) { return entry.second == touch.fingerId; });
  std::erase_if(s.touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  });
  // The remaining touches start out still; a Move applied below turns them to Moved and builds up
  // a new delta.
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }
  s.buttonsDown.fill(false);
  s.buttonsUp.fill(false);
  s.pressed.reset();
  s.released.reset();
  s.wheel = 0;
  s.text.clear();

  // Starts empty in each frame, which is what lets an event held back in the last frame go through
  // now.
  std::vector<int> changed;
  while (!s.queue.empty()) {
    // This refers into the queue, so the event may be popped only after its last use.
    const Event& event = s.queue.front();
    bool applied = true;
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      applied = ApplyTouch(*touch, changed);
    } else if (const auto* button = std::get_if<ButtonEvent>(&event)) {
      if (button->button < 0 || button->button >= kMouseButtons) {
        s.queue.pop_front();
        continue;
      }
      const auto index = static_cast<size_t>(button->button);
      // A report that repeats the current state is dropped here; otherwise a second press would
      // set buttonsDown again without a release between.
      if (s.buttons[index] == button->down) {
        s.queue.pop_front();
        continue;
      }
      // A click within one frame shows its press now and its release in the next frame.
      if ((button->down && s.buttonsUp[index]) || (!button->down && s.buttonsDown[index])) break;
      if (button->button == 0) {
        // The touch is tried before any button state changes. If it has to wait, the event stays
        // whole in the queue and is retried in the next frame.
        applied = ApplyTouch(
            {kMouseFinger, button->down ? TouchAction::Down : TouchAction::Up, button->position}, changed);
        if (!applied) break;
      }
      // The pointer follows the click itself, so a click needs no move event before it.
      s.mouse = button->position;
      s.buttons[index] = button->down;
      (button->down ? s.buttonsDown : s.buttonsUp)[index] = true;
    } else if (const auto* move = std::get_if<MoveEvent>(&event)) {
      s.mouse = move->position;
      // The pointer drags the touch only while the left button is held. The result can be ignored
      // because a Move is never held back.
      if (s.buttons[0]) ApplyTouch({kMouseFinger, TouchAction::Move, move->position}, changed);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      // Turns within one frame add up, and opposite ones cancel out.
      s.wheel += wheel->notches;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      const auto index = static_cast<size_t>(key->key);
      // A repeated key-down from a held key changes nothing and is simply used up, so pressed is
      // set just for the first.
      if (s.held.test(index) != key->down) {
        // Each edge gets its own frame: Space down, up and down again in one batch reads as
        // pressed, released and pressed over three frames.
        if ((key->down && s.released.test(index)) || (!key->down && s.pressed.test(index))) break;
        s.held.set(index, key->down);
        (key->down ? s.pressed : s.released).set(index);
      }
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
      s.text += text->text;
    }
    // Stopping here, rather than skipping ahead, keeps the order between devices: text typed after
    // a waiting tap also arrives after it.
    if (!applied) break;
    s.queue.pop_front();
  }
  // Measured once the events are in. Fingers at x 100 and 300 on one line that moved by -10 and
  // +10 are 200 apart now and were 180 before, so the result is 20.
  s.pinch = s.touches.size() == 2 ? FingerDistance(false) - FingerDistance(true) : 0.0f;
}

// Unlike ReleaseAll, this reports no release: held keys and touches vanish without an up or ended
// phase. The finger mappings go too, so ids start from 1 again.
void Input::Reset() { S() = State{}; }

}  // namespace engine
