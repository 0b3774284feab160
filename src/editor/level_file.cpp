/*
 * Turns the edited level into one line of text and back, and moves that line to and from disk. The
 * text is positional: sections end in a fixed mark, and inside the map section tokens are found by
 * counting, so writer and reader must agree on the order. Saving goes from GetStringMap through
 * LevelText to SaveAs; loading goes from Load to ParseForMapEditor, which finishes its checks
 * before it replaces the level and the global balance settings.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "battlefield/calc_balance.h"
#include "battlefield/level_text.h"
#include "battlefield/text_fields.h"
#include "editor/level_editor.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace {

constexpr std::string_view kSectionEnd = "&&&";
constexpr float kPercent = 100;

// Pairs a point list with its token form: "x|y", or "x|y|dir" when hasDirection is set.
struct WrittenList {
  MarkerList EditorLevel::*list;
  bool hasDirection;
};

// The order in which the level text stores the point lists.
constexpr WrittenList kWrittenLists[] = {
    {&EditorLevel::aStartPoints, false},
    {&EditorLevel::aAccCells, false},
    {&EditorLevel::aTeleports, false},
    {&EditorLevel::aAgerichon, false},
    {&EditorLevel::aDoomsdayPoints, true},
    {&EditorLevel::aWeaponTeleports, false},
    {&EditorLevel::aTemporaryBlockPoints, false},
    {&EditorLevel::aRoadShields, false},
};

// Entry k here is filled from entry k of kTextLists, so the two arrays must keep the same length
// and order.
constexpr MarkerList EditorLevel::*kReadLists[] = {
    &EditorLevel::aStartPoints,
    &EditorLevel::aAccCells,
    &EditorLevel::aTeleports,
    &EditorLevel::aAgerichon,
    &EditorLevel::aDoomsdayPoints,
    &EditorLevel::aWeaponTeleports,
    &EditorLevel::aTemporaryBlockPoints,
    &EditorLevel::aRoadShields,
};
constexpr MarkerList LevelText::*kTextLists[] = {
    &LevelText::aStartPoints,     &LevelText::aAccCells,         &LevelText::aTeleports,
    &LevelText::aAgerichons,      &LevelText::aDoomsdayPoints,   &LevelText::aWeaponTeleports,
    &LevelText::aTempBlockPoints, &LevelText::aRoadShieldPoints,
};

// The entries-by-wave text without the numbers of entries the level no longer has, so that a
// level whose entries were erased since the last calculation can still be opened.
std::string KeepExistingEntries(std::string_view text, size_t entryCount) {
  std::string kept;
  bool firstWave = true;
  for (std::string_view wave : SplitKeepEmpty(text, ",")) {
    // The comma depends on a flag and not on the text so far, so a wave that loses its entries
    // keeps its place: with 3 entries, "4,2" becomes ",2" and the 2 still belongs to the second
    // wave.
    if (!firstWave) kept += ',';
    firstWave = false;
    bool firstEntry = true;
    for (std::string_view entry : SplitKeepEmpty(wave, "-")) {
      const auto number = ParseStrictInt(entry);
      // Entries count from 1. With 3 of them, "1-4" becomes "1"; a piece that is not a number is
      // kept as it is.
      if (number && (*number < 1 || static_cast<size_t>(*number) > entryCount)) continue;
      if (!firstEntry) kept += '-';
      kept += entry;
      firstEntry = false;
    }
  }
  return kept;
}

// The level reader gives a base's "b" cells as empty road cells; the editor keeps them as the
// text has them, so that the bases' blocks come back as they were written.
void RestoreBaseCells(std::string_view text, Grid<std::string>& road) {
  const auto tokens = SplitKeepEmpty(SplitKeepEmpty(text, kSectionEnd)[0], " ");
  // The sector count comes from the road grid itself, which must therefore already have the loaded
  // level's size.
  const size_t sectors = static_cast<size_t>(road.Width() / kRoadCellsPerSector) *
                         static_cast<size_t>(road.Height() / kRoadCellsPerSector);
  constexpr size_t kSizeTokens = 2;
  constexpr size_t kHalfCells = kHalfCellsPerSector * kHalfCellsPerSector;
  // The size, piece numbers, shown flags, relief and scenery come before the road.
  const size_t first = kSizeTokens + 2 * sectors + 2 * kHalfCells * sectors;
  // Cells are visited in storage order, the same order in which GetStringMap writes them.
  auto& cells = road.Cells();
  for (size_t k = 0; k < cells.size() && first + k < tokens.size(); ++k)
    if (tokens[first + k] == "b") cells[k] = "b";
}

// An empty token still gets its separator, so "a", "", "b" gives two spaces between a and b. Empty
// cells therefore hold their position, on which the counting in RestoreBaseCells relies. The flag
// is shared by all calls that build one text.
void Append(std::string& text, std::string_view token, bool& first) {
  if (!first) text += ' ';
  text += token;
  first = false;
}

// The console line names the file, not its folder: a long path would not fit the bar.
std::string FileLabel(const std::string& path) {
  return "file '" + std::filesystem::path(path).filename().string() + "'";
}

}  // namespace

std::string LevelEditor::GetStringMap() const {
  std::string text;
  bool first = true;
  Append(text, std::to_string(level.aBGStr.Width()), first);
  Append(text, std::to_string(level.aBGStr.Height()), first);
  for (const std::string& piece : level.aBGStr.Cells()) Append(text, piece, first);
  for (bool shown : level.graph.Cells()) Append(text, shown ? "1" : "0", first);
  for (const std::string& token : relief.aMapStr.Cells()) Append(text, token, first);
  for (const std::string& token : scenery.aMapStr.Cells()) Append(text, token, first);
  for (const std::string& token : level.aRoadStr.Cells()) Append(text, token, first);
  for (const WrittenList& written : kWrittenLists) {
    const MarkerList& list = level.*written.list;
    // The count goes before the points, so an empty list still writes "0". Points (3, 5) and (4,
    // 5) give "2 3|5 4|5".
    Append(text, std::to_string(list.size()), first);
    for (const MarkerPoint& p : list)
      Append(text,
             written.hasDirection ? fmt::format("{}|{}|{}", p.x, p.y, p.dir) : fmt::format("{}|{}", p.x, p.y),
             first);
  }
  return text;
}

std::string LevelEditor::LevelText() const {
  // Sections are known by position alone, so a new one can't go between these without shifting
  // those after it. The map correction is stored as a whole percentage: 1.25 is written as 125.
  const std::string sections[] = {
      GetStringMap(),
      CalcBalance::WavesStr,
      std::to_string(CalcBalance::TileDamageKoef),
      std::to_string(CalcBalance::StartMoney),
      KeepExistingEntries(CalcBalance::startPointsByWaveStr, level.aStartPoints.size()),
      level.isWinter ? "1" : "0",
      level.isStorm ? "1" : "0",
      level.isLava ? "1" : "0",
      std::to_string(engine::Round(CalcBalance::KMapKoefCorrection * kPercent)),
      std::to_string(level.bgNum),
      std::to_string(level.borderNum),
  };
  std::string text;
  for (const std::string& section : sections) {
    text += section;
    text += kSectionEnd;
  }
  return text;
}

bool LevelEditor::ParseForMapEditor(std::string_view text) {
  auto parsed = ParseLevelText(text);
  if (!parsed) {
    console = "not loaded: " + parsed.error;
    engine::log::Warning("the editor did not load a level: {}", parsed.error);
    return false;
  }
  ::LevelText& read = *parsed.value;
  // This check needs the editor's own set of pieces, so it is made here, while nothing has been
  // changed yet. Piece numbers run up to and including the count: with 40 pieces, 40 passes and 41
  // is refused.
  const int pieceCount = static_cast<int>(background.PieceCount());
  for (int x = 0; x < read.aBGStr.Width(); ++x)
    for (int y = 0; y < read.aBGStr.Height(); ++y)
      if (ParseStrictInt(read.aBGStr(x, y)).value_or(0) > pieceCount) {
        console = fmt::format("not loaded: background sector ({}, {}) names piece {} of {}", x, y,
                              read.aBGStr(x, y), pieceCount);
        return false;
      }
  // A section the text lacks leaves the value already in force, which may come from the level
  // opened before.
  if (read.wavesStr) CalcBalance::WavesStr = *read.wavesStr;
  if (read.tileDamageKoef) CalcBalance::TileDamageKoef = *read.tileDamageKoef;
  if (read.startMoney) CalcBalance::StartMoney = *read.startMoney;
  if (read.startPointsByWaveStr) CalcBalance::startPointsByWaveStr = *read.startPointsByWaveStr;
  CalcBalance::KMapKoefCorrection = read.kMapKoefCorrection;
  level.isWinter = read.isWinter;
  level.isStorm = read.isStorm;
  level.isLava = read.isLava;
  level.bgNum = read.bgNum;
  level.borderNum = read.borderNum;

  // From here on the old level is taken apart. The balance tab stops and the background is cleared
  // while the old size and grids still stand.
  balance.StopAll();
  background.clearBG();
  level.WIDTH = read.bgWidth;
  level.HEIGHT = read.bgHeight;
  level.aBGStr = std::move(read.aBGStr);
  level.graph = std::move(read.BGGraph);
  background.LoadConstruct();
  relief.clearAll();
  // clearAll comes before the new tokens are moved in, since it would otherwise act on the loaded
  // ones; LoadConstruct then works from them. Scenery and road follow the same order.
  relief.aMapStr = std::move(read.aReliefStr);
  relief.LoadConstruct();
  scenery.clearAll();
  scenery.aMapStr = std::move(read.aMapObjStr);
  scenery.LoadConstruct();
  road.clearAll();
  level.aRoadStr = std::move(read.aRoadStr);
  // This works on the level's own grid, so it follows the move, and it precedes road.LoadConstruct
  // so that the "b" cells are there by then.
  RestoreBaseCells(text, level.aRoadStr);
  level.ClearPointLists();
  for (size_t k = 0; k < std::size(kReadLists); ++k) level.*kReadLists[k] = read.*kTextLists[k];
  road.LoadConstruct();
  return true;
}

bool LevelEditor::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string line;
  if (!file || !std::getline(file, line)) {
    console = FileLabel(path) + " could not be read";
    return false;
  }
  // The file is opened in binary mode, so a line ending of "\r\n" leaves its "\r" behind.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!ParseForMapEditor(line)) {
    // The console already holds the reason from the parser; the file label is put before it, as in
    // "file '0012.txt' not loaded: ...".
    console = FileLabel(path) + " " + console;
    return false;
  }
  filename = path;
  console = FileLabel(path) + " loaded";
  return true;
}

bool LevelEditor::SaveAs(const std::string& path) {
  if (path.empty()) return false;
  // The text goes to a neighbour in the same folder first, so a failed write leaves the existing
  // level file as it was.
  const std::string temporary = path + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << LevelText() << '\n';
    // Closing by hand flushes the buffer, so a write that fails only at the end still shows in the
    // stream state tested next.
    file.close();
    if (!file) {
      console = FileLabel(path) + " NOT saved: cannot write";
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    console = FileLabel(path) + " NOT saved: " + error.message();
    // This call overwrites error, so the message had to be taken from it first.
    std::filesystem::remove(temporary, error);
    return false;
  }
  filename = path;
  console = FileLabel(path) + " saved";
  return true;
}

// With no name yet, SaveAs refuses the empty path: the result is false and the console keeps its
// line.
bool LevelEditor::Save() { return SaveAs(filename); }

std::string LevelEditor::getFileName(std::string_view name) {
  if (name.empty()) return "0000";
  const size_t slash = name.rfind('/');
  std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // The cut is at the first dot: "levels/complete/0012.txt" gives "0012", "a.b.txt" gives "a", and
  // ".txt" leaves nothing and so gives "0000".
  base = base.substr(0, base.find('.'));
  return base.empty() ? "0000" : std::string(base);
}
