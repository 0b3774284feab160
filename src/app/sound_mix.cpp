/*
 * Measures recorded stereo sound and saves it as a wave file. SummariseMix goes through the
 * samples in windows of one second, judging each window by itself while adding up totals for the
 * whole stretch. WriteWave puts a 44-byte header before the samples, converted to 16 bits. Neither
 * keeps any state, and both rely on the caller for the true sample rate.
 */
#include "app/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

constexpr float kFullScale = 1.0f;
constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr float kSampleMax = 32767.0f;

// Writes the lowest byte first whatever the machine's own byte order: 0x1234 in two bytes becomes
// 34 12.
void PutLittle(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

SoundMixSummary SummariseMix(std::span<const float> stereo, int sampleRate) {
  SoundMixSummary summary;
  // A rate of 0 would divide by zero below and keep the loop from advancing, so the empty summary
  // is returned.
  if (sampleRate <= 0) return summary;
  const size_t frames = stereo.size() / kChannels;
  summary.seconds = static_cast<double>(frames) / sampleRate;
  double sumLeft = 0, sumRight = 0;
  const auto perSecond = static_cast<size_t>(sampleRate);
  // The last window may be short but counts as a full second: 120000 frames at 48000 make three
  // windows, the third of half a second.
  for (size_t start = 0; start < frames; start += perSecond) {
    const size_t end = std::min(frames, start + perSecond);
    double left = 0, right = 0;
    for (size_t i = start; i < end; ++i) {
      const float l = stereo[i * kChannels], r = stereo[i * kChannels + 1];
      left += static_cast<double>(l) * l;
      right += static_cast<double>(r) * r;
      summary.peak = std::max({summary.peak, std::fabs(l), std::fabs(r)});
      // Channels count separately, so one frame can add 2. A sample of exactly full scale is not
      // clipped.
      summary.clipped += (std::fabs(l) > kFullScale) + (std::fabs(r) > kFullScale);
    }
    sumLeft += left;
    sumRight += right;
    // Only exact zeros are silence. The lean needs strictly more than the ratio: energies of 3 and
    // 2 lean to neither side, as 2 * 1.5 is 3.
    if (left == 0 && right == 0)
      ++summary.silentSeconds;
    else if (left > right * SoundMixSummary::kLean)
      ++summary.leftSeconds;
    else if (right > left * SoundMixSummary::kLean)
      ++summary.rightSeconds;
  }
  if (frames > 0) {
    summary.rmsLeft = std::sqrt(sumLeft / static_cast<double>(frames));
    summary.rmsRight = std::sqrt(sumRight / static_cast<double>(frames));
  }
  return summary;
}

bool WriteWave(const std::filesystem::path& file, std::span<const float> stereo, int sampleRate) {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  const auto dataBytes = static_cast<uint32_t>(stereo.size() * (kBitsPerSample / 8));
  const auto blockAlign = static_cast<uint32_t>(kChannels * kBitsPerSample / 8);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format block and 8 for
  // the data block's head make 36.
  PutLittle(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittle(out, 16, 4);  // size of the format block
  PutLittle(out, 1, 2);   // integer samples
  PutLittle(out, kChannels, 2);
  PutLittle(out, static_cast<uint32_t>(sampleRate), 4);
  PutLittle(out, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
  PutLittle(out, blockAlign, 2);
  PutLittle(out, kBitsPerSample, 2);
  out.write("data", 4);
  PutLittle(out, dataBytes, 4);
  for (const float sample : stereo) {
    // Clamped before scaling, so 1.5 is stored as 32767 instead of overflowing the 16 bits.
    const auto value =
        static_cast<int16_t>(std::lround(std::clamp(sample, -kFullScale, kFullScale) * kSampleMax));
    PutLittle(out, static_cast<uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}
