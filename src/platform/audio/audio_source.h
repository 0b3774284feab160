#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

// A voice that plays one clip at a time, as the game's sound components hold them.
namespace engine {

class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Changing the clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return clip; }

  void SetVolume(float value);
  float Volume() const { return volume; }
  // Playback speed; 2 plays an octave higher in half the time.
  void SetPitch(float value);
  float Pitch() const { return pitch; }
  // Stereo position from -1 (left) to 1 (right); acts on mono clips.
  void SetPan(float value);
  float Pan() const { return pan; }
  void SetLoop(bool value);
  bool Loop() const { return loop; }
  // A muted source goes on playing, unheard.
  void SetMute(bool value);
  bool Mute() const { return mute; }

  // Plays the clip from its start (again, when it was playing); nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // True from Play until the clip ends or the source is stopped; false while paused.
  bool IsPlaying() const;
  // Seconds into the clip.
  float Time() const;

 private:
  friend class Audio;
  struct Voice;
  enum class State { Stopped, Playing, Paused };

  void Update(float seconds);
  bool EnsureVoice();
  void ReleaseVoice();
  void ApplyToVoice();
  void StartStream();
  // Decodes the next piece of a streamed clip into the buffer and queues it; false at the end.
  bool QueueNextPiece(unsigned buffer);
  void RefillStream();

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  float pan = 0;
  bool loop = false;
  bool mute = false;
  State state = State::Stopped;
  // The clock of a source without a device.
  float silentTime = 0;
  std::unique_ptr<Voice> voice;
};

}  // namespace engine
