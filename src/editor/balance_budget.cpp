/*
 * Turns the paths in GlobalPathes into a level's budget, waves, start money and entries per wave.
 * CalcAllBalance runs the steps in an order they depend on: SetAverageCost gives the price that
 * SummUsefulPlates multiplies by the plates near a path, and the wave text made there is what
 * GetStartPointsByWave parses to count its waves. Results go to the panel and to CalcBalance's
 * shared values, so a new run overwrites the last one.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "battlefield/calc_balance.h"
#include "battlefield/text_fields.h"
#include "battlefield/wave_generator.h"
#include "battlefield/wave_text.h"
#include "core/constants.h"
#include "core/logic.h"
#include "editor/balance_calculator.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace {

// The build price of each kind the budget counts, in the order of the upgrade tables below.
constexpr std::array<int, BalanceCalculator::kTowerKinds> kBuildPrice = {200, 400, 650, 600, 500, 300};
// Indexed by the same kind as kBuildPrice, so a kind has to be added or moved in both arrays
// together.
constexpr std::array<const std::array<int, 4>*, BalanceCalculator::kTowerKinds> kUpgradeCost = {
    &Const::GHOUSE_UP_COST, &Const::MINIGUN_UP_COST, &Const::HOLOGRAM_UP_COST,
    &Const::TANK_UP_COST,   &Const::PVO_UP_COST,     &Const::AZS_UP_COST};

constexpr int kLowestStartMoney = 300;
constexpr int kStartMoneyEnd = 800;  // drawn from [300, 800)
constexpr float kMoneyStep = 50;
constexpr float kReachGrowth = 2.5f;  // the reach at the last level, in base reaches
constexpr float kEntryShare = 0.1f;   // of the waves, per entry, that send one entry or a few
constexpr float kMaxEntryShare = 0.4f;

}  // namespace

// Level 1 is the build price alone and level n adds the first n - 1 upgrades, so kind 0 costs 200
// at level 1 and 200 plus two upgrades at level 3. Levels beyond the table add nothing more; an
// unknown kind or a level below 1 costs 0.
int BalanceCalculator::TowerCost(int kind, int level) {
  if (kind < 0 || kind >= kTowerKinds || level < 1) return 0;
  int cost = kBuildPrice[static_cast<size_t>(kind)];
  const auto& upgrades = *kUpgradeCost[static_cast<size_t>(kind)];
  for (int k = 0; k < std::min(level - 1, static_cast<int>(upgrades.size())); ++k)
    cost += upgrades[static_cast<size_t>(k)];
  return cost;
}

std::optional<int> BalanceCalculator::LevelNumber() const {
  const auto number = ParseStrictInt(levelNumInput);
  if (!number || *number < 1) return std::nullopt;
  return number;
}

void BalanceCalculator::SetAverageCost() {
  int sum = 0;
  int kinds = 0;
  for (int k = 0; k < kTowerKinds; ++k)
    if (isToggles[static_cast<size_t>(k)]) {
      sum += TowerCost(k, weapLevels[static_cast<size_t>(k)]);
      ++kinds;
    }
  // Whole-number division: kinds 0 and 1 alone, both at level 1, give (200 + 400) / 2 = 300. With
  // every kind switched off the average is 0, and so is the budget built on it.
  AVERAGE_COST = kinds == 0 ? 0 : sum / kinds;
  engine::log::Debug("AVERAGE_COST {}", AVERAGE_COST);
}

int BalanceCalculator::PlateInUseffulRadius(MapCell plate) const {
  const int levelNum = LevelNumber().value_or(1);
  // Grows linearly with the level number, from near 1.9 to 1.9 * 2.5 = 4.75 at the last level;
  // halfway it is 1.9 + 2.85 * 0.5 = 3.325.
  const float reach = AVERAGE_RADIUS + (kReachGrowth * AVERAGE_RADIUS - AVERAGE_RADIUS) *
                                           static_cast<float>(levelNum) /
                                           static_cast<float>(CalcBalance::ALL_NUM_OF_LEVELS);
  const glm::vec3 centre =
      level_.iMapToStage(static_cast<float>(plate.x), static_cast<float>(plate.y), kRoadStep);
  // A set, so a road cell shared by several paths counts once.
  std::set<std::pair<int, int>> counted;
  for (const auto& path : GlobalPathes) {
    if (!path) continue;
    for (const GraphNode& node : *path) {
      if (!level_.aRoad.Contains(node.x, node.y) || !level_.aRoad(node.x, node.y)) continue;
      const glm::vec3 point =
          level_.iMapToStage(static_cast<float>(node.x), static_cast<float>(node.y), kRoadStep);
      if (Logic::entryRangeXY({centre.x, centre.y}, reach, {point.x, point.y}))
        counted.insert({node.x, node.y});
    }
  }
  return static_cast<int>(counted.size());
}

void BalanceCalculator::SummUsefulPlates() {
  // Leaves before any output is written, so the earlier budget and wave text stay.
  if (aPlates.empty()) return;
  // Plates lying on a path are passed over below: they count neither as useful nor as idle.
  std::set<std::pair<int, int>> onPaths;
  for (const auto& path : GlobalPathes)
    if (path)
      for (const GraphNode& node : *path) onPaths.insert({node.x, node.y});
  aUsefulPlates.clear();
  int idle = 0;
  int inReach = 0;
  for (const MapCell& plate : aPlates) {
    if (onPaths.contains({plate.x, plate.y})) continue;
    if (plateTints.Contains(plate.x, plate.y)) plateTints(plate.x, plate.y) = PlateTint::Green;
    const int reach = PlateInUseffulRadius(plate);
    if (reach == 0) {
      ++idle;
      continue;
    }
    SetPlateState(plate, true);
    aUsefulPlates.push_back(plate);
    inReach += reach;
  }
  const int useful = static_cast<int>(aUsefulPlates.size());
  // Assumes one average tower on each useful plate: 10 plates at 8420 give 84200.
  Budget = useful * AVERAGE_COST;
  panel.budget = Budget;
  engine::log::Debug("notUsePlatesNum {}", idle);
  const int levelNum = LevelNumber().value_or(1);
  CalcBalance::WavesStr = WaveGenerator::WaveGen(
      engine::Round(static_cast<float>(Budget) * CalcBalance::KBudget), levelNum, AverageRoadLenght, idle);
  // The entries text is made for the waves the text really has.
  int waves = 0;
  // The highest wave number is taken, not the number of pieces, since one wave can have several:
  // pieces of waves 1, 1 and 2 make 2 waves. It must follow WaveGen, which the text and these
  // pieces come from.
  for (const WavePiece& piece : WaveGenerator::aWaves) waves = std::max(waves, piece.waveNum);
  CalcBalance::waveNum = waves;
  panel.waveNum = waves;
  panel.damageTiles = static_cast<float>(inReach);
  panel.usefulPlates = static_cast<float>(useful);
  // The average number of path cells in reach of a useful plate: 24 cells over 4 plates give 6.
  // The test avoids dividing by zero.
  CalcBalance::TileDamageKoef =
      useful == 0 ? 0 : engine::Round(static_cast<float>(inReach) / static_cast<float>(useful));
}

// 320 / 50 = 6.4 rounds to 6 and gives 300; 330 / 50 = 6.6 rounds to 7 and gives 350.
int BalanceCalculator::roundTo50(float num) {
  return engine::Round(num / kMoneyStep) * static_cast<int>(kMoneyStep);
}

// The draw stops at 799, but rounding comes after it, so 800 is a possible result.
void BalanceCalculator::SetStartMoney() {
  CalcBalance::StartMoney =
      roundTo50(static_cast<float>(engine::Random::Range(kLowestStartMoney, kStartMoneyEnd)));
}

// Waves are separated by commas and the entries of one wave by dashes, counted from 1: {true,
// false, true} and {false, true} become "1-3,2". A wave with no entry marked still keeps its place
// as an empty field.
std::string BalanceCalculator::ConvertStartPoints(const std::vector<std::vector<bool>>& rows) {
  std::string text;
  for (size_t wave = 0; wave < rows.size(); ++wave) {
    if (wave > 0) text += ",";
    bool first = true;
    for (size_t k = 0; k < rows[wave].size(); ++k)
      if (rows[wave][k]) {
        if (!first) text += "-";
        text += std::to_string(k + 1);
        first = false;
      }
  }
  return text;
}

std::string BalanceCalculator::GetStartPointsByWave() {
  // One field for every wave of the level's wave text, whatever made it.
  const auto parsed = ParseWaveText(CalcBalance::WavesStr);
  // Text that does not parse counts as no waves, and the result is then an empty string.
  const int waves = parsed ? static_cast<int>(parsed.value->size()) : 0;
  const int n = static_cast<int>(aStartNodes.size());
  // With 3 entries and 12 waves the share is 0.3, and 3.6 rounds up to 4: the first three waves
  // use one entry each, the fourth a random few, the rest all of them. From 4 entries on the share
  // stays at 0.4.
  const float share = std::min(static_cast<float>(n) * kEntryShare, kMaxEntryShare);
  const int mixed = static_cast<int>(std::ceil(share * static_cast<float>(waves)));
  std::vector<std::vector<bool>> rows(static_cast<size_t>(waves),
                                      std::vector<bool>(static_cast<size_t>(n), false));
  for (int i = 0; i < waves; ++i) {
    auto& row = rows[static_cast<size_t>(i)];
    if (i < n) {
      row[static_cast<size_t>(i)] = true;
    } else if (i < mixed) {
      // The target is drawn again after each mark, and the loop ends once the marks reach the
      // newest draw, which favours small groups.
      int c = engine::Random::Range(1, n);
      int marked = 0;
      while (marked < c) {
        // Choosing among the unmarked entries only makes each pass add a new one.
        std::vector<int> unmarked;
        for (int k = 0; k < n; ++k)
          if (!row[static_cast<size_t>(k)]) unmarked.push_back(k);
        if (unmarked.empty()) break;
        row[static_cast<size_t>(
            unmarked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unmarked.size())))])] =
            true;
        ++marked;
        c = engine::Random::Range(1, n);
      }
    } else {
      std::fill(row.begin(), row.end(), true);
    }
  }
  std::string text = ConvertStartPoints(rows);
  engine::log::Debug("{}", text);
  return text;
}

void BalanceCalculator::CalcAllBalance() {
  // Both checks come before any change, so a refused run alters only the console line.
  if (!LevelNumber()) {
    panel.consoleLine = "Input level num!";
    return;
  }
  // The budget measures the paths; without a path for every start there is nothing to measure.
  if (!isActive || aStartNodes.empty() || !AllStartsHavePaths()) {
    panel.consoleLine = "Error Path!";
    return;
  }
  ClearPlatesIgnore();
  SetAverageCost();
  SummUsefulPlates();
  SetStartMoney();
  CalcBalance::startPointsByWaveStr = GetStartPointsByWave();
}
