/*
 * Builds a level by driving a LevelEditor as a person would: plan, layout, then clicks for bases,
 * plates, roads with their bridges, and markers, followed by balancing and decoration. The
 * editor's clicks report nothing back, so the drawing steps look at the map or the marker lists
 * afterwards to learn whether a piece was taken. A step that fails leaves its reason in `why` and
 * the whole attempt is dropped. The outer loop reseeds the random source for each attempt and
 * returns the first text in which CheckLevelText finds no fault.
 */
#include "level_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "achievement_waves.h"
#include "battlefield/calc_balance.h"
#include "battlefield/wave_text.h"
#include "decorate.h"
#include "editor/level_editor.h"
#include "layout.h"
#include "level_check.h"
#include "platform/base/random.h"

namespace {

// Arm pieces of the road tool.
constexpr int kPlateArm = 1;
constexpr int kPlusPlate = 100000;
constexpr int kMinusPlate = -100000;
constexpr int kConcreteSpanAlongX = 76;
constexpr int kConcreteSpanAlongY = 77;
constexpr int kSteelSpanAlongX = 78;
constexpr int kSteelSpanAlongY = 79;
constexpr int kRampUpToPlusX = 80;
constexpr int kRampUpToMinusX = 81;
constexpr int kRampUpToPlusY = 82;
constexpr int kRampUpToMinusY = 83;
// A storm needs this many waves to come and go.
constexpr int kStormMinWaves = 6;
// Must stay at least as large as kLevelAttempts, or neighbouring levels would share seeds. Level
// 12, attempt 3 gets 12003, and level 13 starts at 13000.
constexpr uint64_t kSeedsPerLevel = 1000;
// With a factor of 1.2 a step, 24 steps can move the budget about 80 times up or down.
constexpr int kBudgetSteps = 24;
// With 60 attempts in all, a level gets through at most three layout kinds.
constexpr int kAttemptsPerKind = 20;
constexpr float kBudgetStep = 1.2f;

// A bridge takes three cells, the span and a ramp on either side: a span at 5|5 along x covers
// 4|5, 5|5 and 6|5.
bool IsBridgeCell(const Layout& layout, MapCell cell) {
  for (const BridgeSite& bridge : layout.bridges) {
    const MapCell axis = bridge.alongX ? MapCell{1, 0} : MapCell{0, 1};
    for (int k = -1; k <= 1; ++k)
      if (cell == MapCell{bridge.span.x + k * axis.x, bridge.span.y + k * axis.y}) return true;
  }
  return false;
}

// Click works with whichever tool was chosen last, so the arm is set anew before every cell.
void DrawArm(LevelEditor& editor, int arm, MapCell cell) {
  editor.road.setCursor(arm);
  editor.road.Click(cell.x, cell.y);
}

void DrawPlates(LevelEditor& editor, const Layout& layout) {
  // The plus list is searched first, so a cell in both lists becomes a plus plate. Islands skip
  // this lookup and get plain plates.
  const auto marked = [&](MapCell cell) {
    if (std::find(layout.plusPlates.begin(), layout.plusPlates.end(), cell) != layout.plusPlates.end())
      return kPlusPlate;
    if (std::find(layout.minusPlates.begin(), layout.minusPlates.end(), cell) != layout.minusPlates.end())
      return kMinusPlate;
    return kPlateArm;
  };
  for (const Field& field : layout.fields)
    for (int x = field.x; x < field.x + field.w; ++x)
      for (int y = field.y; y < field.y + field.h; ++y) DrawArm(editor, marked({x, y}), {x, y});
  for (const auto& island : layout.islands)
    for (MapCell cell : island) DrawArm(editor, kPlateArm, cell);
}

void DrawBridges(LevelEditor& editor, const Layout& layout) {
  for (const BridgeSite& bridge : layout.bridges) {
    const MapCell axis = bridge.alongX ? MapCell{1, 0} : MapCell{0, 1};
    // Drawn once per bridge from the seeded source. Adding or removing a draw here shifts the
    // later draws of the attempt, and so changes levels that are made again.
    const bool steel = engine::Random::Range(0, 2) == 1;
    // Each ramp climbs towards the span. For a span at 5|5 along x, piece 80 goes to 4|5 and piece
    // 81 to 6|5, then 76 or 78 closes the gap between them.
    DrawArm(editor, bridge.alongX ? kRampUpToPlusX : kRampUpToPlusY,
            {bridge.span.x - axis.x, bridge.span.y - axis.y});
    DrawArm(editor, bridge.alongX ? kRampUpToMinusX : kRampUpToMinusY,
            {bridge.span.x + axis.x, bridge.span.y + axis.y});
    const int span = bridge.alongX ? (steel ? kSteelSpanAlongX : kConcreteSpanAlongX)
                                   : (steel ? kSteelSpanAlongY : kConcreteSpanAlongY);
    DrawArm(editor, span, bridge.span);
  }
}

// The road cells in drawing order, then every cell checked for a tile.
bool DrawRoads(LevelEditor& editor, const Layout& layout, int roadType, std::string& why) {
  editor.road.changeRoadType(roadType);
  for (const auto& road : layout.roads)
    for (MapCell cell : road)
      if (!IsBridgeCell(layout, cell)) editor.road.Click(cell.x, cell.y);
  DrawBridges(editor, layout);
  // Checked only once everything is drawn, and bridge cells are included, so a ramp or span that
  // was not placed on a road is caught here as well.
  for (const auto& road : layout.roads)
    for (MapCell cell : road)
      if (!editor.level.aRoad(cell.x, cell.y)) {
        why = fmt::format("no road piece fits at {}|{}", cell.x, cell.y);
        return false;
      }
  return true;
}

bool DrawMarkers(LevelEditor& editor, const Layout& layout, std::string& why) {
  RoadBuild& road = editor.road;
  // `list` refers to the editor's live list, so its size is read after the clicks. The comparison
  // relies on the list being empty beforehand, as each attempt starts with a new editor.
  const auto place = [&](auto select, const std::vector<MapCell>& cells, const MarkerList& list,
                         const char* what) {
    select();
    for (MapCell cell : cells) road.Click(cell.x, cell.y);
    if (list.size() == cells.size()) return true;
    why = fmt::format("the road tool refused a {} marker", what);
    return false;
  };
  const EditorLevel& level = editor.level;
  if (!place([&] { road.setCursor(RoadBuild::kStartTool); }, layout.entries, level.aStartPoints, "entry"))
    return false;
  if (!place([&] { road.setAccCursor(); }, layout.accCells, level.aAccCells, "speed-up")) return false;
  if (!place([&] { road.setTeleportCursor(); }, layout.teleports, level.aTeleports, "teleport")) return false;
  if (!place([&] { road.setWeaponTeleportCursor(); }, layout.hatches, level.aWeaponTeleports, "hatch"))
    return false;
  if (!place([&] { road.setTemporaryBlockCursor(); }, layout.tempBlocks, level.aTemporaryBlockPoints,
             "block"))
    return false;
  if (!place([&] { road.setRoadShieldCursor(); }, layout.roadShields, level.aRoadShields, "shield"))
    return false;
  std::vector<MapCell> guns;
  for (const ShipSite& ship : layout.ships) guns.push_back(ship.gun);
  if (!place([&] { road.setAgerihonCursor(); }, guns, level.aAgerichon, "doomsday gun")) return false;
  // Each launch point has its own direction, so the tool is chosen again for every ship.
  for (const ShipSite& ship : layout.ships) {
    road.setDoomsday(ship.direction);
    road.Click(ship.point.x, ship.point.y);
  }
  return true;
}

void ApplyLook(LevelEditor& editor, const LevelPlan& plan) {
  const ChapterPlan& chapter = *plan.chapter;
  editor.level.isWinter = chapter.winter;
  editor.level.isLava = plan.lava;
  editor.level.bgNum = chapter.backdrop;
  editor.level.borderNum = chapter.border;
  if (chapter.hideBackground) editor.background.ClearBg();
}

// The editor's balance tab: paths, the optimiser's maze, then budget, waves, money and entries.
bool Balance(LevelEditor& editor, const LevelPlan& plan, std::string& why) {
  BalanceCalculator& balance = editor.balance;
  balance.levelNumInput = std::to_string(plan.level);
  balance.weapLevels.fill(plan.chapter->towerLevel);
  balance.ShowPathes();
  if (!balance.pathsComplete) {
    why = "an entry has no path to a base: " + balance.panel.consoleLine;
    return false;
  }
  balance.AutoFindPathes();
  // The body is empty because each call does one step of the search and returns false when there
  // is nothing left to do.
  while (balance.FireworkStep()) {
  }
  // The budget's factor is moved until the level has its chapter's number of waves.
  CalcBalance::KBudget = plan.kBudget;
  // Too few waves raise the factor, too many lower it: from 1.0 it goes to 1.2, then 1.44. If no
  // step lands in the range, the last result is kept, and the count is left to CheckLevelText to
  // judge.
  for (int step = 0; step < kBudgetSteps; ++step) {
    balance.CalcAllBalance();
    if (CalcBalance::waveNum < plan.minWaves)
      CalcBalance::KBudget *= kBudgetStep;
    else if (CalcBalance::waveNum > plan.maxWaves)
      CalcBalance::KBudget /= kBudgetStep;
    else
      break;
  }
  CalcBalance::StartMoney = plan.startMoney;
  auto pieces = ParseWavePieces(CalcBalance::WavesStr);
  if (!pieces || pieces.value->empty()) {
    why = "the balance gave no waves";
    return false;
  }
  // The achievement rule is applied after balancing, so the budget was settled on the waves as
  // they were before it.
  CalcBalance::WavesStr = aWavesToString(ApplyWaveRule(plan.level, std::move(*pieces.value)));
  CalcBalance::KMapKoefCorrection = static_cast<float>(MapKoefPercentOfLevel(plan.level)) / 100.0f;
  // A planned storm is quietly dropped on a shorter level, as CheckWaves would otherwise reject
  // the draw.
  editor.level.isStorm = plan.Has(Hazard::Storm) && CalcBalance::waveNum >= kStormMinWaves;
  return true;
}

std::optional<std::string> TryLevel(int level, int attempt, std::string& why) {
  LevelPlan plan = PlanLevel(level);
  // A kind that does not fit the level's size after many draws gives way to the chapter's next.
  const auto& kinds = plan.chapter->layouts;
  const auto at = std::find(kinds.begin(), kinds.end(), plan.kind) - kinds.begin();
  // Attempts 0 to 19 keep the planned kind, 20 to 39 take the next. With three kinds and the last
  // one planned, attempt 25 gives (2 + 1) % 3 = 0, the first.
  plan.kind = kinds[static_cast<size_t>(at + attempt / kAttemptsPerKind) % kinds.size()];
  const auto layout = MakeLayout(plan);
  if (!layout) {
    why = "no layout of this draw fits";
    return std::nullopt;
  }
  LevelEditor editor;
  editor.background.colorToggles = plan.chapter->colours;
  if (!editor.newMap(plan.sectorsWide, plan.sectorsHigh)) {
    why = "the background could not be made";
    return std::nullopt;
  }
  ApplyLook(editor, plan);
  editor.road.changeRoadType(plan.chapter->roadType);
  editor.road.IsBazaBuilding();
  for (MapCell base : layout->bases) editor.road.Click(base.x, base.y);
  // Each base adds two end points, so a shortfall shows that a click was refused.
  if (editor.level.aEndPoints.size() != layout->bases.size() * 2) {
    why = "the road tool refused a base";
    return std::nullopt;
  }
  // Plates go down before the markers because hatches and temporary blocks have to stand on them.
  DrawPlates(editor, *layout);
  if (!DrawRoads(editor, *layout, plan.chapter->roadType, why)) return std::nullopt;
  if (!DrawMarkers(editor, *layout, why)) return std::nullopt;
  if (!Balance(editor, plan, why)) return std::nullopt;
  Decorate(editor, plan, *layout);
  return editor.LevelText();
}

}  // namespace

// `why` keeps the reason of the latest failed attempt, even when a later one succeeds, so it means
// something only when nullopt comes back.
std::optional<std::string> MakeLevelText(int level, std::string& why) {
  for (int attempt = 0; attempt < kLevelAttempts; ++attempt) {
    engine::Random::Seed(static_cast<uint64_t>(level) * kSeedsPerLevel + static_cast<uint64_t>(attempt));
    // A draw that breaks a rule of the fight (say, a night with nowhere to begin) is drawn again.
    if (auto text = TryLevel(level, attempt, why)) {
      const std::vector<std::string> faults = CheckLevelText(level, *text);
      if (faults.empty()) return text;
      why = faults.front();
    }
  }
  return std::nullopt;
}
