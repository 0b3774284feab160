#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen during a frame. Positions are pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  // Movement since the previous frame.
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// clang-format off
enum class Key : uint8_t {
  Unknown,
  Escape, Enter, Space, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Plus, Minus,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on
// "Escape", "A", "Digit1", "F5"...; Key::Unknown for other names.
Key KeyNamed(std::string_view name);
std::string_view NameOf(Key key);

enum class TouchAction : uint8_t { Down, Move, Up, Cancel };

// The input state of the current frame. Events (from the window, or injected by tests and the
// playtest driver, through the same path) queue up and are applied at the start of each frame.
// A touch changes its phase at most once a frame: a finger that goes down and up between two
// frames is seen began in one frame and ended in the next, so no tap is lost. The left mouse button
// is the touch with finger id 0; fingers of a touch screen get the lowest free id from 1 up.
class Input {
 public:
  static constexpr int kMouseFinger = 0;

  static int touchCount();
  static const Touch& GetTouch(int index);
  static std::span<const Touch> touches();

  static glm::vec2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Wheel turned this frame: positive forward (away from the user), in notches.
  static float mouseWheel();

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  // Two fingers: the change of their distance this frame in pixels (positive apart), 0 otherwise.
  static float pinchDelta();

  // Feeding. Mouse buttons: 0 left, 1 right, 2 middle.
  static void InjectTouch(int fingerId, TouchAction action, glm::vec2 position);
  static void InjectMouseButton(int button, bool down, glm::vec2 position);
  static void InjectMouseMove(glm::vec2 position);
  static void InjectWheel(float notches);
  static void InjectKey(Key key, bool down);
  static void InjectText(std::string_view text);
  // A screen finger by the device's id: the id it is given (see above), for TouchAction events.
  static int FingerFor(long long deviceFinger, bool begin);

  // Queues the release of every held key and button and the cancel of every touch (the window lost
  // the focus, so their ends would never come).
  static void ReleaseAll();

  // Applies the queued events; the world runs it at the start of every frame.
  static void BeginFrame();
  // Forgets every touch, key and queued event (focus lost, tests).
  static void Reset();
};

}  // namespace engine
