/*
 * Generates waves from seeded random numbers and holds the results to the enemy table and to fixed
 * limits. The generator returns waves as text, so most tests read it back with ParseWavePieces and
 * look at the single WavePiece values, which makes the parser part of what is tested.
 * engine::Random is one shared stream, so each test seeds it before generating.
 */
#include "battlefield/wave_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battlefield/calc_balance.h"
#include "battlefield/wave_text.h"
#include "platform/base/random.h"

namespace {

// Returns a reference into the generator's own table. A kind without a row throws, which fails the
// test at once instead of comparing against a wrong row.
const EInfo& RowOf(const std::string& name) {
  for (const EInfo& row : WaveGenerator::aEInfo)
    if (EnemyNameToString(row.naim) == name) return row;
  throw std::runtime_error("no row for " + name);
}

TEST(WaveGenerator, TheSameSeedGivesTheSameWaves) {
  engine::Random::Seed(11);
  const std::string first = WaveGenerator::WaveGen(20000, 60, 40, 10);
  const std::string survival = WaveGenerator::GetWaveForSurvive(60, 7);
  const WavePiece random = WaveGenerator::GetRandomPiece();
  engine::Random::Seed(11);
  // Same seed, same calls in the same order: the three results draw on one stream, so swapping two
  // calls could change them.
  EXPECT_EQ(WaveGenerator::WaveGen(20000, 60, 40, 10), first);
  EXPECT_EQ(WaveGenerator::GetWaveForSurvive(60, 7), survival);
  EXPECT_EQ(WaveGenerator::GetRandomPiece(), random);
  engine::Random::Seed(12);
  EXPECT_NE(WaveGenerator::WaveGen(20000, 60, 40, 10), first);
}

TEST(WaveGenerator, ALevelsWavesFollowTheTable) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    const int level = static_cast<int>(seed * 7);
    const std::string text = WaveGenerator::WaveGen(30000, level, 30, 5);
    const auto pieces = ParseWavePieces(text);
    ASSERT_TRUE(pieces) << pieces.error;
    const int waves = CalcBalance::waveNum;
    EXPECT_EQ(WaveGenerator::allWaveNum, waves);
    std::map<int, int> sizes;
    bool lastWaveBoss = false;
    for (const WavePiece& piece : *pieces.value) {
      ++sizes[piece.waveNum];
      const EInfo& row = RowOf(piece.naim);
      EXPECT_NE(piece.naim, "solder2");
      EXPECT_GE(piece.waveNum, row.waveFrom);
      EXPECT_GE(level, row.levelFrom);
      // The price grows with the wave: a row cost of 16 makes 48 in wave 3.
      EXPECT_EQ(piece.cost, piece.waveNum * row.cost);
      // Written as "not A or B", meaning A requires B: a shield comes only with armour, armour
      // only from the row's armorL level, a boss only alone in its piece.
      EXPECT_TRUE(!piece.isShiled || piece.isArmor);
      EXPECT_TRUE(!piece.isArmor || level >= row.armorL);
      EXPECT_TRUE(!piece.isBoss || piece.numInPiece == 1);
      lastWaveBoss = lastWaveBoss || (piece.isBoss && piece.waveNum == waves);
    }
    EXPECT_TRUE(lastWaveBoss);
    EXPECT_EQ(static_cast<int>(sizes.size()), waves) << "waves 1 to " << waves << " in order";
    for (const auto& [wave, size] : sizes) EXPECT_GE(size, 2) << "thinning leaves two pieces a wave";
  }
}

TEST(WaveGenerator, ThinningStopsWhenNoWaveHasThreePieces) {
  engine::Random::Seed(3);
  // Unused plates beyond any budget put the thinning target out of reach.
  const auto pieces = ParseWavePieces(WaveGenerator::WaveGen(5000, 10, 1, 100000000));
  ASSERT_TRUE(pieces) << pieces.error;
  std::map<int, int> sizes;
  for (const WavePiece& piece : *pieces.value) ++sizes[piece.waveNum];
  // The call must return although its target cannot be met; what ends the thinning is that no wave
  // has a third piece left to give up.
  for (const auto& [wave, size] : sizes) EXPECT_LE(size, 2);
}

TEST(WaveGenerator, SurvivalWavesGrowWithTheWaveNumber) {
  std::set<std::string> firstWaveKinds;
  std::set<std::string> kindsAtWave22;
  std::set<std::string> kindsAtWave25;
  // Many seeds are needed because the sets below are also checked for kinds that must turn up at
  // least once, not just for kinds that must stay away.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    const auto first = ParseWavePieces(WaveGenerator::GetWaveForSurvive(12, 1));
    ASSERT_TRUE(first) << first.error;
    EXPECT_GE(first.value->size(), 2u);
    EXPECT_LE(first.value->size(), 7u);
    for (const WavePiece& piece : *first.value) {
      EXPECT_EQ(piece.waveNum, 1);
      firstWaveKinds.insert(piece.naim);
      EXPECT_TRUE(piece.naim != "atv" || piece.cost == 16) << piece.cost;
    }
    // Level 1 is raised to 5 in wave 22 and to 6 in wave 25, where the trucker comes in.
    const auto wave22 = ParseWavePieces(WaveGenerator::GetWaveForSurvive(1, 22));
    const auto wave25 = ParseWavePieces(WaveGenerator::GetWaveForSurvive(1, 25));
    ASSERT_TRUE(wave22 && wave25);
    for (const WavePiece& piece : *wave22.value) kindsAtWave22.insert(piece.naim);
    for (const WavePiece& piece : *wave25.value) kindsAtWave25.insert(piece.naim);
  }
  EXPECT_EQ(firstWaveKinds, (std::set<std::string>{"atv", "buggy", "jeep", "solder"}));
  EXPECT_FALSE(kindsAtWave22.count("trucker"));
  EXPECT_TRUE(kindsAtWave25.count("trucker"));
  EXPECT_TRUE(kindsAtWave22.count("solder2")) << "survival may send solder2 from wave 20";
}

TEST(WaveGenerator, ARandomPieceLeavesItsNumbersToTheCaller) {
  engine::Random::Seed(5);
  for (int i = 0; i < 200; ++i) {
    const WavePiece piece = WaveGenerator::GetRandomPiece();
    EXPECT_TRUE(EnemyNameFromString(piece.naim).has_value());
    EXPECT_EQ(piece.waveNum + piece.numInPiece + piece.pauseInPiece + piece.cost, 0);
    EXPECT_TRUE(!piece.isShiled || piece.isArmor);
  }
  // doomsday has no text name, so it cannot be written into a wave, and ParseWaveText rejects the
  // word.
  EXPECT_EQ(EnemyNameToString(EnemyName::doomsday), "");
  EXPECT_EQ(EnemyNameToString(EnemyName::school_bus), "school_bus");
}

}  // namespace
