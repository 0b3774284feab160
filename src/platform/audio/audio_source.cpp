/*
 * Plays a clip through an OpenAL source when a device is open, and otherwise runs a silent clock
 * so that sounds still end on time. The settings live in the AudioSource and are copied to the
 * voice by ApplyToVoice, so they survive the loss of a voice. A short clip is attached as one
 * buffer; a streamed one cycles a few buffers through the source's queue. Update refills that
 * queue and notices the end, so it has to be called regularly while something plays.
 */
#include "platform/audio/audio_source.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"

namespace engine {
namespace {

// Streamed clips keep this much decoded ahead: enough to ride out a frame loop busy loading a scene.
constexpr int kStreamBuffers = 4;
// Four of these hold two seconds at pitch 1, but only one second at pitch 2.
constexpr float kStreamBufferSeconds = 0.5f;
// The device takes no pitch of zero or below.
constexpr float kLowestPitch = 0.01f;

}  // namespace

// Owns the device side of a source. It must be destroyed while the context is current, which is
// why Audio::Shutdown releases voices first.
struct AudioSource::Voice {
  ALuint source = 0;
  SNDFILE* stream = nullptr;
  std::array<ALuint, kStreamBuffers> buffers{};
  // Frames in each queued buffer, oldest first, and the frames of those already played.
  std::deque<int64_t> queuedFrames;
  int64_t playedFrames = 0;
  // The decoder has reached the end of a clip that does not loop.
  bool streamEnded = false;
  std::vector<short> scratch;

  ALint DeviceState() const {
    ALint value = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &value);
    return value;
  }

  // Also serves clips that are not streamed. The source is stopped first because OpenAL refuses to
  // change the buffer of a playing one; setting buffer 0 then empties the queue and leaves the
  // stream buffers free for reuse.
  void ResetStream() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    if (stream) sf_close(stream);
    stream = nullptr;
    queuedFrames.clear();
    playedFrames = 0;
    streamEnded = false;
  }

  ~Voice() {
    ResetStream();
    // The source goes before its buffers: OpenAL does not delete a buffer that is still attached.
    alDeleteSources(1, &source);
    if (buffers[0]) alDeleteBuffers(kStreamBuffers, buffers.data());
  }
};

AudioSource::AudioSource() { audio_device::Register(this); }

AudioSource::~AudioSource() {
  ReleaseVoice();
  audio_device::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  // Detaches the old clip's buffer before the reference is dropped, since dropping the last one
  // deletes that buffer.
  Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = std::max(value, 0.0f);
  ApplyToVoice();
}

void AudioSource::SetPitch(float value) {
  // Kept as given, so Pitch() returns the caller's value; the lower limit is applied where the
  // pitch is used.
  pitch = value;
  ApplyToVoice();
}

void AudioSource::SetPan(float value) {
  pan = std::clamp(value, -1.0f, 1.0f);
  ApplyToVoice();
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  ApplyToVoice();
}

void AudioSource::SetMute(bool value) {
  mute = value;
  ApplyToVoice();
}

void AudioSource::ApplyToVoice() {
  if (!voice) return;
  const ALuint source = voice->source;
  alSourcef(source, AL_GAIN, mute ? 0.0f : volume);
  alSourcef(source, AL_PITCH, std::max(pitch, kLowestPitch));
  // A pan is a place on a half circle around the listener, in front of them.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  // At pan 0.6 the source sits at x 0.6, z -0.8, so its distance stays 1. The clamp in SetPan
  // keeps the root real.
  alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
  // A streamed clip loops by rewinding its decoder, not in the device.
  alSourcei(source, AL_LOOPING, loop && !voice->stream ? AL_TRUE : AL_FALSE);
}

bool AudioSource::EnsureVoice() {
  if (voice) return true;
  if (!audio_device::IsOpen()) return false;
  // Clears any earlier error, so the check below sees only the one from alGenSources.
  alGetError();
  auto made = std::make_unique<Voice>();
  alGenSources(1, &made->source);
  if (alGetError() != AL_NO_ERROR) {
    made->source = 0;
    log::Warning("The sound device has no voice left; a sound plays silently");
    return false;
  }
  voice = std::move(made);
  return true;
}

void AudioSource::Play() {
  if (!clip) return;
  Stop();
  // Set before the voice is sought: without one the source still counts as playing, and Update
  // advances its silent clock.
  state = State::Playing;
  silentTime = 0;
  if (!EnsureVoice()) return;
  if (clip->IsStreamed()) {
    StartStream();
  } else {
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(clip->DeviceBuffer()));
  }
  // Comes after StartStream, because device looping depends on whether a stream is open.
  ApplyToVoice();
  alSourcePlay(voice->source);
}

void AudioSource::Stop() {
  state = State::Stopped;
  silentTime = 0;
  if (voice) voice->ResetStream();
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  if (voice) alSourcePause(voice->source);
}

void AudioSource::UnPause() {
  if (state != State::Paused) return;
  state = State::Playing;
  if (voice) alSourcePlay(voice->source);
}

bool AudioSource::IsPlaying() const {
  if (state != State::Playing) return false;
  if (!voice) return true;
  // A stream that ran dry for a moment is still playing: the next update refills it.
  if (voice->stream && !voice->streamEnded) return true;
  // Reached by decoded clips and by streams whose decoder is done: the device then plays out what
  // is still queued.
  return voice->DeviceState() == AL_PLAYING;
}

float AudioSource::Time() const {
  if (state == State::Stopped || !clip) return 0;
  if (!voice) return silentTime;
  if (voice->stream) {
    ALint offset = 0;
    alGetSourcei(voice->source, AL_SAMPLE_OFFSET, &offset);
    // The device's offset starts at the oldest buffer still queued, so frames of removed buffers
    // are added. The remainder undoes looping: for a clip of 882000 frames at 44100 Hz, 882000
    // played plus an offset of 11025 gives 0.25 seconds.
    const int64_t frame = (voice->playedFrames + offset) % clip->Frames();
    return static_cast<float>(frame) / static_cast<float>(clip->SampleRate());
  }
  ALfloat seconds = 0;
  alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSource::Update(float seconds) {
  if (state != State::Playing) return;
  if (!voice) {
    // A playing source has a clip, as Play refuses to start without one and SetClip stops first.
    silentTime += seconds * std::max(pitch, kLowestPitch);
    if (silentTime < clip->Length()) return;
    if (loop)
      silentTime = std::fmod(silentTime, clip->Length());
    else
      Stop();
    return;
  }
  // Refilling comes before the test, as it may restart a source that ran dry or find the end of
  // the clip.
  if (voice->stream) RefillStream();
  if (!IsPlaying()) Stop();
}

void AudioSource::ReleaseVoice() {
  state = State::Stopped;
  voice.reset();
}

void AudioSource::StartStream() {
  Voice& v = *voice;
  SF_INFO info{};
  v.stream = sf_open(clip->file.c_str(), SFM_READ, &info);
  // With nothing queued the device does not play, so the next Update stops the source.
  if (!v.stream) {
    log::Warning("Sound clip \"{}\" cannot be read", clip->Name());
    v.streamEnded = true;
    return;
  }
  sf_command(v.stream, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  // Made once per voice and used again by later streams.
  if (!v.buffers[0]) alGenBuffers(kStreamBuffers, v.buffers.data());
  for (ALuint buffer : v.buffers)
    if (!QueueNextPiece(buffer)) break;
}

bool AudioSource::QueueNextPiece(unsigned buffer) {
  Voice& v = *voice;
  if (v.streamEnded) return false;
  const auto pieceFrames =
      static_cast<sf_count_t>(kStreamBufferSeconds * static_cast<float>(clip->SampleRate()));
  v.scratch.resize(static_cast<size_t>(pieceFrames) * static_cast<size_t>(clip->Channels()));
  sf_count_t read = sf_readf_short(v.stream, v.scratch.data(), pieceFrames);
  // The rewind waits for an empty read, so the last piece of a pass may be short. At 44100 Hz a
  // 10.2 second clip gives 20 pieces of 22050 frames and one of 8820; queuedFrames records the
  // real count, which keeps Time right.
  if (read <= 0 && loop) {
    sf_seek(v.stream, 0, SEEK_SET);
    read = sf_readf_short(v.stream, v.scratch.data(), pieceFrames);
  }
  if (read <= 0) {
    v.streamEnded = true;
    return false;
  }
  alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, v.scratch.data(),
               static_cast<ALsizei>(read * clip->Channels() * static_cast<sf_count_t>(sizeof(short))),
               clip->SampleRate());
  alSourceQueueBuffers(v.source, 1, &buffer);
  v.queuedFrames.push_back(read);
  return true;
}

void AudioSource::RefillStream() {
  Voice& v = *voice;
  ALint processed = 0;
  alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
  // Buffers leave the queue oldest first, in step with the front of queuedFrames. At the end of
  // the clip a buffer is simply not queued again.
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(v.source, 1, &buffer);
    v.playedFrames += v.queuedFrames.front();
    v.queuedFrames.pop_front();
    QueueNextPiece(buffer);
  }
  // The device stops a source whose queue ran dry; it goes on once there is more to play.
  if (!v.queuedFrames.empty() && v.DeviceState() != AL_PLAYING) alSourcePlay(v.source);
}

}  // namespace engine
