#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "battlefield/map.h"
#include "core/logic.h"
#include "editor/level_editor.h"
#include "level_check.h"

namespace {

constexpr std::array<MapCell, 4> kSides = {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}};

bool HasTile(const EditorLevel& level, int x, int y) {
  return level.aRoad.Contains(x, y) && level.aRoad(x, y);
}

// The road cells beside a cell, `skip` left out.
std::vector<MapCell> RoadBeside(const EditorLevel& level, MapCell cell, MapCell skip) {
  std::vector<MapCell> beside;
  for (MapCell side : kSides) {
    const MapCell next{cell.x + side.x, cell.y + side.y};
    if (next != skip && HasTile(level, next.x, next.y)) beside.push_back(next);
  }
  return beside;
}

// The night's first lights: round each entry and each base (a little right of and above it), each
// reaching just past the plate nearest to it. Only the plates a light has opened take towers, and
// a tower lights its own reach, so the light spreads from tower to tower; it must come within a
// siege house's reach of a route, or a night fight has nowhere to begin.
constexpr glm::vec2 kBaseLightOffset{0.8f, 0.6f};
constexpr float kPastNearestPlate = 0.1f;
constexpr float kFirstTowerReach = 1.5f;

glm::vec2 CellAt(int x, int y) {
  const glm::vec3 at = Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST);
  return {at.x, at.y};
}

bool NightLightReachesARoute(const EditorLevel& level, const std::vector<glm::vec2>& lights,
                             const std::vector<Path>& routes) {
  std::vector<glm::vec2> plates;
  for (int x = 0; x < level.aRoad.Width(); ++x)
    for (int y = 0; y < level.aRoad.Height(); ++y)
      if (level.aRoad(x, y) && level.aRoad(x, y)->IsPlate()) plates.push_back(CellAt(x, y));
  std::vector<bool> lit(plates.size(), false);
  std::vector<size_t> spreading;
  for (const glm::vec2 light : lights) {
    const auto nearest = std::min_element(plates.begin(), plates.end(), [&](glm::vec2 a, glm::vec2 b) {
      return glm::length(a - light) < glm::length(b - light);
    });
    if (nearest == plates.end()) return false;
    const glm::vec2 d = *nearest - light;
    const float radius = std::sqrt(d.x * d.x + 4 * d.y * d.y) + kPastNearestPlate;
    for (size_t k = 0; k < plates.size(); ++k)
      if (!lit[k] && Logic::entryRangeXY(light, radius, plates[k])) {
        lit[k] = true;
        spreading.push_back(k);
      }
  }
  while (!spreading.empty()) {
    const glm::vec2 tower = plates[spreading.back()];
    spreading.pop_back();
    for (const Path& route : routes)
      for (const GraphNode& node : route)
        if (Logic::entryRangeXY(tower, kFirstTowerReach, CellAt(node.x, node.y))) return true;
    for (size_t k = 0; k < plates.size(); ++k)
      if (!lit[k] && Logic::entryRangeXY(tower, kFirstTowerReach, plates[k])) {
        lit[k] = true;
        spreading.push_back(k);
      }
  }
  return false;
}

}  // namespace

std::vector<std::string> CheckLevelPaths(LevelEditor& editor, const LevelText& read) {
  std::vector<std::string> faults;
  EditorLevel& level = editor.level;
  std::vector<MapCell> anchors;
  for (int x = 0; x < read.RoadWidth(); ++x)
    for (int y = 0; y < read.RoadHeight(); ++y)
      if (read.aRoadStr(x, y) == "baza|1") anchors.push_back({x, y});
  // Each base builds its own two towers beside its door, whatever road lies there.
  for (MapCell anchor : anchors)
    for (int dx : {-1, 1}) editor.road.DeleteRoad(anchor.x + dx, anchor.y + 1, true);

  BalanceCalculator& balance = editor.balance;
  balance.ShowPathes();
  if (!balance.isActive) return {"no paths: " + balance.panel.consoleLine};
  for (const MarkerPoint& block : read.aTempBlockPoints) balance.SetPlateState({block.x, block.y}, true);
  balance.CalcPathes();
  for (size_t k = 0; k < balance.GlobalPathes.size(); ++k)
    if (!balance.GlobalPathes[k])
      faults.push_back(fmt::format("entry {} at {}|{} reaches no base", k + 1, read.aStartPoints[k].x,
                                   read.aStartPoints[k].y));

  std::vector<Path> routes;
  for (const auto& path : balance.GlobalPathes)
    if (path) routes.push_back(*path);
  std::vector<glm::vec2> lights;
  for (const MarkerPoint& entry : read.aStartPoints) lights.push_back(CellAt(entry.x, entry.y));
  for (MapCell anchor : anchors) lights.push_back(CellAt(anchor.x, anchor.y) + kBaseLightOffset);
  if (!routes.empty() && !NightLightReachesARoute(level, lights, routes))
    faults.push_back("at night no light spreading from tower to tower reaches a route");

  // In the escape mode the enemies start at the bases and leave by the entries.
  const std::vector<GraphNode> entries = balance.aStartNodes;
  balance.aStartNodes.clear();
  for (MapCell anchor : anchors) balance.aStartNodes.push_back({anchor.x, anchor.y});
  balance.aBazaNodes = entries;
  balance.GlobalPathes.assign(balance.aStartNodes.size(), std::nullopt);
  balance.CalcPathes();
  for (size_t k = 0; k < balance.GlobalPathes.size(); ++k)
    if (!balance.GlobalPathes[k])
      faults.push_back(fmt::format("the base at {}|{} reaches no entry", anchors[k].x, anchors[k].y));

  // An enemy leaving a teleport drives on at least two cells before anything else.
  for (size_t k = 0; k < read.aTeleports.size(); ++k) {
    const MapCell mouth{read.aTeleports[k].x, read.aTeleports[k].y};
    const auto first = RoadBeside(level, mouth, mouth);
    const bool onward = std::any_of(first.begin(), first.end(),
                                    [&](MapCell next) { return !RoadBeside(level, next, mouth).empty(); });
    if (!HasTile(level, mouth.x, mouth.y) || !onward)
      faults.push_back(fmt::format("the teleport at {}|{} leads nowhere", mouth.x, mouth.y));
  }
  const bool anyPlate = std::any_of(level.aRoad.Cells().begin(), level.aRoad.Cells().end(),
                                    [](const auto& tile) { return tile && tile->IsPlate(); });
  if (!anyPlate) faults.push_back("no plate to build on");
  return faults;
}
