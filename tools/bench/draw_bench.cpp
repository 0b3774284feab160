#include <benchmark/benchmark.h>

#include "bench_fight.h"
#include "platform/render/graphics.h"

namespace {

constexpr int kBenchLevel = 100;
constexpr int kTowers = 60;
constexpr int kEnemies = 200;
// Frames run before measuring, for the towers to be built and the first shots to fly.
constexpr int kWarmFrames = 120;

bool OpenCrowdedFight(benchmark::State& state, BenchFight& fight) {
  if (!fight.Open({BenchFight::LevelAtMost(kBenchLevel), true, {1280, 720}})) {
    state.SkipWithError(fight.error().c_str());
    return false;
  }
  if (!engine::Graphics::available()) {
    state.SkipWithError("no graphics context");
    return false;
  }
  fight.BuildTowers(kTowers);
  fight.TopUpEnemies(kEnemies);
  fight.driver().RunFrames(kWarmFrames);
  fight.TopUpEnemies(kEnemies);
  return true;
}

void ReportDrawStats(benchmark::State& state) {
  const engine::DrawStats stats = engine::Graphics::LastFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["sprites"] = stats.sprites;
}

// Drawing the crowded fight's frame at 1280x720: every camera's scene walk, culling, sorting and
// batching, the interface, and the driver's work until the picture is done.
void BM_DrawFightFrame(benchmark::State& state) {
  BenchFight fight;
  if (!OpenCrowdedFight(state, fight)) return;
  for (auto _ : state) {
    state.PauseTiming();
    fight.TopUpEnemies(kEnemies);
    fight.driver().RunFrames(1);
    state.ResumeTiming();
    engine::Graphics::RenderFrame();
    engine::Graphics::Finish();
  }
  ReportDrawStats(state);
}
BENCHMARK(BM_DrawFightFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

// The same frames' quads, submitted again as they were recorded: what the drawing costs the driver
// alone, for comparing with the whole frame above. Each measured replay is of a frame of its own,
// advanced and recorded as the frames above are, so that both see the same crowd.
void BM_DrawSameQuadsBare(benchmark::State& state) {
  BenchFight fight;
  if (!OpenCrowdedFight(state, fight)) return;
  for (auto _ : state) {
    state.PauseTiming();
    fight.TopUpEnemies(kEnemies);
    fight.driver().RunFrames(1);
    engine::Graphics::RenderRecordedFrame();
    engine::Graphics::Finish();
    state.ResumeTiming();
    engine::Graphics::ReplayRecordedFrame();
    engine::Graphics::Finish();
  }
  ReportDrawStats(state);
}
BENCHMARK(BM_DrawSameQuadsBare)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
