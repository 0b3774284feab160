#include "platform/render/screen.h"

namespace engine {
namespace {

constexpr glm::ivec2 kDefaultSize{1280, 720};

struct ScreenState {
  glm::ivec2 size = kDefaultSize;
  bool fullscreen = false;
};

ScreenState& TheScreen() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return TheScreen().size.x; }
int Screen::height() { return TheScreen().size.y; }
glm::ivec2 Screen::size() { return TheScreen().size; }
bool Screen::fullscreen() { return TheScreen().fullscreen; }
void Screen::SetSize(glm::ivec2 size) { TheScreen().size = glm::max(size, glm::ivec2(1)); }
void Screen::SetFullscreen(bool fullscreen) { TheScreen().fullscreen = fullscreen; }

}  // namespace engine
