/*
 * Judges one level text and gathers its faults as readable lines, so an empty list means the level
 * passed. The text is parsed once into a LevelText, which the section, wave, base and marker
 * checks read, and is then opened again in a LevelEditor, whose map conversions the launch point
 * and centre checks borrow. The checks add to one shared list rather than stopping at the first
 * fault, unless the text cannot be read or opened. The run over a whole folder sends each level
 * file through the same check and adds the demonstration and chapter maps.
 */
#include "level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>

#include "achievement_waves.h"
#include "battlefield/calc_balance.h"
#include "battlefield/road_piece.h"
#include "battlefield/wave_generator.h"
#include "battlefield/wave_text.h"
#include "chapter_table.h"
#include "core/glu.h"
#include "core/logic.h"
#include "editor/level_editor.h"
#include "map_check.h"
#include "platform/base/paths.h"

namespace {

constexpr int kSectionsWritten = 11;
constexpr int kStormMinWaves = 6;
constexpr int kShipStopCells = 5;    // the ship stops this far off its launch point
constexpr float kDriveReach = 2.0f;  // the quest's drives lie this far round the map's centre
constexpr float kDriveStep = 0.5f;
constexpr int kWaterReach = 4;  // half cells round a launch point that must show water

// Reads the number before the first '|', or the whole token when there is none. Empty tokens, base
// tokens and text that is no number all come out as 0, so 0 means "no usable piece" to the
// callers.
int PieceOf(const std::string& token) {
  if (token.empty() || token.starts_with("baza")) return 0;
  return ParseStrictInt(token.substr(0, token.find('|'))).value_or(0);
}

bool IsPlateToken(const std::string& token) {
  const int piece = PieceOf(token);
  return piece == TileCode::kPlate || piece == TileCode::kPlateWithPlus || piece == TileCode::kPlateWithMinus;
}

// The text must end with the separator, so eleven sections split into twelve parts with the last
// one empty. Sections 1 to 4 must hold something; section 0 and those from 5 on may be empty.
void CheckSections(std::string_view text, std::vector<std::string>& faults) {
  const auto sections = SplitKeepEmpty(text, "&&&");
  if (static_cast<int>(sections.size()) != kSectionsWritten + 1 || !sections.back().empty())
    faults.push_back(
        fmt::format("{} sections, not {} each closed by &&&", sections.size() - 1, kSectionsWritten));
  for (size_t k = 1; k <= 4 && k < sections.size(); ++k)
    if (sections[k].empty()) faults.push_back(fmt::format("section {} is empty", k));
}

void CheckWaves(int level, const LevelText& read, std::vector<std::string>& faults) {
  auto pieces = ParseWavePieces(read.wavesStr.value_or(""));
  if (!pieces) {
    faults.push_back("wave text: " + pieces.error);
    return;
  }
  if (pieces.value->empty()) {
    faults.push_back("no waves");
    return;
  }
  // Starting at 1 lets the loop accept a first piece numbered 2 as an ordinary step, which is why
  // the front piece is tested separately.
  int wave = 1;
  if (pieces.value->front().waveNum != 1) faults.push_back("the first wave is not wave 1");
  WaveGenerator::SetEInfo();
  const WaveRule rule = WaveRuleOfLevel(level);
  for (const WavePiece& piece : *pieces.value) {
    // Several pieces may share a wave, so 1, 1, 2, 3 passes while 1, 3 stops the loop. After a
    // stop, `wave` keeps the last number in order, and the counts below are measured against that.
    if (piece.waveNum != wave && piece.waveNum != wave + 1) {
      faults.push_back(fmt::format("wave {} follows wave {}", piece.waveNum, wave));
      break;
    }
    wave = piece.waveNum;
    const auto kind = EnemyNameFromString(piece.naim);
    // A name that maps to no kind matches no row, so neither of the two tests below applies to it.
    const auto row = std::find_if(WaveGenerator::aEInfo.begin(), WaveGenerator::aEInfo.end(),
                                  [&](const EInfo& info) { return kind && info.naim == *kind; });
    if (row != WaveGenerator::aEInfo.end() && row->levelFrom > level)
      faults.push_back(fmt::format("{} comes before its level {}", piece.naim, row->levelFrom));
    if (kind && !KindFitsRule(rule, *kind))
      faults.push_back(fmt::format("{} breaks the single-kind achievement's wave rule", piece.naim));
  }
  // The number of the last wave accepted, not the number of pieces: pieces numbered 1, 1, 2 make
  // two waves.
  const int waves = wave;
  const std::string entriesByWave = read.startPointsByWaveStr.value_or("");
  const auto rows = SplitDropEmpty(entriesByWave, ",");
  if (static_cast<int>(rows.size()) != waves)
    faults.push_back(fmt::format("{} rows of entries for {} waves", rows.size(), waves));
  for (std::string_view row : rows) {
    const auto numbers = SplitDropEmpty(row, "-");
    // A row lists single entries counted from 1, not a range. With three entries, "1-3" means
    // entries 1 and 3 and passes, while "1-4" or "0" fails.
    const bool sound =
        !numbers.empty() && std::all_of(numbers.begin(), numbers.end(), [&](std::string_view n) {
          const auto entry = ParseStrictInt(n);
          return entry && *entry >= 1 && *entry <= static_cast<int>(read.aStartPoints.size());
        });
    if (!sound) {
      faults.push_back(
          fmt::format("entries row '{}' names no entry of the {}", row, read.aStartPoints.size()));
      break;
    }
  }
  if (read.isStorm && waves < kStormMinWaves)
    faults.push_back(fmt::format("a storm on a level of {} waves", waves));
  // A set count of zero or less leaves the level free to have any number of waves.
  if (const int set = WaveCountOfLevel(level); set > 0 && waves != set)
    faults.push_back(fmt::format("{} waves, not the {} the level is set to", waves, set));
}

void CheckBases(const LevelText& read, std::vector<std::string>& faults) {
  // Base tokens are not empty, so they must be ruled out by name or a base's own cells would count
  // as road leading to it.
  const auto road = [&](int x, int y) {
    return read.aRoadStr.Contains(x, y) && !read.aRoadStr(x, y).empty() &&
           !read.aRoadStr(x, y).starts_with("baza");
  };
  int bases = 0;
  for (int x = 0; x < read.RoadWidth(); ++x)
    for (int y = 0; y < read.RoadHeight(); ++y) {
      if (read.aRoadStr(x, y) != "baza|1") continue;
      ++bases;
      // An anchor at 4|7 expects its mark at 5|4. Contains is asked first because an anchor near
      // the edge puts the mark outside the grid.
      const bool hasMark = read.aRoadStr.Contains(x + 1, y - 3) && read.aRoadStr(x + 1, y - 3) == "baza|2";
      if (!hasMark) faults.push_back(fmt::format("the base at {}|{} has no mark", x, y));
      // Road may meet the base at the door or at the mark. For an anchor at 4|7 the door cell is
      // 4|8, and the mark side accepts road at 6|4 or 5|3. Without a mark only the door counts.
      const bool door = road(x, y + 1);
      const bool mark = hasMark && (road(x + 2, y - 3) || road(x + 1, y - 4));
      if (!door && !mark) faults.push_back(fmt::format("no road meets the base at {}|{}", x, y));
      // The base builds its own towers beside its door: a road there is cut when they stand.
      for (const int dx : {-1, 1})
        if (road(x + dx, y + 1))
          faults.push_back(fmt::format("road through the base tower's cell {}|{}", x + dx, y + 1));
    }
  if (bases == 0) faults.push_back("no base");
  if (read.aStartPoints.empty()) faults.push_back("no entry");
}

void CheckMarkers(const LevelText& read, std::vector<std::string>& faults) {
  const auto& teleports = read.aTeleports;
  if (teleports.size() % 2 != 0) faults.push_back("a teleport without its pair");
  // Pairs follow list order: 0 with 1, 2 with 3. The bound leaves an odd last teleport out, since
  // it was reported above. Diagonal neighbours touch too: 3|3 and 4|4 are reported, 3|3 and 5|3
  // are not.
  for (size_t k = 0; k + 1 < teleports.size(); k += 2)
    if (std::max(std::abs(teleports[k].x - teleports[k + 1].x),
                 std::abs(teleports[k].y - teleports[k + 1].y)) <= 1)
      faults.push_back(fmt::format("the teleports at {}|{} and {}|{} touch", teleports[k].x, teleports[k].y,
                                   teleports[k + 1].x, teleports[k + 1].y));
  // No hatch at all is fine, and so are two or more; one alone has no other to lead to.
  if (read.aWeaponTeleports.size() == 1) faults.push_back("a single hatch");
  for (const MarkerPoint& hatch : read.aWeaponTeleports)
    if (!IsPlateToken(read.aRoadStr(hatch.x, hatch.y)))
      faults.push_back(fmt::format("the hatch at {}|{} is not on a plate", hatch.x, hatch.y));
  for (const MarkerPoint& block : read.aTempBlockPoints)
    if (!IsPlateToken(read.aRoadStr(block.x, block.y)))
      faults.push_back(fmt::format("the block at {}|{} is not on a plate", block.x, block.y));
  // A span needs its ramps on both sides along its own axis.
  for (int x = 0; x < read.RoadWidth(); ++x)
    for (int y = 0; y < read.RoadHeight(); ++y) {
      const int piece = PieceOf(read.aRoadStr(x, y));
      if (piece < TileCode::kFirstBridge || piece > TileCode::kLastBridge) continue;
      // Span pieces alternate between the axes: even offsets from kFirstBridge run along x, odd
      // ones along y.
      const bool alongX = (piece - TileCode::kFirstBridge) % 2 == 0;
      const int dx = alongX ? 1 : 0;
      const int dy = alongX ? 0 : 1;
      // A cell outside the map counts as piece 0 instead of being read. The test accepts a piece
      // from the whole ramp range and does not look at which way it climbs.
      const auto ramp = [&](int i, int j) {
        const int p = read.aRoadStr.Contains(i, j) ? PieceOf(read.aRoadStr(i, j)) : 0;
        return p >= TileCode::kFirstUpperBridge && p <= TileCode::kLastUpperBridge;
      };
      if (!ramp(x - dx, y - dy) || !ramp(x + dx, y + dy))
        faults.push_back(fmt::format("the bridge span at {}|{} lacks a ramp", x, y));
    }
}

bool IsWaterName(const std::string& token) {
  return token.starts_with("water") || token.starts_with("icewater");
}

void CheckLaunchPoints(LevelEditor& editor, const LevelText& read, std::vector<std::string>& faults) {
  constexpr float kRoadStep = 0.56f;
  // The gun's reach without research: the built-in defaults of the balance constants.
  if (!read.aDoomsdayPoints.empty()) GLU::SetStartParams();
  for (const MarkerPoint& point : read.aDoomsdayPoints) {
    // Direction 0 is handled as 2, which takes the default branch: a launch point at 10|10 then
    // has its stop at 5|10.
    const int direction = point.dir == 0 ? 2 : point.dir;
    MapCell stop{point.x, point.y};
    switch (direction) {
      case 1: stop.y -= kShipStopCells; break;
      case 3: stop.y += kShipStopCells; break;
      case 4: stop.x += kShipStopCells; break;
      default: stop.x -= kShipStopCells; break;
    }
    bool water = false;
    // The relief grid has two cells to each road cell, so a point at 6|3 sits at 12|6 and the scan
    // covers 8 to 16 by 2 to 10. One water cell is enough, and cells off the grid are skipped.
    for (int i = -kWaterReach; i <= kWaterReach && !water; ++i)
      for (int j = -kWaterReach; j <= kWaterReach && !water; ++j) {
        const int hx = point.x * 2 + i;
        const int hy = point.y * 2 + j;
        water = read.aReliefStr.Contains(hx, hy) && IsWaterName(read.aReliefStr(hx, hy));
      }
    if (!water) faults.push_back(fmt::format("no water at the launch point {}|{}", point.x, point.y));
    const glm::vec3 at =
        editor.level.iMapToStage(static_cast<float>(stop.x), static_cast<float>(stop.y), kRoadStep);
    // Reach is measured to where the ship stops, not to its launch point five cells away. One gun
    // may cover several ships; with no guns every launch point is reported.
    const bool covered =
        std::any_of(read.aAgerichons.begin(), read.aAgerichons.end(), [&](const MarkerPoint& gun) {
          const glm::vec3 g =
              editor.level.iMapToStage(static_cast<float>(gun.x), static_cast<float>(gun.y), kRoadStep);
          return Logic::entryRangeXY({g.x, g.y}, GLU::Agerichon_radius, {at.x, at.y});
        });
    if (!covered)
      faults.push_back(fmt::format("no doomsday gun reaches the ship of {}|{}", point.x, point.y));
  }
  for (const MarkerPoint& gun : read.aAgerichons)
    if (read.aRoadStr.Contains(gun.x, gun.y) && IsPlateToken(read.aRoadStr(gun.x, gun.y)))
      faults.push_back(fmt::format("the doomsday gun at {}|{} stands on a plate", gun.x, gun.y));
}

// The quest puts its drives at world points round the map's centre: they must lie on ground.
void CheckCentre(LevelEditor& editor, const LevelText& read, std::vector<std::string>& faults) {
  constexpr float kRoadStep = 0.56f;
  // Cells count from 0, so a map 20 cells wide has its middle at 9.5, between cells 9 and 10.
  const glm::vec3 centre = editor.level.iMapToStage(static_cast<float>(read.RoadWidth() - 1) / 2,
                                                    static_cast<float>(read.RoadHeight() - 1) / 2, kRoadStep);
  // When no background sector is shown, the background cannot tell ground from void, and the
  // relief decides instead.
  bool hidden = std::none_of(read.BGGraph.Cells().begin(), read.BGGraph.Cells().end(),
                             [](bool shown) { return shown; });
  // Nine steps on each axis give 81 points. A step of 0.5 is exact in binary, so the loop does
  // reach +2.0; a step such as 0.1 could miss the last row.
  for (float dx = -kDriveReach; dx <= kDriveReach; dx += kDriveStep)
    for (float dy = -kDriveReach; dy <= kDriveReach; dy += kDriveStep) {
      const glm::vec2 cell = editor.level.stageToIMap(centre.x + dx, centre.y + dy, kRoadStep);
      const int x = static_cast<int>(cell.x);
      const int y = static_cast<int>(cell.y);
      bool ground = read.aRoadStr.Contains(x, y);
      // One background cell spans 4 by 4 road cells, so road cell 9 falls in background cell 2.
      if (ground && !hidden) ground = read.BGGraph(x / 4, y / 4);
      if (ground && hidden) {
        bool relief = false;
        // Any relief within six half cells, three road cells, counts as ground.
        for (int i = -6; i <= 6 && !relief; ++i)
          for (int j = -6; j <= 6 && !relief; ++j)
            relief = read.aReliefStr.Contains(2 * x + i, 2 * y + j) &&
                     !read.aReliefStr(2 * x + i, 2 * y + j).empty();
        ground = relief;
      }
      if (!ground) {
        faults.push_back(
            fmt::format("the point {:.1f}, {:.1f} off the map's centre is not on the map", dx, dy));
        // One bad point is enough, so a level gets at most one fault from here instead of up to
        // 81.
        return;
      }
    }
}

}  // namespace

std::vector<std::string> CheckLevelText(int level, std::string_view text) {
  std::vector<std::string> faults;
  auto parsed = ParseLevelText(text);
  // The later checks all work on the parsed level, so nothing else can run after this failure.
  if (!parsed) return {"unreadable: " + parsed.error};
  const LevelText& read = *parsed.value;
  CheckSections(text, faults);
  CheckWaves(level, read, faults);
  CheckBases(read, faults);
  CheckMarkers(read, faults);
  LevelEditor editor;
  if (!editor.ParseForMapEditor(text)) {
    faults.push_back("the editor does not open it: " + editor.console);
    return faults;
  }
  CheckLaunchPoints(editor, read, faults);
  CheckCentre(editor, read, faults);
  // Keep this last: it deletes the road cells beside each base's door and swaps the start and base
  // nodes in this same editor, so a check placed after it would see a changed map.
  const auto paths = CheckLevelPaths(editor, read);
  faults.insert(faults.end(), paths.begin(), paths.end());
  return faults;
}

bool CheckAll(const std::filesystem::path& folder, std::ostream& report) {
  const auto started = std::chrono::steady_clock::now();
  int faulty = 0;
  int handMadeFaulty = 0;
  for (int level = 1; level <= kLastLevel; ++level) {
    const auto path = folder / fmt::format("{:04}.txt", level);
    std::ifstream file(path, std::ios::binary);
    std::string text;
    std::vector<std::string> faults;
    // The level is the file's first line; anything after it is not read. A file that is empty is
    // reported as missing too.
    if (!file || !std::getline(file, text))
      faults.push_back("missing");
    else
      faults = CheckLevelText(level, text);
    // The hand-drawn levels come from their own script, but the fight asks the same of them.
    const bool handMade = IsHandMadeLevel(level);
    for (const std::string& fault : faults)
      report << fmt::format("{}level {:04}: {}\n", handMade ? "hand-drawn " : "", level, fault);
    // The conditional picks which counter to raise, once per level however many faults it has.
    if (!faults.empty()) ++(handMade ? handMadeFaulty : faulty);
  }
  bool sound = faulty == 0 && handMadeFaulty == 0;
  // The demonstration map is optional: its absence is no fault, but one that is there must load.
  if (engine::Paths::DataExists(kStartSceneMapResource)) {
    auto demo = LoadLevelResource(kStartSceneMapResource);
    if (!demo) {
      report << "demonstration map: " << demo.error << '\n';
      sound = false;
    }
  }
  // Called whatever `sound` already is, so the report covers the chapter maps even after a faulty
  // level.
  if (!CheckChapterMaps(report)) sound = false;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  report << fmt::format(
      "{} levels and the chapter maps checked in {:.1f} s: {} generated and {} hand-drawn with faults\n",
      kLastLevel, seconds, faulty, handMadeFaulty);
  return sound;
}
