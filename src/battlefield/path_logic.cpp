/*
 * Paths come from the shared RoadSearch; this code picks among its results and decides who gets
 * them. PathSelect is the core: the build check runs it for every start, and re-routing runs it
 * from each enemy's own cell. A change on the map is accepted only if all starts still reach a
 * goal, and only then are the fight's paths and the enemies touched. Entry paths, start nodes and
 * the columns of the wave table share one index, which the set-up keeps aligned.
 */
#include "battlefield/path_logic.h"

#include <algorithm>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/road_search.h"
#include "enemies/enemy.h"

namespace {

// Longer paths are never chosen.
constexpr size_t kLongestPath = 10000;
// A paratrooper lands only where the way to a base is longer than this.
constexpr size_t kShortestSkyDiverPath = 15;

// The kinds that drive past some towers (Map::IsRoad): their searches run with that right.
bool PassesTowers(EnemyName kind) {
  return kind == EnemyName::jumper || kind == EnemyName::sapsan || kind == EnemyName::tribola;
}

}  // namespace

// Has to be set before paths are selected, since PathSelect reads the goals through it without a
// test; RefreshEnemyPath alone returns false on null.
Map* PathLogic::map = nullptr;

Path PathLogic::PathSelect(const GraphNode& start, std::optional<Heading> enemy) {
  // One search serves all goals and gives one optional path per goal, in the goals' order. The
  // strict comparison below keeps the earlier goal on a tie.
  const auto paths = RoadSearch::Shared().Run(start, map->aBazaNodes, enemy, RoadSearch::StopAt::AllTargets);
  const Path* best = nullptr;
  size_t bestLength = kLongestPath;
  for (const auto& path : paths)
    if (path && path->size() < bestLength) {
      best = &*path;
      bestLength = path->size();
    }
  return best ? *best : Path();
}

std::optional<Path> PathLogic::PathSearch(const GraphNode& start, const GraphNode& end,
                                          std::optional<Heading> enemy) {
  // A single target means a single result, so slot 0 is the answer.
  return std::move(RoadSearch::Shared().Run(start, {end}, enemy, RoadSearch::StopAt::FirstTarget)[0]);
}

bool PathLogic::IsBridge(int x, int y) {
  if (x < 0 || y < 0 || x > Map::WIDTH - 1 || y > Map::HEIGHT - 1) return false;
  const RoadPiece* tile = Map::aRoad(x, y);
  return tile && tile->version >= TileCode::kFirstBridge && tile->version <= TileCode::kLastBridge;
}

bool PathLogic::IsPointOnPath(const Path& path, int x, int y) {
  return std::any_of(path.begin(), path.end(),
                     [&](const GraphNode& node) { return node.x == x && node.y == y; });
}

Path& PathLogic::DeletePiecesInPath(Path& path) {
  std::erase_if(path, [](const GraphNode& node) {
    const RoadPiece* tile = Map::aRoad.Contains(node.x, node.y) ? Map::aRoad(node.x, node.y) : nullptr;
    // A node outside the grid or without a tile is kept.
    return tile && tile->version == TileCode::kPassThrough;
  });
  return path;
}

bool PathLogic::CheckBuildPossible(std::vector<Path>& aPathes) {
  // Paths are gathered aside, so a start that fails halfway leaves the caller's list as it was.
  std::vector<Path> fresh;
  fresh.reserve(map->aStartNodes.size());
  for (const GraphNode& start : map->aStartNodes) {
    fresh.push_back(PathSelect(start));
    if (fresh.back().empty()) return false;
  }
  aPathes = std::move(fresh);
  return true;
}

bool PathLogic::RefreshEnemyPath(int x, int y, bool isAfterRemove) {
  std::vector<Path> fresh;
  if (!map || !CheckBuildPossible(fresh)) return false;
  Fight* fight = map->fight;
  if (!fight) return true;
  fight->aPathes = std::move(fresh);
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    // A path of one node or none leaves nothing ahead to re-route.
    if (!enemy || !enemy->onRoad || enemy->life <= 0 || enemy->path.size() <= 1) continue;
    if (!isAfterRemove && !IsPointOnPath(enemy->path, x, y)) continue;
    // The enemy's path starts at the cell it stands on.
    const GraphNode from = enemy->path.front();
    // This setting is shared by all searches, so it is held only around this one and reset at
    // once; otherwise the next enemy's search would inherit the right to pass towers.
    if (PassesTowers(enemy->enemyName)) Map::enemyForIgnorePath = enemy->enemyName;
    Path path = PathSelect(from, Heading{enemy->dX, enemy->dY});
    Map::enemyForIgnorePath.reset();
    enemy->SetPathAndTween(DeletePiecesInPath(path));
  }
  return true;
}

bool PathLogic::IsPossibleRefreshAllEnemyPath() {
  // A removal re-routes everyone, whatever the cell.
  constexpr int kNoCell = -1;
  return RefreshEnemyPath(kNoCell, kNoCell, true);
}

std::vector<Path> PathLogic::SetFirstTimePathes(bool hasTemporaryBlocks) {
  auto& goals = map->aBazaNodes;
  auto& starts = map->aStartNodes;
  // The search runs backwards, from the goal to all starts, so one run per goal tells whether
  // anyone reaches it. Goals are thinned out before the starts, which are then tested against the
  // remaining ones.
  if (!hasTemporaryBlocks)
    std::erase_if(goals, [&](const GraphNode& goal) {
      const auto paths = RoadSearch::Shared().Run(goal, starts, std::nullopt, RoadSearch::StopAt::AllTargets);
      return std::none_of(paths.begin(), paths.end(),
                          [](const auto& path) { return path && !path->empty(); });
    });
  // The index moves on only when a start is kept, because erasing brings the next one to the same
  // place.
  for (size_t i = 0; i < starts.size();) {
    if (!PathSelect(starts[i]).empty()) {
      ++i;
      continue;
    }
    starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(i));
    // Dropping start 1 of 3 moves start 2 to index 1, so its column must move too or the waves
    // would switch the wrong entry.
    for (auto& row : CalcBalance::StartPointsByWave)
      if (i < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::vector<Path> paths;
  paths.reserve(starts.size());
  for (const GraphNode& start : starts) paths.push_back(PathSelect(start));
  return paths;
}

int PathLogic::NextEntryIndex(int current, int entryCount, const EntryTable* enabled, int waveIndex) {
  if (entryCount <= 0) return 0;
  const auto advance = [entryCount](int index) { return index + 1 >= entryCount ? 0 : index + 1; };
  int next = advance(current);
  if (!enabled || waveIndex < 0 || static_cast<size_t>(waveIndex) >= enabled->size()) return next;
  const std::vector<bool>& row = (*enabled)[static_cast<size_t>(waveIndex)];
  // Entries beyond the end of a short row count as switched off.
  const auto isEnabled = [&row](int index) { return static_cast<size_t>(index) < row.size() && row[index]; };
  // The skipping loop ends only if some entry is enabled, so that is settled first. With three
  // entries, current 0 and a row of on, off, on, the turn passes over 1 and goes to 2, then wraps
  // to 0.
  bool anyEnabled = false;
  for (int i = 0; i < entryCount; ++i) anyEnabled = anyEnabled || isEnabled(i);
  if (!anyEnabled) return next;
  while (!isEnabled(next)) next = advance(next);
  return next;
}

std::optional<Path> PathLogic::CheckPathForSkyDiver(int x, int y) {
  if (!Map::IsRoad(x, y)) return std::nullopt;
  Path path = PathSelect({x, y});
  // The limit itself is too short: a path needs at least 16 nodes.
  if (path.size() > kShortestSkyDiverPath) return path;
  return std::nullopt;
}
