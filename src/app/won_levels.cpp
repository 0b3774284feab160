#include "app/won_levels.h"

#include <iterator>

#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/levels_utils.h"

namespace {

// The start flag that records the accepted privacy terms.
constexpr int kTermsAcceptedFlag = 2;
// A won level's stored result in normal mode: the armour percent kept.
constexpr int kWonResult = 100;
// The boosters the lessons of levels 2 to 4 open for good: energy strike, rage, money.
constexpr int kFirstBoosterLessonLevel = 2;
constexpr int kBoosterByLesson[] = {2, 1, 0};

}  // namespace

void WinLevelsBefore(int level) {
  PrefsM::SetINIT(kTermsAcceptedFlag, '1');
  for (int won = 1; won < level; ++won) {
    GlobalVars::levels_normal[static_cast<size_t>(won - 1)] = kWonResult;
    // What the end of a won fight unlocks.
    GlobalVars::CurrLevel = won;
    GlobalVars::OpenWeaponAndBoosters();
    const int lesson = won - kFirstBoosterLessonLevel;
    if (lesson >= 0 && lesson < static_cast<int>(std::size(kBoosterByLesson)))
      GlobalVars::aOpenBoosters[static_cast<size_t>(kBoosterByLesson[lesson])] = true;
  }
  GlobalVars::MaxLastLevel = level;
  GlobalVars::EndChapter = LevelsUtils::GetChapterByLevel(level);
  GlobalVars::OpenChapter = GlobalVars::EndChapter;
  PrefsM::SaveLevels();
  PrefsM::SaveWeaponAndBoosters();
}
