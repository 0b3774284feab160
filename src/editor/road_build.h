#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editor/editor_level.h"
#include "editor/editor_pieces.h"

// The road layer of the editor: which cells hold road of which kind and piece, the plates,
// bridges and bases, and the markers on road cells. A click runs the current tool on a cell; the
// generator (road_generator.cpp) tiles the planned road with pieces whose side codes fit.
// Road edits have no undo.
class RoadBuild {
 public:
  static constexpr int kStartTool = 999;  // setCursor's variant for the start-point tool
  static constexpr int kMaxGeneratorFailures = 100;
  static constexpr int kMaxPieceCandidates = 1000;
  static constexpr int kCursorPiece = 26;  // the four-way piece the generator tool shows
  static constexpr int kFirstDiagonalPiece = 27;

  RoadBuild(EditorLevel& level, const EditorPieces& pieces) : level_(level), pieces_(pieces) {}

  std::string mode = "generator";
  int currArmObject = 1;  // arm number, or 100000 / -100000 for a plate with a marker
  int currRoadType = 1;   // 1 village, 2 asphalt
  int pieceSetType = 1;   // the sets in use: the generator's candidates and the arm tool's pieces
  bool isBaza = false;    // the base tool is on (in arm mode)
  int doomsdayDirection = 1;
  int currXX = 0;
  int currYY = 0;
  int tryCount = 0;

  int rWIDTH() const { return level_.aRoadStr.Width(); }
  int rHEIGHT() const { return level_.aRoadStr.Height(); }
  bool Inside(int x, int y) const { return level_.aRoadStr.Contains(x, y); }

  // Empty grids of 4 x 4 road cells a sector.
  void SetFirst();
  // Removes every tile and marker and clears the base tool; the plan and the point lists stay.
  void clearAll();

  // Tool selectors.
  void setCursor(int variant);
  void setAccCursor() { SelectTool("acc"); }
  void setTeleportCursor() { SelectTool("teleport"); }
  void setWeaponTeleportCursor() { SelectTool("weapon_teleport"); }
  void setTemporaryBlockCursor() { SelectTool("temporary_block"); }
  void setAgerihonCursor() { SelectTool("agerichon"); }  // the established spelling of the tool
  void setRoadShieldCursor() { SelectTool("road_shield"); }
  void setDoomsday(int direction);
  void SwitchToGenerator();
  void IsBazaBuilding();
  // 1 village, 2 asphalt (both switch to the generator), 3 the bridge palette (asphalt pieces).
  void changeRoadType(int num);

  // A left click on cell (x, y) with the current tool; only the doomsday tool acts off the grid.
  void Click(int x, int y);
  // The right button on cell (x, y).
  void Erase(int x, int y);

  void GenDraw(int x, int y);
  void ArmDraw(int x, int y, bool isGen);
  void BazaDraw(int x, int y);
  void StartPointDraw(int x, int y);
  void AccCellDraw(int x, int y);
  void TeleportDraw(int x, int y);
  void WeaponTeleportDraw(int x, int y);
  void AgerichonDraw(int x, int y);
  void DoomsdayDraw(int x, int y);
  void TemporaryBlockDraw(int x, int y);
  void RoadShieldDraw(int x, int y);
  bool PointErase(MarkerList& list, int x, int y);
  void TeleportErase(int x, int y);

  // Rebuilds tiles and markers from the token grid and point lists just read from a level text.
  void LoadConstruct();
  // Re-fits the grids after the background was made at a new size.
  void reBuildRefreshBG();
  void DeleteRoad(int x, int y, bool isLockedToo);
  // Adds the road under a bridge and gives its code: 10 x road type + axis (1 along y, 2 along x).
  int UnderBridge(EditorTile& tile, int x, int y) const;
  // Pairs the teleports in list order: 1st with 2nd, 3rd with 4th...
  void CountColorAllTeleports();
  // Whether teleport marker `index` has a partner.
  bool IsPaired(size_t index) const { return (index ^ 1U) < level_.aTeleportObj.size(); }

  // The generator.
  bool Gen(bool isDeleteRegion);
  bool IsDraw(int i, int j);
  bool isCheckNullSide(const std::array<int, 4>& tiles, int i, int j) const;
  void drawRoadPiece(int i, int j, int version);
  void checkPointD(int xx, int yy);
  void setGraph(int xx, int yy, int num);
  void DeleteRegion(int xx, int yy);
  void checkDiagonals();

 private:
  void SelectTool(const char* tool);
  bool IsBaseCell(int x, int y) const;
  bool CanDrawPoint(int x, int y) const { return Inside(x, y) && !IsBaseCell(x, y); }
  const EditorTile* TileAt(int x, int y) const;
  void bazaBuildConfirm(int x, int y);
  void LoadBase(int x, int y, int type);
  void LinkTeleport(const std::shared_ptr<TeleportMarker>& marker);
  void PlaceArm(int x, int y, int number, int version);
  int FacingCode(int x, int y, size_t side) const;
  void EraseBase(int x, int y);
  void DropCutOffBaseCells();

  EditorLevel& level_;
  const EditorPieces& pieces_;
};
