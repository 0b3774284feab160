#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A sound file of data/audio, loaded once by name. Short clips are decoded whole; long ones
// (music) are decoded piece by piece while they play.
namespace engine {

class AudioClip {
 public:
  // "ClickNew.ogg", or "ClickNew" for the same file. nullptr, logged once, when it cannot be read.
  static std::shared_ptr<AudioClip> Load(std::string_view name);
  // Forgets the loaded clips (sources holding one keep it).
  static void ClearCache();

  const std::string& Name() const { return name; }
  float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
  int64_t Frames() const { return frames; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }
  bool IsStreamed() const { return streamed; }

  AudioClip(std::string name, std::filesystem::path file, int64_t frames, int sampleRate, int channels);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  friend class AudioSource;
  friend class Audio;
  friend class SoundPool;
  // The device buffer of a decoded clip, made on first need; 0 without a device.
  unsigned DeviceBuffer();
  void ReleaseDeviceBuffer();
  static void ReleaseCachedDeviceBuffers();

  std::string name;
  std::filesystem::path file;
  int64_t frames;
  int sampleRate;
  int channels;
  bool streamed;
  unsigned buffer = 0;
};

}  // namespace engine
