#pragma once

#include <optional>
#include <vector>

#include "battlefield/calc_balance.h"
#include "battlefield/graph_node.h"

class Map;

// The heading of an enemy along its path segment (each -1, 0 or 1): an enemy re-routed on a bridge
// leaves it along its own axis.
struct Heading {
  int dX = 0;
  int dY = 0;
};

// Finds the enemies' road paths: a breadth-first search over the passable cells from a start to
// the nearest goal. Bridges are crossed straight on, teleport mouths send a path to their partner.
// Every search starts clean and takes each jump once, so it ends on any map. The same search
// decides whether a build may stand: every start must still reach a goal.
class PathLogic {
 public:
  static Map* map;

  // The shortest path from `start` to a goal of map->aBazaNodes; ties go to the goal listed first.
  // Empty when no goal is reached.
  static Path PathSelect(const GraphNode& start, std::optional<Heading> enemy = std::nullopt);
  // The shortest path from `start` to the cell of `end`; nullopt when it is not reached.
  static std::optional<Path> PathSearch(const GraphNode& start, const GraphNode& end,
                                        std::optional<Heading> enemy = std::nullopt);
  // Whether the cell holds a bridge tile; false outside the grid.
  static bool IsBridge(int x, int y);
  static bool IsPointOnPath(const Path& path, int x, int y);
  // Drops the nodes on pass-through tiles; returns the same list.
  static Path& DeletePiecesInPath(Path& path);

  // The build check: whether every start node still reaches a goal. Only then the fresh paths,
  // one per start node, replace `aPathes`.
  static bool CheckBuildPossible(std::vector<Path>& aPathes);
  // After a cell was blocked or freed: false, changing nothing, when some start no longer reaches
  // a goal; otherwise the fight takes the fresh entry paths and every road enemy with a path ahead
  // that passes the cell (every one after a removal) is re-routed from its last node.
  static bool RefreshEnemyPath(int x, int y, bool isAfterRemove);
  // After plates were opened or towers swapped places: the same build check, then every road enemy
  // is re-routed.
  static bool IsPossibleRefreshAllEnemyPath();
  // At the map's construction: drops the goals that no start reaches (unless temporary blocks may
  // still open a way to them) and the starts that reach no goal, with their column of
  // CalcBalance::StartPointsByWave, then computes the first path of every start.
  static std::vector<Path> SetFirstTimePathes(bool hasTemporaryBlocks);
  // The entry that sends the next enemy after `current`: the entries take turns, skipping those
  // the wave's row of `enabled` leaves out. No table (escape, survival, the demonstration), no row
  // for the wave or a row that enables no entry: every entry takes its turn.
  static int NextEntryIndex(int current, int entryCount, const EntryTable* enabled, int waveIndex);
  // Advances the fight's entry rotation to the next entry that sends enemies in this wave and
  // returns a copy of that entry's path (empty when it has none).
  static Path SetCurrPath();
  // The path from a paratrooper's landing cell, when the cell is road and the path is long enough.
  static std::optional<Path> CheckPathForSkyDiver(int x, int y);
};
