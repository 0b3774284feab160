/*
 * Runs the playtest program's bot through the same minute of one fight four times, with different
 * sound switches, and checks the statistics it prints about the mix. Mix builds the command line,
 * runs it and hands back the "mix" object. The test then compares the full mix with music alone,
 * effects alone and silence. The seed, skip and length are the same for the four runs, so only the
 * switches differ.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/playtest_run.h"

namespace {

// A minute from the middle of a fight on the third level, where the waves come through the maze.
constexpr const char* kBusyMinute = "bot --level 3 --seed 1 --mix-skip 90 --mix-seconds 60";
constexpr int kSampleRate = 44100;
constexpr int kWaveHeaderBytes = 44;
constexpr int kBytesPerFrame = 4;
// The code plays the music at a tenth of its level: a track mastered to full scale peaks there.
constexpr double kMusicPeak = 0.1;

nlohmann::json Mix(const std::filesystem::path& file, const std::string& switches) {
  const ProgramRun run = Playtest(std::string(kBusyMinute) + " --mix " + file.string() + " " + switches);
  EXPECT_EQ(run.exitCode, 0) << run.line;
  const nlohmann::json line = nlohmann::json::parse(run.line, nullptr, false);
  EXPECT_TRUE(line.is_object() && line.contains("mix")) << run.line;
  // The fallback is an empty object because value() throws on JSON of another type. A failed run
  // then reports through the checks.
  return line.is_object() && line.contains("mix") ? line["mix"] : nlohmann::json::object();
}

double Loudness(const nlohmann::json& mix) {
  return mix.value("rms_left", 0.0) + mix.value("rms_right", 0.0);
}

TEST(FightMix, AMinuteHoldsMusicAndEffectsUnclippedAndTheSwitchesSilenceIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("iron-mix-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);

  // The defaults given to value() below are picked to fail their checks: a missing "clipped" reads
  // as -1, not 0, and a missing "peak" as 2.0, above the limit of 1.0. Keep that when adding a
  // check.
  const nlohmann::json both = Mix(folder / "both.wav", "");
  EXPECT_DOUBLE_EQ(both.value("seconds", 0.0), 60.0);
  EXPECT_EQ(both.value("clipped", -1), 0) << both.dump();
  EXPECT_LE(both.value("peak", 2.0), 1.0) << "the limiter holds effects that start together under full scale";
  EXPECT_EQ(both.value("silent_seconds", -1), 0) << "the music carries the pauses between waves";
  EXPECT_EQ(std::filesystem::file_size(folder / "both.wav"),
            kWaveHeaderBytes + 60 * kSampleRate * kBytesPerFrame);

  const nlohmann::json music = Mix(folder / "music.wav", "--no-effects");
  EXPECT_EQ(music.value("silent_seconds", -1), 0) << music.dump();
  EXPECT_GT(music.value("peak", 0.0), kMusicPeak / 2) << music.dump();
  EXPECT_LE(music.value("peak", 1.0), kMusicPeak * 1.01) << music.dump();

  const nlohmann::json effects = Mix(folder / "effects.wav", "--no-music");
  EXPECT_GT(effects.value("peak", 0.0), kMusicPeak) << "the fight's effects stand out of the music";
  EXPECT_LT(effects.value("silent_seconds", 60), 60) << effects.dump();
  EXPECT_GT(effects.value("right_seconds", 0) + effects.value("left_seconds", 0), 0)
      << "enemies and towers away from the middle of the screen are heard to one side: " << effects.dump();
  EXPECT_GT(Loudness(both), Loudness(music));
  EXPECT_GT(Loudness(both), Loudness(effects));

  const nlohmann::json none = Mix(folder / "none.wav", "--no-music --no-effects");
  EXPECT_EQ(none.value("peak", 1.0), 0.0) << none.dump();
  EXPECT_EQ(none.value("silent_seconds", 0), 60);

  // The checks above are EXPECTs, so a failed one still reaches this removal.
  std::filesystem::remove_all(folder);
}

}  // namespace
