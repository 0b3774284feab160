#include <algorithm>

#include "battlefield/pseudo_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace {

// Music is mastered near full scale and played well under the effects.
constexpr float kMusicLevel = 0.1f;

bool InRealFight() { return GlobalVars::isFight && !PseudoFight::isPseudoFightEnebled; }

bool LevelNotWon(int level) {
  const auto index = static_cast<size_t>(level - 1);
  return index >= GlobalVars::levels_normal.size() || GlobalVars::levels_normal[index] == 0;
}

template <typename List>
typename List::value_type AnyOf(const List& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

bool AFX::IsBattleTrack(const engine::AudioClip* clip) const {
  return clip && std::any_of(battleTracks.begin(), battleTracks.end(),
                             [clip](const auto& track) { return track.get() == clip; });
}

std::shared_ptr<engine::AudioClip> AFX::ChooseTrack() const {
  if (!InRealFight()) return AnyOf(mapTracks);
  // The first two levels open with their own tracks until they are won.
  if (GlobalVars::CurrLevel == 1 && LevelNotWon(1) && !battleTracks.empty()) return battleTracks[0];
  if (GlobalVars::CurrLevel == 2 && LevelNotWon(2) && battleTracks.size() > 1) return battleTracks[1];
  return AnyOf(battleTracks);
}

// One track after another for as long as the music is on. The next track waits for the clip's
// length and then for the voice to have really ended: a mixer that runs behind would otherwise
// still be playing at that moment, and the playlist would stop for good.
engine::Routine AFX::Playlist() {
  while (MusicOn == 1) {
    std::shared_ptr<engine::AudioClip> track = ChooseTrack();
    if (!track) {
      engine::log::Warning("AFX: no music track to play");
      co_return;
    }
    const float length = track->Length();
    musicAS->SetClip(std::move(track));
    musicAS->SetVolume(MusicVolume * kMusicLevel);
    musicAS->Play();
    co_await engine::WaitSeconds{length};
    engine::WaitUntil ended{[this] { return !musicAS->IsPlaying(); }};
    co_await ended;
  }
}

void AFX::PlayMusic() {
  if (MusicOn != 1 || !instance || instance->musicAS->IsPlaying()) return;
  instance->StopAllRoutines();
  instance->StartRoutine(instance->Playlist());
}

void AFX::RestartMusic() {
  if (MusicOn != 1 || !instance) return;
  if (!InRealFight() && !instance->IsBattleTrack(instance->musicAS->Clip().get())) return;
  instance->StopAllRoutines();
  instance->musicAS->Stop();
  instance->StartRoutine(instance->Playlist());
}

void AFX::ResumeMusic() {
  if (MusicOn == 1) PlayMusic();
}

// Music switched off or turned down to nothing is silenced at once, not left to its track's end.
void AFX::SetVolume() {
  if (!instance || !instance->musicAS) return;
  if (MusicOn != 1 || MusicVolume <= 0) {
    instance->StopAllRoutines();
    instance->musicAS->Stop();
    return;
  }
  instance->musicAS->SetVolume(MusicVolume * kMusicLevel);
  ResumeMusic();
}
