#include "chapter_table.h"

#include <algorithm>

#include "core/global_vars.h"

namespace {

using L = LayoutKind;
using Z = Hazard;
using T = Theme;

// Layouts open up chapter by chapter; a later chapter mixes all of them.
const std::vector<LayoutKind> kFirstLayouts = {L::SingleField};
const std::vector<LayoutKind> kEarlyLayouts = {L::SingleField, L::ChainedFields};
const std::vector<LayoutKind> kForestLayouts = {L::ChainedFields, L::SingleField, L::Ring};
const std::vector<LayoutKind> kRiverLayouts = {L::ChainedFields, L::CrossingRoutes, L::Ring, L::SingleField};
const std::vector<LayoutKind> kTownLayouts = {L::SeveralBases, L::ChainedFields, L::CrossingRoutes, L::Ring};
const std::vector<LayoutKind> kAllLayouts = {L::ChainedFields, L::AllSides,     L::CrossingRoutes,
                                             L::Ring,          L::SeveralBases, L::SingleField};

// Hazards known by the end of each early chapter, so that later rows can list them as recurring.
const std::vector<Hazard> kKnownBy4 = {Z::Bridge, Z::PlusMinus};
const std::vector<Hazard> kKnownBy5 = {Z::Bridge, Z::PlusMinus, Z::Boost, Z::Teleport};
const std::vector<Hazard> kKnownBy6 = {Z::Bridge, Z::PlusMinus, Z::Boost, Z::Teleport, Z::RoadShield};
const std::vector<Hazard> kKnownBy7 = {Z::Bridge,   Z::PlusMinus,  Z::Boost,
                                       Z::Teleport, Z::RoadShield, Z::TempBlock};
const std::vector<Hazard> kKnownBy8 = {Z::Bridge,     Z::PlusMinus, Z::Boost, Z::Teleport,
                                       Z::RoadShield, Z::TempBlock, Z::Hatch};
const std::vector<Hazard> kKnownBy9 = {Z::Bridge,     Z::PlusMinus, Z::Boost, Z::Teleport,
                                       Z::RoadShield, Z::TempBlock, Z::Hatch, Z::Storm};
const std::vector<Hazard> kKnownAll = {Z::Bridge,    Z::PlusMinus, Z::Boost, Z::Teleport, Z::RoadShield,
                                       Z::TempBlock, Z::Hatch,     Z::Storm, Z::Ship};

constexpr std::array<bool, 3> kMeadowAndDry = {true, true, false};
constexpr std::array<bool, 3> kMeadow = {true, false, false};
constexpr std::array<bool, 3> kDryGrass = {false, true, false};
constexpr std::array<bool, 3> kSandyEarth = {false, false, true};
constexpr std::array<bool, 3> kDryAndEarth = {false, true, true};
constexpr std::array<bool, 3> kAllColours = {true, true, true};

constexpr int kVillage = 1;
constexpr int kAsphalt = 2;
// Backdrop pictures: clouds, sea, dusk haze, lava lake. Border sets: meadow, rock, snow, basalt.
constexpr int kClouds = 0, kSea = 1, kDusk = 2, kLavaLake = 3;
constexpr int kMeadowRim = 0, kRock = 1, kSnow = 2, kBasalt = 3;
constexpr int kStartMoneyFirst = 1000;
constexpr int kStartMoneyPerChapter = 100;
constexpr int kStartMoneyMost = 3000;

ChapterPlan Row(int chapter, std::string_view place, Theme theme, std::array<int, 2> width,
                std::array<int, 2> height, std::array<int, 2> entries, const std::vector<LayoutKind>& layouts,
                std::vector<Hazard> introduced, const std::vector<Hazard>& recurring, int towerLevel,
                std::array<float, 2> kBudget) {
  ChapterPlan plan;
  plan.chapter = chapter;
  plan.place = place;
  plan.theme = theme;
  plan.width = width;
  plan.height = height;
  plan.entries = entries;
  plan.layouts = layouts;
  plan.introduced = std::move(introduced);
  plan.recurring = recurring;
  plan.towerLevel = towerLevel;
  plan.kBudget = kBudget;
  return plan;
}

ChapterPlan& Look(ChapterPlan& plan, std::array<bool, 3> colours, int roadType, int backdrop, int border) {
  plan.colours = colours;
  plan.roadType = roadType;
  plan.backdrop = backdrop;
  plan.border = border;
  return plan;
}

std::vector<ChapterPlan> MakePlans() {
  std::vector<ChapterPlan> plans;
  const auto add = [&plans](ChapterPlan plan, std::array<bool, 3> colours, int roadType, int backdrop,
                            int border) -> ChapterPlan& {
    plans.push_back(std::move(plan));
    return Look(plans.back(), colours, roadType, backdrop, border);
  };
  // The chapter's last level is a sector taller than the one before it: at five, its route came
  // into its field and left it by the same side, three plates apart, and skirted the field.
  add(Row(1, "farmland", T::Farmland, {4, 4}, {4, 6}, {1, 1}, kFirstLayouts, {}, {}, 2, {0.1f, 0.1f}),
      kMeadowAndDry, kVillage, kClouds, kMeadowRim);
  add(Row(2, "farmland with orchards and a river", T::Orchards, {4, 5}, {5, 6}, {1, 1}, kEarlyLayouts,
          {Z::Bridge}, {}, 2, {0.1f, 0.12f}),
      kMeadowAndDry, kVillage, kClouds, kMeadowRim);
  add(Row(3, "forest", T::Forest, {5, 5}, {5, 6}, {1, 2}, kForestLayouts, {Z::PlusMinus}, {Z::Bridge}, 3,
          {0.1f, 0.12f}),
      kMeadow, kVillage, kClouds, kMeadowRim);
  add(Row(4, "river villages", T::RiverVillages, {5, 6}, {6, 6}, {1, 2}, kRiverLayouts,
          {Z::Boost, Z::Teleport}, kKnownBy4, 3, {0.11f, 0.13f}),
      kMeadowAndDry, kVillage, kSea, kMeadowRim);
  add(Row(5, "small town", T::SmallTown, {5, 6}, {6, 6}, {1, 2}, kTownLayouts, {Z::RoadShield}, kKnownBy5, 4,
          {0.11f, 0.13f}),
      kDryGrass, kAsphalt, kClouds, kRock);
  add(Row(6, "desert", T::Desert, {6, 6}, {6, 7}, {1, 2}, kAllLayouts, {Z::TempBlock}, kKnownBy6, 4,
          {0.12f, 0.14f}),
      kSandyEarth, kAsphalt, kDusk, kRock);
  add(Row(7, "harbour", T::Harbour, {6, 7}, {6, 7}, {1, 3}, kAllLayouts, {Z::Hatch}, kKnownBy7, 4,
          {0.12f, 0.14f}),
      kMeadowAndDry, kAsphalt, kSea, kRock);
  add(Row(8, "snowfields", T::Snowfields, {6, 7}, {7, 7}, {2, 3}, kAllLayouts, {Z::Storm}, kKnownBy8, 4,
          {0.13f, 0.15f}),
      kMeadowAndDry, kVillage, kClouds, kSnow)
      .winter = true;
  add(Row(9, "mountain passes", T::MountainPasses, {6, 7}, {7, 8}, {2, 3}, kAllLayouts, {}, kKnownBy9, 5,
          {0.13f, 0.15f}),
      kDryAndEarth, kVillage, kDusk, kRock);
  add(Row(10, "industrial town", T::IndustrialTown, {7, 7}, {7, 8}, {2, 3}, kAllLayouts, {}, kKnownBy9, 5,
          {0.14f, 0.16f}),
      kAllColours, kAsphalt, kClouds, kRock);
  add(Row(11, "volcanic fields", T::VolcanicFields, {7, 8}, {7, 8}, {2, 3}, kAllLayouts, {}, kKnownBy9, 5,
          {0.14f, 0.16f}),
      kAllColours, kAsphalt, kLavaLake, kBasalt)
      .lava = true;
  add(Row(12, "high plateaus", T::HighPlateaus, {7, 8}, {8, 8}, {2, 4}, kAllLayouts, {}, kKnownBy9, 5,
          {0.15f, 0.17f}),
      kMeadowAndDry, kVillage, kClouds, kRock)
      .hideBackground = true;
  add(Row(13, "canyon", T::Canyon, {7, 8}, {8, 8}, {2, 4}, kAllLayouts, {}, kKnownBy9, 5, {0.15f, 0.17f}),
      kSandyEarth, kAsphalt, kDusk, kRock)
      .hideBackground = true;
  {
    ChapterPlan& glacier = add(Row(14, "glacier", T::Glacier, {7, 8}, {8, 8}, {2, 4}, kAllLayouts, {Z::Ship},
                                   kKnownBy9, 5, {0.16f, 0.18f}),
                               kMeadowAndDry, kAsphalt, kClouds, kSnow);
    glacier.winter = true;
    glacier.hideBackground = true;
    // The ship on every sixth level: each of its waves takes more of the armour than a new
    // player's base research holds against twice in a row.
    glacier.introducedEvery = 6;
  }
  {
    ChapterPlan& cliffs = add(Row(15, "lava cliffs", T::LavaCliffs, {8, 8}, {8, 8}, {2, 4}, kAllLayouts, {},
                                  kKnownAll, 5, {0.16f, 0.18f}),
                              kAllColours, kAsphalt, kLavaLake, kBasalt);
    cliffs.lava = true;
    cliffs.hideBackground = true;
  }
  add(Row(16, "autumn forest", T::AutumnForest, {8, 8}, {8, 8}, {2, 4}, kAllLayouts, {}, kKnownAll, 5,
          {0.17f, 0.19f}),
      kDryGrass, kVillage, kDusk, kMeadowRim);
  add(Row(17, "desert city", T::DesertCity, {8, 8}, {8, 9}, {2, 4}, kAllLayouts, {}, kKnownAll, 5,
          {0.17f, 0.19f}),
      kSandyEarth, kAsphalt, kDusk, kRock);
  add(Row(18, "frozen harbour", T::FrozenHarbour, {8, 8}, {8, 9}, {3, 4}, kAllLayouts, {}, kKnownAll, 5,
          {0.18f, 0.2f}),
      kMeadowAndDry, kAsphalt, kSea, kSnow)
      .winter = true;
  add(Row(19, "coastal towns", T::CoastalTowns, {8, 9}, {8, 9}, {3, 4}, kAllLayouts, {}, kKnownAll, 5,
          {0.18f, 0.2f}),
      kMeadowAndDry, kAsphalt, kSea, kMeadowRim);
  add(Row(20, "the fortress", T::Fortress, {8, 9}, {8, 9}, {3, 4}, kAllLayouts, {}, kKnownAll, 5,
          {0.19f, 0.21f}),
      kAllColours, kAsphalt, kLavaLake, kBasalt)
      .mixedLava = true;
  add(Row(21, "under construction: ice", T::Snowfields, {8, 9}, {8, 9}, {3, 4}, kAllLayouts, {}, kKnownAll, 5,
          {0.19f, 0.21f}),
      kMeadowAndDry, kAsphalt, kClouds, kSnow)
      .winter = true;
  add(Row(22, "under construction: coast", T::CoastalTowns, {8, 9}, {8, 9}, {3, 4}, kAllLayouts, {},
          kKnownAll, 5, {0.19f, 0.21f}),
      kSandyEarth, kAsphalt, kSea, kMeadowRim);
  add(Row(23, "under construction: lava", T::VolcanicFields, {8, 9}, {8, 9}, {3, 4}, kAllLayouts, {},
          kKnownAll, 5, {0.2f, 0.22f}),
      kAllColours, kAsphalt, kLavaLake, kBasalt)
      .lava = true;
  // Waves grow through the campaign: at about a minute a wave, fights of 6 to 18 minutes.
  constexpr std::array<std::array<int, 2>, 23> kWaves = {
      {{6, 7},   {6, 8},   {7, 9},   {8, 10},  {8, 10},  {9, 11},  {9, 11},  {10, 12},
       {10, 12}, {11, 13}, {11, 13}, {12, 14}, {12, 14}, {12, 15}, {13, 15}, {13, 15},
       {14, 16}, {14, 16}, {15, 17}, {15, 18}, {16, 18}, {16, 18}, {16, 18}}};
  // Enemies are weaker while the player has little research, most in the chapters that open with a
  // step up (the second's first bridges and longer waves, the fifth's asphalt and two bases). From
  // the sixth chapter on the waves' bosses and bigger maps outgrow what the research of a player who
  // earns only by playing keeps up with, most in the glacier and the last chapters: found by playing
  // each chapter's levels with the bot, then eased a little more for the campaign, whose player has
  // some twenty-five research nodes fewer than the bot's profile by the seventh chapter and some
  // thirty-five by the eleventh, where the chapters from the volcanic fields on came down by a sixth.
  // The canyon, glacier, lava cliffs and autumn forest came down a tenth more: the campaign's player
  // reaches them with some forty nodes fewer than the bot's profile and won many of the canyon's
  // first levels with a tenth of the armour. The desert city, frozen harbour, coastal towns and
  // fortress came down an eighth: there the campaign's player buys about one node a level and builds a
  // quarter fewer towers than the bot's profile, and lost frozen harbour levels the profile won with 80 %;
  // the coastal towns a sixth more, where it lost one level in six once, and the fortress with them.
  constexpr std::array<int, 23> kMapKoefPercent = {85, 75, 85, 85, 70, 64, 66, 52, 46, 43, 36, 28,
                                                   26, 24, 24, 25, 23, 21, 17, 17, 32, 32, 32};
  for (ChapterPlan& plan : plans) {
    plan.waves = kWaves[static_cast<size_t>(plan.chapter - 1)];
    plan.mapKoefPercent = kMapKoefPercent[static_cast<size_t>(plan.chapter - 1)];
    const int first =
        std::min(kStartMoneyFirst + kStartMoneyPerChapter * (plan.chapter - 1), kStartMoneyMost);
    plan.startMoney = {first, std::min(first + kStartMoneyPerChapter, kStartMoneyMost)};
  }
  return plans;
}

}  // namespace

const std::vector<ChapterPlan>& ChapterPlans() {
  static const std::vector<ChapterPlan> plans = MakePlans();
  return plans;
}

int FirstLevelOfChapter(int chapter) {
  int first = 1;
  for (int c = 1; c < chapter && c <= static_cast<int>(GlobalVars::LEVELS_ON_CHAPTER.size()); ++c)
    first += GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(c - 1)];
  return first;
}

int LastLevelOfChapter(int chapter) {
  return FirstLevelOfChapter(chapter) + GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter - 1)] - 1;
}

int ChapterOfLevel(int level) {
  int last = 0;
  for (size_t c = 0; c < GlobalVars::LEVELS_ON_CHAPTER.size(); ++c) {
    last += GlobalVars::LEVELS_ON_CHAPTER[c];
    if (level >= 1 && level <= last) return static_cast<int>(c) + 1;
  }
  return 0;
}

const ChapterPlan& PlanOfChapter(int chapter) {
  const auto& plans = ChapterPlans();
  return plans[static_cast<size_t>(std::clamp(chapter, 1, static_cast<int>(plans.size())) - 1)];
}

int MapKoefPercentOfLevel(int level) {
  // Found by playing the campaign: levels it lost three times in a row where the levels round them
  // were won with armour to spare.
  struct Eased {
    int level;
    int percent;
  };
  // Lost by the bot (20 points off their chapter's difficulty) or won with under a fifth of the
  // armour (10 points off) where their neighbours were won; the glacier's ship levels less, as the
  // bot's doomsday gun now answers their ship; the glacier's ship levels came down to 18 % again
  // when the campaign's player, with less research than the bot's profile, lost 239 and 242 to
  // their ground waves while it saved for the gun. From the desert city on, those lost or won with
  // under a quarter of the armour by the bot's profile; 300 also so that its flame towers alone
  // hold it, and 377 most, whose armoured boss of the last wave gets through all but light waves.
  // 9, the farmland's last, as the campaign's player lost it once its field lay across the route
  // with room for twice the maze: the balance sends twice the enemies to that (see its waves); and
  // further, as a new player lost it twice in a window to the jeeps and trucks that got through.
  // 25 so that siege houses alone hold its trucks (`playtest bot --only ghouse` lost it at 85 %).
  // 271 as the glacier's: the campaign's player lost it three times at its last waves; 275 too,
  // and 276 and 285 with it, which the bot's profile won with under a third of the armour; 283 when
  // the campaign's player lost it once and then won it with an eighth of the armour, 288 when it
  // won with 1 %. 140 to 35 when its chapter's difficulty had come down to 46, under its old 50,
  // and the campaign's player lost it three times at its last wave; 259 from 18 to 10 when that
  // player lost it three times at its thirteenth wave of fifteen (it then won with all the armour);
  // 376 to 10 when it lost that three times at its last waves (then won with 38 %).
  // 302, 308, 314, 317, 319, 333, 334, 347, 351, 352, 354, 365, 367, 373, 379, 382, 393 and 394
  // when the campaign's player lost them or won with under a fifth of the armour; 343, 370, 396,
  // 397 and 399 with them, which the bot's profile won with under three fifths, as that player holds
  // less. 340 came down from 15 to 8 when the campaign's player lost it three times at its last
  // wave in three runs of two seeds, 333 from 16 to 8 and 325 to 10 when it lost the one or won
  // the other with 3 % (both then won with three quarters of the armour or more).
  static constexpr Eased kEased[] = {
      {9, 45},   {10, 50},  {12, 60},  {16, 45},  {19, 55},  {25, 60},  {57, 50},  {89, 50},  {94, 35},
      {101, 62}, {123, 35}, {124, 40}, {130, 50}, {132, 32}, {140, 35}, {144, 60}, {149, 30}, {169, 30},
      {172, 15}, {176, 25}, {177, 25}, {178, 20}, {202, 24}, {204, 22}, {207, 22}, {208, 24}, {210, 22},
      {213, 18}, {214, 20}, {219, 20}, {221, 58}, {222, 18}, {223, 58}, {230, 14}, {231, 22}, {237, 20},
      {239, 18}, {242, 18}, {245, 18}, {248, 18}, {251, 10}, {252, 12}, {254, 18}, {257, 12}, {259, 10},
      {260, 18}, {262, 18}, {264, 42}, {270, 52}, {271, 18}, {275, 14}, {276, 18}, {283, 14}, {285, 8},
      {288, 18}, {290, 18}, {300, 20}, {302, 18}, {308, 12}, {310, 6},  {314, 8},  {317, 18}, {319, 18},
      {323, 8},  {325, 10}, {327, 20}, {332, 38}, {333, 8},  {334, 10}, {339, 10}, {340, 8},  {343, 16},
      {347, 16}, {351, 16}, {352, 8},  {354, 14}, {364, 45}, {365, 14}, {367, 12}, {370, 16}, {373, 14},
      {376, 10}, {377, 4},  {379, 14}, {381, 18}, {382, 8},  {393, 12}, {394, 6},  {396, 8},  {397, 10},
      {399, 12}, {405, 15}};
  const int ofChapter = PlanOfChapter(ChapterOfLevel(level)).mapKoefPercent;
  // An eased level is never harder than its chapter, whose difficulty may since have come down.
  for (const Eased& eased : kEased)
    if (eased.level == level) return std::min(eased.percent, ofChapter);
  return ofChapter;
}

int WaveCountOfLevel(int level) {
  struct Waves {
    int level;
    int waves;
  };
  // Levels balanced for a number of waves of their own, outside their chapter's range: the fights
  // that ran past twenty minutes of game time with the long mazes the player builds on them.
  // The coastal towns' and the fortress's longest came down by one to three waves, each of their
  // last waves taking over a minute: at their chapters' counts the bot's profile took 19 to 24 minutes.
  // The ship level 290 came down to 13: the campaign's player lost it three times at its last wave,
  // and easing its enemies did not help, as the ship's hits take the armour whatever their strength.
  // 394 and 396 came down to 12 for the same: their ships took all but 2 to 8 % of the bot's
  // profile's armour, or all of it.
  // 404 to 14, where the bot's profile took 22 minutes. 308 to 13 (and eased to 12), whose ship and
  // last wave's diving boss left the campaign's player 4 % of the armour however weak its enemies.
  // 9 to 7, the top of its chapter's range: the budget of its long maze, shared out over six waves,
  // made a fourth wave of some twenty trucks, jeeps and buggies that a new player's first towers
  // could not hold (the campaign's player lost there too, with or without easing).
  static const std::vector<Waves> kWaveCounts = {{9, 7},    {290, 13}, {308, 13}, {372, 15},
                                                 {377, 13}, {383, 16}, {394, 12}, {396, 12},
                                                 {404, 14}, {407, 16}, {410, 14}};
  for (const Waves& set : kWaveCounts)
    if (set.level == level) return set.waves;
  return 0;
}

bool IsHandMadeLevel(int level) {
  constexpr int kShipLesson = 238;
  return level < kFirstGeneratedLevel || level == kShipLesson;
}
