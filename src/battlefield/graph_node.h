#pragma once

#include <vector>

// A road cell on a path.
struct GraphNode {
  int x = 0;
  int y = 0;
  friend bool operator==(const GraphNode&, const GraphNode&) = default;
};

// The cells from a start to a goal, both included, without the pass-through tiles.
using Path = std::vector<GraphNode>;
