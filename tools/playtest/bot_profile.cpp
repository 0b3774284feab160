#include "bot_profile.h"

#include "app/won_levels.h"
#include "bot.h"
#include "bot_research.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/levels_utils.h"

namespace {

// The lowest result that counts as won.
constexpr int kBarelyWon = 1;

}  // namespace

int PrepareBotProfile(const BotOptions& options) {
  PrefsM::LoadAll();
  // The crystals the wins paid, which the player may spend on boosters.
  if (!options.idle)
    for (int won = 1; won < options.level; ++won)
      GlobalVars::CrystalNum += LevelsUtils::GetCrystalsOnLevel(won);
  WinLevelsBefore(options.level);
  if (options.idle) {
    GlobalVars::levels_normal[static_cast<size_t>(options.level - 1)] = kBarelyWon;
    PrefsM::SaveLevels();
  }
  const int research = options.idle ? 0 : BuyResearchForLevel(options.level, options.onlyKind);

  GlobalVars::CurrLevel = options.level;
  GlobalVars::CurrChapter = LevelsUtils::GetChapterByLevel(options.level);
  GlobalVars::FightMode = options.mode;
  GlobalVars::isFight = true;
  return research;
}
