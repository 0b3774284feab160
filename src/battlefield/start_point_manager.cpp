#include "battlefield/start_point_manager.h"

#include "battlefield/calc_balance.h"
#include "battlefield/fight.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/numbers.h"
#include "platform/scene/registry.h"
#include "platform/scene/time.h"

ENGINE_REGISTER(StartPointManager);

namespace {
// The early call pays this much for a countdown called at once.
constexpr float kFullEarlyBonus = 100;
}  // namespace

void StartPointManager::SetStart(const std::vector<GraphNode>& startPoints) {
  counter = 0;
  aStartPoints = startPoints;
  shownEntries.assign(startPoints.size(), false);
}

void StartPointManager::NewWave() {
  counter = 0;
  const bool first = GlobalVars::FightMode != FightMode::Survival && WaveManager::waveCount == 0;
  totalCounter = first ? FIRST_WAVE_COUNT : OTHER_WAVE_COUNT;
  ShowHide(true);
}

void StartPointManager::ShowHide(bool isShow) {
  isActive = isShow;
  const bool everyEntry =
      GlobalVars::FightMode == FightMode::Escape || GlobalVars::FightMode == FightMode::Survival;
  // As for the entries' turns, a missing row or one that enables no entry enables them all.
  const auto& table = CalcBalance::StartPointsByWave;
  const auto wave = static_cast<size_t>(WaveManager::waveCount);
  const std::vector<bool> none;
  const std::vector<bool>& row = wave < table.size() ? table[wave] : none;
  const auto rowEnables = [&row](size_t i) { return i < row.size() && row[i]; };
  bool anyEnabled = false;
  for (size_t i = 0; i < shownEntries.size(); ++i) anyEnabled = anyEnabled || rowEnables(i);
  for (size_t i = 0; i < shownEntries.size(); ++i)
    shownEntries[i] = isShow && (everyEntry || !anyEnabled || rowEnables(i));
}

void StartPointManager::OnUpdate() {
  if (!Fight::isGlobalPause) counter += engine::Time::kFrameTime * static_cast<float>(Fight::kTime);
}

bool StartPointManager::IsReadyToWave() {
  if (counter > totalCounter) counter = totalCounter;
  return counter >= totalCounter;
}

void StartPointManager::OnClick() {
  if (Fight::isGlobalPause) return;
  const int bonus = engine::Round((1 - counter / totalCounter) * kFullEarlyBonus);
  Fight::money += bonus;
  WinWindow::StatEarn += bonus;
  UIManager::SetMoney(0);
  counter = totalCounter;
}
