/*
 * Searches for plates to block so that the enemies' paths are rerouted. RunVariant drives a greedy
 * search through StartGreedy and GreedyStep, which keeps a block only if every start still has a
 * path and at least one path changed, and stores the state after each kept block in records_.
 * PlayRecord and FireworkStep then show those states one by one, and FinishFirework makes the last
 * one the current result. The search works on the live plates and on OnX, so its blocks stay in
 * place until they are cleared.
 */
#include <algorithm>
#include <cstdlib>

#include "editor/balance_calculator.h"

namespace {

// Used for both coordinates of a cell to say that no end was found.
constexpr int kNoEnd = 10000;

}  // namespace

// All or nothing: one start without a path fails the whole call. The result keeps the order of
// aStartNodes, which IsChangeblePathes relies on when it compares by index.
std::optional<std::vector<Path>> BalanceCalculator::GetAllPathes() {
  std::vector<Path> paths;
  for (const GraphNode& start : aStartNodes) {
    auto path = pathSelect(start);
    if (!path) return std::nullopt;
    paths.push_back(std::move(*path));
  }
  return paths;
}

std::vector<MapCell> BalanceCalculator::GetAllPlatesOnRoad(const std::vector<Path>& paths) const {
  size_t longest = 0;
  for (const Path& path : paths) longest = std::max(longest, path.size());
  std::vector<MapCell> plates;
  // Takes step k of every path before step k + 1 of any, so plates near the starts are tried
  // first. The last node of a path is left out, and a plate shared by two paths is listed twice.
  for (size_t k = 0; k < longest; ++k)
    for (const Path& path : paths)
      if (k + 1 < path.size() && IsPlateCell(path[k].x, path[k].y)) plates.push_back({path[k].x, path[k].y});
  return plates;
}

// Gives the first cell after the plate that is not a plate itself. When one path has none left,
// the search moves on to the next path that holds the plate.
MapCell BalanceCalculator::GetEndPathInPoint(MapCell plate, const std::vector<Path>& paths) const {
  for (const Path& path : paths)
    for (size_t k = 0; k < path.size(); ++k) {
      if (path[k].x != plate.x || path[k].y != plate.y) continue;
      for (size_t later = k + 1; later < path.size(); ++later)
        if (!IsPlateCell(path[later].x, path[later].y)) return {path[later].x, path[later].y};
    }
  return {kNoEnd, kNoEnd};
}

// True when the end lies farther off along x than along y: from plate (2, 5) to end (8, 3) the
// distances are 6 and 2. A tie gives false.
bool BalanceCalculator::IsOnX(MapCell end, MapCell plate) {
  return std::abs(end.y - plate.y) < std::abs(end.x - plate.x);
}

bool BalanceCalculator::EquallyPath(const Path& a, const Path& b) { return a == b; }

bool BalanceCalculator::IsChangeblePathes(const std::vector<Path>& a, const std::vector<Path>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!EquallyPath(a[i], b[i])) return true;
  return false;
}

// Searches again with the current blocks and OnX, and counts nodes. A start without a path adds
// nothing.
int BalanceCalculator::GetAllLength() {
  int sum = 0;
  for (const GraphNode& start : aStartNodes)
    if (auto path = pathSelect(start)) sum += static_cast<int>(path->size());
  return sum;
}

void BalanceCalculator::ColorizeAllPathes(const std::vector<Path>& paths) {
  // Without starts the average below would divide by zero.
  if (aStartNodes.empty()) return;
  drawnPaths.clear();
  int total = 0;
  for (const Path& path : paths) {
    DrawPath(path);
    total += static_cast<int>(path.size());
  }
  // Whole-number division: paths of 20 and 25 nodes for two starts give 22.
  AverageRoadLenght = total / static_cast<int>(aStartNodes.size());
  panel.roadLength = AverageRoadLenght;
}

// Takes the plate as a start of its own and blocks free plates along its route to a fixed end,
// keeping each block that changes the route without cutting it. The kept blocks are still set on
// return, and undoing them is left to the caller.
bool BalanceCalculator::IsLittlePathMagic(MapCell plate) {
  auto route = pathSelect({plate.x, plate.y});
  if (!route) return false;
  bool kept = false;
  for (size_t j = 0; j < route->size(); ++j) {
    const GraphNode q = (*route)[j];
    if (!IsPlateCell(q.x, q.y) || IsBlockedPlate(q.x, q.y)) continue;
    SetPlateState({q.x, q.y}, true);
    auto longer = pathSearch({plate.x, plate.y}, route->back());
    if (!longer || EquallyPath(*longer, *route)) {
      SetPlateState({q.x, q.y}, false);
      continue;
    }
    // The walk goes on along the new route from the next index; the cells before it are not tried
    // again.
    route = std::move(longer);
    kept = true;
  }
  return kept;
}

void BalanceCalculator::SetGreedyPaths(Greedy& greedy, std::vector<Path> paths) {
  greedy.paths = std::move(paths);
  greedy.plates = GetAllPlatesOnRoad(greedy.paths);
  greedy.ends = Grid<MapCell>(level_.aRoad.Width(), level_.aRoad.Height(), MapCell{kNoEnd, kNoEnd});
  Grid<bool> seen(level_.aRoad.Width(), level_.aRoad.Height(), false);
  for (const Path& path : greedy.paths) {
    // From the base backwards: the first node after each one that is not a plate.
    std::vector<MapCell> after(path.size(), MapCell{kNoEnd, kNoEnd});
    MapCell next{kNoEnd, kNoEnd};
    for (size_t k = path.size(); k-- > 0;) {
      // Stored before next is updated, so a cell is never its own end. For plate, N, plate, plate,
      // M the entries are N, M, M, M and none.
      after[k] = next;
      if (!IsPlateCell(path[k].x, path[k].y)) next = {path[k].x, path[k].y};
    }
    for (size_t k = 0; k < path.size(); ++k) {
      const GraphNode& node = path[k];
      // A plate is marked as seen only once it has an end, so a later path can still supply one,
      // as in GetEndPathInPoint.
      if (!IsPlateCell(node.x, node.y) || seen(node.x, node.y) || after[k].x == kNoEnd) continue;
      seen(node.x, node.y) = true;
      greedy.ends(node.x, node.y) = after[k];
    }
  }
}

bool BalanceCalculator::StartGreedy(Greedy& greedy, bool isLittleMagic) {
  ClearPlatesIgnore();
  greedy = Greedy{};
  greedy.isLittleMagic = isLittleMagic;
  auto paths = GetAllPathes();
  if (!paths) {
    panel.consoleLine = "ROAD ERROR!";
    return false;
  }
  SetGreedyPaths(greedy, std::move(*paths));
  greedy.useCutMemo =
      std::none_of(level_.aRoad.Cells().begin(), level_.aRoad.Cells().end(),
                   [](const auto& tile) { return tile && (tile->IsBridge() || tile->isTeleport); });
  greedy.knownCut = Grid<bool>(level_.aRoad.Width(), level_.aRoad.Height(), false);
  return true;
}

bool BalanceCalculator::GreedyStep(Greedy& greedy) {
  for (; greedy.i < static_cast<int>(greedy.plates.size()); ++greedy.i) {
    // A copy, because SetGreedyPaths can replace greedy.plates while this plate is still being
    // handled.
    const MapCell plate = greedy.plates[static_cast<size_t>(greedy.i)];
    if (IsBlockedPlate(plate.x, plate.y)) continue;
    if (greedy.isLittleMagic) {
      // The blocks from before the little magic, so that only its own are removed if it cuts a
      // start off.
      std::vector<MapCell> before;
      for (const MapCell& p : aPlates)
        if (IsBlockedPlate(p.x, p.y)) before.push_back(p);
      if (IsLittlePathMagic(plate)) {
        if (auto paths = GetAllPathes()) {
          SetGreedyPaths(greedy, std::move(*paths));
          // The current plate is still finished with the new paths; if its block is not kept, the
          // loop's increment then restarts the new list at 0.
          greedy.i = -1;
        } else {
          // The little magic cut some start off: its blocks for this plate are undone.
          for (const MapCell& p : aPlates)
            if (IsBlockedPlate(p.x, p.y) && std::find(before.begin(), before.end(), p) == before.end())
              SetPlateState(p, false);
        }
      }
    }
    const MapCell end = greedy.ends(plate.x, plate.y);
    // Set before the search, whose neighbour order depends on it, and before the memo test, so a
    // skipped plate leaves the same OnX behind as a searched one.
    OnX = IsOnX(end, plate);
    if (greedy.useCutMemo && greedy.knownCut(plate.x, plate.y)) continue;
    SetPlateState(plate, true);
    auto changed = GetAllPathes();
    if (!changed && greedy.useCutMemo) greedy.knownCut(plate.x, plate.y) = true;
    // Any changed path is enough to keep the block; lengths are not compared here.
    if (changed && IsChangeblePathes(greedy.paths, *changed)) {
      SetGreedyPaths(greedy, std::move(*changed));
      if (greedy.record) greedy.record->frames.push_back(Snapshot(greedy.paths));
      // The plate list is new, so the next call scans it from the beginning.
      greedy.i = 0;
      return true;
    }
    SetPlateState(plate, false);
  }
  return false;
}

BalanceCalculator::Frame BalanceCalculator::Snapshot(const std::vector<Path>& paths) const {
  Frame frame;
  for (const MapCell& plate : aPlates)
    if (IsBlockedPlate(plate.x, plate.y)) frame.blocked.push_back(plate);
  frame.paths = paths;
  return frame;
}

int BalanceCalculator::RunVariant(bool isLittleMagic) {
  Record& record = records_[isLittleMagic ? 1 : 0];
  record = Record{};
  Greedy greedy;
  if (!StartGreedy(greedy, isLittleMagic)) return 0;
  // Set only now because StartGreedy replaces the whole Greedy and would lose the pointer.
  greedy.record = &record;
  while (GreedyStep(greedy)) {
  }
  // Added even when no block was kept, so a valid record has at least one frame to replay. It also
  // catches little magic blocks made after the last kept step.
  record.frames.push_back(Snapshot(greedy.paths));
  record.onX = OnX;
  record.isValid = true;
  return GetAllLength();
}

int BalanceCalculator::CalcAll() { return RunVariant(true); }

int BalanceCalculator::CalcAllWhithotLittleMagic() { return RunVariant(false); }

void BalanceCalculator::StartFirework(bool isLittleMagic) {
  RunVariant(isLittleMagic);
  PlayRecord(isLittleMagic);
}

void BalanceCalculator::PlayRecord(bool isLittleMagic) {
  const Record& record = records_[isLittleMagic ? 1 : 0];
  if (!record.isValid) return;
  ClearPlatesIgnore();
  // Points into records_, so that record must not be rebuilt during the replay; AutoFindPathes
  // checks IsEditLock for this.
  firework_ = &record;
  fireworkFrame_ = 0;
  IsEditLock = true;
}

bool BalanceCalculator::FireworkStep() {
  if (!firework_) return false;
  const Frame& frame = firework_->frames[fireworkFrame_];
  // A frame holds the full set of blocks, not the difference from the one before, so all plates
  // are released first.
  for (const MapCell& plate : aPlates) SetPlateState(plate, false);
  for (const MapCell& plate : frame.blocked) SetPlateState(plate, true);
  ColorizeAllPathes(frame.paths);
  // With three frames the calls give true, true and false; the last frame is shown by the call
  // that gives false.
  if (++fireworkFrame_ < firework_->frames.size()) return true;
  FinishFirework();
  return false;
}

void BalanceCalculator::FinishFirework() {
  const Frame& end = firework_->frames.back();
  // Restored before GetAllLength, because the searches there depend on it and the other variant
  // may have run since.
  OnX = firework_->onX;
  GlobalPathes.assign(end.paths.begin(), end.paths.end());
  GlobalLengthOfPath = GetAllLength();
  pathsComplete = !end.paths.empty();
  ColorizeAllPathes(end.paths);
  firework_ = nullptr;
  IsEditLock = false;
}

void BalanceCalculator::AutoFindPathes() {
  if (!isActive || IsEditLock) return;
  ClearPlatesIgnore();
  // Tested with no plate blocked, so a broken road is reported before either variant runs.
  if (!GetAllPathes()) {
    panel.consoleLine = "ROAD ERROR!";
    return;
  }
  // The results are total path nodes over all starts, and on equal totals the variant without the
  // little magic is replayed. The live plates hold the second run's blocks until PlayRecord clears
  // them.
  const int with = CalcAll();
  const int without = CalcAllWhithotLittleMagic();
  // The replay shows the search just made rather than making it a third time.
  PlayRecord(with > without);
}
