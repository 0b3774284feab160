#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
// before a new level's first try. Seed 1 wins level 9 with under 70 % of the armour.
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

// The lines of a run without their wall times, from fight `first` on (and the summary).
std::string LinesFrom(const ProgramRun& run, int first, bool summary = true) {
  std::string text;
  for (nlohmann::json line : Lines(run)) {
    if (!line.is_object()) return "not JSON: " + run.line;
    if (line.contains("summary") ? !summary : line["fight"].get<int>() < first) continue;
    line.erase("wall_seconds");
    text += line.dump() + "\n";
  }
  return text;
}

// A run to 12 keeps its points; one resumed from the last (before level 13) and taken on to 20
// prints what an unbroken run to 20 prints from there on, its summary too. Chapter 2 begins at
// 10, and side fights and replays come between 13 and 20, so the run crosses what the game keeps
// only in memory.
TEST(Campaign, GoesOnFromAKeptPointAsTheUnbrokenRun) {
  const std::filesystem::path keep =
      std::filesystem::temp_directory_path() / ("campaign-keep-" + std::to_string(::getpid()));
  std::filesystem::remove_all(keep);
  const ProgramRun kept = Playtest("campaign --to 12 --seed 1 --keep " + keep.string());
  ASSERT_EQ(kept.exitCode, 0) << kept.line;
  const std::filesystem::path point = keep / "level-013";
  ASSERT_TRUE(std::filesystem::exists(point / "campaign.json"));
  ASSERT_TRUE(std::filesystem::exists(keep / "level-003" / "user")) << "a point before each new level";
  {
    // The point's wall time is the run's up to it, not a sum over the points before it (the
    // summary shows a tenth of a second).
    constexpr double kSummaryRounding = 0.05;
    std::ifstream file(point / "campaign.json");
    const nlohmann::json state = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_LE(state["wall_seconds"].get<double>(),
              Lines(kept).back()["wall_seconds"].get<double>() + kSummaryRounding);
  }
  const ProgramRun resumed = Playtest("campaign --resume " + point.string() + " --to 20");
  const ProgramRun unbroken = Playtest("campaign --to 20 --seed 1");
  ASSERT_EQ(unbroken.exitCode, 0) << unbroken.line;
  EXPECT_EQ(resumed.exitCode, 0) << resumed.line;
  EXPECT_EQ(LinesFrom(resumed, 13), LinesFrom(unbroken, 13));
  EXPECT_EQ(LinesFrom(resumed, 0), LinesFrom(unbroken, 13)) << "the resumed run plays no fight before 13";
  // Keeping points changes nothing in the run that keeps them.
  EXPECT_TRUE(LinesFrom(unbroken, 0).starts_with(LinesFrom(kept, 0, false)));

  // A point is resumed with its own seed and research choice only; a folder that is no point is
  // refused without playing.
  EXPECT_NE(Playtest("campaign --resume " + point.string() + " --seed 2").exitCode, 0);
  EXPECT_NE(Playtest("campaign --resume " + point.string() + " --no-research").exitCode, 0);
  const ProgramRun noPoint = Playtest("campaign --resume " + keep.string());
  EXPECT_EQ(noPoint.exitCode, 1);
  EXPECT_NE(noPoint.line.find("campaign.json is missing"), std::string::npos) << noPoint.line;
  std::filesystem::remove_all(keep);
}

TEST(Campaign, RefusesAGoalBeyondTheLevels) { EXPECT_NE(Playtest("campaign --to 501").exitCode, 0); }

}  // namespace
