#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battlefield/graph_node.h"
#include "battlefield/path_logic.h"

// The breadth-first search behind PathLogic, over the grids of Map. One search runs from a start
// cell towards a list of target cells and reports, for each target, the path of the first node
// taken from the queue on its cell: the path a search for that target alone would return. The
// queue, the closed cells and the jumps taken are marked in per-cell arrays that a new stamp
// clears, so membership tests and the start of a search take constant time.
class RoadSearch {
 public:
  enum class StopAt { FirstTarget, AllTargets };

  // Paths to the targets in their order; nullopt for a target not reached. A start outside the
  // grid reaches nothing.
  std::vector<std::optional<Path>> Run(const GraphNode& start, const std::vector<GraphNode>& targets,
                                       std::optional<Heading> heading, StopAt stop);

  // The search shared by all callers: the map's grids are global and searches never overlap.
  static RoadSearch& Shared();

 private:
  struct Node {
    int x;
    int y;
    int parent;   // index into nodes_, -1 for the start
    bool shared;  // the cell's own node, rather than one made by a jump
  };
  enum class Jump { Taken, Repeated, None };

  void Begin();
  int Cell(int x, int y) const { return x * height_ + y; }
  void Push(int x, int y, int parent, bool shared);
  Jump TryJump(int index);
  bool TakeBridgeJump(int cell, int dx, int dy);
  void Expand(int index, std::optional<Heading> heading);
  Path PathTo(int index) const;

  int width_ = 0;
  int height_ = 0;
  uint32_t stamp_ = 0;
  std::vector<uint32_t> closed_;
  std::vector<uint32_t> queued_;
  std::vector<uint32_t> teleportExit_;  // set where a teleport jump landed, cleared by the next node there
  std::vector<uint32_t> teleportJumped_;
  std::vector<uint32_t> bridgeJumpStamp_;
  std::vector<uint8_t> bridgeJumpDirections_;  // one bit per unit direction, valid under bridgeJumpStamp_
  std::vector<int> otherBridgeJumps_;          // cell, dx, dy of jumps in other directions (after a teleport)
  std::vector<Node> nodes_;
  std::vector<int> queue_;
};
