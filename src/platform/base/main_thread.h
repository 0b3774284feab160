#pragma once

#include <functional>

// Work handed from background threads (network replies, service answers) to the main thread,
// where all game code runs. The frame loop runs what was posted once per frame, before the
// components' frame hooks.
namespace engine {

class MainThread {
 public:
  // Safe to call from any thread.
  static void Post(std::function<void()> work);
  // Runs everything posted so far, in order; work posted while running waits for the next call.
  static void RunPending();
  static bool IsMainThread();
};

}  // namespace engine
