#include "layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "layout_builder.h"
#include "platform/base/random.h"

namespace {

// A chapter's introduced hazard shows on every third level (its row may space them further)
// after its first; a known one recurs on about every second level.
constexpr int kFirstIntroducedLevelInChapter = 1;
constexpr float kRecurringChance = 0.45f;
// Storms need waves enough to come and go.
constexpr int kMaxHazardsOnLevel = 3;

int Lerp(std::array<int, 2> range, float t) {
  return range[0] + static_cast<int>(std::lround(static_cast<float>(range[1] - range[0]) * t));
}

}  // namespace

bool LevelPlan::Has(Hazard hazard) const {
  return std::find(hazards.begin(), hazards.end(), hazard) != hazards.end();
}

LevelPlan PlanLevel(int level) {
  LevelPlan plan;
  plan.level = level;
  const int chapter = ChapterOfLevel(level);
  plan.chapter = &PlanOfChapter(chapter);
  const ChapterPlan& row = *plan.chapter;
  const int first = FirstLevelOfChapter(chapter);
  const int last = LastLevelOfChapter(chapter);
  const int inChapter = level - first;
  plan.progress = last > first ? static_cast<float>(inChapter) / static_cast<float>(last - first) : 0.0f;
  // Sizes grow through the chapter, with a little jitter so that neighbours differ.
  const float jitter = engine::Random::Range(-0.2f, 0.2f);
  const float grown = std::clamp(plan.progress + jitter, 0.0f, 1.0f);
  plan.sectorsWide = Lerp(row.width, grown);
  plan.sectorsHigh = Lerp(row.height, std::clamp(plan.progress - jitter, 0.0f, 1.0f));
  plan.entries =
      Lerp(row.entries, std::clamp(plan.progress + engine::Random::Range(-0.3f, 0.3f), 0.0f, 1.0f));
  // The layouts take turns, so that two levels in a row are never of one kind.
  plan.kind = row.layouts[static_cast<size_t>(inChapter) % row.layouts.size()];
  plan.kBudget = row.kBudget[0] + (row.kBudget[1] - row.kBudget[0]) * plan.progress;
  plan.minWaves = Lerp({row.waves[0], row.waves[1] - 1}, plan.progress);
  plan.maxWaves = plan.minWaves + 1;
  if (const int waves = WaveCountOfLevel(level); waves > 0) plan.minWaves = plan.maxWaves = waves;
  plan.lava = row.lava || (row.mixedLava && level % 2 == 0);

  for (size_t k = 0; k < row.introduced.size(); ++k) {
    // Several new hazards of one chapter are spread over its levels, not stacked.
    const int offset = static_cast<int>(k);
    if (inChapter >= kFirstIntroducedLevelInChapter + offset &&
        (inChapter - kFirstIntroducedLevelInChapter - offset) % row.introducedEvery == 0)
      plan.hazards.push_back(row.introduced[k]);
  }
  for (Hazard hazard : row.recurring)
    if (engine::Random::Value() < kRecurringChance &&
        static_cast<int>(plan.hazards.size()) < kMaxHazardsOnLevel)
      plan.hazards.push_back(hazard);
  // Two entries or more cross on a bridge in that layout anyway.
  if (plan.kind == LayoutKind::CrossingRoutes) plan.entries = std::max(plan.entries, 2);
  if (plan.kind == LayoutKind::AllSides) plan.entries = std::max(plan.entries, 3);
  if (plan.kind == LayoutKind::SingleField || plan.kind == LayoutKind::ChainedFields)
    plan.entries = std::min(plan.entries, 2);
  // Every entry past the first sends enemies another way: a little more money to answer it.
  constexpr int kMoneyStep = 50;
  constexpr int kMoneyPerEntry = 100;
  const int money = Lerp(row.startMoney, plan.progress) + kMoneyPerEntry * (plan.entries - 1);
  plan.startMoney = money / kMoneyStep * kMoneyStep;
  return plan;
}

std::optional<Layout> MakeLayout(const LevelPlan& plan) {
  LayoutBuilder builder(plan);
  if (!builder.Build()) return std::nullopt;
  return builder.Take();
}
