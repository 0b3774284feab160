#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"

// Short interface sounds with the least delay: clips decoded ahead into a fixed set of voices
// that are ready to start at once.
namespace engine {

class SoundPool {
 public:
  explicit SoundPool(int streams);

  // The clip's id for Play, from 1; 0 when it cannot be loaded.
  int Load(std::string_view name);
  // Plays a loaded clip at the given channel volumes and rate. With every voice busy it takes the
  // one that has played longest among those of the lowest priority, when that priority is no
  // higher than this one; otherwise the sound is dropped. The voice's number from 1, or 0.
  int Play(int clipId, float leftVolume, float rightVolume, int priority, bool loop, float rate);
  void Stop(int streamId);
  // How many voices are playing the clip.
  int PlayingCount(int clipId) const;
  int Streams() const { return static_cast<int>(voices.size()); }

 private:
  struct PoolVoice {
    std::unique_ptr<AudioSource> source;
    int priority = 0;
    long startOrder = 0;
  };
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::vector<PoolVoice> voices;
  long plays = 0;
};

}  // namespace engine
