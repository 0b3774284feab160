/*
 * Sends one list of four wave pieces through ApplyWaveRule for levels with different rules, then
 * compares the result with the input piece by piece. Kinds may change to fit the rule, but the
 * count, order, wave numbers and boss flags must hold.
 */
#include <gtest/gtest.h>

#include "achievement_waves.h"
#include "battlefield/wave_text.h"
#include "platform/base/random.h"

TEST(AchievementWaves, ReplaceOnlyTheKindsThatBreakTheLevelsRule) {
  engine::Random::Seed(3);
  const auto pieces = ParseWavePieces(
      "1 atv 5 3 22 0 0 0, 1 drone 2 3 30 0 0 0, 2 galaxy 2 4 40 1 1 0, "
      "3 sapsan 3 4 150 0 0 1");
  ASSERT_TRUE(pieces);
  struct Case {
    int level;
    WaveRule rule;
  };
  for (const Case& c :
       {Case{50, WaveRule::NoFlyers}, Case{150, WaveRule::NoFlyers}, Case{222, WaveRule::PlainFlyersOnly},
        Case{300, WaveRule::NoFlyers}, Case{25, WaveRule::Any}}) {
    EXPECT_EQ(WaveRuleOfLevel(c.level), c.rule) << c.level;
    const auto kept = ApplyWaveRule(c.level, *pieces.value);
    // Must stop the test on a mismatch, since the loop uses k to index both lists.
    ASSERT_EQ(kept.size(), pieces.value->size());
    for (size_t k = 0; k < kept.size(); ++k) {
      const auto kind = EnemyNameFromString(kept[k].naim);
      ASSERT_TRUE(kind) << kept[k].naim;
      EXPECT_TRUE(KindFitsRule(c.rule, *kind)) << c.level << ": " << kept[k].naim;
      EXPECT_EQ(kept[k].waveNum, (*pieces.value)[k].waveNum);
      EXPECT_EQ(kept[k].isBoss, (*pieces.value)[k].isBoss);
      // A piece that already fits must come back equal as a whole. On level 222 the atv and the
      // galaxy do not fit, so those two must change kind.
      if (KindFitsRule(c.rule, *EnemyNameFromString((*pieces.value)[k].naim))) {
        EXPECT_EQ(kept[k], (*pieces.value)[k]);
      }
    }
  }
  // The air-defence level's flyers neither drop paratroopers nor dive.
  EXPECT_FALSE(KindFitsRule(WaveRule::PlainFlyersOnly, EnemyName::galaxy));
  EXPECT_FALSE(KindFitsRule(WaveRule::PlainFlyersOnly, EnemyName::barracuda));
  EXPECT_FALSE(KindFitsRule(WaveRule::PlainFlyersOnly, EnemyName::atv));
}
