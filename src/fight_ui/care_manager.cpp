/*
 * Keeps a saved percentage that weakens enemies for a player who has yet to win the level
 * perfectly. Reaching set late waves raises it, and the enemies' factor falls as it grows.
 */
#include "fight_ui/care_manager.h"

#include <algorithm>
#include <vector>

#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/pref_keys.h"
#include "platform/base/numbers.h"

namespace {

constexpr float kLastRaiseShare = 0.9f;
constexpr float kFirstRaiseShare = 0.7f;
constexpr int kPerfectArmour = 100;
constexpr int kPerfectBarrels = 10;

// 1 until the level has been won perfectly in the current mode, then 0.
int StillToPerfect() {
  const int level = GlobalVars::CurrLevel;
  const auto best = [level](const std::vector<int>& results, int perfect) {
    if (level < 1 || static_cast<int>(results.size()) < level) return 0;
    // Whole-number division: a result of 99 out of 100 gives 0 and so 1 still to go, while 100
    // gives 0. A level without a recorded result also gives 0.
    return 1 - results[static_cast<size_t>(level - 1)] / perfect;
  };
  switch (GlobalVars::FightMode) {
    case FightMode::Normal: return best(GlobalVars::levels_normal, kPerfectArmour);
    case FightMode::Escape: return best(GlobalVars::levels_escape, kPerfectBarrels);
    case FightMode::Night: return best(GlobalVars::levels_night, kPerfectArmour);
    default: return 0;
  }
}

}  // namespace

// With 10 waves, wave 7 adds 1, wave 9 adds 2 and wave 10 adds 3. In a very short fight the marks
// coincide and add up: a single wave brings all 6.
void CareManager::CheckCarePercentByWave(int currWave, int totalWave) {
  if (GlobalVars::FightMode == FightMode::Survival) return;
  const int a = engine::Round(static_cast<float>(totalWave) * kLastRaiseShare);
  const int b = engine::Round(static_cast<float>(totalWave) * kFirstRaiseShare);
  const auto x = static_cast<float>(StillToPerfect());
  if (currWave == totalWave) SetCarePercent(CarePercent + engine::Round(3 * x));
  if (currWave == a) SetCarePercent(CarePercent + engine::Round(2 * x));
  if (currWave == b) SetCarePercent(CarePercent + engine::Round(x));
}

void CareManager::SetCarePercent(int value) {
  // Tests the old value, so one raise may cross the limit, after which the percentage stays put.
  if (CarePercent > kFrozenAbove) return;
  CarePercent = std::max(value, 0);
  SaveCarePercent();
}

void CareManager::SaveCarePercent() { ExtPrefs::SetInt(pref_keys::kCarePercent, CarePercent); }

void CareManager::LoadCarePercent() {
  // A restored save may bring any number; the factor on the enemies' life must stay sensible.
  CarePercent = std::clamp(ExtPrefs::GetInt(pref_keys::kCarePercent, 0), 0, kMostPercent);
}

int CareManager::GetIntCareIndex() { return CarePercent; }

// 25 percent gives 0.75. The cast comes before the division, which would otherwise drop the
// fraction.
float CareManager::GetEnemyKoef() { return static_cast<float>(100 - CarePercent) / 100; }
