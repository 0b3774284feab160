#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/playtest_run.h"

namespace {

// The lines a campaign printed, each parsed.
std::vector<nlohmann::json> Lines(const ProgramRun& run) {
  std::vector<nlohmann::json> lines;
  std::istringstream text(run.line);
  for (std::string line; std::getline(text, line);)
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

// A new player's first two fights: the lessons of levels 1 and 2, straight from the first win
// into the second fight, then to the map, where the goal is reached. One line a fight, then the
// summary; the run depends on its seed only.
TEST(Campaign, WinsTheFirstTwoLevelsFromAnEmptyUserFolder) {
  const ProgramRun run = Playtest("campaign --to 2 --seed 5");
  ASSERT_EQ(run.exitCode, 0) << run.line;
  const std::vector<nlohmann::json> lines = Lines(run);
  ASSERT_EQ(lines.size(), 3u) << run.line;
  for (size_t i = 0; i < 2; ++i) {
    const nlohmann::json& fight = lines[i];
    ASSERT_TRUE(fight.is_object()) << run.line;
    EXPECT_EQ(fight["fight"], i + 1);
    EXPECT_EQ(fight["level"], i + 1);
    EXPECT_EQ(fight["mode"], "normal");
    EXPECT_EQ(fight["try"], 1);
    EXPECT_EQ(fight["won"], true) << fight.dump();
    EXPECT_GT(fight["gold_won"].get<int>(), 0) << "the level end paid the win";
    EXPECT_FALSE(fight.contains("error")) << fight.dump();
  }
  EXPECT_EQ(lines[1]["gold"], lines[0]["gold_won"].get<int>() + lines[1]["gold_won"].get<int>())
      << "the wallet holds what the wins paid, nothing more";
  EXPECT_EQ(lines[1]["fuel"], lines[0]["fuel"]) << "the lesson fights take no fuel";
  const nlohmann::json& summary = lines[2];
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["summary"], true);
  EXPECT_EQ(summary["levels_won"], 2);
  EXPECT_EQ(summary["last_won"], 2);
  EXPECT_EQ(summary["wins_by_try"]["1"], 2);
  EXPECT_EQ(summary["stopped"], "");
  EXPECT_GE(summary["research"].get<int>(), 1) << "the first research node bought on the map";

  auto withoutWallTime = [](std::vector<nlohmann::json> all) {
    std::string text;
    for (nlohmann::json& line : all) {
      line.erase("wall_seconds");
      text += line.dump() + "\n";
    }
    return text;
  };
  EXPECT_EQ(withoutWallTime(Lines(Playtest("campaign --to 2 --seed 5"))), withoutWallTime(lines));
}

// A win with damage pays only part of the level's gold; the player replays such a win later, once,
// before a new level's first try. Seed 1 wins some of chapter 1 with under 70 % of the armour.
TEST(Campaign, ReplaysADamagedWinOnceTenLevelsOn) {
  constexpr int kReplayBelowArmour = 70;
  constexpr int kReplayLevelsBack = 10;
  const ProgramRun run = Playtest("campaign --to 20 --seed 1");
  ASSERT_EQ(run.exitCode, 0) << run.line;
  std::map<int, int> firstWin;  // level -> armour of its first win
  std::set<int> replayed;
  int newest = 0;  // the newest level won so far
  for (const nlohmann::json& fight : Lines(run)) {
    ASSERT_TRUE(fight.is_object()) << run.line;
    if (fight.contains("summary")) break;
    const int level = fight["level"];
    if (fight["try"].get<int>() > 0) {
      EXPECT_EQ(level, newest + 1) << "levels are won in order: " << fight.dump();
      if (fight["won"].get<bool>()) {
        firstWin[level] = fight["armour_percent"];
        newest = level;
      }
      continue;
    }
    ASSERT_TRUE(firstWin.contains(level)) << "only a won level is replayed: " << fight.dump();
    EXPECT_LT(firstWin[level], kReplayBelowArmour) << fight.dump();
    EXPECT_GE(newest + 1 - level, kReplayLevelsBack) << fight.dump();
    EXPECT_TRUE(replayed.insert(level).second) << "replayed twice: " << fight.dump();
  }
  EXPECT_EQ(newest, 20);
  EXPECT_FALSE(replayed.empty()) << run.line;
  for (const auto& [level, armour] : firstWin) {
    if (armour < kReplayBelowArmour && level <= 20 - kReplayLevelsBack) {
      EXPECT_TRUE(replayed.contains(level)) << "level " << level << " was left at " << armour << " %";
    }
  }
}

TEST(Campaign, RefusesAGoalBeyondTheLevels) { EXPECT_NE(Playtest("campaign --to 501").exitCode, 0); }

}  // namespace
