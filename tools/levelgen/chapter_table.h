#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The ways a level's road can be laid out.
enum class LayoutKind : uint8_t {
  SingleField,     // one entry, one big maze field, one base
  ChainedFields,   // one route through two or three fields in a row
  CrossingRoutes,  // two routes, each through its own field, crossing on a bridge
  Ring,            // the route splits round a loop with a field on each side and joins again
  SeveralBases,    // one field, then a fork to two bases
  AllSides,        // entries from three or four sides meet in a central field
};

// What a level may hold besides roads, plates and bases.
enum class Hazard : uint8_t {
  Bridge,      // a bridge span with its two ramps
  Boost,       // acceleration cells on the road
  Teleport,    // a pair of road teleports
  Hatch,       // tower swap hatches on plates
  TempBlock,   // temporary plate blocks, cleared wave by wave
  RoadShield,  // road cells where enemies take no hits
  PlusMinus,   // plates with a plus or minus marker
  Storm,       // the storm cloud
  Ship,        // launch points of the boss ship with a doomsday gun
};
inline constexpr int kHazardCount = 9;

// What the scenery of a chapter looks like; each theme has its own scenery groups.
enum class Theme : uint8_t {
  Farmland,
  Orchards,
  Forest,
  RiverVillages,
  SmallTown,
  Desert,
  Harbour,
  Snowfields,
  MountainPasses,
  IndustrialTown,
  VolcanicFields,
  HighPlateaus,
  Canyon,
  Glacier,
  LavaCliffs,
  AutumnForest,
  DesertCity,
  FrozenHarbour,
  CoastalTowns,
  Fortress,
};

// One chapter's plan for its levels. The first level of a chapter gets the lower ends of the
// ranges, the last level the upper ends.
struct ChapterPlan {
  int chapter = 0;
  std::string_view place;
  Theme theme = Theme::Farmland;
  // Size in background sectors (4 x 4 road cells each).
  std::array<int, 2> width = {4, 5};
  std::array<int, 2> height = {5, 6};
  std::array<int, 2> entries = {1, 1};
  std::vector<LayoutKind> layouts;
  std::vector<Hazard> introduced;  // new here: on a few levels, one of a kind
  std::vector<Hazard> recurring;   // known already: on many levels
  // The introduced hazards show on every this many levels of the chapter.
  int introducedEvery = 3;
  // The balance: the tower level the budget counts with, the budget's factor to start from, and
  // the number of waves the factor is then moved to (fewest at the chapter's start).
  int towerLevel = 2;
  std::array<float, 2> kBudget = {0.1f, 0.1f};
  std::array<int, 2> waves = {6, 8};
  // The start money, set as a designer types it into the balance tab over the drawn one: the
  // drawn 300 to 800 leaves too little for a first maze.
  std::array<int, 2> startMoney = {1000, 1100};
  int mapKoefPercent = 100;
  // Look: winter or lava ground (with "mixed" the level alternates), the ground colours the
  // background may use, the road kind, the backdrop and border pictures.
  bool winter = false;
  bool lava = false;
  bool mixedLava = false;
  std::array<bool, 3> colours = {true, true, false};
  int roadType = 1;
  int backdrop = 0;
  int border = 0;
  bool hideBackground = false;  // the ground is relief: the background sectors are hidden
};

// The chapters in order, one row each (23).
const std::vector<ChapterPlan>& ChapterPlans();
// The chapter of a level, from 1, by GlobalVars::LEVELS_ON_CHAPTER; 0 outside the campaign.
int ChapterOfLevel(int level);
int FirstLevelOfChapter(int chapter);
int LastLevelOfChapter(int chapter);
const ChapterPlan& PlanOfChapter(int chapter);
// The map difficulty percent a level is written with: its chapter's, unless its draw came out much
// harder than its neighbours' in play (a heavy last wave on a short route) and it is eased.
int MapKoefPercentOfLevel(int level);
// The number of waves a level is balanced for when it is set on its own (a level whose mazes make
// its fight run long is given fewer waves); 0 when the level takes its chapter's range.
int WaveCountOfLevel(int level);

// The levels that are drawn by hand and never generated.
bool IsHandMadeLevel(int level);
inline constexpr int kFirstGeneratedLevel = 8;
inline constexpr int kLastLevel = 500;
