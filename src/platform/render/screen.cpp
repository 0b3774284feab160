/*
 * Keeps one shared record of the game's picture size, full-screen flag and display size, created
 * on first use and reached by all the static methods. A resolution request goes to the registered
 * handler if there is one, and then nothing is stored here until the setters are called. Without a
 * handler it is written straight into the record.
 */
#include "platform/render/screen.h"

namespace engine {
namespace {

constexpr glm::ivec2 kDefaultSize{1280, 720};

struct ScreenState {
  glm::ivec2 size = kDefaultSize;
  bool fullscreen = false;
  glm::ivec2 display{0};
  std::function<void(glm::ivec2, bool)> handler;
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
// Each side is kept at 1 or more, so a 0x0 report is stored as 1x1.
void Screen::SetSize(glm::ivec2 size) { TheScreen().size = glm::max(size, glm::ivec2(1)); }
void Screen::SetFullscreen(bool fullscreen) { TheScreen().fullscreen = fullscreen; }
void Screen::SetDisplaySize(glm::ivec2 size) { TheScreen().display = size; }

glm::ivec2 Screen::displaySize() {
  const ScreenState& state = TheScreen();
  return state.display.x > 0 && state.display.y > 0 ? state.display : state.size;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  ScreenState& state = TheScreen();
  const glm::ivec2 size = fullscreen ? displaySize() : glm::ivec2(width, height);
  if (state.handler) {
    state.handler(size, fullscreen);
    return;
  }
  SetSize(size);
  SetFullscreen(fullscreen);
}

void Screen::SetModeHandler(std::function<void(glm::ivec2 size, bool fullscreen)> handler) {
  TheScreen().handler = std::move(handler);
}

}  // namespace engine
