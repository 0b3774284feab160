#pragma once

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

  // The window side.
  static void SetSize(glm::ivec2 size);
  static void SetFullscreen(bool fullscreen);
};

}  // namespace engine
