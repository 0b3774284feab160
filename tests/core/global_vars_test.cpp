/*
 * Checks number and time formatting, plural choice, chapter sizes and tower unlocking against
 * fixed tables. The unlocking test works through static fields: it sets the level, calls
 * OpenWeaponAndBoosters and reads the flags and their stored copy.
 */
#include "core/global_vars.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/ext_prefs.h"

namespace {

TEST(GlobalVars, NumberSplitGroupsThreeDigitsFromTheRight) {
  // The minus sign takes no part in the grouping: -1234 becomes "-1 234".
  const std::pair<int, const char*> cases[] = {
      {0, "0"},         {7, "7"}, {999, "999"}, {1000, "1 000"}, {100000, "100 000"}, {1234567, "1 234 567"},
      {-1234, "-1 234"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GlobalVars::NumberSplit(number), text) << number;
}

TEST(GlobalVars, SecToTimeShowsHoursOnlyWhenThereAreSome) {
  // Fractions are cut, not rounded, and hours run past a day: 90061 is 25 * 3600 + 61, hence
  // "25:01:01". Negative times read as zero.
  const std::pair<double, const char*> cases[] = {{0, "00:00"},       {59, "00:59"},       {3599.5, "59:59"},
                                                  {3600, "01:00:00"}, {90061, "25:01:01"}, {-0.5, "00:00"},
                                                  {-5, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GlobalVars::secToTime(seconds), text) << seconds;
}

TEST(GlobalVars, GetNumEndingFollowsThePluralRule) {
  const std::array<std::string, 3> endings = {"one", "few", "many"};
  for (int n : {1, 21, 101}) EXPECT_EQ(GlobalVars::getNumEnding(n, endings), "one") << n;
  for (int n : {2, 3, 4, 22}) EXPECT_EQ(GlobalVars::getNumEnding(n, endings), "few") << n;
  // 11, 12, 14 and 111 show that the teens override the last digit.
  for (int n : {0, 5, 11, 12, 14, 111}) EXPECT_EQ(GlobalVars::getNumEnding(n, endings), "many") << n;
}

TEST(GlobalVars, ChaptersHoldFiveHundredLevels) {
  EXPECT_EQ(std::accumulate(GlobalVars::LEVELS_ON_CHAPTER.begin(), GlobalVars::LEVELS_ON_CHAPTER.end(), 0),
            500);
}

TEST(GlobalVars, AWonLevelUnlocksTheTowerItIntroducesAndStoresTheFlags) {
  // Pairs of a won level and the one index in aOpenWeapon that it must open.
  const std::pair<int, int> unlocks[] = {{1, 3}, {2, 5}, {3, 2}, {4, 4}, {57, 4}};
  for (const auto& [level, entry] : unlocks) {
    // Cleared per case, so a flag left by the previous level cannot fail the comparison.
    GlobalVars::aOpenWeapon.fill(false);
    GlobalVars::CurrLevel = level;
    GlobalVars::OpenWeaponAndBoosters();
    for (int i = 0; i < GlobalVars::WEAPON_KIND_NUM; ++i)
      EXPECT_EQ(GlobalVars::aOpenWeapon[i], i == entry) << level;
  }
  GlobalVars::aOpenWeapon.fill(false);
  GlobalVars::CurrLevel = 0;
  GlobalVars::OpenWeaponAndBoosters();
  // Level 0 opens no tower, yet the list is still written: ten zeros replace what the cases above
  // stored.
  EXPECT_EQ(ExtPrefs::GetString("open_weapons", ""), "0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(ExtPrefs::GetString("open_boosters", ""), "1,1,1");
}

}  // namespace
