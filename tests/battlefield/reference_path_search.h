/*
 * Searches breadth first from one start to one goal, while teleports and bridges override the
 * usual spreading to neighbours. PathSelect repeats PathSearch per goal and keeps the shortest
 * result. Ordinary steps use the one Node per cell in graph, but jumps queue freshly made copies,
 * so a cell may be passed again on another route. The member sets limit those repeats and are
 * emptied before each search begins.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/teleport.h"

// The path finder's rules written out plainly, to check the fast search against: one search per
// goal, shared node objects per cell, open and closed lists searched from end to end.
class ReferencePathSearch {
 public:
  std::optional<Path> PathSearch(GraphNode start, GraphNode end, std::optional<Heading> enemy) {
    if (start.x < 0 || start.y < 0 || start.x >= Map::WIDTH || start.y >= Map::HEIGHT) return std::nullopt;
    graph.assign(static_cast<size_t>(Map::HEIGHT), std::vector<Node>(static_cast<size_t>(Map::WIDTH)));
    for (int y = 0; y < Map::HEIGHT; ++y)
      for (int x = 0; x < Map::WIDTH; ++x) graph[y][x] = {x, y, nullptr};
    made.clear();
    exitFlags.clear();
    teleportJumps.clear();
    bridgeJumps.clear();
    std::vector<Node*> open = {&graph[start.y][start.x]};
    std::vector<Node*> closed;
    while (!open.empty()) {
      Node* n = open.front();
      const RoadPiece* tile = Map::aRoad(n->x, n->y);
      if (tile && n->parent) {
        if (tile->isTeleport && tile->teleport && tile->teleport->pairCoord &&
            Map::IsRoad(tile->teleport->pairCoord->x, tile->teleport->pairCoord->y)) {
          const MapCell pair = *tile->teleport->pairCoord;
          // A set flag means the path has just come out of this mouth, so it walks on; otherwise
          // it jumps. Without the flag the partner would send it straight back.
          if (!exitFlags.count({n->x, n->y})) {
            open.erase(open.begin());
            if (teleportJumps.insert({n->x, n->y}).second) {
              exitFlags.insert({pair.x, pair.y});
              // Node n is neither open nor closed now, so a later step may rewrite its parent; the
              // copy keeps this route's chain unchanged.
              open.push_back(Make(pair.x, pair.y, Make(n->x, n->y, n->parent)));
            }
            continue;
          }
          exitFlags.erase({n->x, n->y});
        }
        const int dx = n->x - n->parent->x;
        const int dy = n->y - n->parent->y;
        // Goes straight ahead on a bridge and also on the cell before it: coming from (1, 2) to
        // (2, 2) with a bridge at (3, 2), the route runs on to (4, 2) without a branch.
        if ((PathLogic::IsBridge(n->x, n->y) || PathLogic::IsBridge(n->x + dx, n->y + dy)) &&
            Map::IsRoad(n->x + dx, n->y + dy)) {
          open.erase(open.begin());
          if (bridgeJumps.insert({n->x, n->y, dx, dy}).second)
            open.push_back(Make(n->x + dx, n->y + dy, Make(n->x, n->y, n->parent)));
          continue;
        }
      }
      if (n->x == end.x && n->y == end.y) {
        Path path;
        for (Node* m = n; m; m = m->parent) path.push_back({m->x, m->y});
        std::reverse(path.begin(), path.end());
        return PathLogic::DeletePiecesInPath(path);
      }
      open.erase(open.begin());
      closed.push_back(n);
      for (Node* k : Neighbors(n, enemy)) {
        if (std::find(closed.begin(), closed.end(), k) != closed.end()) continue;
        // Compared by coordinates because the parent may be a copy, which the pointer search of
        // closed cannot find.
        if (n->parent && k->x == n->parent->x && k->y == n->parent->y) continue;
        if (std::find(open.begin(), open.end(), k) != open.end()) continue;
        open.push_back(k);
        k->parent = n;
      }
    }
    return std::nullopt;
  }

  Path PathSelect(GraphNode start, const std::vector<GraphNode>& goals, std::optional<Heading> enemy) {
    std::optional<Path> best;
    size_t bestLength = 10000;
    for (const GraphNode& goal : goals) {
      auto path = PathSearch(start, goal, enemy);
      // Strictly shorter, so on a tie the earlier goal stays. The size is taken after
      // DeletePiecesInPath.
      if (path && path->size() < bestLength) {
        bestLength = path->size();
        best = std::move(path);
      }
    }
    return best ? *best : Path();
  }

 private:
  struct Node {
    int x;
    int y;
    Node* parent;
  };

  Node* Make(int x, int y, Node* parent) {
    made.push_back({x, y, parent});
    return &made.back();
  }

  std::vector<Node*> Neighbors(Node* n, std::optional<Heading> enemy) {
    bool horizontal = false;
    bool vertical = false;
    if (PathLogic::IsBridge(n->x, n->y)) {
      // A given heading outranks the direction of arrival, and it holds for each bridge cell
      // expanded, not just the start. With neither, both axes stay open.
      if (enemy) {
        horizontal = std::abs(enemy->dX) == 1;
        vertical = !horizontal && std::abs(enemy->dY) == 1;
      } else if (n->parent) {
        horizontal = std::abs(n->parent->x - n->x) == 1;
        vertical = !horizontal && std::abs(n->parent->y - n->y) == 1;
      }
    }
    std::vector<std::pair<int, int>> candidates;
    if (!vertical) {
      // The order +x, -x, +y, -y decides which of several equally short routes is found first.
      if (n->x < Map::WIDTH - 1) candidates.push_back({n->x + 1, n->y});
      if (n->x > 0) candidates.push_back({n->x - 1, n->y});
    }
    if (!horizontal) {
      if (n->y < Map::HEIGHT - 1) candidates.push_back({n->x, n->y + 1});
      if (n->y > 0) candidates.push_back({n->x, n->y - 1});
    }
    std::vector<Node*> taken;
    for (auto [x, y] : candidates)
      if (Map::IsRoad(x, y)) taken.push_back(&graph[y][x]);
    return taken;
  }

  std::vector<std::vector<Node>> graph;
  // A deque, since push_back leaves the addresses of its elements valid; Make hands out pointers
  // to them.
  std::deque<Node> made;
  std::set<std::pair<int, int>> exitFlags;
  std::set<std::pair<int, int>> teleportJumps;
  std::set<std::tuple<int, int, int, int>> bridgeJumps;
};
