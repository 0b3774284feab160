/*
 * Plays effects on a fixed set of voices and starts, stops and mutes the music. Init makes the
 * component, and SetStartParams publishes it in `instance`, fills the voices and clip lists and
 * starts the playlist; until then the static play calls return without a sound. Play sends the
 * interface sounds to the low-latency pool and other types through PlayRow, which finds a free
 * voice, applies the row from afx_rows and scales by SoundVolume. PlayPos takes the same route
 * with a pan worked out from the camera.
 */
#include "core/afx.h"

#include "battlefield/enemy_name.h"
#include "battlefield/pseudo_fight.h"
#include "core/afx_rows.h"
#include "core/prefs_m.h"
#include "enemies/enemy.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

ENGINE_REGISTER(AFX);

namespace {

constexpr int kLowLatencyStreams = 16;
// The interface sounds that must start with the least delay, in the order of `nativeFileID`.
constexpr std::array<const char*, 3> kNativeFiles = {"ClickNew.ogg", "Tab.ogg", "Error.ogg"};
constexpr float kNativeVolume = 0.7f;
constexpr int kNativePriority = 1;
constexpr float kPositionVolume = 0.7f;
constexpr float kEngineVolume = 0.4f;
constexpr float kEnginePitchLo = 0.9f;
constexpr float kEnginePitchHi = 1.1f;
constexpr float kMinigunVolume = 0.15f;

bool SoundIsOn() { return AFX::SoundOn == 1; }

// -1 at the screen's left edge, 1 at its right.
float PanAt(glm::vec3 position) {
  // Without a camera or a screen width the sound stays centred. With a width of 1000, x = 750
  // gives 0.75 * 2 - 1 = 0.5, half way to the right. Positions off the screen give values beyond
  // -1 and 1.
  const engine::Camera* camera = engine::Camera::main();
  const float width = static_cast<float>(engine::Screen::width());
  if (!camera || width <= 0) return 0;
  return camera->WorldToScreenPoint(position).x / width * 2 - 1;
}

// The slot indexes `nativeFileID`, so these numbers must follow the order of kNativeFiles. -1
// sends the type to the row tables.
int NativeSlot(SoundType type) {
  switch (type) {
    case SoundType::Click: return 0;
    case SoundType::Tab: return 1;
    case SoundType::Error: return 2;
    default: return -1;
  }
}

// The enemy kinds that have no engine sound of their own.
bool HasEngineSound(EnemyName name) {
  return name != EnemyName::solder2 && name != EnemyName::barracuda && name != EnemyName::droid &&
         name != EnemyName::doomsday;
}

}  // namespace

void AFX::Init() {
  // `instance` is set by SetStartParams, not here. If the template cannot be made it stays null,
  // and a later Init tries again.
  if (!instance) {
    engine::Object* made = engine::Templates::Instantiate(kTemplate);
    if (!made) {
      engine::log::Error("AFX template '{}' cannot be made: {}", kTemplate, engine::Templates::LastError());
    } else {
      made->SetName("[AFX]");
      engine::World::KeepAcrossScenes(made);
      if (AFX* afx = made->GetComponent<AFX>()) afx->SetStartParams();
    }
  }
  engine::log::Debug("AFX Init");
}

void AFX::SetStartParams() {
  engine::log::Debug("AFX SetStartParams()");
  instance = this;
  // aAS owns the voices and ASources holds plain pointers to them, so both are always rebuilt
  // together.
  aAS.clear();
  ASources.clear();
  for (int i = 0; i < sources; ++i) {
    aAS.push_back(std::make_unique<engine::AudioSource>());
    ASources.push_back(aAS.back().get());
  }
  minigunAS = std::make_unique<engine::AudioSource>();
  minigunAS->SetClip(engine::AudioClip::Load(minigunClip));
  minigunAS->SetLoop(true);
  musicAS = std::make_unique<engine::AudioSource>();
  pool = std::make_unique<engine::SoundPool>(kLowLatencyStreams);
  for (size_t i = 0; i < kNativeFiles.size(); ++i) nativeFileID[i] = pool->Load(kNativeFiles[i]);
  // The clips must be loaded before the music starts, because the playlist ends with a warning
  // when it finds no track.
  LoadClips();
  PlayMusic();
}

void AFX::LoadClips() {
  // The order must match the Variant enum, whose value PlayRow uses as the index: TankShoots is 2
  // and reads the third list.
  const std::array<const std::vector<std::string>*, afx_rows::kVariantCount> lists = {
      &ghouseShoots, &explosions, &tankShoots, &bulletsHits, &soldierDies, &rocketLaunches};
  for (size_t i = 0; i < lists.size(); ++i) {
    variants[i].clips.clear();
    // A name that does not load is left out, so the draw in PlayRow is made among loaded clips
    // only.
    for (const std::string& name : *lists[i])
      if (auto clip = engine::AudioClip::Load(name)) variants[i].clips.push_back(std::move(clip));
  }
  const auto loadAll = [](const std::vector<std::string>& names, auto& into) {
    into.clear();
    for (const std::string& name : names)
      if (auto clip = engine::AudioClip::Load(name)) into.push_back(std::move(clip));
  };
  loadAll(musicForBattle, battleTracks);
  loadAll(musicForMap, mapTracks);
}

void AFX::Destroyed() {
  engine::log::Debug("AFX destroyed");
  // The playlist goes first: it waits for the music voice to fall silent and could otherwise take
  // the Stop below as the cue for its next track.
  StopAllRoutines();
  if (musicAS) musicAS->Stop();
  if (minigunAS) minigunAS->Stop();
  ASources.clear();
  // Only the published component clears the pointer; the end of another one leaves it set.
  if (instance == this) instance = nullptr;
}

// Returns the first idle voice, or null when all are busy. Callers then drop the new sound rather
// than cut off a running one: with 12 voices, a 13th overlapping effect is not heard.
engine::AudioSource* AFX::GetFreeAudioSource() {
  for (engine::AudioSource* source : ASources)
    if (!source->IsPlaying()) return source;
  return nullptr;
}

void AFX::PlayRow(SoundType type, bool positioned, float pan) {
  const std::optional<afx_rows::Row> row =
      positioned ? afx_rows::PositionRow(type) : afx_rows::PlainRow(type);
  if (!row) return;
  engine::AudioSource* source = GetFreeAudioSource();
  if (!source) return;
  source->SetPan(pan);
  // The starting volume, which the row may replace below. At a position, Explosion has no volume
  // of its own and keeps 0.7, while GhouseShoot ends up with 0.4.
  source->SetVolume(positioned ? kPositionVolume : 1.0f);
  if (!positioned) source->SetPitch(1);
  std::shared_ptr<engine::AudioClip> clip;
  if (row->variant != afx_rows::Variant::None) {
    const auto& list = variants[static_cast<size_t>(row->variant)].clips;
    // An empty list leaves `clip` null, and the play ends below without a sound.
    if (!list.empty())
      clip = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  } else {
    clip = engine::AudioClip::Load(row->clip);
  }
  if (row->volume) source->SetVolume(*row->volume);
  // pitchHi is read unchecked, so a row with a pitchLo must carry a pitchHi too; the row builders
  // see to that.
  if (row->pitchLo) {
    source->SetPitch(*row->pitchLo == *row->pitchHi ? *row->pitchLo
                                                    : engine::Random::Range(*row->pitchLo, *row->pitchHi));
  }
  // Scaling comes after the row's volume, which would otherwise overwrite it: 0.4 at a SoundVolume
  // of 0.5 gives 0.2.
  source->SetVolume(source->Volume() * SoundVolume);
  if (!clip) return;
  source->SetClip(std::move(clip));
  source->Play();
}

void AFX::Play(SoundType type) {
  if (!SoundIsOn() || !instance) return;
  if (const int slot = NativeSlot(type); slot >= 0) {
    if (instance->pool)
      instance->pool->Play(instance->nativeFileID[static_cast<size_t>(slot)], kNativeVolume, kNativeVolume,
                           kNativePriority, false, 1);
    // Interface sounds end here even without a pool; they have no row to fall back on.
    return;
  }
  if (ASources.empty()) return;
  instance->PlayRow(type, false, 0);
}

void AFX::PlayPos(SoundType type, glm::vec3 position) {
  if (!SoundIsOn() || PseudoFight::isPseudoFightEnebled || !instance || ASources.empty()) return;
  // PlayRow looks for a voice itself; this test spares the camera work when none is free.
  if (!GetFreeAudioSource()) return;
  instance->PlayRow(type, true, PanAt(position));
}

// Works without the row tables: the clip's name is "engine_" plus the kind's name, and the pitch
// is drawn anew for each play so that equal enemies do not sound alike.
void AFX::PlayEnemyPos(const Enemy& enemy) {
  if (!SoundIsOn() || PseudoFight::isPseudoFightEnebled || !instance || ASources.empty()) return;
  engine::AudioSource* source = GetFreeAudioSource();
  if (!source) return;
  source->SetPan(PanAt(enemy.transform().position()));
  source->SetVolume(kEngineVolume);
  source->SetPitch(engine::Random::Range(kEnginePitchLo, kEnginePitchHi));
  if (!HasEngineSound(enemy.enemyName)) return;
  auto clip = engine::AudioClip::Load("engine_" + EnemyNameToString(enemy.enemyName));
  source->SetVolume(source->Volume() * SoundVolume);
  if (!clip) return;
  source->SetClip(std::move(clip));
  source->Play();
}

void AFX::PlayMinigunShoot(bool isEnable) {
  if (!SoundIsOn() || !instance || PseudoFight::isPseudoFightEnebled) return;
  engine::AudioSource& minigun = *instance->minigunAS;
  // One loop serves all callers. The IsPlaying tests let repeated calls with the same value pass
  // without restarting it.
  if (isEnable && !minigun.IsPlaying()) {
    minigun.SetVolume(SoundVolume * kMinigunVolume);
    minigun.Play();
  } else if (!isEnable && minigun.IsPlaying()) {
    minigun.Stop();
  }
}

void AFX::OnOffMusic(bool isOn) {
  constexpr float kVolumeWhenSwitchedOn = 0.5f;
  if (isOn && MusicOn == 0) {
    MusicOn = 1;
    // Switching off sets the volume to 0, so switching on again needs an audible value. It must be
    // in place before PlayMusic, whose routine reads it.
    if (MusicVolume == 0) MusicVolume = kVolumeWhenSwitchedOn;
    PlayMusic();
  } else if (!isOn && MusicOn == 1) {
    // Cleared before the voice stops, so a playlist that wakes on the silence finds the music off
    // and ends.
    MusicOn = 0;
    MusicVolume = 0;
    if (instance) instance->musicAS->Stop();
  }
  PrefsM::SaveSoundAndMusic();
}

void AFX::OnOffSound(bool isOn) {
  if (isOn) {
    SoundOn = 1;
    // Unlike the music, switching effects off keeps their volume; only a volume of 0 is raised to
    // 1 here.
    if (SoundVolume == 0) SoundVolume = 1;
  } else {
    SoundOn = 0;
  }
  PrefsM::SaveSoundAndMusic();
}

void AFX::MuteMusic(bool isMute) {
  // The playlist, MusicOn and MusicVolume stay as they are, and nothing is saved.
  if (instance) instance->musicAS->SetMute(isMute);
}
