#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {

// The size of the picture the game draws into, in pixels: the window's drawable size, or in
// headless runs the size the program was asked for.
class Screen {
 public:
  static int width();
  static int height();
  static glm::ivec2 size();
  static bool fullscreen();
  // The display's own size in pixels (what full screen takes); the screen size when unknown.
  static glm::ivec2 displaySize();

  // Asks the window for a size (windowed) or for the whole display (`fullscreen`, size ignored).
  // The new size shows in width() and height() once the window has taken it.
  static void SetResolution(int width, int height, bool fullscreen);

  // The window side.
  static void SetSize(glm::ivec2 size);
  static void SetFullscreen(bool fullscreen);
  static void SetDisplaySize(glm::ivec2 size);
  // Carries out SetResolution; without one (headless) the request takes effect at once.
  static void SetModeHandler(std::function<void(glm::ivec2 size, bool fullscreen)> handler);
};

}  // namespace engine
