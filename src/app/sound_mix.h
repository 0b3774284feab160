#pragma once

#include <filesystem>
#include <span>

// What a stretch of the game's mixed sound holds: interleaved stereo samples (left, right) as a
// loopback device renders them, full scale at 1.
struct SoundMixSummary {
  double seconds = 0;
  float peak = 0;
  double rmsLeft = 0;
  double rmsRight = 0;
  // Samples beyond full scale, which a device cannot play (the limiter holds the mix at it).
  int clipped = 0;
  // Seconds whose sound leans to one side: one channel holds this much more energy than the other.
  static constexpr double kLean = 1.5;
  int leftSeconds = 0;
  int rightSeconds = 0;
  // Seconds without any sound at all.
  int silentSeconds = 0;
};

SoundMixSummary SummariseMix(std::span<const float> stereo, int sampleRate);

// Writes the samples as a 16-bit stereo PCM wave file; false when it cannot be written.
bool WriteWave(const std::filesystem::path& file, std::span<const float> stereo, int sampleRate);
