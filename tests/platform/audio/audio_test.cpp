/*
 * Plays generated 440 Hz tones through the audio layer and checks clocks, loudness, streaming and
 * the sound pool. Some tests start without a device, where Audio::Update alone moves the sources
 * on; the others mix into a loopback buffer, so the result can be measured. Clips are loaded by
 * name from the data folder that SetUp fills, so the tones must be written before a test loads
 * one. Audio must also be started, by Init or InitLoopback, before a source plays.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_pool.h"
#include "platform/base/paths.h"

namespace {

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;

constexpr int kMixRate = 44100;
constexpr float kFrame = 1.0f / 60;

// A data folder holding generated Ogg Vorbis tones.
class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string that ends in
    // them.
    std::string pattern = (fs::temp_directory_path() / "audio-test-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder / "audio");
    engine::Paths::SetData(folder);
    WriteTone("short.ogg", 0.5f, 22050, 1);
    WriteTone("stereo.ogg", 0.5f, 22050, 2);
    WriteTone("music.ogg", 12.0f, 8000, 1);
  }
  void TearDown() override {
    // Audio is shut down before the clip cache is emptied and the files are removed, so nothing is
    // still playing from them.
    Audio::Shutdown();
    AudioClip::ClearCache();
    fs::remove_all(folder);
  }

  void WriteTone(const char* name, float seconds, int rate, int channels) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open((folder / "audio" / name).c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const int frames = static_cast<int>(seconds * static_cast<float>(rate));
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c)
        samples[static_cast<size_t>(i * channels + c)] =
            0.5f * std::sin(2 * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i) /
                            static_cast<float>(rate));
    // The count is in frames, not in samples: a stereo frame holds two floats.
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
  }

  // Root mean square of each channel over the measured chunks.
  struct Loudness {
    double left = 0;
    double right = 0;
  };
  // Mixes the given time of the loopback device, updating the sources as the frame loop would.
  // The first chunks are not measured: the device eases into a change over a few milliseconds.
  static Loudness Render(float seconds) {
    constexpr int kSettlingChunks = 2;
    // A chunk is 441 frames, exactly the 0.01 s passed to Audio::Update, so the sources' clock and
    // the mixed sound advance together.
    constexpr int kChunkFrames = kMixRate / 100;
    std::vector<float> chunk(kChunkFrames * 2);
    double left = 0;
    double right = 0;
    // Render(0.1f) mixes 10 chunks and measures the last 8. Rounding matters because a float such
    // as 0.7f times 100 need not be a whole number.
    const int chunks = static_cast<int>(std::lround(seconds * 100));
    for (int i = 0; i < chunks; ++i) {
      Audio::Update(0.01f);
      Audio::RenderLoopback(chunk);
      if (i < kSettlingChunks) continue;
      for (int f = 0; f < kChunkFrames; ++f) {
        left += chunk[f * 2] * chunk[f * 2];
        right += chunk[f * 2 + 1] * chunk[f * 2 + 1];
      }
    }
    // At least one chunk is assumed, so a very short render divides by 441 and not by zero.
    const double count = static_cast<double>(std::max(chunks - kSettlingChunks, 1)) * kChunkFrames;
    return {std::sqrt(left / count), std::sqrt(right / count)};
  }

  fs::path folder;
};

TEST_F(AudioTest, WithoutADeviceSourcesKeepTheirClockSilently) {
  Audio::Init(false);
  EXPECT_FALSE(Audio::HasDevice());
  EXPECT_EQ(AudioClip::Load("missing"), nullptr);
  AudioSource source;
  source.Play();
  EXPECT_FALSE(source.IsPlaying()) << "no clip, nothing plays";

  source.SetClip(AudioClip::Load("short"));
  ASSERT_NE(source.Clip(), nullptr);
  EXPECT_EQ(source.Clip(), AudioClip::Load("short.ogg")) << "loaded once, by either name";
  EXPECT_NEAR(source.Clip()->Length(), 0.5f, 1e-3f);
  source.Play();
  // 15 frames of 1/60 s make 0.25 s, half of the clip.
  for (int i = 0; i < 15; ++i) Audio::Update(kFrame);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);
  source.Pause();
  // A whole second passes, more than the clip has left, yet a paused source keeps its position.
  Audio::Update(1.0f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);
  source.UnPause();
  source.SetPitch(2);
  // 8 frames at double speed cover about 0.267 s, just more than the 0.25 s that remain.
  for (int i = 0; i < 8; ++i) Audio::Update(kFrame);
  EXPECT_FALSE(source.IsPlaying()) << "at double speed the rest of the clip takes half the time";

  source.SetLoop(true);
  source.SetPitch(1);
  source.Play();
  // 0.6 s into a looping clip of 0.5 s wraps round to 0.1 s.
  Audio::Update(0.6f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.1f, 1e-3f);
  EXPECT_TRUE(AudioClip::Load("music")->IsStreamed());
}

TEST_F(AudioTest, LoopbackMixFollowsPanVolumeMuteAndTheMasterSwitches) {
  ASSERT_TRUE(Audio::InitLoopback(kMixRate));
  AudioSource source;
  source.SetClip(AudioClip::Load("short"));
  source.SetLoop(true);
  source.Play();
  // The centred, full-volume mix is the reference by which the later volumes are divided.
  const Loudness centre = Render(0.1f);
  EXPECT_GT(centre.left, 0.05);
  EXPECT_NEAR(centre.left / centre.right, 1.0, 0.05);

  source.SetPan(-1);
  const Loudness hardLeft = Render(0.1f);
  EXPECT_GT(hardLeft.left, 5 * hardLeft.right);
  source.SetPan(1);
  const Loudness hardRight = Render(0.1f);
  EXPECT_GT(hardRight.right, 5 * hardRight.left);

  source.SetPan(0);
  source.SetVolume(0.5f);
  EXPECT_NEAR(Render(0.1f).left / centre.left, 0.5, 0.05);
  source.SetMute(true);
  EXPECT_LT(Render(0.1f).left, 1e-4);
  EXPECT_TRUE(source.IsPlaying()) << "a muted source plays on";
  source.SetMute(false);
  Audio::SetMasterMute(true);
  EXPECT_LT(Render(0.1f).left, 1e-4);
  Audio::SetMasterMute(false);
  Audio::SetMasterVolume(0.5f);
  // The source is still at volume 0.5, so the master's 0.5 brings the mix to 0.5 * 0.5 = 0.25 of
  // the reference.
  EXPECT_NEAR(Render(0.1f).left / centre.left, 0.25, 0.03);
}

TEST_F(AudioTest, LoopbackPitchShortensTheClipAndTheSourceNoticesItsEnd) {
  ASSERT_TRUE(Audio::InitLoopback(kMixRate));
  AudioSource source;
  source.SetClip(AudioClip::Load("stereo"));
  source.SetPitch(2);
  source.Play();
  // 0.2 s at double pitch reaches 0.4 s of the clip. The next 0.08 s would take it to 0.56 s, past
  // the end at 0.5 s.
  Render(0.2f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.4f, 0.03f);
  Render(0.08f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Render(0.05f).left, 1e-4);
}

TEST_F(AudioTest, LongClipsStreamToTheirEndOrRoundAgainWhenLooping) {
  ASSERT_TRUE(Audio::InitLoopback(kMixRate));
  AudioSource music;
  music.SetClip(AudioClip::Load("music"));
  ASSERT_TRUE(music.Clip()->IsStreamed());
  music.Play();
  Render(6.0f);
  EXPECT_NEAR(music.Time(), 6.0f, 0.05f);
  // Now 11.5 s of the 12 s are played, so the source must still be running; the 0.7 s after that
  // crosses the end.
  EXPECT_GT(Render(5.5f).left, 0.05) << "the stream is refilled as it plays";
  EXPECT_TRUE(music.IsPlaying());
  Render(0.7f);
  EXPECT_FALSE(music.IsPlaying());

  music.SetLoop(true);
  music.Play();
  // 13 s of a looping 12 s clip end 1 s into the second round.
  Render(13.0f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_NEAR(music.Time(), 1.0f, 0.05f);
  EXPECT_GT(Render(0.2f).left, 0.05);
}

TEST_F(AudioTest, ThePoolDropsALowerPrioritySoundAndTakesTheOldestVoiceOfItsOwn) {
  Audio::Init(false);
  engine::SoundPool pool(2);
  const int click = pool.Load("short.ogg");
  ASSERT_EQ(click, 1);
  EXPECT_EQ(pool.Load("nothing.ogg"), 0);
  EXPECT_EQ(pool.Play(click, 0.7f, 0.7f, 1, false, 1), 1);
  Audio::Update(kFrame);
  EXPECT_EQ(pool.Play(click, 0.7f, 0.7f, 1, false, 1), 2);
  // Both voices are busy at priority 1. A sound of priority 0 is turned away with 0, while the
  // next one of priority 1 takes over voice 1, which started a frame before voice 2.
  EXPECT_EQ(pool.Play(click, 0.7f, 0.7f, 0, false, 1), 0);
  EXPECT_EQ(pool.Play(click, 0.7f, 0.7f, 1, false, 1), 1);
  EXPECT_EQ(pool.Play(click + 5, 0.7f, 0.7f, 1, false, 1), 0);
  // One second outlasts the half-second clip on both voices, so now even priority 0 finds a place.
  Audio::Update(1.0f);
  EXPECT_EQ(pool.Play(click, 0.7f, 0.7f, 0, false, 1), 1) << "a finished voice is free again";
}

}  // namespace
