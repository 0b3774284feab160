#pragma once

#include <span>

// The sound device and the mix. Without a device (none present, or switched off with --no-sound)
// every source and pool still keeps its state and time, silently, so the game runs the same.
namespace engine {

class Audio {
 public:
  // Opens the default output device; false (and silence) when there is none or when disabled.
  static bool Init(bool enabled);
  // A device that plays into memory instead of a speaker, read with RenderLoopback: for tests.
  static bool InitLoopback(int sampleRate);
  static void Shutdown();
  static bool HasDevice();

  // Called by the frame loop once a frame with the frame time: advances silent sources, refills
  // streamed music and notices sources that have ended.
  static void Update(float seconds);

  // Mixes the next frames of a loopback device into interleaved stereo samples (left, right).
  static void RenderLoopback(std::span<float> stereoSamples);

  // Master switches over every source and pool.
  static void SetMasterVolume(float volume);
  static float MasterVolume();
  static void SetMasterMute(bool mute);
  static bool MasterMute();
};

}  // namespace engine
