#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_level.h"
#include "editor/editor_pieces.h"

// Which border pieces one shown sector carries.
struct SectorBorder {
  int x = 0;
  int y = 0;
  std::array<bool, 4> edges = {false, false, false, false};  // up-left, up-right, down-right, down-left
  bool externalCorner = false;
  bool internalCorner = false;
};

// The bottom layer of an edited level: a grid of sectors, each showing a ground piece whose four
// edges carry colour codes. Fills the grid with an edge-matched random tiling, repaints a sector
// with a pen while its neighbours are matched again, and hides and shows sectors.
class BackgroundLayer {
 public:
  static constexpr int kMaxRuns = 1000;        // generator runs, and picks of one sector's piece
  static constexpr int kNarrowAttempts = 500;  // pen attempts with the 3 x 3 square
  static constexpr int kWideAttempts = 500;    // then with the 5 x 5 square
  static constexpr int kHidePen = 4;
  static constexpr int kMaxSectors = 64;  // a side of a level in sectors

  BackgroundLayer(EditorLevel& level, const EditorPieces& pieces) : level_(level), pieces_(pieces) {}

  // Colour n (1 to 3) may be used by the generator while its toggle is on.
  std::array<bool, 3> colorToggles = {true, true, true};
  int currBGColor = 1;  // pen: 1 to 3 paint that plain piece, 4 hides or shows a sector
  int tryCount = 0;
  int tryCountExtendet = 0;
  // Called when a generation has filled every sector (the other layers re-fit to the size).
  std::function<void()> onGenerated;
  // Where the pen reports that it gave up.
  std::function<void(const std::string&)> report;

  // Fills every sector without a piece; after a failed run starts over with an empty grid of the
  // same size, at most kMaxRuns times. True when every sector got a piece.
  bool genBg();
  // A new all-shown grid of width x height sectors, generated. A size outside 1 to kMaxSectors
  // changes nothing and gives false.
  bool refreshBG(int width, int height);
  static bool IsValidSize(int width, int height);
  // Removes every piece; the numbers and shown flags stay.
  void clearBG();
  // A fitting random piece in sector (i, j); a sector outside the grid counts as done.
  bool IsDraw(int i, int j, bool isCheckColors);
  void drawBGPiece(int v, int i, int j);
  void deleteBGPiece(int x, int y);
  // A pen stroke with pen 1 to 3 on a sector that has a piece: the pen's piece in the centre and
  // the square around it matched again, wider after many failures.
  bool PenStroke(int x, int y);
  // One attempt of a stroke with the square of radius r.
  bool redrawPiece(int xx, int yy, bool isExtended);
  void showHidePiece(int x, int y);
  // Flips the shown flag of every sector that has a piece.
  void ClearBg();
  int CalculateSectorsNum() const;
  size_t PieceCount() const { return pieces_.background.size(); }
  std::vector<SectorBorder> Borders() const;
  // After the colour toggles changed: at least one stays on, and a painting pen whose colour went
  // off becomes the highest colour that is on.
  void toggleChange();
  // Rebuilds the pieces from the numbers after loading; false at the first number that is not a
  // piece.
  bool LoadConstruct();

 private:
  bool IsShownPiece(int x, int y) const;
  bool ColoursAllowed(const PieceCodes& piece) const;
  void NewGrids(int width, int height);
  bool FillEmptySectors();

  EditorLevel& level_;
  const EditorPieces& pieces_;
};
