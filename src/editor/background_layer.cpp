/*
 * Tiles the level's sector grid by random trial. refreshBG makes new grids and genBg fills the
 * empty sectors through IsDraw, which looks for a piece whose edges agree with the neighbours
 * already placed; one sector without a fit fails the run, and the next run starts blank. The pen
 * uses the same matcher: PenStroke repeats redrawPiece, which empties a square, sets its centre
 * and refills the rest. aBG holds piece numbers, one above the index in pieces_.background, with 0
 * for an empty sector. tryCount counts the failures of both the generator and the pen.
 */
#include "editor/background_layer.h"

#include <string>

#include "battlefield/text_fields.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace {

// A tile code is read as two colour digits: 23 splits into 2 and 3.
constexpr int kColourDigitBase = 10;

}  // namespace

bool BackgroundLayer::IsValidSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxSectors && height <= kMaxSectors;
}

// All three grids get one size, which lets the other methods check a cell against aBG alone before
// they touch graph or aBGStr.
void BackgroundLayer::NewGrids(int width, int height) {
  level_.WIDTH = width;
  level_.HEIGHT = height;
  level_.aBG = Grid<int>(width, height, 0);
  level_.aBGStr = Grid<std::string>(width, height);
  level_.graph = Grid<bool>(width, height, true);
}

bool BackgroundLayer::refreshBG(int width, int height) {
  // Checked before anything is touched, so a refused size keeps the old map. An accepted one
  // discards it, even when the generation then fails.
  if (!IsValidSize(width, height)) {
    engine::log::Warning("the editor refuses a map of {} x {} sectors", width, height);
    return false;
  }
  clearBG();
  NewGrids(width, height);
  return genBg();
}

void BackgroundLayer::clearBG() {
  for (int& piece : level_.aBG.Cells()) piece = 0;
}

// Goes column by column and stops at the first sector without a fit, leaving the grid partly
// filled. Sectors that already have a piece are kept and constrain their neighbours.
bool BackgroundLayer::FillEmptySectors() {
  for (int x = 0; x < level_.aBG.Width(); ++x)
    for (int y = 0; y < level_.aBG.Height(); ++y)
      if (level_.aBG(x, y) == 0 && !IsDraw(x, y, true)) return false;
  return true;
}

bool BackgroundLayer::genBg() {
  while (!FillEmptySectors()) {
    if (++tryCount >= kMaxRuns) {
      engine::log::Warning("can not draw BG");
      return false;
    }
    // Drops every piece and hidden flag, including those from before the call, so existing pieces
    // survive only when the first run succeeds.
    NewGrids(level_.WIDTH, level_.HEIGHT);
  }
  tryCount = 0;
  if (onGenerated) onGenerated();
  return true;
}

// Each digit must be a colour from 1 to 3 with its toggle on. Code 13 needs the first and third
// toggles; code 10 fails on its 0. The range test comes first because the digit indexes the
// toggles.
bool BackgroundLayer::ColoursAllowed(const PieceCodes& piece) const {
  for (int code : piece.tiles)
    for (int digit : {code / kColourDigitBase, code % kColourDigitBase})
      if (digit < 1 || digit > 3 || !colorToggles[static_cast<size_t>(digit - 1)]) return false;
  return true;
}

bool BackgroundLayer::IsDraw(int i, int j, bool isCheckColors) {
  if (!level_.aBG.Contains(i, j)) return true;
  // The code on the neighbour's touching side, or 0 when the neighbour is empty or outside the
  // grid; 0 fits anything.
  const auto facing = [&](int x, int y, size_t side) {
    if (!level_.aBG.Contains(x, y) || level_.aBG(x, y) == 0) return 0;
    return pieces_.background[static_cast<size_t>(level_.aBG(x, y) - 1)].tiles[side];
  };
  // Sides 0 and 1 meet along i, sides 2 and 3 along j. The piece at i - 1 touches this sector's
  // side 0 with its own side 1, so entry n is what the candidate's side n must equal.
  const std::array<int, 4> required = {facing(i - 1, j, 1), facing(i + 1, j, 0), facing(i, j - 1, 3),
                                       facing(i, j + 1, 2)};
  const int count = static_cast<int>(pieces_.background.size());
  // Picks can repeat, so false means that no fit was drawn, not that none exists. With no pieces
  // at all the loop is skipped and the result is false.
  for (int attempt = 0; attempt < kMaxRuns && count > 0; ++attempt) {
    const int index = engine::Random::Range(0, count);
    const PieceCodes& candidate = pieces_.background[static_cast<size_t>(index)];
    bool fits = true;
    for (size_t side = 0; side < required.size() && fits; ++side)
      fits = required[side] == 0 || required[side] == candidate.tiles[side];
    if (fits && isCheckColors) fits = ColoursAllowed(candidate);
    if (fits) {
      drawBGPiece(index + 1, i, j);
      return true;
    }
  }
  return false;
}

// v is a piece number, not an index, and the cell must lie inside the grid. The text is written
// along with the number because LoadConstruct rebuilds aBG from it.
void BackgroundLayer::drawBGPiece(int v, int i, int j) {
  level_.aBG(i, j) = v;
  level_.aBGStr(i, j) = std::to_string(v);
}

void BackgroundLayer::deleteBGPiece(int x, int y) {
  if (level_.aBG.Contains(x, y)) level_.aBG(x, y) = 0;
}

bool BackgroundLayer::redrawPiece(int xx, int yy, bool isExtended) {
  // True ends PenStroke's loop with nothing painted.
  if (!level_.aBG.Contains(xx, yy) || level_.aBG(xx, yy) == 0) return true;
  const int r = isExtended ? 2 : 1;
  // Emptying the whole square first leaves the ring to match only the new centre and the sectors
  // outside. Radius 1 around (5, 5) covers 4 to 6 on both axes, radius 2 covers 3 to 7. Cells
  // beyond the map are ignored by deleteBGPiece.
  for (int x = xx - r; x <= xx + r; ++x)
    for (int y = yy - r; y <= yy + r; ++y) deleteBGPiece(x, y);
  drawBGPiece(currBGColor, xx, yy);
  // The refill ignores the colour toggles. On failure the square stays partly empty, but the
  // centre keeps its piece, so the next attempt passes the check at the top.
  for (int x = xx - r; x <= xx + r; ++x)
    for (int y = yy - r; y <= yy + r; ++y)
      if (level_.aBG.Contains(x, y) && level_.aBG(x, y) == 0 && !IsDraw(x, y, false)) return false;
  tryCount = 0;
  return true;
}

bool BackgroundLayer::PenStroke(int x, int y) {
  if (currBGColor < 1 || currBGColor >= kHidePen) return false;
  tryCount = 0;
  bool isExtended = false;
  // Failures 1 to 499 retry with the small square, giving 500 narrow attempts with the first one.
  // Failure 500 switches to the wide square, which gets 500 attempts as well, and failure 1000
  // gives up.
  while (!redrawPiece(x, y, isExtended)) {
    ++tryCount;
    if (tryCount < kNarrowAttempts) {
      isExtended = false;
    } else if (tryCount == kNarrowAttempts) {
      tryCountExtendet = 1;
      isExtended = true;
    } else if (tryCountExtendet < kWideAttempts) {
      ++tryCountExtendet;
      isExtended = true;
    } else {
      if (report) report("Can't draw BG. Need more colors!");
      return false;
    }
  }
  return true;
}

void BackgroundLayer::showHidePiece(int x, int y) {
  if (level_.aBG.Contains(x, y) && level_.aBG(x, y) != 0) level_.graph(x, y) = !level_.graph(x, y);
}

// Inverts a mixed map rather than hiding all of it; a second call restores the flags.
void BackgroundLayer::ClearBg() {
  for (int x = 0; x < level_.aBG.Width(); ++x)
    for (int y = 0; y < level_.aBG.Height(); ++y) showHidePiece(x, y);
}

bool BackgroundLayer::IsShownPiece(int x, int y) const {
  return level_.aBG.Contains(x, y) && level_.aBG(x, y) != 0 && level_.graph(x, y);
}

int BackgroundLayer::CalculateSectorsNum() const {
  int shown = 0;
  for (int x = 0; x < level_.aBG.Width(); ++x)
    for (int y = 0; y < level_.aBG.Height(); ++y) shown += IsShownPiece(x, y) ? 1 : 0;
  return shown;
}

std::vector<SectorBorder> BackgroundLayer::Borders() const {
  std::vector<SectorBorder> borders;
  const int w = level_.aBG.Width();
  const int h = level_.aBG.Height();
  // A cell outside the map is not hidden, so the map's own edges are tested separately below.
  const auto hidden = [&](int x, int y) { return level_.aBG.Contains(x, y) && !level_.graph(x, y); };
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (!IsShownPiece(x, y)) continue;
      SectorBorder border{x, y};
      border.edges = {x == 0 || hidden(x - 1, y), y == 0 || hidden(x, y - 1), x == w - 1 || hidden(x + 1, y),
                      y == h - 1 || hidden(x, y + 1)};
      border.externalCorner = border.edges[2] && border.edges[3];
      // For sector (1, 1) this is set when (2, 1) is hidden and (2, 0) is not.
      border.internalCorner = x < w - 1 && y > 0 && hidden(x + 1, y) && !hidden(x + 1, y - 1);
      borders.push_back(border);
    }
  return borders;
}

void BackgroundLayer::toggleChange() {
  if (!colorToggles[0] && !colorToggles[1] && !colorToggles[2]) colorToggles[0] = true;
  // The loop runs through to the end, so the last enabled colour wins: pen 2 with only 1 and 3 on
  // becomes 3. The hide pen is left alone.
  if (currBGColor >= 1 && currBGColor < kHidePen && !colorToggles[static_cast<size_t>(currBGColor - 1)])
    for (int colour = 1; colour <= 3; ++colour)
      if (colorToggles[static_cast<size_t>(colour - 1)]) currBGColor = colour;
}

bool BackgroundLayer::LoadConstruct() {
  level_.aBG = Grid<int>(level_.aBGStr.Width(), level_.aBGStr.Height(), 0);
  const int count = static_cast<int>(pieces_.background.size());
  for (int x = 0; x < level_.aBGStr.Width(); ++x)
    for (int y = 0; y < level_.aBGStr.Height(); ++y) {
      const auto number = ParseStrictInt(level_.aBGStr(x, y));
      // Numbers start at 1, so count itself is still valid. On failure the sectors not yet reached
      // stay 0.
      if (!number || *number < 1 || *number > count) {
        engine::log::Warning("background sector ({}, {}) names no piece: \"{}\"", x, y, level_.aBGStr(x, y));
        return false;
      }
      level_.aBG(x, y) = *number;
    }
  return true;
}
