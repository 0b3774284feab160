/*
 * Finds the roads enemies can take from each start cell to the base cells of the edited level, and
 * lets plates be blocked to see how the roads change. ShowPathes checks the level, copies its
 * points into node lists and turns the tool on; after that Draw and Erase flip a plate's ignore
 * flag and run CalcPathes again. CalcPathes asks pathSelect for one path per start, and pathSelect
 * runs Search, a breadth-first walk over the road grid that also handles teleports and bridges.
 * The ignore flag on the tiles is the shared state: Search and isRoad read it, while plateTints
 * carries the same state to the drawing.
 */
#include <algorithm>

#include "editor/balance_calculator.h"
#include "platform/base/log.h"

namespace {

// A search that keeps jumping between mouths ends once it has made this many nodes per cell.
constexpr size_t kNodesPerCellLimit = 8;

}  // namespace

bool BalanceCalculator::IsPlateCell(int x, int y) const {
  return level_.aRoad.Contains(x, y) && level_.aRoad(x, y) && level_.aRoad(x, y)->IsPlate();
}

// The ignore flag counts on plates alone; on another tile it closes nothing.
bool BalanceCalculator::IsBlockedPlate(int x, int y) const {
  return IsPlateCell(x, y) && level_.aRoad(x, y)->ignore;
}

bool BalanceCalculator::isRoad(int x, int y) const {
  return level_.aRoad.Contains(x, y) && level_.aRoad(x, y) && !IsBlockedPlate(x, y);
}

bool BalanceCalculator::isBridge(int x, int y) const {
  return level_.aRoad.Contains(x, y) && level_.aRoad(x, y) && level_.aRoad(x, y)->IsBridge();
}

// OnX decides which axis is listed first. The set of neighbours stays the same, but their order
// settles which of several equal routes is met first.
std::vector<GraphNode> BalanceCalculator::getNeighbors(GraphNode node) const {
  const GraphNode alongX[2] = {{node.x + 1, node.y}, {node.x - 1, node.y}};
  const GraphNode alongY[2] = {{node.x, node.y + 1}, {node.x, node.y - 1}};
  std::vector<GraphNode> neighbours;
  for (const GraphNode* pair : OnX ? std::array{alongX, alongY} : std::array{alongY, alongX})
    for (int k = 0; k < 2; ++k)
      if (isRoad(pair[k].x, pair[k].y)) neighbours.push_back(pair[k]);
  return neighbours;
}

// Keeps the flag and the tint in step, so change a plate through here. The tint grid has its own
// bounds check because its size is set in ShowPathes, apart from the road's.
void BalanceCalculator::SetPlateState(MapCell plate, bool blocked) {
  if (!IsPlateCell(plate.x, plate.y)) return;
  level_.aRoad(plate.x, plate.y)->ignore = blocked;
  if (plateTints.Contains(plate.x, plate.y))
    plateTints(plate.x, plate.y) = blocked ? PlateTint::Red : PlateTint::White;
}

void BalanceCalculator::ClearPlatesIgnore() {
  for (const MapCell& plate : aPlates) SetPlateState(plate, false);
  OnX = true;
}

void BalanceCalculator::StopAll() {
  DeleteMarkers();
  for (auto& tile : level_.aRoad.Cells())
    if (tile) tile->ignore = false;
  for (PlateTint& tint : plateTints.Cells()) tint = PlateTint::White;
  firework_ = nullptr;
  records_[0] = records_[1] = Record{};
  IsEditLock = false;
  isActive = false;
}

// Drawn paths and isActive are reset before the checks, so a level that fails one leaves the tool
// off with nothing drawn, and Draw and Erase do nothing.
void BalanceCalculator::ShowPathes() {
  drawnPaths.clear();
  isActive = false;
  if (level_.aRoad.Width() == 0) {
    panel.consoleLine = "Error road!";
    return;
  }
  if (level_.aStartPoints.empty()) {
    panel.consoleLine = "No Starts points!";
    return;
  }
  if (level_.aEndPoints.empty()) {
    panel.consoleLine = "No Baza points!";
    return;
  }
  panel.consoleLine.clear();
  plateTints = Grid<PlateTint>(level_.aRoad.Width(), level_.aRoad.Height(), PlateTint::White);
  for (auto& tile : level_.aRoad.Cells())
    if (tile) tile->ignore = false;
  aStartNodes.clear();
  aBazaNodes.clear();
  for (const MarkerPoint& p : level_.aStartPoints) aStartNodes.push_back({p.x, p.y});
  for (const MarkerPoint& p : level_.aEndPoints) aBazaNodes.push_back({p.x, p.y});
  // CalcPathes writes this list by start index, so it must have one slot per start before the call
  // below.
  GlobalPathes.assign(aStartNodes.size(), std::nullopt);
  aPlates.clear();
  for (int x = 0; x < level_.aRoad.Width(); ++x)
    for (int y = 0; y < level_.aRoad.Height(); ++y)
      if (IsPlateCell(x, y)) aPlates.push_back({x, y});
  engine::log::Debug("All plates num: {}", aPlates.size());
  isActive = true;
  CalcPathes();
}

void BalanceCalculator::DrawPath(const Path& path) { drawnPaths.push_back(path); }

// A start without a path is reported and skipped, and its slot in GlobalPathes keeps what it held
// before.
void BalanceCalculator::CalcPathes() {
  drawnPaths.clear();
  int sum = 0;
  bool everyStart = true;
  for (size_t i = 0; i < aStartNodes.size(); ++i) {
    auto path = pathSelect(aStartNodes[i]);
    if (!path) {
      panel.consoleLine = "Error Path!";
      everyStart = false;
      continue;
    }
    DrawPath(*path);
    sum += static_cast<int>(path->size());
    GlobalPathes[i] = std::move(path);
  }
  if (everyStart) panel.consoleLine.clear();
  pathsComplete = everyStart && !aStartNodes.empty();
  // Whole-number division over all starts: paths of 10 and 13 cells give 23 / 2 = 11. A start
  // without a path adds nothing to the sum but still counts in the divisor.
  AverageRoadLenght = aStartNodes.empty() ? 0 : sum / static_cast<int>(aStartNodes.size());
  panel.roadLength = AverageRoadLenght;
}

// pathsComplete is tested first because a slot may still hold the path of an earlier pass; filled
// slots alone don't prove that the latest pass succeeded.
bool BalanceCalculator::AllStartsHavePaths() const {
  if (!pathsComplete || GlobalPathes.empty() || GlobalPathes.size() != aStartNodes.size()) return false;
  return std::all_of(GlobalPathes.begin(), GlobalPathes.end(),
                     [](const auto& path) { return path.has_value(); });
}

// Follows parent links back to the start, whose parent is -1, then reverses the cells so that the
// path runs from start to end.
Path BalanceCalculator::ChainFrom(int node) const {
  Path path;
  for (int at = node; at >= 0; at = nodes_[static_cast<size_t>(at)].parent)
    path.push_back({nodes_[static_cast<size_t>(at)].x, nodes_[static_cast<size_t>(at)].y});
  std::reverse(path.begin(), path.end());
  return path;
}

// One walk serves all ends: found[k] belongs to ends[k] and stays empty when that end isn't
// reached. The queue is first in, first out, so cells come off in order of step count and an end
// gets its path at the first match. The walk stops when all ends are found, the queue runs dry or
// the node limit is hit.
void BalanceCalculator::Search(GraphNode start, const std::vector<GraphNode>& ends,
                               std::vector<std::optional<Path>>& found) {
  found.assign(ends.size(), std::nullopt);
  auto& grid = level_.aRoad;
  const int h = grid.Height();
  if (!grid.Contains(start.x, start.y)) return;
  // Every search starts clean: no mouth is still marked as an exit of an earlier one.
  for (const MapCell& cell : flaggedExits_)
    if (grid.Contains(cell.x, cell.y) && grid(cell.x, cell.y)) grid(cell.x, cell.y)->isTeleportExit = false;
  flaggedExits_.clear();
  const size_t cells = static_cast<size_t>(grid.Width()) * static_cast<size_t>(h);
  // One node a cell, made again only when the grid changed size; the nodes made by jumps follow.
  if (nodesWidth_ != grid.Width() || nodesHeight_ != h) {
    nodes_.resize(cells);
    for (size_t id = 0; id < cells; ++id)
      nodes_[id] = {static_cast<int>(id) / h, static_cast<int>(id) % h, -1};
    nodesWidth_ = grid.Width();
    nodesHeight_ = h;
  }
  // Cuts off the nodes that jumps of the previous search appended. Parents left in the cell nodes
  // do no harm, since each is set again before its cell is queued.
  nodes_.resize(cells);
  // A mark counts only if it equals the current stamp, so raising the stamp empties both mark
  // lists at once. When the counter wraps to 0, the lists are wiped, or very old marks could match
  // again.
  if (++stamp_ == 0) {
    std::fill(openStamp_.begin(), openStamp_.end(), 0);
    std::fill(closedStamp_.begin(), closedStamp_.end(), 0);
    stamp_ = 1;
  }
  if (openStamp_.size() < cells) {
    openStamp_.resize(cells, 0);
    closedStamp_.resize(cells, 0);
  }
  // Must match the order in which nodes_ was filled: with h = 5, cell (2, 3) has id 13, and 13 / 5
  // = 2, 13 % 5 = 3.
  const auto gridId = [h](int x, int y) { return x * h + y; };
  const int w = grid.Width();
  auto& tiles = grid.Cells();
  const auto tileAt = [&](int x, int y) -> EditorTile* {
    if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
    auto& cell = tiles[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)];
    return cell ? &*cell : nullptr;
  };
  const auto addNode = [&](SearchNode node) {
    nodes_.push_back(node);
    if (openStamp_.size() < nodes_.size()) {
      openStamp_.resize(nodes_.size() * 2, 0);
      closedStamp_.resize(nodes_.size() * 2, 0);
    }
    return static_cast<int>(nodes_.size()) - 1;
  };
  const auto push = [&](int id) {
    open_.push_back(id);
    openStamp_[static_cast<size_t>(id)] = stamp_;
  };
  size_t remaining = ends.size();
  open_.clear();
  size_t head = 0;
  const int startId = gridId(start.x, start.y);
  nodes_[static_cast<size_t>(startId)].parent = -1;
  push(startId);
  // A jump adds two nodes. On 100 cells the limit is 800, which leaves room for 350 jumps.
  const size_t nodeLimit = cells * kNodesPerCellLimit;
  while (head < open_.size() && remaining > 0 && nodes_.size() < nodeLimit) {
    const int current = open_[head];
    // A copy, not a reference: addNode can move the vector's storage while this node is still
    // needed.
    const SearchNode node = nodes_[static_cast<size_t>(current)];
    auto& tile = grid(node.x, node.y);
    // The start has no parent and so no direction of travel; it is expanded normally even on a
    // teleport or bridge.
    if (tile && node.parent >= 0) {
      // Leaves the cell unclosed, so it can be entered again from another side, as at a bridge
      // crossing. Such a second visit overwrites the cell node's parent, so the path goes through
      // a private copy of the node instead.
      const auto jump = [&](int toX, int toY) {
        ++head;
        openStamp_[static_cast<size_t>(current)] = 0;
        // A jump that would land off the grid is dropped.
        if (!grid.Contains(toX, toY)) return;
        const int copy = addNode(node);
        push(addNode({toX, toY, copy}));
      };
      if (tile->isTeleport && !tile->isTeleportExit && tile->teleport && tile->teleport->pairCoord) {
        const auto& markers = level_.aTeleportObj;
        const auto at = std::find(markers.begin(), markers.end(), tile->teleport);
        const bool isPaired =
            at != markers.end() && (static_cast<size_t>(at - markers.begin()) ^ 1U) < markers.size();
        if (isPaired) {
          const MapCell exit = *tile->teleport->pairCoord;
          if (grid.Contains(exit.x, exit.y) && grid(exit.x, exit.y)) {
            // Without this mark the walk would jump straight back on reaching the exit mouth. The
            // mark is used up when that mouth is processed; the list lets the next search clear
            // those that were not.
            grid(exit.x, exit.y)->isTeleportExit = true;
            flaggedExits_.push_back(exit);
          }
          jump(exit.x, exit.y);
          continue;
        }
      }
      tile->isTeleportExit = false;
      const SearchNode& parent = nodes_[static_cast<size_t>(node.parent)];
      // The next cell in a straight line: coming from (3, 4) to (4, 4) gives (5, 4). Bridges are
      // entered and left in this direction, without turning.
      const int aheadX = 2 * node.x - parent.x;
      const int aheadY = 2 * node.y - parent.y;
      const EditorTile* ahead = tileAt(aheadX, aheadY);
      if (tile->IsBridge() || (ahead && ahead->IsBridge())) {
        jump(aheadX, aheadY);
        continue;
      }
    }
    for (size_t k = 0; k < ends.size(); ++k)
      if (!found[k] && ends[k].x == node.x && ends[k].y == node.y) {
        found[k] = ChainFrom(current);
        --remaining;
      }
    ++head;
    openStamp_[static_cast<size_t>(current)] = 0;
    closedStamp_[static_cast<size_t>(current)] = stamp_;
    const int parentX = node.parent >= 0 ? nodes_[static_cast<size_t>(node.parent)].x : -1;
    const int parentY = node.parent >= 0 ? nodes_[static_cast<size_t>(node.parent)].y : -1;
    const int steps[2][2][2] = {{{1, 0}, {-1, 0}}, {{0, 1}, {0, -1}}};
    for (int axis = 0; axis < 2; ++axis)
      for (int k = 0; k < 2; ++k) {
        const int* step = steps[OnX ? axis : 1 - axis][k];
        const int nx = node.x + step[0];
        const int ny = node.y + step[1];
        const EditorTile* next = tileAt(nx, ny);
        if (!next || (next->ignore && next->IsPlate())) continue;
        const int id = gridId(nx, ny);
        if (closedStamp_[static_cast<size_t>(id)] == stamp_ || openStamp_[static_cast<size_t>(id)] == stamp_)
          continue;
        // A cell left by a jump is neither open nor closed, so the marks don't stop a step
        // straight back onto it; this comparison does.
        if (nx == parentX && ny == parentY) continue;
        nodes_[static_cast<size_t>(id)].parent = current;
        push(id);
      }
  }
}

std::optional<Path> BalanceCalculator::pathSearch(GraphNode start, GraphNode end) {
  std::vector<std::optional<Path>> found;
  Search(start, {end}, found);
  return std::move(found[0]);
}

// Among equally short paths the base listed first wins, because a later one must be strictly
// shorter.
std::optional<Path> BalanceCalculator::pathSelect(GraphNode start) {
  std::vector<std::optional<Path>> found;
  Search(start, aBazaNodes, found);
  std::optional<Path> best;
  for (auto& path : found)
    if (path && path->size() < static_cast<size_t>(kMaxPathNodes) && (!best || path->size() < best->size()))
      best = std::move(path);
  return best;
}

void BalanceCalculator::Draw(int x, int y) {
  if (IsEditLock || !level_.aRoad.Contains(x, y) || !isActive) return;
  if (IsPlateCell(x, y) && !IsBlockedPlate(x, y)) SetPlateState({x, y}, true);
  CalcPathes();
}

void BalanceCalculator::Erase(int x, int y) {
  if (IsEditLock || !level_.aRoad.Contains(x, y) || !isActive) return;
  if (IsBlockedPlate(x, y)) SetPlateState({x, y}, false);
  CalcPathes();
}

void BalanceCalculator::ClearPathes() {
  ClearPlatesIgnore();
  CalcPathes();
}

void BalanceCalculator::ReverseEscapeMode() {
  if (!isActive) return;
  std::vector<GraphNode> starts;
  for (const GraphNode& anchor : aBazaNodes)
    if (pathSelect(anchor)) starts.push_back(anchor);
  aBazaNodes = aStartNodes;
  aStartNodes = std::move(starts);
  // The number of starts may have changed, and CalcPathes indexes this list by start.
  GlobalPathes.assign(aStartNodes.size(), std::nullopt);
  CalcPathes();
}
