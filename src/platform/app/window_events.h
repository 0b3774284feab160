#pragma once

#include <SDL.h>

// The window's events as the engine sees them; only the app's sources include this header.
namespace engine {

enum class WindowEffect { None, Quit, Resized };

// Feeds one event to the input queue or the world's focus and pause hooks; says what the loop must do.
WindowEffect TranslateWindowEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace engine
