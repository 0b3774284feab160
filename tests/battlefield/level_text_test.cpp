/*
 * Checks ParseLevelText, ApplyLevelParameters and the resource loader against level texts put
 * together in memory. A LevelTextBuilder writes the map section, Join or plain concatenation adds
 * the "&&&" sections behind it, and each result is read through its value or its error.
 * ApplyLevelParameters writes static CalcBalance fields and the loader reads below a folder set
 * globally, so the tests concerned set up that state themselves.
 */
#include "battlefield/level_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "battlefield/calc_balance.h"
#include "battlefield/level_text_builder.h"
#include "platform/base/paths.h"

namespace {

// A 1 x 1 level with a plate, a bridge with a road under it, a base and one of each marker.
LevelTextBuilder SmallLevel() {
  LevelTextBuilder b;
  b.road[{0, 0}] = "1001|1";
  b.road[{1, 0}] = "5|2";
  b.road[{1, 1}] = "1078|1|11";
  b.road[{3, 2}] = "-100000|2";
  b.road[{2, 3}] = "baza|1";
  b.road[{3, 0}] = "baza|2";
  b.road[{0, 3}] = "b";
  b.scenery[{5, 6}] = "tree|1|0,5";
  b.lists = {{{"0|0", "1|0"}, {"1|0"}, {"0|0", "1|1"}, {}, {"9|-4|0"}, {}, {"0|0"}, {}}};
  return b;
}

// The separator also follows the last section, so a split finds one empty section more than was
// passed in: 11 sections give a sectionCount of 12.
std::string Join(const std::vector<std::string>& sections) {
  std::string text;
  for (const auto& section : sections) text += section + "&&&";
  return text;
}

TEST(LevelText, ReadsEveryPartOfAWrittenLevel) {
  // The sections in order are map, waves, tile damage, start money, entries by wave, winter,
  // storm, lava, map factor in percent, backdrop and border. The first 150 is therefore money, and
  // the second is read as a factor of 1.5.
  const std::string text = Join({SmallLevel().MapSection(), "1 atv 5 3 22 0 0 0, 2 buggy 3 4 70 1 0 0", "30",
                                 "150", "1-2,2", "1", "0", "1", "150", "3", "2"});
  const auto parsed = ParseLevelText(text);
  ASSERT_TRUE(parsed) << parsed.error;
  const LevelText& level = *parsed.value;
  EXPECT_EQ(level.sectionCount, 12);
  EXPECT_EQ(level.RoadWidth(), 4);
  EXPECT_EQ(level.RoadHeight(), 4);
  EXPECT_EQ(level.aReliefStr.Width(), 8);
  EXPECT_EQ(level.aBGStr(0, 0), "1");
  EXPECT_TRUE(level.BGGraph(0, 0));
  EXPECT_EQ(level.aMapObjStr(5, 6), "tree|1|0,5");
  EXPECT_EQ(level.aRoadStr(1, 1), "1078|1|11");
  EXPECT_EQ(level.aRoadStr(3, 2), "-100000|2");
  EXPECT_EQ(level.aRoadStr(2, 3), "baza|1");
  EXPECT_EQ(level.aRoadStr(0, 3), "") << "a base's body is no road cell";
  EXPECT_EQ(level.aStartPoints, (MarkerList{{0, 0}, {1, 0}}));
  EXPECT_EQ(level.aTeleports, (MarkerList{{0, 0}, {1, 1}}));
  EXPECT_EQ(level.aDoomsdayPoints, (MarkerList{{9, -4, 0}})) << "a doomsday point may aim beyond the road";
  EXPECT_EQ(level.aTempBlockPoints, (MarkerList{{0, 0}}));
  EXPECT_TRUE(level.aAgerichons.empty());
  EXPECT_EQ(level.wavesStr, "1 atv 5 3 22 0 0 0, 2 buggy 3 4 70 1 0 0");
  EXPECT_EQ(level.tileDamageKoef, 30);
  EXPECT_EQ(level.startMoney, 150);
  EXPECT_EQ(level.startPointsByWaveStr, "1-2,2");
  EXPECT_TRUE(level.isWinter);
  EXPECT_FALSE(level.isStorm);
  EXPECT_TRUE(level.isLava);
  EXPECT_FLOAT_EQ(level.kMapKoefCorrection, 1.5f);
  EXPECT_EQ(level.bgNum, 3);
  EXPECT_EQ(level.borderNum, 2);
}

TEST(LevelText, EmptyWaveAndEntrySectionsStillCount) {
  // The preview reads the same value, so its winter and lava flags come from sections 5 and 7.
  const auto parsed =
      ParseLevelText(Join({LevelTextBuilder().MapSection(), "", "0", "0", "", "1", "0", "1", "0"}));
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_TRUE(parsed.value->isWinter);
  EXPECT_FALSE(parsed.value->isStorm);
  EXPECT_TRUE(parsed.value->isLava);
  // The last section holds 0 percent, which is read as the default factor 1.0 rather than as 0.
  EXPECT_FLOAT_EQ(parsed.value->kMapKoefCorrection, 1.0f);
}

TEST(LevelText, AMapWithoutMarkersHasTheWrittenTokenCount) {
  const std::string section = LevelTextBuilder().MapSection();
  // There are 148 tokens for sizes and grids plus a 0 for each of the eight marker lists. Empty
  // cells are empty tokens between two blanks, so the split has to keep them or the later
  // positions would shift.
  EXPECT_EQ(SplitKeepEmpty(section, " ").size(), 156u);
  const auto parsed = ParseLevelText(section);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_TRUE(parsed.value->aStartPoints.empty());
}

TEST(LevelText, MarkerListsMissingAtTheEndAreEmpty) {
  LevelTextBuilder b = SmallLevel();
  const std::string full = b.MapSection();
  auto tokens = SplitKeepEmpty(full, " ");
  // Two sizes, then 1 piece number, 1 shown flag, 64 relief, 64 scenery and 16 road cells, which
  // make 146 for a 1 x 1 map.
  const size_t gridTokens = 2 + 146;
  const auto cut = [&](size_t keep) {
    std::string text;
    for (size_t i = 0; i < keep; ++i) text += (i ? " " : "") + std::string(tokens[i]);
    return text;
  };
  const auto bare = ParseLevelText(cut(gridTokens));
  ASSERT_TRUE(bare) << bare.error;
  EXPECT_TRUE(bare.value->aStartPoints.empty());
  // Entries (2), acceleration cells (1) and teleports (2), each with its count.
  const auto threeLists = ParseLevelText(cut(gridTokens + 3 + 2 + 3));
  ASSERT_TRUE(threeLists) << threeLists.error;
  EXPECT_EQ(threeLists.value->aTeleports.size(), 2u);
  EXPECT_TRUE(threeLists.value->aDoomsdayPoints.empty());
  EXPECT_TRUE(threeLists.value->aTempBlockPoints.empty());
  EXPECT_TRUE(ParseLevelText(full + " ")) << "a trailing blank is no list";
}

TEST(LevelText, OptionalNumbersFallBackToTheirDefaults) {
  const std::string map = LevelTextBuilder().MapSection();
  // The tail starts at section 1, so its eighth item is the percentage and its ninth the backdrop
  // number. An empty, zero or unreadable percentage gives 1.0, and the 7 behind "abc" is still
  // read.
  const struct {
    std::vector<std::string> tail;  // sections behind the map section
    float factor;
    int bgNum;
  } cases[] = {
      {{"", "0", "0", "", "0", "0", "0", "150"}, 1.5f, 0},
      {{"", "0", "0", "", "0", "0", "0", "0", "x"}, 1.0f, 0},
      {{"", "0", "0", "", "0", "0", "0", "", ""}, 1.0f, 0},
      {{"", "0", "0", "", "0", "0", "0", "abc", "7"}, 1.0f, 7},
      {{"", "0", "0"}, 1.0f, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> sections = {map};
    sections.insert(sections.end(), c.tail.begin(), c.tail.end());
    const auto parsed = ParseLevelText(Join(sections));
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_FLOAT_EQ(parsed.value->kMapKoefCorrection, c.factor) << c.tail.size();
    EXPECT_EQ(parsed.value->bgNum, c.bgNum) << c.tail.size();
  }
}

TEST(LevelText, MissingSectionsLeaveTheLevelParametersAsTheyWere) {
  // Distinct starting values let the assertions tell a field left alone from one overwritten. The
  // fields are static, so each reading below acts on what the one before it left.
  CalcBalance::WavesStr = "1 atv 1 2 3 0 0 0";
  CalcBalance::StartMoney = 77;
  CalcBalance::TileDamageKoef = 5;
  CalcBalance::KMapKoefCorrection = 2.0f;
  CalcBalance::StartPointsByWave = {{true}};
  const std::string map = SmallLevel().MapSection();

  // Only section 0 is there, so waves, money and entries keep their starting values, while the
  // factor goes from 2.0 to 1.0.
  const auto handOver = ParseLevelText(map);
  ASSERT_TRUE(handOver) << handOver.error;
  EXPECT_FALSE(handOver.value->isWinter);
  ApplyLevelParameters(*handOver.value, true);
  EXPECT_EQ(CalcBalance::WavesStr, "1 atv 1 2 3 0 0 0");
  EXPECT_EQ(CalcBalance::StartMoney, 77);
  EXPECT_FLOAT_EQ(CalcBalance::KMapKoefCorrection, 1.0f) << "the difficulty is reset by every reading";
  EXPECT_EQ(CalcBalance::StartPointsByWave, (EntryTable{{true}}));

  const auto threeSections = ParseLevelText(map + "&&&2 solder 1 1 1 0 0 0&&&40");
  ASSERT_TRUE(threeSections) << threeSections.error;
  ApplyLevelParameters(*threeSections.value, true);
  EXPECT_EQ(CalcBalance::WavesStr, "2 solder 1 1 1 0 0 0");
  EXPECT_EQ(CalcBalance::TileDamageKoef, 40);
  EXPECT_EQ(CalcBalance::StartMoney, 77);

  // Commas part the waves and hyphens the entries within one. "2-1,,2" therefore gives the first
  // wave both entries, skips the empty piece and gives the second row entry 2 alone.
  const auto withEntries = ParseLevelText(map + "&&&&&&0&&&0&&&2-1,,2&&&");
  ASSERT_TRUE(withEntries) << withEntries.error;
  EXPECT_EQ(withEntries.value->wavesStr, "") << "an empty wave text is a level without waves";
  ApplyLevelParameters(*withEntries.value, false);
  EXPECT_EQ(CalcBalance::StartPointsByWave, (EntryTable{{true}})) << "read in a fight only";
  // The same parsed value is applied again, so only the flag decides whether the entry table is
  // replaced.
  ApplyLevelParameters(*withEntries.value, true);
  EXPECT_EQ(CalcBalance::StartPointsByWave, (EntryTable{{true, true}, {false, true}}));
}

TEST(LevelText, AMalformedLevelSaysWhatIsWrongAndWhere) {
  const std::string good = SmallLevel().MapSection();
  // Puts one token into an otherwise good map. Cell (2, 1) is token 141 counted from 0: 2 sizes, 1
  // piece, 1 flag and 128 half cells make 132, and column order adds 2 * 4 + 1 = 9.
  const auto withRoad = [](std::pair<int, int> cell, std::string token) {
    LevelTextBuilder b = SmallLevel();
    b.road[cell] = std::move(token);
    return b.MapSection();
  };
  // The index is a place in the builder's List enum, so 6 replaces the temporary blocks and 4 the
  // doomsday points. Entry numbers in the messages count from 1, unlike the token number of a road
  // cell.
  const auto withList = [](size_t list, std::vector<std::string> entries) {
    LevelTextBuilder b = SmallLevel();
    b.lists[list] = std::move(entries);
    return b.MapSection();
  };
  const std::string shortGrid = good.substr(0, good.find("1001|1"));
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "map section: empty"},
      {"2 x", "map section: bad map size \"2\" x \"x\""},
      {"0 1", "bad map size"},
      {"2147483647 2147483647 1", "a 2147483647 x 2147483647 map is larger than the section's 3 tokens"},
      {shortGrid, "the grids of a 1 x 1 map need 148 tokens, the section has"},
      {withRoad({2, 1}, "5|3"), "road cell (2, 1), token 141 \"5|3\": unknown road kind"},
      {withRoad({2, 1}, "0|1"), "road cell (2, 1), token 141 \"0|1\": unknown road piece"},
      {withRoad({2, 1}, "x|1"), "unknown road piece"},
      {withRoad({2, 1}, "baza|7"), "unknown base part"},
      {withRoad({2, 1}, "12"), "not piece|kind"},
      {withList(0, {"4|0"}), "entries list, entry 1 \"4|0\": off the 4 x 4 road grid"},
      {withList(6, {"1|0", "0|-1"}), "temporary blocks list, entry 2 \"0|-1\": off the 4 x 4 road grid"},
      {withList(4, {"1|1|5"}), "doomsday points list, entry 1 \"1|1|5\": direction not 0 to 4"},
      {withList(1, {"1|a"}), "acceleration cells list, entry 1 \"1|a\": not a number"},
      {withList(2, {"1"}), "teleports list, entry 1 \"1\": not x|y"},
      {good.substr(0, good.rfind(' ')) + " 2 1|1",
       "road shields list announces 2 entries, the section ends after 1"},
      {good + "&&&1 tank 5 3 22 0 0 0",
       "section 1: wave text, piece 1 (\"1 tank 5 3 22 0 0 0\"): unknown enemy kind"},
      {good + "&&&&&&", "section 2 (enemy life factor): not a number: \"\""},
      {good + "&&&&&&1&&&lots", "section 3 (start money): not a number: \"lots\""},
      {good + "&&&&&&1&&&1&&&1-3", "section 4 (entries by wave), wave 1: \"3\" is not an entry from 1 to 2"},
  };
  // Some expected messages are only the telling part of the full error, hence the search for a
  // substring. The case with 2 announced shields swaps the last list's count of 0 for a 2 followed
  // by a single entry.
  for (const auto& c : cases) {
    const auto parsed = ParseLevelText(c.text);
    ASSERT_FALSE(parsed) << c.message;
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
  }
}

TEST(LevelText, DamagedTextsAreRefusedOrReadSafely) {
  const std::string good = Join({SmallLevel().MapSection(), "1 atv 5 3 22 0 0 0", "30", "150", "1-2", "1"});
  const std::string alphabet = " |&-,0123456789bxaz";
  // The fixed seed repeats the same 3000 texts in each run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    // One to four edits, each of which removes at most 3 characters or replaces one. That takes
    // away 12 characters at most, so the text cannot run empty and the modulo by its size stays
    // valid.
    for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
      const size_t at = random() % text.size();
      if (random() % 2)
        text.erase(at, 1 + random() % 3);
      else
        text[at] = alphabet[random() % alphabet.size()];
    }
    const auto parsed = ParseLevelText(text);
    if (!parsed) {
      EXPECT_FALSE(parsed.error.empty());
      continue;
    }
    // A text that is still accepted must have its entry markers on the road grid.
    for (const MarkerPoint& entry : parsed.value->aStartPoints)
      EXPECT_TRUE(parsed.value->aRoadStr.Contains(entry.x, entry.y)) << text;
  }
}

TEST(LevelText, ResourceNamesPadTheNumberToFourDigits) {
  EXPECT_EQ(LevelResourceName(7), "levels/complete/0007.txt");
  EXPECT_EQ(LevelResourceName(123), "levels/complete/0123.txt");
  EXPECT_EQ(LevelResourceName(1234), "levels/complete/1234.txt");
  EXPECT_EQ(LevelResourceName(12345), "levels/complete/.txt");
  EXPECT_EQ(ChapterResourceName(12), "levels/global/GM0012.txt");
}

TEST(LevelText, LoadsAFileAndNamesItInEveryMessage) {
  const auto folder = std::filesystem::temp_directory_path() / ("level_text_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "levels/complete");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before they are read.
  std::ofstream(folder / "levels/complete/0007.txt") << SmallLevel().MapSection() << "&&&&&&1&&&2&&&\n";
  std::ofstream(folder / "levels/complete/0008.txt") << "1 1 x";
  engine::Paths::SetData(folder);

  const auto good = LoadLevelResource(LevelResourceName(7));
  ASSERT_TRUE(good) << good.error;
  EXPECT_EQ(good.value->startMoney, 2);
  EXPECT_EQ(good.value->startPointsByWaveStr, "") << "the closing line break is no part of the text";
  EXPECT_EQ(LoadLevelResource(LevelResourceName(9)).error, "levels/complete/0009.txt: missing");
  // Searching backwards from position 0 can match only at the start, so the message has to begin
  // with the file name.
  EXPECT_EQ(LoadLevelResource(LevelResourceName(8)).error.rfind("levels/complete/0008.txt: map section:", 0),
            0u);
  std::filesystem::remove_all(folder);
}

}  // namespace
