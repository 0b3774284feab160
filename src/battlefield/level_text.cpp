/*
 * Parses a level's text into a LevelText, loads it from a data file and hands its balance values
 * to CalcBalance. The text is split at &&& into sections known by position. MapSectionReader takes
 * the first, moving a cursor over blank-separated tokens: size, grids, then marker lists, each
 * step relying on the one before. ReadSections then checks the others, and the text may end after
 * any of them. Inside the parser a fault is a message and an empty string means success; the first
 * fault stops the parse.
 */
#include "battlefield/level_text.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "battlefield/calc_balance.h"
#include "battlefield/wave_text.h"
#include "core/logic.h"
#include "platform/base/paths.h"

namespace {

constexpr std::string_view kSectionSeparator = "&&&";
constexpr int kRoadCellsPerBackgroundCell = 4;
constexpr int kHalfCellsPerBackgroundCell = 8;
// Its negative is the one piece number below 1 that CheckRoadToken accepts.
constexpr int kPlateWithMarker = 100000;
constexpr int kNeutralDifficultyPercent = 100;
constexpr int kLastDoomsdayDirection = 4;

// The values are positions in the split text, so a new section can only go at the end without
// shifting the others.
enum Section {
  kMapSection = 0,
  kWaveSection,
  kLifeFactorSection,
  kStartMoneySection,
  kEntriesByWaveSection,
  kWinterSection,
  kStormSection,
  kLavaSection,
  kDifficultySection,
  kBackdropSection,
  kBorderSection,
};

struct MarkerListFormat {
  const char* name;
  MarkerList LevelText::*list;
  bool hasDirection;
  bool mustBeOnGrid;  // doomsday points aim the boss ship and may lie beyond the road
};

// The rows stand in the order the lists have in the text; swapping two would read each list into
// the other's place.
constexpr std::array<MarkerListFormat, 8> kMarkerLists = {{
    {"entries", &LevelText::aStartPoints, false, true},
    {"acceleration cells", &LevelText::aAccCells, false, true},
    {"teleports", &LevelText::aTeleports, false, true},
    {"fixed towers", &LevelText::aAgerichons, false, true},
    {"doomsday points", &LevelText::aDoomsdayPoints, true, false},
    {"weapon teleports", &LevelText::aWeaponTeleports, false, true},
    {"temporary blocks", &LevelText::aTempBlockPoints, false, true},
    {"road shields", &LevelText::aRoadShieldPoints, false, true},
}};

// Walks the blank-separated tokens of the map section and reports where a fault lies.
class MapSectionReader {
 public:
  // The tokens are views into the section, so its text must outlive the reader. Empty tokens are
  // kept because one stands for an empty grid cell: two blanks in a row carry meaning.
  MapSectionReader(std::string_view section, LevelText& level)
      : tokens_(SplitKeepEmpty(section, " ")), level_(level) {}

  std::string Read() {
    if (auto error = ReadSize(); !error.empty()) return error;
    if (auto error = ReadGrids(); !error.empty()) return error;
    return ReadMarkerLists();
  }

 private:
  std::string Fault(std::string_view what) const { return fmt::format("map section: {}", what); }

  std::string ReadSize() {
    if (tokens_.size() < 2) return Fault("no map size");
    const auto width = ParseStrictInt(tokens_[0]);
    const auto height = ParseStrictInt(tokens_[1]);
    if (!width || !height || *width < 1 || *height < 1)
      return Fault(fmt::format("bad map size \"{}\" x \"{}\"", tokens_[0], tokens_[1]));
    // The product is taken in 64 bits, since two valid ints can overflow 32.
    const int64_t backgroundCells = static_cast<int64_t>(*width) * *height;
    // Per background cell: 1 piece and 1 shown flag, 8 * 8 = 64 tokens each for relief and
    // scenery, and 4 * 4 = 16 for the road, 146 in all. It must change together with the two
    // cells-per-background-cell constants.
    constexpr int64_t kTokensPerBackgroundCell = 2 + 2 * 64 + 16;
    const int64_t available = static_cast<int64_t>(tokens_.size());
    // This rough limit comes first so that the exact product below cannot overflow on a huge width
    // and height.
    if (backgroundCells > available)
      return Fault(
          fmt::format("a {} x {} map is larger than the section's {} tokens", *width, *height, available));
    // A 2 x 3 map needs 2 + 6 * 146 = 878 tokens. Once the section has that many, ReadGrids can
    // read tokens_[cursor_] without checking for the end.
    const int64_t needed = 2 + backgroundCells * kTokensPerBackgroundCell;
    if (available < needed)
      return Fault(fmt::format("the grids of a {} x {} map need {} tokens, the section has {}", *width,
                               *height, needed, tokens_.size()));
    level_.bgWidth = *width;
    level_.bgHeight = *height;
    cursor_ = 2;
    return {};
  }

  std::string ReadGrids() {
    const int w = level_.bgWidth;
    const int h = level_.bgHeight;
    level_.aBGStr = Grid<std::string>(w, h);
    BeginGrid("background", h);
    for (std::string& piece : level_.aBGStr.Cells()) {
      const auto number = ParseStrictInt(tokens_[cursor_]);
      if (!number || *number < 1) return CellFault("bad piece number");
      // The cursor moves on only after a token has passed, so CellFault still finds the bad one
      // under it.
      piece = std::string(tokens_[cursor_++]);
    }
    level_.BGGraph = Grid<bool>(w, h, false);
    BeginGrid("shown flag", h);
    for (auto&& shown : level_.BGGraph.Cells()) {
      const auto flag = ParseStrictInt(tokens_[cursor_]);
      if (!flag) return CellFault("not a number");
      shown = *flag == 1;
      ++cursor_;
    }
    const int halfW = w * kHalfCellsPerBackgroundCell;
    const int halfH = h * kHalfCellsPerBackgroundCell;
    level_.aReliefStr = Grid<std::string>(halfW, halfH);
    level_.aMapObjStr = Grid<std::string>(halfW, halfH);
    if (auto error = ReadObjectGrid("relief", level_.aReliefStr); !error.empty()) return error;
    if (auto error = ReadObjectGrid("scenery", level_.aMapObjStr); !error.empty()) return error;
    level_.aRoadStr = Grid<std::string>(w * kRoadCellsPerBackgroundCell, h * kRoadCellsPerBackgroundCell);
    BeginGrid("road", level_.aRoadStr.Height());
    for (std::string& cell : level_.aRoadStr.Cells()) {
      const std::string_view token = tokens_[cursor_];
      if (auto error = CheckRoadToken(token); !error.empty()) return CellFault(error);
      // A "b" is stored as an empty cell, the same as an empty token.
      if (token != "b") cell = std::string(token);
      ++cursor_;
    }
    return {};
  }

  // Checks the shape only: the name must be filled, while the flip and scale fields are stored as
  // they stand.
  std::string ReadObjectGrid(const char* name, Grid<std::string>& grid) {
    BeginGrid(name, grid.Height());
    for (std::string& cell : grid.Cells()) {
      const std::string_view token = tokens_[cursor_];
      if (!token.empty()) {
        const auto fields = SplitKeepEmpty(token, "|");
        if (fields.size() < 2 || fields.size() > 3 || fields[0].empty())
          return CellFault("not name|flip or name|flip|scale");
      }
      cell = std::string(token);
      ++cursor_;
    }
    return {};
  }

  // Returns an empty string for a good token. "baza|2" and "7|1" pass; "baza" lacks its part,
  // "0|1" has no valid piece and "7|3" no valid kind. A third field is allowed, but its content is
  // not checked.
  static std::string CheckRoadToken(std::string_view token) {
    if (token.empty() || token == "b") return {};
    const auto fields = SplitKeepEmpty(token, "|");
    if (fields[0] == "baza") {
      const auto part = fields.size() == 2 ? ParseStrictInt(fields[1]) : std::nullopt;
      return part && (*part == 1 || *part == 2) ? std::string() : "unknown base part";
    }
    if (fields.size() < 2 || fields.size() > 3) return "not piece|kind or piece|kind|under-road";
    const auto piece = ParseStrictInt(fields[0]);
    if (!piece || (*piece < 1 && *piece != -kPlateWithMarker)) return "unknown road piece";
    const auto kind = ParseStrictInt(fields[1]);
    if (!kind || (*kind != 1 && *kind != 2)) return "unknown road kind";
    return {};
  }

  // Must be called before a grid's first token is read, because CellFault counts cells from this
  // start.
  void BeginGrid(const char* name, int height) {
    gridName_ = name;
    gridStart_ = cursor_;
    gridHeight_ = height;
  }

  // Names the grid cell of the token under the cursor.
  std::string CellFault(std::string_view what) const {
    // Undoes the column-by-column order: with a height of 4, index 6 is x = 6 / 4 = 1 and y = 6 %
    // 4 = 2.
    const size_t index = cursor_ - gridStart_;
    const size_t x = index / static_cast<size_t>(gridHeight_);
    const size_t y = index % static_cast<size_t>(gridHeight_);
    return Fault(fmt::format("{} cell ({}, {}), token {} \"{}\": {}", gridName_, x, y, cursor_,
                             tokens_[cursor_], what));
  }

  // A trailing blank leaves one empty token behind the last list written; it ends the lists.
  bool HasListToken() const {
    return cursor_ < tokens_.size() && !(cursor_ + 1 == tokens_.size() && tokens_[cursor_].empty());
  }

  std::string ReadMarkerLists() {
    for (const MarkerListFormat& format : kMarkerLists) {
      MarkerList& list = level_.*format.list;
      list.clear();
      // A section that ends early leaves the remaining lists empty instead of failing, so a text
      // with fewer lists can still be read.
      if (!HasListToken()) continue;
      const auto count = ParseStrictInt(tokens_[cursor_]);
      if (!count || *count < 0)
        return Fault(
            fmt::format("{} list, token {} \"{}\": bad count", format.name, cursor_, tokens_[cursor_]));
      // HasListToken has shown that cursor_ is below the size, so the unsigned subtraction cannot
      // wrap. With 13 tokens and the count at index 10, 2 are left, and a count of 3 fails.
      if (tokens_.size() - cursor_ - 1 < static_cast<size_t>(*count))
        return Fault(fmt::format("{} list announces {} entries, the section ends after {}", format.name,
                                 *count, tokens_.size() - cursor_ - 1));
      ++cursor_;
      for (int i = 0; i < *count; ++i, ++cursor_) {
        auto point = ReadMarker(format);
        if (!point)
          return Fault(
              fmt::format("{} list, entry {} \"{}\": {}", format.name, i + 1, tokens_[cursor_], point.error));
        list.push_back(*point.value);
      }
    }
    return {};
  }

  Parsed<MarkerPoint> ReadMarker(const MarkerListFormat& format) const {
    const auto fields = SplitKeepEmpty(tokens_[cursor_], "|");
    const size_t expected = format.hasDirection ? 3 : 2;
    if (fields.size() != expected)
      return Parsed<MarkerPoint>::Fail(format.hasDirection ? "not x|y|dir" : "not x|y");
    // A list without directions fills two values, so its points keep dir 0.
    std::array<int, 3> values = {0, 0, 0};
    for (size_t i = 0; i < expected; ++i) {
      const auto value = ParseStrictInt(fields[i]);
      if (!value) return Parsed<MarkerPoint>::Fail("not a number");
      values[i] = *value;
    }
    const MarkerPoint point{values[0], values[1], values[2]};
    // Needs the road grid at its final size, so ReadGrids has to run first.
    if (format.mustBeOnGrid && !level_.aRoadStr.Contains(point.x, point.y))
      return Parsed<MarkerPoint>::Fail(
          fmt::format("off the {} x {} road grid", level_.aRoadStr.Width(), level_.aRoadStr.Height()));
    if (format.hasDirection && (point.dir < 0 || point.dir > kLastDoomsdayDirection))
      return Parsed<MarkerPoint>::Fail("direction not 0 to 4");
    return {point, {}};
  }

  std::vector<std::string_view> tokens_;
  LevelText& level_;
  size_t cursor_ = 0;
  const char* gridName_ = "";
  size_t gridStart_ = 0;
  int gridHeight_ = 1;
};

// Entries are numbered from 1. With two entries on the map, "1-2,3" fails at wave 2 because 3 is
// above 2; an empty text passes.
std::string CheckEntriesByWave(std::string_view text, size_t entryCount) {
  const auto waves = SplitDropEmpty(text, ",");
  for (size_t wave = 0; wave < waves.size(); ++wave)
    for (std::string_view entry : SplitDropEmpty(waves[wave], "-")) {
      const auto number = ParseStrictInt(entry);
      if (!number || *number < 1 || static_cast<size_t>(*number) > entryCount)
        return fmt::format("section {} (entries by wave), wave {}: \"{}\" is not an entry from 1 to {}",
                           static_cast<int>(kEntriesByWaveSection), wave + 1, entry, entryCount);
    }
  return {};
}

std::string ReadNumberSection(std::string_view text, Section section, const char* name,
                              std::optional<int>& target) {
  const auto value = ParseStrictInt(text);
  if (!value)
    return fmt::format("section {} ({}): not a number: \"{}\"", static_cast<int>(section), name, text);
  target = *value;
  return {};
}

// The count guards let a text end early: with three sections only indices 0 to 2 are read, and the
// later fields keep LevelText's own defaults. The map section must have been read before, as the
// entries by wave are checked against its list.
std::string ReadSections(const std::vector<std::string_view>& sections, LevelText& level) {
  const size_t count = sections.size();
  if (count > kWaveSection) {
    // Parsed here only to check it; what is kept is the raw text, which ApplyLevelParameters
    // passes on.
    if (auto waves = ParseWavePieces(sections[kWaveSection]); !waves)
      return fmt::format("section {}: {}", static_cast<int>(kWaveSection), waves.error);
    level.wavesStr = std::string(sections[kWaveSection]);
  }
  if (count > kLifeFactorSection)
    if (auto error = ReadNumberSection(sections[kLifeFactorSection], kLifeFactorSection, "enemy life factor",
                                       level.tileDamageKoef);
        !error.empty())
      return error;
  if (count > kStartMoneySection)
    if (auto error = ReadNumberSection(sections[kStartMoneySection], kStartMoneySection, "start money",
                                       level.startMoney);
        !error.empty())
      return error;
  if (count > kEntriesByWaveSection) {
    if (auto error = CheckEntriesByWave(sections[kEntriesByWaveSection], level.aStartPoints.size());
        !error.empty())
      return error;
    level.startPointsByWaveStr = std::string(sections[kEntriesByWaveSection]);
  }
  // The three flags are true for exactly "1"; other text counts as false and is not a fault.
  if (count > kWinterSection) level.isWinter = sections[kWinterSection] == "1";
  if (count > kStormSection) level.isStorm = sections[kStormSection] == "1";
  if (count > kLavaSection) level.isLava = sections[kLavaSection] == "1";
  // From here on an empty section keeps the default, and no fault is reported for a number. A
  // difficulty of 150 gives 150 / 100 = 1.5.
  if (count > kDifficultySection && !sections[kDifficultySection].empty())
    level.kMapKoefCorrection =
        static_cast<float>(Logic::TryParseInt(sections[kDifficultySection], kNeutralDifficultyPercent)) /
        kNeutralDifficultyPercent;
  if (count > kBackdropSection && !sections[kBackdropSection].empty())
    level.bgNum = Logic::TryParseInt(sections[kBackdropSection], 0);
  if (count > kBorderSection && !sections[kBorderSection].empty())
    level.borderNum = Logic::TryParseInt(sections[kBorderSection], 0);
  return {};
}

// Numbers up to 9999 padded with zeros to four digits; larger ones give nothing.
std::string FourDigits(int number) {
  constexpr int kLargestPadded = 9999;
  return number <= kLargestPadded ? fmt::format("{:0>4}", number) : std::string();
}

}  // namespace

Parsed<LevelText> ParseLevelText(std::string_view text) {
  const auto sections = SplitKeepEmpty(text, kSectionSeparator);
  LevelText level;
  level.sectionCount = static_cast<int>(sections.size());
  if (sections[kMapSection].empty()) return Parsed<LevelText>::Fail("map section: empty");
  if (auto error = MapSectionReader(sections[kMapSection], level).Read(); !error.empty())
    return Parsed<LevelText>::Fail(std::move(error));
  if (auto error = ReadSections(sections, level); !error.empty())
    return Parsed<LevelText>::Fail(std::move(error));
  return {std::move(level), {}};
}

// The CalcBalance values outlive a single level, so a section the text lacks leaves the earlier
// value in place. The difficulty factor is the exception and is written on each call. Entries by
// wave are taken over only for a fight.
void ApplyLevelParameters(const LevelText& level, bool isFight) {
  if (level.wavesStr) CalcBalance::WavesStr = *level.wavesStr;
  if (level.tileDamageKoef) CalcBalance::TileDamageKoef = *level.tileDamageKoef;
  if (level.startMoney) CalcBalance::StartMoney = *level.startMoney;
  CalcBalance::KMapKoefCorrection = level.kMapKoefCorrection;
  if (isFight && level.startPointsByWaveStr)
    CalcBalance::StartPointsByWave = CalcBalance::ConvertSPBWfromString(
        *level.startPointsByWaveStr, static_cast<int>(level.aStartPoints.size()));
}

// Level 12 gives levels/complete/0012.txt.
std::string LevelResourceName(int levelNum) { return "levels/complete/" + FourDigits(levelNum) + ".txt"; }

std::string ChapterResourceName(int chapterNum) {
  return "levels/global/GM" + FourDigits(chapterNum) + ".txt";
}

// Errors carry the resource name in front, so a fault can be traced to its file.
Parsed<LevelText> LoadLevelResource(std::string_view name) {
  auto text = engine::Paths::ReadData(name);
  if (!text) return Parsed<LevelText>::Fail(fmt::format("{}: missing", name));
  // A file may end with a line break behind the last section; it is no part of the text.
  while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
  auto level = ParseLevelText(*text);
  if (!level) level.error = fmt::format("{}: {}", name, level.error);
  return level;
}
