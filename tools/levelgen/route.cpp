/*
 * Searches for the cheapest road with Dijkstra's algorithm, over states that pair a cell with the
 * direction it was entered by. Route takes the cheapest open state, stops at the first target it
 * takes out, and otherwise steps to the side neighbours that MayPass accepts. The two ends skip
 * that test, because they may be road already. The parent links then give the path backwards.
 * Neither method changes the layout.
 */
#include "route.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>

namespace {

// A straight step costs 10 and a turning one 24, before noise.
constexpr int kStepCost = 10;
constexpr int kTurnCost = 14;
constexpr std::array<MapCell, 4> kSides = {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}};
constexpr std::array<MapCell, 4> kCorners = {MapCell{1, 1}, MapCell{1, -1}, MapCell{-1, 1}, MapCell{-1, -1}};

MapCell Add(MapCell a, MapCell b) { return {a.x + b.x, a.y + b.y}; }

bool Touches(MapCell a, MapCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

bool IsEnd(MapCell cell, MapCell from, const std::vector<MapCell>& to) {
  return cell == from || std::find(to.begin(), to.end(), cell) != to.end();
}

}  // namespace

// Tests a cell between the ends: it must be free, and what it touches must be free too or be an
// end.
bool RoadRouter::MayPass(MapCell cell, MapCell from, const std::vector<MapCell>& to) const {
  const Grid<CellUse>& use = layout_.use;
  if (!use.Contains(cell.x, cell.y) || use(cell.x, cell.y) != CellUse::Free) return false;
  for (MapCell side : kSides) {
    const MapCell next = Add(cell, side);
    if (use.Contains(next.x, next.y) && use(next.x, next.y) != CellUse::Free && !IsEnd(next, from, to))
      return false;
  }
  // A corner contact with road is harmless only next to an end, where the end itself joins the
  // two cells along their sides.
  for (MapCell corner : kCorners) {
    // With an end at (5, 5) on a road through (5, 6), the cell (4, 5) meets (5, 6) at a corner.
    // That passes, since (5, 6) touches the end.
    const MapCell diagonal = Add(cell, corner);
    if (!layout_.IsRoad(diagonal) || IsEnd(diagonal, from, to)) continue;
    const bool besideEnd = Touches(diagonal, from) || std::any_of(to.begin(), to.end(), [&](MapCell end) {
                             return Touches(diagonal, end);
                           });
    if (!besideEnd) return false;
  }
  return true;
}

std::optional<std::vector<MapCell>> RoadRouter::Route(MapCell from, const std::vector<MapCell>& to) const {
  const int width = layout_.RoadWidth();
  const int height = layout_.RoadHeight();
  if (!layout_.use.Contains(from.x, from.y) || to.empty()) return std::nullopt;
  // A state is a cell and the side it was entered from, so that turns can cost more.
  const auto index = [height](MapCell c, int dir) { return (c.x * height + c.y) * 5 + dir; };
  // Five slots a cell: 0 to 3 index kSides, and 4 marks the start, which was entered from nowhere.
  // With height 20, cell (3, 7) entered by 2 is (3 * 20 + 7) * 5 + 2 = 337, and the divisions
  // below undo this.
  const size_t states = static_cast<size_t>(width) * height * 5;
  std::vector<int> cost(states, std::numeric_limits<int>::max());
  std::vector<int> parent(states, -1);
  using Entry = std::pair<int, int>;  // cost, state
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const int startState = index(from, 4);
  cost[static_cast<size_t>(startState)] = 0;
  open.push({0, startState});
  int reached = -1;
  while (!open.empty()) {
    const auto [at, state] = open.top();
    open.pop();
    // The queue cannot lower an entry's cost, so a cheaper way pushes a second one; the dearer,
    // outdated entry is dropped here.
    if (at > cost[static_cast<size_t>(state)]) continue;
    const int cellIndex = state / 5;
    const int dir = state % 5;
    const MapCell cell{cellIndex / height, cellIndex % height};
    if (state != startState && std::find(to.begin(), to.end(), cell) != to.end()) {
      reached = state;
      break;
    }
    // Only the start and the free cells that may carry road are expanded.
    if (state != startState && !MayPass(cell, from, to)) continue;
    for (int d = 0; d < 4; ++d) {
      const MapCell next = Add(cell, kSides[static_cast<size_t>(d)]);
      if (!layout_.use.Contains(next.x, next.y)) continue;
      const bool isTarget = std::find(to.begin(), to.end(), next) != to.end();
      if (!isTarget && !MayPass(next, from, to)) continue;
      // Leaving the start is no turn. With noise 3 in the next cell, going on straight costs 13
      // and turning 27.
      const int step = kStepCost + (dir != 4 && dir != d ? kTurnCost : 0) + noise_(next.x, next.y);
      const int nextState = index(next, d);
      if (at + step < cost[static_cast<size_t>(nextState)]) {
        cost[static_cast<size_t>(nextState)] = at + step;
        parent[static_cast<size_t>(nextState)] = state;
        open.push({at + step, nextState});
      }
    }
  }
  if (reached < 0) return std::nullopt;
  std::vector<MapCell> cells;
  // No step enters by direction 4, so the start state keeps parent -1 and ends the walk after its
  // own cell is added.
  for (int state = reached; state >= 0; state = parent[static_cast<size_t>(state)]) {
    const int cellIndex = state / 5;
    cells.push_back({cellIndex / height, cellIndex % height});
  }
  std::reverse(cells.begin(), cells.end());
  return cells;
}
