#include "bot_profile.h"

#include "bot.h"
#include "bot_research.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"

namespace {

// The start flag that records the accepted privacy terms.
constexpr int kTermsAcceptedFlag = 2;
// A won level's stored result in normal mode: the armour percent kept.
constexpr int kWonResult = 100;
// The lowest result that counts as won.
constexpr int kBarelyWon = 1;

// The boosters the lessons of levels 2 to 4 open for good: energy strike, rage, money.
constexpr int kFirstBoosterLessonLevel = 2;
constexpr int kBoosterByLesson[] = {2, 1, 0};

void WinEarlierLevels(int level) {
  for (int won = 1; won < level; ++won) {
    GlobalVars::levels_normal[static_cast<size_t>(won - 1)] = kWonResult;
    // What the end of a won fight unlocks: the tower kind the level introduces.
    GlobalVars::CurrLevel = won;
    GlobalVars::OpenWeaponAndBoosters();
    const int lesson = won - kFirstBoosterLessonLevel;
    if (lesson >= 0 && lesson < static_cast<int>(std::size(kBoosterByLesson)))
      GlobalVars::aOpenBoosters[static_cast<size_t>(kBoosterByLesson[lesson])] = true;
  }
}

}  // namespace

int ChapterOfLevel(int level) {
  int last = 0;
  for (size_t chapter = 0; chapter < GlobalVars::LEVELS_ON_CHAPTER.size(); ++chapter) {
    last += GlobalVars::LEVELS_ON_CHAPTER[chapter];
    if (level <= last) return static_cast<int>(chapter) + 1;
  }
  return static_cast<int>(GlobalVars::LEVELS_ON_CHAPTER.size());
}

int PrepareBotProfile(const BotOptions& options) {
  PrefsM::LoadAll();
  PrefsM::SetINIT(kTermsAcceptedFlag, '1');
  WinEarlierLevels(options.level);
  if (options.idle) GlobalVars::levels_normal[static_cast<size_t>(options.level - 1)] = kBarelyWon;
  GlobalVars::MaxLastLevel = options.level;
  GlobalVars::EndChapter = ChapterOfLevel(options.level);
  GlobalVars::OpenChapter = GlobalVars::EndChapter;
  PrefsM::SaveLevels();
  PrefsM::SaveWeaponAndBoosters();
  const int research = options.idle ? 0 : BuyResearchForLevel(options.level);

  GlobalVars::CurrLevel = options.level;
  GlobalVars::CurrChapter = GlobalVars::EndChapter;
  GlobalVars::FightMode = options.mode;
  GlobalVars::isFight = true;
  return research;
}
