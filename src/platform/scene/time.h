#pragma once

namespace engine {

// The logic clock. Every frame lasts exactly `kFrameTime`, whatever the display does, so that fights
// are the same on every machine; the float matters: three frames just pass 0.05 s.
class Time {
 public:
  static constexpr float kFrameTime = 1.0f / 60;
  static constexpr float kPhysicsStep = 0.02f;

  static float deltaTime() { return kFrameTime; }
  static float fixedDeltaTime() { return kPhysicsStep; }
  // Seconds of logic time since the start, summed frame by frame.
  static float time();
  static long frameCount();

  // Frame loop side.
  static void AdvanceFrame();
  static void Reset();
};

}  // namespace engine
