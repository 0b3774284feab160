/*
 * Translates what happens in a fight or on the map into achievement counts. A regular fight's end
 * counts, folds the counters into the progress, mirrors that progress to the platform achievements
 * and then saves; the order matters because the later steps read what the earlier ones wrote. A
 * won survival fight skips counting and folding and advances the platform achievements alone.
 */
#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "core/global_vars.h"

namespace {

struct SingleTowerLevel {
  int level;
  AA alias;
};
constexpr SingleTowerLevel kSingleTowerLevels[] = {
    {Achiv::LEVEL_NUM_FOR_GHOUSE, AA::OnlyGhouse},  {Achiv::LEVEL_NUM_FOR_MINIGUN, AA::OnlyMinigun},
    {Achiv::LEVEL_NUM_FOR_TESLA, AA::OnlyHologram}, {Achiv::LEVEL_NUM_FOR_TANK, AA::OnlyTank},
    {Achiv::LEVEL_NUM_FOR_PVO, AA::OnlyPVO},        {Achiv::LEVEL_NUM_FOR_AZS, AA::OnlyAZS},
};

// A win after more air strikes than this earns its achievement.
constexpr int kManyAirStrikes = 4;
// A level longer than this many waves won with the bases whole earns its achievement.
constexpr int kLongLevelWaves = 14;
constexpr int kWholeBasePercent = 100;
constexpr int kLastBasePercent = 1;
constexpr std::string_view kLastPercentPlatform = "I Will Not Give Up";

struct SurvivalTier {
  int leastWaves;
  std::string_view alias;
};
constexpr SurvivalTier kSurvivalTiers[] = {{15, "Resistant"}, {30, "Survivalist"}, {50, "Iron Eggs"}};

}  // namespace

void Achiv::CountFightStart(int level) {
  for (const SingleTowerLevel& single : kSingleTowerLevels)
    if (single.level == level) Collect(single.alias, 1);
}

void Achiv::CountWonFight(const WonFight& fight) {
  if (GlobalVars::FightMode == FightMode::Survival) {
    // The tiers add up: 32 waves count for "Resistant" and "Survivalist" but not for "Iron Eggs".
    for (const SurvivalTier& tier : kSurvivalTiers)
      if (fight.survivedWaves >= tier.leastWaves) AchivGPGS::AddProgressByAlias(tier.alias);
    AchivGPGS::CheckAllAchivs();
    SaveAchivs();
    return;
  }
  if (fight.airStrikes > kManyAirStrikes) Collect(AA::Get5AirStrikes, 1);
  if (fight.waveCount > kLongLevelWaves && fight.basePercent >= kWholeBasePercent)
    Collect(AA::InMintCondition, 1);
  if (fight.basePercent == kLastBasePercent) {
    Collect(AA::ItsJustAScratch, 1);
    AchivGPGS::AddProgressByAlias(kLastPercentPlatform);
  }
  Collect(AA::AllMonet, fight.coinsEarned);
  // Comes after the last Collect, whose count would otherwise miss this fold, and before the
  // mirror, which copies currProgress.
  AddAllCollectToAchivs(true);
  AchivGPGS::GetProgressFromSimpleAchives();
  SaveAchivs();
}

void Achiv::FoldMapAction() {
  AddAllCollectOnMap(true);
  SaveAchivs();
}

void Achiv::CountNewChapter() {
  AchivGPGS::CheckChapters();
  CollectOnMap(AA::Chapters, 1);
  FoldMapAction();
}

void Achiv::CountHeroLevel(int heroNum, int level) {
  constexpr int kHeroCount = 6;
  if (heroNum < 1 || heroNum > kHeroCount) return;
  // The HeroLevels aliases follow one another, so hero 3 gives HeroLevels1 + 2, which is
  // HeroLevels3.
  SetAchiveValue(static_cast<AA>(static_cast<int>(AA::HeroLevels1) + heroNum - 1), level);
  FoldMapAction();
}

void Achiv::CountLegendCard() {
  CollectOnMap(AA::IAmLegend, 1);
  // IAmLegend is not win-only, so it is added even with false; waiting win-only counters are
  // zeroed unpaid.
  AddAllCollectOnMap(false);
  SaveAchivs();
}

void Achiv::CountLostFight() {
  AddAllCollectToAchivs(false);
  AchivGPGS::GetProgressFromSimpleAchives();
  SaveAchivs();
}
