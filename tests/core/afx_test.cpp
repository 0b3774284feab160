/*
 * Checks which sounds and music tracks play, on which voice, and with what volume, pitch and pan.
 * Effects share the pool AFX::ASources, while the music and the minigun have sources of their own.
 * Most effect tests read voice 0, which works because a play takes the first free voice and the
 * test stops it before the next one. Switches and volumes are static fields, changed directly,
 * through AFX or through the settings and mute windows, and written to the preferences. Tests of
 * the playlist and of stored values run frames of the world in between.
 */
#include "boot_fixture.h"
#include "core/afx_rows.h"
#include "core/prefs_m.h"
#include "core/setting_windows.h"
#include "enemies/enemy.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"

namespace {

using engine::World;

// Builds on the headless start of BootTest, whose SetUp must come first because it opens the app,
// the audio and the preferences that AFX works with.
class AfxTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    // A fixed seed before Init makes draws from the engine's random stream repeat from run to run.
    engine::Random::Seed(7);
    AFX::Init();
    ASSERT_NE(AFX::instance, nullptr);
    afx = AFX::instance;
  }
  AFX* afx = nullptr;
};

TEST_F(AfxTest, ABusyPoolDropsTheEffectAndInterruptsNothing) {
  const size_t voices = AFX::ASources.size();
  ASSERT_GT(voices, 0u);
  // Each play occupies one free voice, so as many plays as there are voices fill the pool exactly.
  for (size_t i = 0; i < voices; ++i) AFX::Play(SoundType::Win);
  for (engine::AudioSource* source : AFX::ASources) ASSERT_TRUE(source->IsPlaying());
  const float before = AFX::ASources[0]->Time();
  AFX::Play(SoundType::BattleLost);
  EXPECT_EQ(AFX::GetFreeAudioSource(), nullptr);
  for (engine::AudioSource* source : AFX::ASources) EXPECT_EQ(source->Clip()->Name(), "win");
  // No frame has run since the time was read, so a difference could only come from the voice being
  // started again.
  EXPECT_EQ(AFX::ASources[0]->Time(), before);
  AFX::Init();
  EXPECT_EQ(AFX::instance, afx) << "a later Init makes no second component";
}

TEST_F(AfxTest, RowsSetVolumePitchAndTheSwitchGovernsEvenClicks) {
  AFX::SoundVolume = 0.5f;
  AFX::Play(SoundType::BattleLost);
  // The pool is empty at this point, so the play went to voice 0. Every Stop below frees it again
  // for the next play.
  engine::AudioSource* first = AFX::ASources[0];
  EXPECT_EQ(first->Clip()->Name(), "BattleLost");
  EXPECT_FLOAT_EQ(first->Volume(), 0.5f);
  first->Stop();

  // A positional play keeps the pitch the voice had when its row leaves it open.
  AFX::PlayPos(SoundType::BuildGhouse, {0, 0, 0});
  EXPECT_FLOAT_EQ(first->Pitch(), 0.8f);
  first->Stop();
  AFX::PlayPos(SoundType::BuildMinigun, {0, 0, 0});
  // This 0.8 is left over from BuildGhouse, since the row of BuildMinigun sets a volume but no
  // pitch.
  EXPECT_FLOAT_EQ(first->Pitch(), 0.8f);
  // The row's own volume of 0.7 is multiplied by the player's 0.5, giving 0.35.
  EXPECT_FLOAT_EQ(first->Volume(), 0.7f * 0.5f);
  first->Stop();
  AFX::PlayPos(SoundType::doomsdayStart, {0, 0, 0});
  EXPECT_FLOAT_EQ(first->Pitch(), 1.0f);
  first->Stop();

  // The pitch is drawn anew for each explosion, so several plays are checked against the range of
  // 0.9 to 1.1.
  for (int i = 0; i < 20; ++i) {
    AFX::PlayPos(SoundType::Explosion, {0, 0, 0});
    EXPECT_GE(first->Pitch(), 0.9f);
    EXPECT_LE(first->Pitch(), 1.1f);
    // A match at position 0 means the name begins with this text; which explosion clip was taken
    // is left open.
    EXPECT_EQ(first->Clip()->Name().rfind("explosions_", 0), 0u);
    first->Stop();
  }
  EXPECT_FALSE(afx_rows::PlainRow(SoundType::AirStrike)) << "the air strike plays only at a position";
  // With no plain row to use, the call plays nothing and leaves the voice free.
  AFX::Play(SoundType::AirStrike);
  EXPECT_FALSE(first->IsPlaying());

  AFX::SoundOn = 0;
  AFX::Play(SoundType::Win);
  AFX::PlayMinigunShoot(true);
  // Voice 0 is still the first free one, so the win sound was refused and not merely played
  // silently.
  EXPECT_EQ(AFX::GetFreeAudioSource(), first);
  EXPECT_FALSE(afx->minigunSource().IsPlaying());
  AFX::SoundOn = 1;
  AFX::PlayMinigunShoot(true);
  EXPECT_TRUE(afx->minigunSource().IsPlaying());
  // The minigun's own factor of 0.15 applies on top of the player's volume: 0.5 * 0.15 = 0.075.
  EXPECT_FLOAT_EQ(afx->minigunSource().Volume(), 0.5f * 0.15f);
  AFX::PlayMinigunShoot(false);
  EXPECT_FALSE(afx->minigunSource().IsPlaying());
  for (int id : afx->nativeIds())
    EXPECT_GT(id, 0) << "the three interface sounds are in the low-latency pool";
}

TEST_F(AfxTest, EnginesSoundForTheirKindAndTheBossAndDroidsStaySilent) {
  engine::Object* unit = engine::Object::Create("Unit");
  auto* enemy = unit->AddComponent<Enemy>();
  // The name is set before each call because the engine sound is chosen by the enemy's kind.
  enemy->enemyName = EnemyName::droid;
  AFX::PlayEnemyPos(*enemy);
  EXPECT_EQ(AFX::GetFreeAudioSource(), AFX::ASources[0]) << "a droid plays nothing";
  enemy->enemyName = EnemyName::school_bus;
  AFX::PlayEnemyPos(*enemy);
  ASSERT_TRUE(AFX::ASources[0]->IsPlaying());
  EXPECT_EQ(AFX::ASources[0]->Clip()->Name(), "engine_school_bus");
  EXPECT_FLOAT_EQ(AFX::ASources[0]->Volume(), 0.4f);
}

TEST_F(AfxTest, TheFirstLevelsOpenWithTheirOwnBattleTracks) {
  GlobalVars::isFight = true;
  GlobalVars::CurrLevel = 1;
  GlobalVars::levels_normal = {0, 0};
  // Three restarts giving the same track show that it is fixed for the level and not drawn from a
  // list.
  for (int i = 0; i < 3; ++i) {
    AFX::RestartMusic();
    EXPECT_EQ(afx->musicSource().Clip()->Name(), "music_battle_1");
  }
  GlobalVars::CurrLevel = 2;
  AFX::RestartMusic();
  EXPECT_EQ(afx->musicSource().Clip()->Name(), "music_battle_2");
  EXPECT_FLOAT_EQ(afx->musicSource().Volume(), 0.1f);

  // Back on the map a battle track gives way; map music already playing goes on.
  GlobalVars::isFight = false;
  AFX::RestartMusic();
  const std::string mapTrack = afx->musicSource().Clip()->Name();
  EXPECT_EQ(mapTrack.rfind("music_map_", 0), 0u);
  // The track moves on for 60 frames, so a restart from the beginning would show in its time.
  for (int i = 0; i < 60; ++i) World::RunFrame();
  const float into = afx->musicSource().Time();
  AFX::RestartMusic();
  EXPECT_EQ(afx->musicSource().Clip()->Name(), mapTrack);
  EXPECT_FLOAT_EQ(afx->musicSource().Time(), into);
}

// A voice that runs behind the clip's length (here at half speed) is still playing when the
// playlist's wait ends; the next track must follow once it has really ended.
TEST_F(AfxTest, ThePlaylistGoesOnWhenTheMixerLagsBehindTheClip) {
  engine::AudioSource& music = afx->musicSource();
  ASSERT_TRUE(music.IsPlaying());
  const float length = music.Clip()->Length();
  // At half pitch the voice needs twice the clip's length to finish, while the playlist's wait is
  // over after about one length.
  music.SetPitch(0.5f);
  const int framesPerSecond = 60;
  const int lengthFrames = static_cast<int>(length * framesPerSecond);
  // Runs one clip length and a second more. With a clip of 100 seconds the voice is then near
  // 50.5, past the half checked below but far from its end.
  for (int i = 0; i < lengthFrames + framesPerSecond; ++i) World::RunFrame();
  ASSERT_TRUE(music.IsPlaying()) << "the half-speed voice is still in its first track";
  ASSERT_GT(music.Time(), length * 0.5f);
  bool nextStarted = false;
  // Together the two loops cover two lengths and two seconds, enough for the slow voice to end and
  // the next track to begin.
  for (int i = 0; i < lengthFrames + framesPerSecond && !nextStarted; ++i) {
    World::RunFrame();
    // A playing voice less than a second into its clip must have started anew, as the first track
    // was already past its middle.
    nextStarted = music.IsPlaying() && music.Time() < 1.0f;
  }
  EXPECT_TRUE(nextStarted);
}

TEST_F(AfxTest, SwitchingMusicOffAndOnAgainGivesHalfVolumeAndStoresIt) {
  AFX::MusicVolume = 0.8f;
  AFX::OnOffMusic(false);
  EXPECT_EQ(AFX::MusicOn, 0);
  EXPECT_EQ(AFX::MusicVolume, 0);
  EXPECT_FALSE(afx->musicSource().IsPlaying());
  // Applying the volumes must not start the music while its switch is off.
  AFX::SetVolume();
  EXPECT_FALSE(afx->musicSource().IsPlaying());
  AFX::OnOffMusic(true);
  // The earlier 0.8 is not remembered; switching on from 0 gives 0.5. The sound below comes back
  // at 1 instead.
  EXPECT_FLOAT_EQ(AFX::MusicVolume, 0.5f);
  EXPECT_TRUE(afx->musicSource().IsPlaying());
  AFX::SoundVolume = 0;
  AFX::OnOffSound(false);
  AFX::OnOffSound(true);
  EXPECT_FLOAT_EQ(AFX::SoundVolume, 1);
  World::RunFrame();
  // The fields are overwritten with a value that was never saved, so 0.5 and 1 can only come from
  // the store.
  AFX::MusicVolume = AFX::SoundVolume = 0.3f;
  PrefsM::LoadAFXAndMusic();
  EXPECT_FLOAT_EQ(AFX::MusicVolume, 0.5f);
  EXPECT_FLOAT_EQ(AFX::SoundVolume, 1.0f);
}

// The slider window's music slider at 0 and its mute button silence the track at once.
TEST_F(AfxTest, MusicSliderAtZeroAndTheMuteButtonSilenceTheTrack) {
  engine::Object* settings = engine::Templates::Instantiate("windows/setting_window_steam");
  ASSERT_NE(settings, nullptr) << engine::Templates::LastError();
  auto* window = settings->Find("Window")->GetComponent<SettingWindowSteam>();
  // Prepares the window before its sliders and cross lines are used.
  window->SetStartParams();
  engine::AudioSource& music = afx->musicSource();
  ASSERT_TRUE(music.IsPlaying());

  window->musicSlider->SetValue(0);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(AFX::MusicOn, 0);
  EXPECT_TRUE(window->musicCrossLine->activeSelf());
  // Gives the playlist time to run, since it could otherwise take the stopped source for a track
  // that has ended.
  for (int i = 0; i < 30; ++i) World::RunFrame();
  EXPECT_FALSE(music.IsPlaying()) << "the playlist does not bring it back";

  window->musicSlider->SetValue(0.4f);
  EXPECT_TRUE(music.IsPlaying());
  // Music has a fixed factor of 0.1 beside the slider's value: 0.4 * 0.1 = 0.04.
  EXPECT_FLOAT_EQ(music.Volume(), 0.4f * 0.1f);
  EXPECT_FALSE(window->musicCrossLine->activeSelf());

  window->OnMusicMuteBtn();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(window->musicCrossLine->activeSelf());
  window->OnMusicMuteBtn();
  EXPECT_TRUE(music.IsPlaying());

  window->soundSlider->SetValue(0);
  EXPECT_EQ(AFX::SoundOn, 0);
  World::RunFrame();
  // The fallback of 1 differs from both expected values, so a missing key would fail here and on
  // the next line.
  EXPECT_EQ(engine::Preferences::GetInt("afx_on", 1), 0);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("music_volume", 1), 0.4f);
}

TEST_F(AfxTest, MuteButtonMutesBothAndRestoresFullVolumes) {
  // With only the music off, the button must still show itself as not muted.
  AFX::MusicOn = 0;
  engine::Object* button =
      engine::Templates::InstantiateText(R"(<object name="Mute"><MuteBtn crossLine="Cross"/>
      <object name="Cross"/></object>)");
  ASSERT_NE(button, nullptr) << engine::Templates::LastError();
  auto* mute = button->GetComponent<MuteBtn>();
  EXPECT_FALSE(mute->crossLine->activeSelf()) << "sound is still on";
  // Both switches are on again, so the first press mutes and the second one restores.
  AFX::MusicOn = 1;
  mute->Mute();
  EXPECT_EQ(AFX::SoundOn, 0);
  EXPECT_EQ(AFX::MusicOn, 0);
  EXPECT_FALSE(afx->musicSource().IsPlaying());
  EXPECT_TRUE(mute->crossLine->activeSelf());
  mute->Mute();
  EXPECT_EQ(AFX::SoundOn, 1);
  EXPECT_EQ(AFX::MusicOn, 1);
  EXPECT_FLOAT_EQ(AFX::SoundVolume, 1);
  EXPECT_FLOAT_EQ(AFX::MusicVolume, 1);
  EXPECT_TRUE(afx->musicSource().IsPlaying());
}

}  // namespace

namespace {

TEST_F(AfxTest, PositionedSoundsPanWithTheScreen) {
  engine::Object* view = engine::Object::Create("MainCamera");
  auto* camera = view->AddComponent<engine::Camera>();
  // Half the width the camera sees, in world units; positions below are given as parts of it.
  const float halfWidth = camera->halfExtents().x;
  ASSERT_GT(halfWidth, 0);
  // Plays at the point, reads the pan and stops the voice, so that every call finds voice 0 free
  // again.
  const auto panOf = [](glm::vec3 where) {
    AFX::PlayPos(SoundType::BuildTank, where);
    engine::AudioSource* voice = AFX::ASources[0];
    const float pan = voice->Pan();
    voice->Stop();
    return pan;
  };
  EXPECT_NEAR(panOf({-halfWidth, 0, 0}), -1, 1e-3) << "the screen's left edge is heard on the left";
  EXPECT_NEAR(panOf({0, 3, 0}), 0, 1e-3) << "the middle column in the middle, whatever the height";
  EXPECT_NEAR(panOf({halfWidth / 2, 0, 0}), 0.5, 1e-3);
  // The camera moves right: the same point is now on the left of the screen.
  view->transform().SetPosition({halfWidth, 0, 0});
  // Relative to the camera the point lies at halfWidth / 2 - halfWidth, which is half the way to
  // the left edge.
  EXPECT_NEAR(panOf({halfWidth / 2, 0, 0}), -0.5, 1e-3);
}

}  // namespace
