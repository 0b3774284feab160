/*
 * Translates one SDL event at a time into the engine's terms. Mouse, touch, key and text events
 * are injected into Input, and focus and minimising are broadcast through World. Quit and resize
 * are returned as a WindowEffect, because the caller has to act on them. Positions are first
 * converted to pixels with the origin at the bottom left, and events without a counterpart are
 * dropped.
 */
#include "platform/app/window_events.h"

#include <array>
#include <utility>

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

constexpr float kWheelNotch = 1.0f;

Key KeyOf(SDL_Keycode code) {
  // The three ranges need consecutive Key values in the same order as SDL's: SDLK_c lies 2 after
  // SDLK_a and so becomes Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  // The size must match the list: a smaller one does not compile, and a larger one pads the table
  // with zeroed pairs that would match SDLK_UNKNOWN.
  static constexpr std::array<std::pair<SDL_Keycode, Key>, 23> kTable{{
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_SPACE, Key::Space},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_TAB, Key::Tab},
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LALT, Key::LeftAlt},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_KP_PLUS, Key::Plus},
      {SDLK_MINUS, Key::Minus},
  }};
  for (const auto& [sdl, key] : kTable)
    if (sdl == code) return key;
  // On many layouts plus is the shifted equals key, and SDL reports the key without Shift, so
  // equals counts as plus.
  if (code == SDLK_PLUS || code == SDLK_EQUALS) return Key::Plus;
  if (code == SDLK_KP_MINUS) return Key::Minus;
  return Key::Unknown;
}

// Window coordinates (from the top left, in window points) to drawable pixels from the bottom left.
glm::vec2 ToScreen(SDL_Window* window, float x, float y) {
  int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
  // The lower bound of 1 avoids a division by zero when the window reports no width.
  const float scaleX = static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1));
  const float scaleY = static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1));
  return {x * scaleX, static_cast<float>(pixelHeight) - y * scaleY};
}

glm::vec2 FingerToScreen(SDL_Window* window, float x, float y) {
  int pixelWidth = 1, pixelHeight = 1;
  SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
  return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
}

int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // A negative number marks a button without a counterpart, such as the side buttons, and the
    // caller drops it.
    default: return -1;
  }
}

}  // namespace

WindowEffect TranslateWindowEvent(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_QUIT: return WindowEffect::Quit;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: World::BroadcastFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: World::BroadcastFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: World::BroadcastPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: World::BroadcastPause(false); break;
        // SDL sends this for size changes by the user and by the program alike, so both lead to a
        // fresh size reading.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEffect::Resized;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's own events come as fingers; its emulated mouse would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (const int button = ButtonOf(event.button.button); button >= 0)
        Input::InjectMouseButton(
            button, event.type == SDL_MOUSEBUTTONDOWN,
            ToScreen(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::InjectMouseMove(
          ToScreen(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      // The precise value keeps the fractions of smooth scrolling; when it is zero, the whole
      // notches are used.
      const float notches =
          event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
      // A flipped wheel reports the opposite sign, so 1 becomes -1 and the direction means the
      // same for every device.
      Input::InjectWheel((event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches) *
                         kWheelNotch);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool begin = event.type == SDL_FINGERDOWN;
      // begin is true for the down event alone, which tells FingerFor a new touch from one that
      // goes on.
      const int finger = Input::FingerFor(static_cast<long long>(event.tfinger.fingerId), begin);
      const TouchAction action = begin                            ? TouchAction::Down
                                 : event.type == SDL_FINGERMOTION ? TouchAction::Move
                                                                  : TouchAction::Up;
      Input::InjectTouch(finger, action, FingerToScreen(window, event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key is injected as one press and one release; repeated characters still arrive as
      // text events.
      if (event.key.repeat) break;
      if (const Key key = KeyOf(event.key.keysym.sym); key != Key::Unknown)
        Input::InjectKey(key, event.type == SDL_KEYDOWN);
      break;
    // Text arrives apart from the keys, already composed by the keyboard layout, so one key press
    // can cause both a key and a text injection.
    case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
    default: break;
  }
  return WindowEffect::None;
}

}  // namespace engine
