#pragma once

#include <cstdint>
#include <filesystem>

// `playtest monkey`: the game handled at random for a number of frames, headless: taps on shown
// controls and anywhere, drags, wheel and pinch zooms, keys and typed text. Each frame is checked:
// no currency below zero, no error logged, and never a screen without an enabled control, a
// running fight or a scene on its way for longer than kStuckSeconds.
struct MonkeyOptions {
  uint64_t seed = 1;
  // Frames in all, shared between the three progress profiles (or given whole to the editor).
  long long frames = 30000;
  // Handles the level editor instead of the game.
  bool editor = false;
  // Writes every action to standard error.
  bool trace = false;
};

// Runs the monkey and prints a line a profile and a closing line; 0 when no check failed.
int RunMonkey(const MonkeyOptions& options);
