#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tools/playtest_run.h"

namespace {

nlohmann::json Fight(const std::string& arguments) {
  const ProgramRun run = Playtest("bot " + arguments);
  EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.line;
  EXPECT_EQ(run.line.find('\n'), std::string::npos) << "one line a fight: " << run.line;
  nlohmann::json result = nlohmann::json::parse(run.line, nullptr, false);
  EXPECT_FALSE(result.is_discarded()) << run.line;
  return result;
}

struct Expected {
  const char* arguments;
  bool won;
};

class BotFights : public testing::TestWithParam<Expected> {};

// The bot wins the lesson levels it is given with their lessons running (the lesson player
// answers them), a crossing level (towers in the crossing's corners guard both routes) and a
// glacier level whose boss ship only the raised doomsday gun stops, and the ship's own lesson level
// at double speed, as the campaign plays it (the lesson wakes the gun); a player who builds nothing
// loses, in every mode.
TEST_P(BotFights, EndAsExpected) {
  const nlohmann::json result = Fight(GetParam().arguments);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["won"], GetParam().won) << result.dump();
  const int waves = result["waves"];
  const int total = result["waves_total"];
  if (GetParam().won) {
    EXPECT_EQ(waves, total) << "a win comes after the last wave";
    EXPECT_GT(result["armour_percent"].get<int>(), 0);
    EXPECT_GT(result["towers"].get<int>(), 0);
  } else {
    EXPECT_EQ(result["armour_percent"], 0) << "a loss is the armour gone";
  }
  EXPECT_GT(result["game_seconds"].get<double>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BotFights,
    testing::Values(Expected{"--level 1", true}, Expected{"--level 2", true}, Expected{"--level 4", true},
                    Expected{"--level 5", true}, Expected{"--level 6", true},
                    Expected{"--level 1 --mode escape", true}, Expected{"--level 2 --mode night", true},
                    Expected{"--level 14 --mode night", true}, Expected{"--level 42", true},
                    Expected{"--level 239", true}, Expected{"--level 238 --fast", true},
                    Expected{"--level 3 --idle", false}, Expected{"--level 2 --idle --mode escape", false},
                    Expected{"--level 5 --idle --mode night", false}));

TEST(Bot, OneSeedGivesOneResult) {
  // The bot builds and follows the first lesson as far as it goes; the line, but for the time it
  // took, is the same both times.
  auto withoutWallTime = [] {
    nlohmann::json result = nlohmann::json::parse(Playtest("bot --level 1 --seed 11").line, nullptr, false);
    EXPECT_TRUE(result.is_object());
    if (result.is_object()) result.erase("wall_seconds");
    return result.dump();
  };
  const std::string first = withoutWallTime();
  EXPECT_NE(first.find("\"towers\":"), std::string::npos) << first;
  EXPECT_EQ(withoutWallTime(), first);
}

TEST(Bot, RefusesWhatItCannotPlay) {
  EXPECT_EQ(Playtest("bot --level 1 --mode daylight").exitCode, 2);
  EXPECT_EQ(Playtest("bot --level 50 --only cannon").exitCode, 2);
  EXPECT_EQ(Playtest("bot --level 5 --only hologram").exitCode, 2);
  const ProgramRun missing = Playtest("bot --level 999");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.line.find("has no level text"), std::string::npos) << missing.line;
}

}  // namespace
