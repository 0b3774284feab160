#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/graph_node.h"
#include "battlefield/grid.h"
#include "editor/editor_level.h"

// What the balance tab shows in its panel.
struct BalancePanelState {
  int roadLength = 0;
  std::string consoleLine;
  int budget = 0;
  int waveNum = 0;
  float damageTiles = 0;
  float usefulPlates = 0;
};

// How a plate is tinted in the balance tab.
enum class PlateTint : uint8_t { White, Red, Green };

// The balance calculator of the editor's balance tab. It finds every start point's shortest path
// to a base over the edited road, lets plates be blocked (a blocked plate stands for a tower),
// blocks plates greedily to make the paths as long as a player's maze could, and turns the paths
// into the level's budget, wave text, enemy life factor, start money and entries per wave, which
// it stores in CalcBalance's level parameters.
//
// Its search is its own, not the fight's: breadth first with the neighbour order chosen by `OnX`,
// a bridge crossed straight on, a teleport mouth taken once.
class BalanceCalculator {
 public:
  static constexpr int kMaxPathNodes = 10000;
  static constexpr int kTowerKinds = 6;
  static constexpr int kTowerLevels = 5;
  static constexpr float AVERAGE_RADIUS = 1.9f;

  explicit BalanceCalculator(EditorLevel& level) : level_(level) {}

  BalancePanelState panel;
  std::vector<GraphNode> aStartNodes;
  std::vector<GraphNode> aBazaNodes;
  std::vector<MapCell> aPlates;
  std::vector<std::optional<Path>> GlobalPathes;
  // The paths drawn now, in colour order.
  std::vector<Path> drawnPaths;
  Grid<PlateTint> plateTints;
  int AverageRoadLenght = 0;
  int GlobalLengthOfPath = 0;
  bool OnX = true;
  bool IsEditLock = false;
  bool isActive = false;       // the tab's paths are set up
  bool pathsComplete = false;  // the last paths found one for every start

  // Budget inputs.
  std::array<bool, kTowerKinds> isToggles = {true, true, true, true, true, true};
  std::array<int, kTowerKinds> weapLevels = {5, 5, 5, 5, 5, 5};
  std::string levelNumInput;
  int AVERAGE_COST = 8420;
  int Budget = 0;
  std::vector<MapCell> aUsefulPlates;

  // Entering the tab: nodes over the road, start and base nodes, the plate list, then the paths.
  void ShowPathes();
  void CalcPathes();
  std::optional<Path> pathSelect(GraphNode start);
  std::optional<Path> pathSearch(GraphNode start, GraphNode end);
  std::vector<GraphNode> getNeighbors(GraphNode node) const;
  bool isRoad(int x, int y) const;
  bool isBridge(int x, int y) const;
  // Left and right clicks in the tab: block or unblock the plate on the cell.
  void Draw(int x, int y);
  void Erase(int x, int y);
  void SetPlateState(MapCell plate, bool blocked);
  void ClearPlatesIgnore();
  void ClearPathes();
  // Swaps starts and bases, so the paths run as enemies run in the escape mode.
  void ReverseEscapeMode();
  void StopAll();
  void DeleteMarkers() { drawnPaths.clear(); }

  // The plate-blocking optimiser.
  void AutoFindPathes();
  int CalcAll();
  int CalcAllWhithotLittleMagic();
  // The visible replay of a variant's search: started, then advanced to its next kept block once
  // a frame. Step gives false when the replay has ended.
  void StartFirework(bool isLittleMagic);
  bool FireworkStep();
  bool IsLittlePathMagic(MapCell plate);
  std::optional<std::vector<Path>> GetAllPathes();
  std::vector<MapCell> GetAllPlatesOnRoad(const std::vector<Path>& paths) const;
  MapCell GetEndPathInPoint(MapCell plate, const std::vector<Path>& paths) const;
  static bool IsOnX(MapCell end, MapCell plate);
  static bool IsChangeblePathes(const std::vector<Path>& a, const std::vector<Path>& b);
  static bool EquallyPath(const Path& a, const Path& b);
  int GetAllLength();
  void ColorizeAllPathes(const std::vector<Path>& paths);

  // Budget, waves, start money and entries per wave.
  void CalcAllBalance();
  void SetAverageCost();
  void SummUsefulPlates();
  int PlateInUseffulRadius(MapCell plate) const;
  void SetStartMoney();
  static int roundTo50(float num);
  std::string GetStartPointsByWave();
  static std::string ConvertStartPoints(const std::vector<std::vector<bool>>& rows);
  // The level number of the input, or nullopt when it is no whole number of at least 1.
  std::optional<int> LevelNumber() const;
  // The cost of a tower of kind `kind` built and upgraded to level `level`.
  static int TowerCost(int kind, int level);

 private:
  // The state after one kept block of a greedy search, as its replay shows it.
  struct Frame {
    std::vector<MapCell> blocked;
    std::vector<Path> paths;
  };
  struct Record {
    std::vector<Frame> frames;  // the last is the end
    bool onX = true;
    bool isValid = false;
  };
  struct Greedy {
    bool isLittleMagic = false;
    Record* record = nullptr;
    std::vector<Path> paths;
    std::vector<MapCell> plates;
    int i = 0;
    // Without bridges and teleports a search reaches what plain connectivity reaches, and blocks
    // only ever add up, so a plate whose block cut a start off would cut it off again.
    bool useCutMemo = false;
    Grid<bool> knownCut;
    // GetEndPathInPoint of every plate cell on the current paths, found in one pass.
    Grid<MapCell> ends;
  };
  void SetGreedyPaths(Greedy& greedy, std::vector<Path> paths);
  struct SearchNode {
    int x;
    int y;
    int parent;  // index into the search's nodes, -1 for none
  };

  bool StartGreedy(Greedy& greedy, bool isLittleMagic);
  // Runs the greedy search on to its next kept block (true) or to its end (false).
  bool GreedyStep(Greedy& greedy);
  void FinishFirework();
  bool IsPlateCell(int x, int y) const;
  bool IsBlockedPlate(int x, int y) const;
  // One breadth-first search from start, ending at the first base cell reached in `ends` order of
  // arrival; fills arrival paths for every end cell reached.
  void Search(GraphNode start, const std::vector<GraphNode>& ends, std::vector<std::optional<Path>>& found);
  Path ChainFrom(int node) const;
  void DrawPath(const Path& path);
  bool AllStartsHavePaths() const;

  EditorLevel& level_;
  int RunVariant(bool isLittleMagic);
  void PlayRecord(bool isLittleMagic);
  Frame Snapshot(const std::vector<Path>& paths) const;
  Record records_[2];  // without and with the little magic
  const Record* firework_ = nullptr;
  size_t fireworkFrame_ = 0;
  // Search buffers kept between searches.
  std::vector<SearchNode> nodes_;
  std::vector<int> openStamp_;
  std::vector<int> closedStamp_;
  std::vector<int> open_;
  std::vector<MapCell> flaggedExits_;  // mouths marked as exits by the last search
  int nodesWidth_ = 0;
  int nodesHeight_ = 0;
  int stamp_ = 0;
};
