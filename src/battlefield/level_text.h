#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/grid.h"
#include "battlefield/text_fields.h"

// A marker of the level text on a road cell; `dir` is read for doomsday points only (1 to 4, the
// side the strike comes from; 0 is taken as 2 when the map is built).
struct MarkerPoint {
  int x = 0;
  int y = 0;
  int dir = 0;
  friend bool operator==(const MarkerPoint&, const MarkerPoint&) = default;
};
using MarkerList = std::vector<MarkerPoint>;

// A level text read into plain values: what the fight's map, the level preview and the editor
// build from. The text is sections cut at "&&&"; section 0 holds the grids and marker lists, the
// others the wave text, level parameters, weather flags and picture numbers.
struct LevelText {
  int sectionCount = 0;

  // Section 0. W x H background cells; the road grid is 4W x 4H, the half-cell grid 8W x 8H.
  int bgWidth = 0;
  int bgHeight = 0;
  Grid<std::string> aBGStr;      // background piece numbers, from 1
  Grid<bool> BGGraph;            // the piece is shown
  Grid<std::string> aReliefStr;  // half cells: "" or name|flip[|scale]
  Grid<std::string> aMapObjStr;  // half cells: "" or name|flip[|scale]
  Grid<std::string> aRoadStr;    // road cells: "" (also for "b"), "baza|1", "baza|2" or piece|kind[|under]
  MarkerList aStartPoints;       // the entries, numbered from 1 in this order
  MarkerList aAccCells;
  MarkerList aTeleports;   // paired in order: 0 with 1, 2 with 3...
  MarkerList aAgerichons;  // fixed level towers
  MarkerList aDoomsdayPoints;
  MarkerList aWeaponTeleports;
  MarkerList aTempBlockPoints;
  MarkerList aRoadShieldPoints;

  // Sections 1 to 4: absent ones leave the level parameters as they were.
  std::optional<std::string> wavesStr;
  std::optional<int> tileDamageKoef;
  std::optional<int> startMoney;
  std::optional<std::string> startPointsByWaveStr;

  // Sections 5 to 10: absent, empty or unreadable ones give these defaults.
  bool isWinter = false;
  bool isStorm = false;
  bool isLava = false;
  float kMapKoefCorrection = 1.0f;
  int bgNum = 0;
  int borderNum = 0;

  int RoadWidth() const { return aRoadStr.Width(); }
  int RoadHeight() const { return aRoadStr.Height(); }
};

// Reads a level text, or the editor's hand-over string (section 0 alone). A malformed text (a short
// grid, a number that does not parse, an unknown road kind, piece or enemy kind, a marker off the
// road grid) gives a message saying what is wrong and where.
Parsed<LevelText> ParseLevelText(std::string_view text);

// Stores the level parameters of a reading in CalcBalance; the entries-by-wave table only in a
// fight, converted for the level's number of entries.
void ApplyLevelParameters(const LevelText& level, bool isFight);

// The data files of level texts, relative to the data folder.
std::string LevelResourceName(int levelNum);      // a fight's level: levels/complete/0007.txt
std::string ChapterResourceName(int chapterNum);  // a chapter of the global map: levels/global/GM0012.txt
// The fixed map of a battle scene without fight interface.
inline constexpr std::string_view kStartSceneMapResource = "levels/demo/map1.txt";

// Reads and parses a level text file; a missing file is an error like a malformed text, and every
// message starts with the file's name.
Parsed<LevelText> LoadLevelResource(std::string_view name);
