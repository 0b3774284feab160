/*
 * Finds sound files by name and shares each loaded clip through a cache. Only the header is read
 * at first, to learn length and format; a short clip is then decoded into one 16-bit OpenAL
 * buffer, while a longer one is marked as streamed and gets no buffer here. The clip owns its
 * buffer number, gives it up when the device shuts down, and can decode again on the next request.
 */
#include "platform/audio/audio_clip.h"

#include <AL/al.h>
#include <sndfile.h>

#include <map>
#include <set>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace engine {
namespace {

// Clips longer than this are music: decoding them whole would hold minutes of samples in memory.
constexpr float kStreamLongerThanSeconds = 10.0f;
constexpr const char* kAudioFolder = "audio";
constexpr std::string_view kDefaultExtension = ".ogg";

// The transparent comparison lets Load look up a string_view without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

// Names reported missing, so that a sound played every frame logs once.
std::set<std::string, std::less<>>& ReportedMissing() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

std::shared_ptr<AudioClip> ReadHeader(std::string_view name) {
  std::filesystem::path file = Paths::Data() / kAudioFolder / std::filesystem::path(name);
  // Load strips a trailing ".ogg", so a plain name gets it back here; "hit.wav" keeps its own
  // extension.
  if (!file.has_extension()) file += kDefaultExtension;
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound) return nullptr;
  sf_close(sound);
  // Later code divides by the sample rate, takes remainders by the frame count and knows only mono
  // and stereo formats.
  if (info.frames <= 0 || info.samplerate <= 0 || info.channels < 1 || info.channels > 2) return nullptr;
  return std::make_shared<AudioClip>(std::string(name), file, info.frames, info.samplerate, info.channels);
}

}  // namespace

// The streamed flag calls Length(), so frames and sampleRate must stay declared before it in the
// class. A clip of 441000 frames at 44100 Hz lasts exactly 10 seconds and is still decoded whole.
AudioClip::AudioClip(std::string name, std::filesystem::path file, int64_t frames, int sampleRate,
                     int channels)
    : name(std::move(name)),
      file(std::move(file)),
      frames(frames),
      sampleRate(sampleRate),
      channels(channels),
      streamed(Length() > kStreamLongerThanSeconds) {}

AudioClip::~AudioClip() { ReleaseDeviceBuffer(); }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  if (name.ends_with(kDefaultExtension)) name.remove_suffix(kDefaultExtension.size());
  auto& cache = Cache();
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<AudioClip> clip = ReadHeader(name);
  if (!clip) {
    // A failure is not cached: the next Load tries the file again, and only the warning is held
    // back.
    if (ReportedMissing().emplace(name).second) log::Warning("Sound clip \"{}\" cannot be read", name);
    return nullptr;
  }
  // Decoded now, not at the first play, so that playing never waits for the disk.
  if (!clip->streamed) clip->DeviceBuffer();
  cache.emplace(std::string(name), clip);
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

void AudioClip::ReleaseCachedDeviceBuffers() {
  for (auto& [name, clip] : Cache()) clip->ReleaseDeviceBuffer();
}

unsigned AudioClip::DeviceBuffer() {
  // Returns 0 for a streamed clip or a closed device, so a later call can still make the buffer.
  if (buffer || streamed || !audio_device::IsOpen()) return buffer;
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound) return 0;
  // Compressed files decode to floats; scaling keeps loud passages from wrapping around.
  sf_command(sound, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  std::vector<short> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_short(sound, samples.data(), info.frames);
  sf_close(sound);
  if (read <= 0) return 0;
  ALuint made = 0;
  alGenBuffers(1, &made);
  // The size counts the frames really decoded: 1000 stereo frames make 4000 bytes.
  alBufferData(made, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(read * info.channels * static_cast<sf_count_t>(sizeof(short))),
               sampleRate);
  buffer = made;
  return buffer;
}

void AudioClip::ReleaseDeviceBuffer() {
  if (!buffer) return;
  if (audio_device::IsOpen()) alDeleteBuffers(1, &buffer);
  // Zero makes the next DeviceBuffer call decode afresh.
  buffer = 0;
}

}  // namespace engine
