#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battlefield/grid.h"

class History;

// One page of a brush's palette: its name, its category (object brush only) and first object.
struct BrushPage {
  const char* category;
  const char* name;
  const char* firstObject;
};

// A brush that places sprite objects on the half-cell grid, one to a cell: the relief brush
// (stone walls, water, sidewalks, earth) and the object brush (trees, rocks, buildings...) are two
// of these. A cell is described by its object token, "name|flip|scale", flip being 1 for x plus
// 2 for y; the level text stores the tokens.
class ObjectBrush {
 public:
  enum class Kind { Relief, Scenery };

  explicit ObjectBrush(Kind kind);

  Kind kind() const { return kind_; }
  // The history's name of this brush: "relief" or "build".
  const char* owner() const { return kind_ == Kind::Relief ? "relief" : "build"; }
  static const std::vector<BrushPage>& Pages(Kind kind);

  std::string currMapObj;
  bool currFlipX = false;
  bool currFlipY = false;
  float currScale05 = 1.0f;
  std::string currCategory = "trees";  // the object brush's category
  std::string currPage;
  History* history = nullptr;

  int bWIDTH() const { return aMapStr.Width(); }
  int bHEIGHT() const { return aMapStr.Height(); }
  // The token of each cell; "" when empty.
  Grid<std::string> aMapStr = Grid<std::string>(1, 1);

  // Empty grids of 8 x 8 cells a sector.
  void SetFirst(int sectorsWide, int sectorsHigh);
  // Puts the current object in cell (x, y), replacing what was there.
  void Draw(int x, int y, bool withHistory);
  void Erase(int x, int y, bool withHistory);
  // Erases every cell with history.
  void clearAll();
  // Shows a page of the current category and makes its first object current; false for a page
  // of another category or brush.
  bool SwitchPage(std::string_view page);
  void SetCursor(std::string_view name);
  void CursorFlipX() { currFlipX = !currFlipX; }
  void CursorFlipY() { currFlipY = !currFlipY; }
  // The scale steps 1 -> 0.5 -> 0.25 -> 1.
  void CursorScale05();
  // The token the current object would get.
  std::string CurrentToken() const;
  // Re-fits the grid after the background changed size: objects beyond it are erased with history.
  void reBuildRefresh(int sectorsWide, int sectorsHigh);
  // Rebuilds a cell from its token; the brush's current object, flips and scale become the token's.
  // False for a token without a "|".
  bool reconstructObject(int x, int y);
  // Rebuilds every cell after a level was read; false when a token is malformed.
  bool LoadConstruct();

 private:
  Kind kind_;
};
