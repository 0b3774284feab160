/*
 * Opens an OpenAL device with one context and keeps both in a single static state, together with
 * the registered sources. Init and InitLoopback first shut down whatever is open, then share the
 * same context start; a non-null context is what counts as an open device. Update walks the
 * registered sources with or without a device. Master volume and mute live in the same state, so
 * they outlast a device and are applied again when the next one starts.
 */
#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"

namespace engine {
namespace {

// The source pointers are not owned: each AudioSource adds itself in its constructor and removes
// itself in its destructor.
struct DeviceState {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  float masterVolume = 1;
  bool masterMute = false;
  std::vector<AudioSource*> sources;
};

// Built on first use, so a source constructed during static initialization can already register.
DeviceState& State() {
  static DeviceState state;
  return state;
}

void ApplyListenerGain() {
  if (State().context) alListenerf(AL_GAIN, State().masterMute ? 0.0f : State().masterVolume);
}

// Takes over the device: on failure it is closed here, so callers must not close it again.
bool StartContext(ALCdevice* device, const ALCint* attributes) {
  DeviceState& state = State();
  state.context = alcCreateContext(device, attributes);
  if (!state.context || !alcMakeContextCurrent(state.context)) {
    if (state.context) alcDestroyContext(state.context);
    state.context = nullptr;
    alcCloseDevice(device);
    return false;
  }
  state.device = device;
  // Sources are placed only to pan them: no fading with distance.
  alDistanceModel(AL_NONE);
  ApplyListenerGain();
  return true;
}

}  // namespace

namespace audio_device {

bool IsOpen() { return State().context != nullptr; }
void Register(AudioSource* source) { State().sources.push_back(source); }
void Unregister(AudioSource* source) { std::erase(State().sources, source); }
const std::vector<AudioSource*>& Sources() { return State().sources; }

}  // namespace audio_device

bool Audio::Init(bool enabled) {
  Shutdown();
  if (!enabled) {
    log::Info("Sound is off");
    return false;
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log::Warning("No sound device; the game runs silent");
    return false;
  }
  // Several effects starting together can sum past full scale: the device's limiter keeps the
  // mix below it instead of letting it clip.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  if (!StartContext(device, attributes)) {
    log::Warning("The sound device cannot be used; the game runs silent");
    return false;
  }
  log::Info("Sound device: {}", alcGetString(device, ALC_DEVICE_SPECIFIER));
  return true;
}

bool Audio::InitLoopback(int sampleRate) {
  Shutdown();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
  if (!device || !renderSamples) return false;
  // Pairs of key and value, ended by 0. Float stereo must match the span that RenderLoopback hands
  // over. HRTF is off, so panning stays a plain balance between left and right.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  if (!StartContext(device, attributes)) return false;
  State().loopback = true;
  State().renderSamples = renderSamples;
  return true;
}

void Audio::Shutdown() {
  DeviceState& state = State();
  if (!state.context) return;
  // This runs while the context is still current, because ReleaseDeviceBuffer deletes nothing once
  // the device counts as closed. A source may hold a clip the cache has forgotten, hence both
  // passes; a clip met twice has its buffer number at 0 the second time and is skipped.
  for (AudioSource* source : state.sources) {
    source->ReleaseVoice();
    if (source->clip) source->clip->ReleaseDeviceBuffer();
  }
  AudioClip::ReleaseCachedDeviceBuffers();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(state.context);
  alcCloseDevice(state.device);
  state.context = nullptr;
  state.device = nullptr;
  state.loopback = false;
  state.renderSamples = nullptr;
}

bool Audio::HasDevice() { return audio_device::IsOpen(); }

void Audio::Update(float seconds) {
  // Nothing called from here may create or destroy a source, since that would change the vector
  // being walked.
  for (AudioSource* source : State().sources) source->Update(seconds);
}

void Audio::RenderLoopback(std::span<float> stereoSamples) {
  const DeviceState& state = State();
  if (!state.loopback) {
    std::fill(stereoSamples.begin(), stereoSamples.end(), 0.0f);
    return;
  }
  // The device counts frames, not floats: a span of 960 floats asks for 480 frames.
  state.renderSamples(state.device, stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

void Audio::SetMasterVolume(float volume) {
  // Stored even without a device; StartContext applies it later.
  State().masterVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyListenerGain();
}
float Audio::MasterVolume() { return State().masterVolume; }

void Audio::SetMasterMute(bool mute) {
  State().masterMute = mute;
  ApplyListenerGain();
}
bool Audio::MasterMute() { return State().masterMute; }

}  // namespace engine
