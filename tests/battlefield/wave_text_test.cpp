/*
 * Checks the text form of waves in both directions: eight fields parted by spaces make a piece,
 * and pieces are parted by a comma and a space. The parsers return a result that tests false on
 * failure and then carries an error text, so a test asserts it before reading value. The last test
 * covers the separate list of entries per wave.
 */
#include "battlefield/wave_text.h"

#include <gtest/gtest.h>

#include "battlefield/calc_balance.h"

namespace {

std::vector<int> WaveSizes(const WaveList& waves) {
  std::vector<int> sizes;
  for (const auto& wave : waves) sizes.push_back(static_cast<int>(wave.size()));
  return sizes;
}

TEST(WaveText, ReadsAPieceFieldByField) {
  const auto waves = ParseWaveText("1 atv 5 3 22 0 1 1");
  ASSERT_TRUE(waves) << waves.error;
  ASSERT_EQ(WaveSizes(*waves.value), std::vector<int>{1});
  EXPECT_EQ((*waves.value)[0][0], (WavePiece{1, "atv", 5, 3, 22, 0, 1, 1}));
}

// A wave ends where the number changes, so numbers 1, 1, 2, 1 make sizes 2, 1, 1, with the last 1
// a wave of its own. Text that opens with wave 2 gets an empty wave in front.
TEST(WaveText, AWaveIsARunOfPiecesWithOneNumber) {
  const struct {
    const char* text;
    std::vector<int> sizes;
  } cases[] = {
      {"", {}},
      {"1 atv 5 3 22 0 0 0, 1 solder 4 2 9 0 0 0, 2 buggy 3 4 70 1 0 0", {2, 1}},
      {"1 atv 1 1 1 0 0 0, 1 atv 1 1 1 0 0 0, 2 atv 1 1 1 0 0 0, 1 atv 1 1 1 0 0 0", {2, 1, 1}},
      {"2 atv 1 1 1 0 0 0", {0, 1}},
  };
  for (const auto& c : cases) {
    const auto waves = ParseWaveText(c.text);
    ASSERT_TRUE(waves) << waves.error;
    EXPECT_EQ(WaveSizes(*waves.value), c.sizes) << c.text;
  }
}

TEST(WaveText, WritingAndReadingGiveTheSamePieces) {
  const std::vector<WavePiece> pieces = {{1, "school_bus", 2, 4, 35, 1, 1, 0},
                                         {3, "droid", 1, 2, 90, 0, 0, 1}};
  EXPECT_EQ(aWavesToString({pieces[0]}), "1 school_bus 2 4 35 1 1 0");
  const auto back = ParseWavePieces(aWavesToString(pieces));
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, pieces);
}

TEST(WaveText, AMalformedPieceIsNamed) {
  // Messages are matched as parts of the error. A comma without its space joins two pieces: "0,1"
  // counts as one field, so 8 + 8 becomes 15.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 atv 5 3 22 0 0", "piece 1 (\"1 atv 5 3 22 0 0\"): 7 fields instead of 8"},
      {"1 atv 5 3 22 0 0 0,1 atv 5 3 22 0 0 0",
       "piece 1 (\"1 atv 5 3 22 0 0 0,1 atv 5 3 22 0 0 0\"): 15 fields"},
      {"1 atv 5 3 22 0 0 0, 1 tank 5 3 22 0 0 0",
       "piece 2 (\"1 tank 5 3 22 0 0 0\"): unknown enemy kind \"tank\""},
      {"1 doomsday 1 1 1 0 0 0", "unknown enemy kind \"doomsday\""},
      {"x atv 5 3 22 0 0 0", "bad wave number \"x\""},
      {"0 atv 5 3 22 0 0 0", "bad wave number \"0\""},
      {"1 atv -5 3 22 0 0 0", "bad count \"-5\""},
      {"1 atv 5 3 22 2 0 0", "bad armour flag \"2\""},
      {"1 atv 5 3 22 0 0 0, ", "piece 2 (\"\"): 1 fields instead of 8"},
  };
  for (const auto& c : cases) {
    const auto waves = ParseWaveText(c.text);
    ASSERT_FALSE(waves) << c.text;
    EXPECT_NE(waves.error.find(c.message), std::string::npos) << waves.error;
  }
}

// Entries count from 1, and "-" lists them rather than spanning a range: "1-3" enables 1 and 3 but
// not 2. An empty part between commas makes no wave.
TEST(EntriesByWave, EachPartIsAWaveOfEnabledEntries) {
  EXPECT_EQ(CalcBalance::ConvertSPBWfromString("1-2,2,1-3", 3),
            (EntryTable{{true, true, false}, {false, true, false}, {true, false, true}}));
  EXPECT_EQ(CalcBalance::ConvertSPBWfromString("2-1,,3", 3),
            (EntryTable{{true, true, false}, {false, false, true}}));
  EXPECT_EQ(CalcBalance::ConvertSPBWfromString("", 2), EntryTable{});
}

}  // namespace
