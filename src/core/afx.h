#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/sound_type.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Enemy;

// Sound effects and music: one component for the whole process, made from the template
// "afx" and kept across scenes. It holds a pool of effect voices, the minigun's loop and the
// music voice, and runs the playlist. The switches are ints, exactly 1 meaning on.
class AFX : public engine::Component {
  ENGINE_COMPONENT(AFX)

 public:
  static constexpr const char* kTemplate = "afx";

  static inline int SoundOn = 1;
  static inline int MusicOn = 1;
  static inline float SoundVolume = 1.0f;
  static inline float MusicVolume = 1.0f;
  // Kept from the stored layout of the settings; nothing reads or writes it.
  static inline int MusicTemp = 0;
  static inline AFX* instance = nullptr;
  // The effect voices in use; empty before the component starts and after it is gone.
  static inline std::vector<engine::AudioSource*> ASources;

  // Template data: the size of the effect pool, the minigun loop's clip, the variant lists (one
  // entry drawn per play) and the two playlists (battle tracks in order: level 1, level 2, ...).
  int sources = 12;
  std::string minigunClip = "minigun";
  std::vector<std::string> ghouseShoots, explosions, tankShoots, bulletsHits, soldierDies, rocketLaunches;
  std::vector<std::string> musicForBattle, musicForMap;

  static void Describe(auto& type) {
    type.Field("sources", &AFX::sources)
        .Field("minigunClip", &AFX::minigunClip)
        .Field("ghouseShoots", &AFX::ghouseShoots)
        .Field("explosions", &AFX::explosions)
        .Field("tankShoots", &AFX::tankShoots)
        .Field("bulletsHits", &AFX::bulletsHits)
        .Field("soldierDies", &AFX::soldierDies)
        .Field("rocketLaunches", &AFX::rocketLaunches)
        .Field("musicForBattle", &AFX::musicForBattle)
        .Field("musicForMap", &AFX::musicForMap);
  }

  // Makes the one sound component from the template when there is none; later calls only log.
  static void Init();
  void SetStartParams();

  static void Play(SoundType type);
  static void PlayPos(SoundType type, glm::vec3 position);
  static void PlayEnemyPos(const Enemy& enemy);
  static void PlayMinigunShoot(bool isEnable);
  static engine::AudioSource* GetFreeAudioSource();

  static void PlayMusic();
  static void RestartMusic();
  static void ResumeMusic();
  static void SetVolume();
  static void MuteMusic(bool isMute);
  static void OnOffMusic(bool isOn);
  static void OnOffSound(bool isOn);

  // For tests and the settings windows.
  engine::AudioSource& musicSource() { return *musicAS; }
  engine::AudioSource& minigunSource() { return *minigunAS; }
  const std::vector<std::unique_ptr<engine::AudioSource>>& effectSources() const { return aAS; }
  engine::SoundPool* lowLatencyPool() { return pool.get(); }
  const std::array<int, 3>& nativeIds() const { return nativeFileID; }
  bool IsBattleTrack(const engine::AudioClip* clip) const;

 protected:
  void Destroyed() override;

 private:
  engine::Routine Playlist();
  std::shared_ptr<engine::AudioClip> ChooseTrack() const;
  void LoadClips();
  // Plays on a free voice after the type's row is applied; `positioned` picks the row's column.
  void PlayRow(SoundType type, bool positioned, float pan);

  std::vector<std::unique_ptr<engine::AudioSource>> aAS;
  std::unique_ptr<engine::AudioSource> minigunAS;
  std::unique_ptr<engine::AudioSource> musicAS;
  std::unique_ptr<engine::SoundPool> pool;
  std::array<int, 3> nativeFileID{};
  struct Variants {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
  };
  std::array<Variants, 6> variants;
  std::vector<std::shared_ptr<engine::AudioClip>> battleTracks, mapTracks;
};
