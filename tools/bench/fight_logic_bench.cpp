#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench_fight.h"
#include "platform/app/app_loop.h"

namespace {

constexpr int kBenchLevel = 100;
constexpr int kTowers = 60;
constexpr int kEnemies = 200;

// One frame of the fight's logic, headless: enemies driving, towers aiming and shooting, shells,
// effects and the interface, with the given numbers of enemies and towers. Reports the worst frame
// as well as the mean.
void MeasureFrames(benchmark::State& state, int enemies, int towers) {
  BenchFight fight;
  if (!fight.Open({BenchFight::LevelAtMost(kBenchLevel), false, {1280, 720}})) {
    state.SkipWithError(fight.error().c_str());
    return;
  }
  const int built = fight.BuildTowers(towers);
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fight.TopUpEnemies(enemies);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    engine::AppLoop::RunFrames(1);
    worst = std::max(
        worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (fight.Ended()) {
      state.SkipWithError(("the fight ended while measured: window " + fight.EndWindow()).c_str());
      break;
    }
  }
  state.counters["towers"] = built;
  state.counters["enemies"] = enemies;
  state.counters["worst_ms"] = worst;
}

void BM_FightFrame(benchmark::State& state) { MeasureFrames(state, kEnemies, kTowers); }
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The cost of a frame for each enemy on the field, for comparing crowds of 100 and 800.
void BM_FightFramePerEnemy(benchmark::State& state) {
  const auto enemies = static_cast<int>(state.range(0));
  MeasureFrames(state, enemies, kTowers);
  state.counters["per_enemy"] =
      benchmark::Counter(static_cast<double>(enemies),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FightFramePerEnemy)->Arg(100)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
