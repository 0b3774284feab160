#pragma once

#include <string>
#include <vector>

#include "battlefield/grid.h"
#include "battlefield/level_text.h"

// A chapter of the global map is a level text (levels/global/GM0001.txt): its shown background
// pieces are the chapter's sectors and its entries, each divided by 4, are the start sectors.
// Sectors are numbered from the chapter's first level in the order of a walk: the start sectors in
// the entries' order, then breadth first, neighbours in the order x - 1, x + 1, y - 1, y + 1.
// The format and the rules a chapter map must keep are written down in docs/chapter_maps.md.

struct SectorPlace {
  MapCell cell;
  int level = 0;
  bool isStart = false;
};

struct SectorNumbering {
  std::vector<SectorPlace> sectors;  // in numbering order
  // False when the walk stopped at its limit before it ran out of sectors.
  bool complete = true;
};

class ChapterMap {
 public:
  // Bounds the walk on a malformed map.
  static constexpr int kWalkLimit = 300;

  // The numbering walk over the shown pieces. A start on a hidden piece still gets its sector; a
  // cell that two starts share gets two numbers, the later one standing in the grid.
  static SectorNumbering Number(const Grid<bool>& shown, const std::vector<MapCell>& starts, int firstLevel);
  // The start sectors of a level text: its entries' road cells divided by 4.
  static std::vector<MapCell> StartSectors(const LevelText& level);
  // Whether the chapter's map is in the data: chapters whose maps are not drawn yet are not shown.
  static bool Exists(int chapter);
  // Reads chapter `chapter` and numbers it; an error when the file is missing or malformed, or when
  // the sectors reachable from its starts are not as many as the chapter's levels.
  static Parsed<SectorNumbering> Read(int chapter);
};
