#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "battlefield/map.h"
#include "bench_fight.h"
#include "core/preloader.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_manager.h"

namespace {

constexpr int kBenchLevel = 100;
constexpr int kSceneChanges = 100;
constexpr int kEarlyChanges = 10;
constexpr double kMiB = 1024.0 * 1024.0;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) * 1024 / kMiB;
  return 0;
}

// Starts the peak resident memory afresh from the current figure.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

bool SomeControlIsShown(const PlayDriver& driver) {
  for (const auto& control : driver.Layout().controls)
    if (control.interactable && control.onScreen) return true;
  return false;
}

// From opening the window to the first screen a player can tap: the game's first scene, the
// preferences, the fonts and the pictures it needs, drawn.
void BM_LaunchToFirstScreen(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PlayDriver driver;
    PlayDriver::Options options;
    if (!driver.Open(options) || !driver.Start() ||
        !driver.RunUntil([&driver] { return SomeControlIsShown(driver); }, "a control to tap")) {
      state.SkipWithError(driver.error().c_str());
      return;
    }
    state.SetIterationTime(Seconds(start));
  }
}
BENCHMARK(BM_LaunchToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// From the global map to the first drawn frame of a fight.
void BM_MapToFight(benchmark::State& state) {
  BenchFight fight;
  if (!fight.Open({BenchFight::LevelAtMost(kBenchLevel), true, {1280, 720}})) {
    state.SkipWithError(fight.error().c_str());
    return;
  }
  PlayDriver& driver = fight.driver();
  for (auto _ : state) {
    if (!driver.LoadScene(Preloader::kGlobalMapScene)) {
      state.SkipWithError(driver.error().c_str());
      return;
    }
    driver.RunFrames(2);
    const auto start = std::chrono::steady_clock::now();
    if (!driver.LoadScene(Preloader::kFightScene) || !Map::instance) {
      state.SkipWithError(driver.error().c_str());
      return;
    }
    driver.RunFrames(1);
    state.SetIterationTime(Seconds(start));
  }
}
BENCHMARK(BM_MapToFight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Peak memory of a crowded fight drawn by the software renderer, from the map's scene to the end
// of ten seconds of fighting; and the resident memory after 10 and after 100 changes between the
// map and the fight, which must stay flat.
void BM_FightMemory(benchmark::State& state) {
  BenchFight fight;
  if (!fight.Open({BenchFight::LevelAtMost(kBenchLevel), true, {1280, 720}})) {
    state.SkipWithError(fight.error().c_str());
    return;
  }
  PlayDriver& driver = fight.driver();
  double early = 0, fightPeak = 0, atlases = 0;
  for (auto _ : state) {
    driver.LoadScene(Preloader::kGlobalMapScene);
    driver.RunFrames(2);
    ResetPeakMemory();
    if (!fight.LoadFight()) {
      state.SkipWithError(fight.error().c_str());
      return;
    }
    fight.BuildTowers(60);
    for (int second = 0; second < 10; ++second) {
      fight.TopUpEnemies(200);
      driver.RunFrames(60);
    }
    fightPeak = StatusMiB("VmHWM");
    atlases = static_cast<double>(engine::Sprites::UploadedAtlasBytes()) / kMiB;
    for (int change = 1; change <= kSceneChanges; ++change) {
      driver.LoadScene(change % 2 ? Preloader::kGlobalMapScene : Preloader::kFightScene);
      driver.RunFrames(2);
      if (change == kEarlyChanges) early = StatusMiB("VmRSS");
    }
  }
  state.counters["fight_peak_MiB"] = fightPeak;
  state.counters["atlases_MiB"] = atlases;
  state.counters["rss_after_10_MiB"] = early;
  state.counters["rss_after_100_MiB"] = StatusMiB("VmRSS");
}
BENCHMARK(BM_FightMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bot's fight on level 100 as its own program: game time over wall time.
void BM_BotSpeed(benchmark::State& state) {
  const std::filesystem::path playtest =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
  const int level = BenchFight::LevelAtMost(kBenchLevel);
  double ratio = 0;
  for (auto _ : state) {
    const std::string command = playtest.string() + " bot --level " + std::to_string(level) + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string line;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) line += buffer.data();
    if (pipe) ::pclose(pipe);
    const nlohmann::json result = nlohmann::json::parse(line, nullptr, false);
    if (!result.is_object() || result.value("wall_seconds", 0.0) <= 0) {
      state.SkipWithError(("the bot printed no result: " + line).c_str());
      return;
    }
    ratio = result.value("game_seconds", 0.0) / result.value("wall_seconds", 1.0);
  }
  state.counters["level"] = level;
  state.counters["times_real_time"] = ratio;
}
BENCHMARK(BM_BotSpeed)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
