#include <fmt/format.h>

#include <array>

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
