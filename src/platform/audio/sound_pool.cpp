/*
 * Plays loaded clips on a fixed set of AudioSource voices, with clips and voices both numbered
 * from 1 and 0 meaning failure. Play picks a voice, turns the two channel volumes into one volume
 * and a pan, and starts it. Voices are reused, so a returned number names the voice, not one
 * particular sound: a late Stop may end a newer sound.
 */
#include "platform/audio/sound_pool.h"

#include <algorithm>

namespace engine {

SoundPool::SoundPool(int streams) {
  // At least one voice, so the search in Play has an element to return.
  voices.resize(static_cast<size_t>(std::max(streams, 1)));
  for (PoolVoice& voice : voices) voice.source = std::make_unique<AudioSource>();
}

int SoundPool::Load(std::string_view name) {
  std::shared_ptr<AudioClip> clip = AudioClip::Load(name);
  if (!clip) return 0;
  // Decoded ahead even when the device opens later, so that a tap never waits for it.
  clip->DeviceBuffer();
  clips.push_back(std::move(clip));
  return static_cast<int>(clips.size());
}

int SoundPool::Play(int clipId, float leftVolume, float rightVolume, int priority, bool loop, float rate) {
  if (clipId < 1 || clipId > static_cast<int>(clips.size())) return 0;
  auto chosen = std::find_if(voices.begin(), voices.end(),
                             [](const PoolVoice& voice) { return !voice.source->IsPlaying(); });
  if (chosen == voices.end()) {
    // With priority and start order (1, 5), (0, 7) and (0, 3) the third voice is chosen. A new
    // sound of priority 0 takes it; one of priority -1 is dropped.
    chosen = std::min_element(voices.begin(), voices.end(), [](const PoolVoice& a, const PoolVoice& b) {
      return a.priority != b.priority ? a.priority < b.priority : a.startOrder < b.startOrder;
    });
    if (chosen->priority > priority) return 0;
  }
  const float left = std::max(leftVolume, 0.0f);
  const float right = std::max(rightVolume, 0.0f);
  const float loudest = std::max(left, right);
  AudioSource& source = *chosen->source;
  source.SetClip(clips[static_cast<size_t>(clipId - 1)]);
  source.SetVolume(loudest);
  // Left 0.25 and right 1 give volume 1 and pan 0.75. Two zero volumes would divide by zero, hence
  // the centre.
  source.SetPan(loudest > 0 ? (right - left) / loudest : 0.0f);
  source.SetPitch(rate);
  source.SetLoop(loop);
  source.Play();
  chosen->priority = priority;
  chosen->startOrder = ++plays;
  return static_cast<int>(chosen - voices.begin()) + 1;
}

void SoundPool::Stop(int streamId) {
  if (streamId >= 1 && streamId <= static_cast<int>(voices.size()))
    voices[static_cast<size_t>(streamId - 1)].source->Stop();
}

int SoundPool::PlayingCount(int clipId) const {
  if (clipId < 1 || clipId > static_cast<int>(clips.size())) return 0;
  const AudioClip* clip = clips[static_cast<size_t>(clipId - 1)].get();
  return static_cast<int>(std::count_if(voices.begin(), voices.end(), [clip](const PoolVoice& voice) {
    return voice.source->IsPlaying() && voice.source->Clip().get() == clip;
  }));
}

}  // namespace engine
