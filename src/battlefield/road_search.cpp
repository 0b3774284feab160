/*
 * Searches the road breadth first from one start to several targets. Run takes nodes from a queue;
 * each either jumps over a teleport or bridge through TryJump or spreads to its neighbours through
 * Expand, and both add nodes with Push. Nodes refer to their parents by index, and PathTo follows
 * these back to build a path. The marks on cells are kept between searches and told apart by a
 * stamp.
 */
#include "battlefield/road_search.h"

#include <algorithm>
#include <cstdlib>

#include "battlefield/map.h"
#include "battlefield/teleport.h"

// The one object keeps its arrays from search to search, so a new search must not start while
// another is running on it.
RoadSearch& RoadSearch::Shared() {
  static RoadSearch search;
  return search;
}

// A mark counts only if it equals the current stamp, so raising the stamp from 7 to 8 forgets all
// marks without touching the arrays. They are refilled when the map's size changes, or before the
// stamp would wrap round and make old marks valid again.
void RoadSearch::Begin() {
  const size_t cells = static_cast<size_t>(Map::WIDTH) * Map::HEIGHT;
  if (Map::WIDTH != width_ || Map::HEIGHT != height_ || stamp_ == UINT32_MAX) {
    width_ = Map::WIDTH;
    height_ = Map::HEIGHT;
    stamp_ = 0;
    for (auto* marks : {&closed_, &queued_, &teleportExit_, &teleportJumped_, &bridgeJumpStamp_})
      marks->assign(cells, 0);
    bridgeJumpDirections_.assign(cells, 0);
  }
  // The stamp is at least 1 from here on, so writing 0 always removes a mark.
  ++stamp_;
  otherBridgeJumps_.clear();
  nodes_.clear();
  queue_.clear();
}

void RoadSearch::Push(int x, int y, int parent, bool shared) {
  nodes_.push_back({x, y, parent, shared});
  queue_.push_back(static_cast<int>(nodes_.size()) - 1);
  // Only shared nodes mark their cell as queued; the landing node of a jump leaves it open to
  // ordinary nodes.
  if (shared) queued_[Cell(x, y)] = stamp_;
}

bool RoadSearch::TakeBridgeJump(int cell, int dx, int dy) {
  int bit = -1;
  // One bit for each straight step: +x is bit 0, -x bit 1, +y bit 2 and -y bit 3. A step of -1 in
  // x thus uses mask 2.
  if (dy == 0 && (dx == 1 || dx == -1)) bit = dx == 1 ? 0 : 1;
  if (dx == 0 && (dy == 1 || dy == -1)) bit = dy == 1 ? 2 : 3;
  if (bit < 0) {
    // Other steps, such as (5, -3) between two teleport mouths, are kept as flat triples of cell,
    // dx and dy.
    for (size_t i = 0; i < otherBridgeJumps_.size(); i += 3)
      if (otherBridgeJumps_[i] == cell && otherBridgeJumps_[i + 1] == dx && otherBridgeJumps_[i + 2] == dy)
        return false;
    otherBridgeJumps_.insert(otherBridgeJumps_.end(), {cell, dx, dy});
    return true;
  }
  if (bridgeJumpStamp_[cell] != stamp_) {
    bridgeJumpStamp_[cell] = stamp_;
    bridgeJumpDirections_[cell] = 0;
  }
  const auto mask = static_cast<uint8_t>(1u << bit);
  if (bridgeJumpDirections_[cell] & mask) return false;
  bridgeJumpDirections_[cell] |= mask;
  return true;
}

// A node that arrived with a parent on a teleport mouth goes on at the partner mouth, and one on
// or just before a bridge goes on straight across. The jump's node stands in the queue for the
// node itself, which is neither closed nor expanded. A jump taken before in this search is not
// taken again: the node is dropped, as all it could reach was reached sooner.
RoadSearch::Jump RoadSearch::TryJump(int index) {
  // A copy, because Push may move the nodes to new memory.
  const Node node = nodes_[index];
  const RoadPiece* tile = Map::aRoad(node.x, node.y);
  const int cell = Cell(node.x, node.y);
  if (tile->isTeleport && tile->teleport && tile->teleport->pairCoord) {
    const MapCell pair = *tile->teleport->pairCoord;
    if (Map::IsRoad(pair.x, pair.y)) {
      if (teleportExit_[cell] != stamp_) {
        if (teleportJumped_[cell] == stamp_) return Jump::Repeated;
        teleportJumped_[cell] = stamp_;
        teleportExit_[Cell(pair.x, pair.y)] = stamp_;
        Push(pair.x, pair.y, index, false);
        return Jump::Taken;
      }
      // This node has just come out of the teleport, so it must not jump straight back. The mark
      // is used up, and a later arrival may jump.
      teleportExit_[cell] = 0;
    }
  }
  const Node& parent = nodes_[node.parent];
  // The last step is repeated: from (4, 5) to (5, 5) the landing cell is (6, 5).
  const int dx = node.x - parent.x;
  const int dy = node.y - parent.y;
  const int landX = node.x + dx;
  const int landY = node.y + dy;
  if (!(PathLogic::IsBridge(node.x, node.y) || PathLogic::IsBridge(landX, landY))) return Jump::None;
  if (!Map::IsRoad(landX, landY)) return Jump::None;
  if (!TakeBridgeJump(cell, dx, dy)) return Jump::Repeated;
  Push(landX, landY, index, false);
  return Jump::Taken;
}

void RoadSearch::Expand(int index, std::optional<Heading> heading) {
  const Node node = nodes_[index];
  bool horizontalOnly = false;
  bool verticalOnly = false;
  // A bridge is left only along the axis it was entered on, given by the heading or else by the
  // parent. With neither, all four sides are open.
  if (PathLogic::IsBridge(node.x, node.y)) {
    if (heading) {
      horizontalOnly = std::abs(heading->dX) == 1;
      verticalOnly = !horizontalOnly && std::abs(heading->dY) == 1;
    } else if (node.parent >= 0) {
      const Node& parent = nodes_[node.parent];
      horizontalOnly = std::abs(parent.x - node.x) == 1;
      verticalOnly = !horizontalOnly && std::abs(parent.y - node.y) == 1;
    }
  }
  // A parent that jumped was never closed, so its cell needs a test of its own to stop the search
  // from turning back.
  const int parentCell = node.parent >= 0 ? Cell(nodes_[node.parent].x, nodes_[node.parent].y) : -1;
  const auto consider = [&](int x, int y) {
    if (!Map::IsRoad(x, y)) return;
    const int cell = Cell(x, y);
    if (closed_[cell] == stamp_ || cell == parentCell || queued_[cell] == stamp_) return;
    Push(x, y, index, true);
  };
  if (!verticalOnly) {
    if (node.x < width_ - 1) consider(node.x + 1, node.y);
    if (node.x > 0) consider(node.x - 1, node.y);
  }
  if (!horizontalOnly) {
    if (node.y < height_ - 1) consider(node.x, node.y + 1);
    if (node.y > 0) consider(node.x, node.y - 1);
  }
}

Path RoadSearch::PathTo(int index) const {
  Path path;
  for (int i = index; i >= 0; i = nodes_[i].parent) path.push_back({nodes_[i].x, nodes_[i].y});
  std::reverse(path.begin(), path.end());
  return std::move(PathLogic::DeletePiecesInPath(path));
}

std::vector<std::optional<Path>> RoadSearch::Run(const GraphNode& start,
                                                 const std::vector<GraphNode>& targets,
                                                 std::optional<Heading> heading, StopAt stop) {
  // Results keep the order of the targets; one that is not reached stays empty.
  std::vector<std::optional<Path>> found(targets.size());
  if (start.x < 0 || start.y < 0 || start.x >= Map::WIDTH || start.y >= Map::HEIGHT || targets.empty())
    return found;
  Begin();
  Push(start.x, start.y, -1, true);
  size_t remaining = targets.size();
  // Goes by index because the queue grows inside the loop.
  for (size_t head = 0; head < queue_.size(); ++head) {
    const int index = queue_[head];
    const Node node = nodes_[index];
    const int cell = Cell(node.x, node.y);
    if (node.shared) queued_[cell] = 0;
    if (node.parent >= 0 && Map::aRoad(node.x, node.y)) {
      if (TryJump(index) != Jump::None) continue;
    }
    bool reachedTarget = false;
    // Looks at every target, so duplicates each get the path. The first arrival is kept, which has
    // the fewest steps, a jump counting as one.
    for (size_t t = 0; t < targets.size(); ++t)
      if (!found[t] && targets[t].x == node.x && targets[t].y == node.y) {
        found[t] = PathTo(index);
        --remaining;
        reachedTarget = true;
      }
    if (remaining == 0 || (reachedTarget && stop == StopAt::FirstTarget)) break;
    if (node.shared) closed_[cell] = stamp_;
    Expand(index, heading);
  }
  return found;
}
