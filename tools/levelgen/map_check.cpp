/*
 * Reads each chapter twice, once as a sector numbering through ChapterMap::Read and once as level
 * text, and compares the two. CheckChapter gives up on a chapter as soon as either read fails,
 * since the later tests need both. Once both are in hand a fault stops nothing: each test adds its
 * lines to the report and clears one flag, so a single run lists the faults of all chapters.
 */
#include "map_check.h"

#include <ostream>
#include <set>

#include "battlefield/level_text.h"
#include "battlefield/name_families.h"
#include "core/global_vars.h"
#include "global_map/chapter_map.h"

namespace {

// The global map hides the ground pieces of these chapters; their ground is relief.
constexpr int kFirstChapterWithoutGround = 12;
constexpr int kLastChapterWithoutGround = 15;
// A sector covers an 8 by 8 block of the relief grid: sector (2, 1) spans x 16 to 23 and y 8 to
// 15.
constexpr int kHalfCellsPerSector = 8;
constexpr MapCell kNeighbourSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The cells go into a set first, so the result does not depend on the order of the sectors, and a
// step off the map simply finds nothing. One such sector is enough.
bool HasFourNeighbours(const SectorNumbering& numbering) {
  std::set<std::pair<int, int>> cells;
  for (const SectorPlace& place : numbering.sectors) cells.insert({place.cell.x, place.cell.y});
  for (const auto& [x, y] : cells) {
    int near = 0;
    for (const MapCell step : kNeighbourSteps) near += cells.count({x + step.x, y + step.y}) > 0 ? 1 : 0;
    if (near == 4) return true;
  }
  return false;
}

// The name part of a relief or scenery token ("tree4|1|0.5" names "tree4").
std::string_view TokenName(std::string_view token) { return token.substr(0, token.find('|')); }

// A name outside the families keeps the template's picture on the map: a fault of the data.
int CountUnknownNames(const Grid<std::string>& grid, std::span<const NameFamily> families,
                      std::initializer_list<std::string_view> singles) {
  int unknown = 0;
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = 0; y < grid.Height(); ++y) {
      const std::string_view name = TokenName(grid(x, y));
      // An empty cell holds nothing to draw and is no fault.
      if (name.empty() || FamilyNumber(name, families)) continue;
      bool single = false;
      for (const std::string_view known : singles) single = single || name == known;
      // Cells are counted, not distinct names: one bad name in three cells gives 3.
      if (!single) ++unknown;
    }
  return unknown;
}

bool SectorHasRelief(const LevelText& level, MapCell sector) {
  for (int i = 0; i < kHalfCellsPerSector; ++i)
    for (int j = 0; j < kHalfCellsPerSector; ++j)
      if (!level.aReliefStr(sector.x * kHalfCellsPerSector + i, sector.y * kHalfCellsPerSector + j).empty())
        return true;
  return false;
}

bool CheckChapter(int chapter, std::ostream& report) {
  const std::string name = ChapterResourceName(chapter);
  const auto read = ChapterMap::Read(chapter);
  if (!read) {
    report << read.error << '\n';
    return false;
  }
  const auto level = LoadLevelResource(name);
  if (!level) {
    report << level.error << '\n';
    return false;
  }
  bool sound = true;
  // Reporting does not return from the chapter, so the tests after a fault still run.
  const auto fault = [&](const auto&... parts) {
    report << name << ": ";
    (report << ... << parts) << '\n';
    sound = false;
  };
  for (const SectorPlace& place : read.value->sectors)
    if (place.isStart && !level.value->BGGraph(place.cell.x, place.cell.y))
      fault("the start sector (", place.cell.x, ", ", place.cell.y, ") lies on a hidden piece");
  if (!HasFourNeighbours(*read.value)) fault("no sector has four neighbours");
  if (const int unknown = CountUnknownNames(level.value->aReliefStr, ReliefFamilies(), {}))
    fault(unknown, " relief cells name no relief");
  // These two belong to no family and must match in full, up to the first '|'.
  if (const int unknown = CountUnknownNames(level.value->aMapObjStr, SceneryFamilies(), {"plate", "baza"}))
    fault(unknown, " scenery cells name no scenery");
  if (chapter >= kFirstChapterWithoutGround && chapter <= kLastChapterWithoutGround)
    for (const SectorPlace& place : read.value->sectors)
      if (!SectorHasRelief(*level.value, place.cell))
        fault("sector ", place.level,
              " has no ground: the chapter hides its pieces and the sector has no relief");
  return sound;
}

}  // namespace

bool CheckChapterMaps(std::ostream& report) {
  bool sound = true;
  // CheckChapter stands left of the && so that it still runs after an earlier chapter has failed;
  // swapped, the first fault would silence the rest.
  for (int chapter = 1; chapter <= GlobalVars::CHAPTER_NUM; ++chapter)
    sound = CheckChapter(chapter, report) && sound;
  return sound;
}
