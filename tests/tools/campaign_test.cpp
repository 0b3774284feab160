#include <gtest/gtest.h>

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

TEST(Campaign, RefusesAGoalBeyondTheLevels) { EXPECT_NE(Playtest("campaign --to 501").exitCode, 0); }

}  // namespace
