#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

struct AppOptions {
  std::string title = "Iron Detour";
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  // No window, no graphics: the same scenes run as fast as they can.
  bool headless = false;
  bool vsync = true;
};

// Turns real time into logic frames: every Time::kFrameTime of elapsed time is one frame, at most
// three before a picture is drawn; time beyond that is dropped, so a slow machine slows the game
// instead of stalling it.
class FramePacer {
 public:
  static constexpr int kMaxFramesPerPicture = 3;
  // Frames due after `seconds` more of real time.
  int Advance(double seconds);

 private:
  double pending_ = 0;
};

// The program's window with its GLES 3 context, and the main loop.
class AppLoop {
 public:
  // Opens the window (or nothing, headless). False with a one-line `error` when there is no
  // display or no GLES 3.
  static bool Open(const AppOptions& options, std::string& error);
  static void Close();

  // Runs until Quit or App::RequestQuit (the window's close button asks that too): logic frames
  // paced by real time, then a picture. Headless, frames run back to back. Returns the code given
  // to Quit, else 0.
  static int Run();
  // Runs `frames` logic frames now, drawing after each unless `draw` is false (tests and tools; a
  // tool that only photographs the state it reaches draws once, with DrawNow).
  static void RunFrames(int frames, bool draw = true);
  // Draws a picture of the current state now.
  static void DrawNow();

  static void Quit(int code = 0);
  static bool quitting();
  static bool headless();

  // Takes the window's waiting events into the input queue, the focus and pause hooks and Quit.
  static void PumpEvents();
};

}  // namespace engine
