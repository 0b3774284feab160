/*
 * Turns a chapter's level text into numbered sectors. Read loads the text, takes the start sectors
 * from its entries, lets Number walk outwards from them and accepts the result only if it matches
 * the chapter's level count.
 */
#include "global_map/chapter_map.h"

#include <deque>

#include <fmt/format.h>

#include "core/global_vars.h"
#include "global_map/levels_utils.h"
#include "platform/base/paths.h"

namespace {

constexpr int kRoadCellsPerSector = 4;
// The order decides which level number each sector gets; changing it renumbers existing maps.
constexpr MapCell kNeighbourSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

SectorNumbering ChapterMap::Number(const Grid<bool>& shown, const std::vector<MapCell>& starts,
                                   int firstLevel) {
  SectorNumbering numbering;
  Grid<bool> taken(shown.Width(), shown.Height(), false);
  int next = firstLevel;
  std::deque<MapCell> queue;
  const auto place = [&](MapCell cell, bool isStart) {
    numbering.sectors.push_back({cell, next++, isStart});
    // Marked when queued, not when visited, so a cell reached from two sides gets one number. The
    // bounds test is for starts, which are placed without checking that they lie on the grid.
    if (taken.Contains(cell.x, cell.y)) taken(cell.x, cell.y) = true;
    queue.push_back(cell);
  };
  // Every start is numbered before any neighbour: with firstLevel 11 and two starts, they get 11
  // and 12, and the first neighbour gets 13.
  for (const MapCell start : starts) place(start, true);
  int walked = 0;
  while (!queue.empty() && walked < kWalkLimit) {
    const MapCell cell = queue.front();
    for (const MapCell step : kNeighbourSteps) {
      const MapCell near{cell.x + step.x, cell.y + step.y};
      if (shown.Contains(near.x, near.y) && shown(near.x, near.y) && !taken(near.x, near.y))
        place(near, false);
    }
    queue.pop_front();
    ++walked;
  }
  // Cells still queued mean the limit cut the walk short; a map of exactly 300 sectors still
  // counts as complete.
  numbering.complete = queue.empty();
  return numbering;
}

std::vector<MapCell> ChapterMap::StartSectors(const LevelText& level) {
  std::vector<MapCell> starts;
  // Integer division drops the position inside the sector: road cell (9, 6) falls in sector (2,
  // 1).
  for (const MarkerPoint& entry : level.aStartPoints)
    starts.push_back({entry.x / kRoadCellsPerSector, entry.y / kRoadCellsPerSector});
  return starts;
}

bool ChapterMap::Exists(int chapter) { return engine::Paths::DataExists(ChapterResourceName(chapter)); }

Parsed<SectorNumbering> ChapterMap::Read(int chapter) {
  const std::string name = ChapterResourceName(chapter);
  auto level = LoadLevelResource(name);
  if (!level) return Parsed<SectorNumbering>::Fail(level.error);
  if (level.value->aStartPoints.empty()) return Parsed<SectorNumbering>::Fail(name + ": no start sector");
  SectorNumbering numbering =
      Number(level.value->BGGraph, StartSectors(*level.value), LevelsUtils::GetStartNumCounter(chapter));
  const bool inTable = chapter >= 1 && chapter <= GlobalVars::CHAPTER_NUM;
  // A chapter outside the table expects 0 sectors. At least one start has been numbered by now, so
  // such a chapter fails the check below instead of indexing past the table.
  const int expected = inTable ? GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter) - 1] : 0;
  if (!numbering.complete || static_cast<int>(numbering.sectors.size()) != expected)
    return Parsed<SectorNumbering>::Fail(
        fmt::format("{}: {} sectors reachable from the starts, the chapter has {}", name,
                    numbering.sectors.size(), expected));
  return {std::move(numbering), {}};
}
