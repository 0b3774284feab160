/*
 * Runs the program: it opens an SDL window with an OpenGL ES context, or nothing when headless,
 * turns elapsed time into World frames and draws a picture after them. The functions share one
 * AppState, and Open must come first because it sets the headless flag that the loops and drawing
 * calls obey. Window events pass through TranslateWindowEvent, and what concerns the window or the
 * loop comes back to PumpEvents. A quit, whether from Quit or from App, is noticed between frames.
 */
#include "platform/app/app_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <string_view>

#include "platform/app/window_events.h"
#include "platform/base/log.h"
#include "platform/render/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/app.h"

namespace engine {
namespace {

constexpr int kGlesMajor = 3;
constexpr int kStencilBits = 8;
constexpr std::string_view kOffscreenDriver = "offscreen";

// Before Open, headless is true and the handles are null, so drawing and event calls do nothing.
struct AppState {
  bool open = false;
  bool headless = true;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // An offscreen surface's swap hands nothing to the driver: a software driver then keeps every
  // frame's drawing queued, and its memory grows by hundreds of megabytes in a busy fight.
  bool finishEachFrame = false;
  bool quitting = false;
  int exitCode = 0;
};

AppState& S() {
  static AppState state;
  return state;
}

void UpdateScreenSize() {
  int width = 0, height = 0;
  // This is the size in pixels, which on a high-density display exceeds the window's own: 1280x720
  // at a scale of 2 gives 2560x1440.
  SDL_GL_GetDrawableSize(S().window, &width, &height);
  Screen::SetSize({width, height});
}

void UpdateDisplaySize() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(S().window), &mode) == 0)
    Screen::SetDisplaySize({mode.w, mode.h});
}

void ChangeMode(glm::ivec2 size, bool fullscreen) {
  SDL_Window* window = S().window;
  if (!window) return;
  if (fullscreen) {
    // Desktop fullscreen takes the desktop's resolution, so the requested size is ignored here.
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Fullscreen is left first, since a fullscreen window follows the display's size and not the
    // one set below.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, size.x, size.y);
  }
  Screen::SetFullscreen(fullscreen);
  UpdateScreenSize();
}

bool OpenWindow(const AppOptions& options, std::string& error) {
  const gpu::DriverScope driver;
  AppState& s = S();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.size.x, options.size.y, flags);
  if (!s.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  s.context = SDL_GL_CreateContext(s.window);
  s.finishEachFrame = std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver;
  if (!s.context) {
    error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
    return false;
  }
  // epoxy reports ten times the major version plus the minor, so 3.0 is 30 and passes while 2.0 is
  // 20 and fails. The query needs a current context, which SDL_GL_CreateContext has just provided.
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < kGlesMajor * 10) {
    error = "no OpenGL ES 3 context: the driver offers version " + std::to_string(epoxy_gl_version());
    return false;
  }
  GLint stencil = 0;
  // The stencil attribute was only a request, so the bits actually granted are read back; too few
  // gives a warning and not a failure.
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                        &stencil);
  if (stencil < kStencilBits)
    log::Warning("the window has {} stencil bits; sprite masks may not work", stencil);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  if (!gpu::Init(error)) return false;
  IMG_Init(IMG_INIT_WEBP | IMG_INIT_PNG);
  Screen::SetFullscreen(options.fullscreen);
  UpdateScreenSize();
  UpdateDisplaySize();
  Screen::SetModeHandler(ChangeMode);
  log::Debug("window {}x{}, {}", Screen::width(), Screen::height(),
             reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

void Present() {
  Graphics::RenderFrame();
  const gpu::DriverScope driver;
  if (S().finishEachFrame) glFinish();
  if (S().window) SDL_GL_SwapWindow(S().window);
}

}  // namespace

// Time short of a whole frame is carried over: 2.5 frames of time give 2 and keep 0.5 for the next
// call.
int FramePacer::Advance(double seconds) {
  pending_ += seconds;
  const double frame = static_cast<double>(Time::kFrameTime);
  int due = 0;
  while (pending_ >= frame && due < kMaxFramesPerPicture) {
    pending_ -= frame;
    ++due;
  }
  // The backlog is dropped only if a whole frame is still waiting at the limit: 3.4 frames give 3
  // and keep 0.4, while 5 give 3 and keep nothing.
  if (due == kMaxFramesPerPicture && pending_ >= frame) pending_ = 0;
  return due;
}

namespace {

// Pictures (atlases, bakes, the software renderer's copies of them) are the large blocks of the
// heap, and they come and go with every scene. By default the allocator raises its limit for
// mapping a block on its own each time such a block is freed, after which blocks of that size
// come from the heap and are not given back: resident memory then grows with each change of
// scene. A fixed limit keeps every block of a megabyte or more mapped on its own and returned
// when freed.
constexpr int kOwnMappingBytes = 1 << 20;

void KeepLargeBlocksReturnable() { mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes); }

}  // namespace

bool AppLoop::Open(const AppOptions& options, std::string& error) {
  AppState& s = S();
  // A second call while open succeeds at once and ignores its options.
  if (s.open) return true;
  // The limit is set before the window and graphics make their own allocations, and it applies to
  // headless runs too.
  KeepLargeBlocksReturnable();
  s.quitting = false;
  s.exitCode = 0;
  s.headless = options.headless;
  if (options.headless) {
    // With no window to measure, the requested size becomes the screen size.
    Screen::SetSize(options.size);
    s.open = true;
    return true;
  }
  if (!OpenWindow(options, error)) {
    // OpenWindow can fail with a window or context already made; Close releases them, and error
    // keeps its message.
    Close();
    return false;
  }
  s.open = true;
  return true;
}

void AppLoop::Close() {
  const gpu::DriverScope driver;
  AppState& s = S();
  // The order matters: graphics resources go while the context still exists, then the context,
  // then its window. The handles are tested because opening may have stopped half-way, and are
  // cleared below so that a second call does not free them twice.
  gpu::Shutdown();
  Screen::SetModeHandler(nullptr);
  if (s.context) SDL_GL_DeleteContext(s.context);
  if (s.window) SDL_DestroyWindow(s.window);
  if (s.window || s.context) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  s.context = nullptr;
  s.window = nullptr;
  s.open = false;
}

int AppLoop::Run() {
  AppState& s = S();
  if (s.headless) {
    while (!quitting()) World::RunFrame();
    return s.exitCode;
  }
  FramePacer pacer;
  // Counting starts here, so time spent loading before Run does not come due as frames.
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quitting()) {
    PumpEvents();
    const Uint64 now = SDL_GetPerformanceCounter();
    const int due = pacer.Advance(static_cast<double>(now - last) / ticksPerSecond);
    // The mark is the time taken before the frames run, so their cost and the drawing count
    // towards the next round.
    last = now;
    for (int i = 0; i < due && !quitting(); ++i) World::RunFrame();
    if (quitting()) break;
    if (due > 0) {
      Present();
    } else {
      // With no frame due, a short sleep keeps the loop from spinning at full load.
      SDL_Delay(1);
    }
  }
  return s.exitCode;
}

void AppLoop::RunFrames(int frames, bool draw) {
  // No clock is involved: the frames follow each other directly, and a quit ends the run early.
  for (int i = 0; i < frames && !quitting(); ++i) {
    if (!S().headless) PumpEvents();
    World::RunFrame();
    if (draw && !S().headless) Present();
  }
}

void AppLoop::DrawNow() {
  if (!S().headless) Present();
}

void AppLoop::Quit(int code) {
  // The frame in progress still runs to its end; the loops test this flag before the next one.
  S().quitting = true;
  S().exitCode = code;
}

bool AppLoop::quitting() { return S().quitting || App::IsQuitRequested(); }
bool AppLoop::headless() { return S().headless; }

void AppLoop::PumpEvents() {
  if (!S().window) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    const WindowEffect effect = TranslateWindowEvent(event, S().window);
    switch (effect) {
      // The request does not stop the draining, so the events still queued are handled as well.
      case WindowEffect::Quit: App::RequestQuit(); break;
      case WindowEffect::Resized: UpdateScreenSize(); break;
      case WindowEffect::None: break;
    }
  }
}

}  // namespace engine
