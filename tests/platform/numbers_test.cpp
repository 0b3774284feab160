/*
 * Pins down the number helpers at their edges: halves when rounding, sums and products beyond int,
 * and empty random ranges. The random generator is shared state, so its test seeds it before
 * drawing.
 */
#include "platform/base/numbers.h"

#include <gtest/gtest.h>

#include "platform/base/random.h"

namespace {

TEST(Numbers, RoundSendsHalvesToEven) {
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(engine::Round(value), expected) << value;
}

TEST(Numbers, FrameTimeAsFloatGivesATickEveryThirdFrame) {
  // Three frames of 1/60 s, summed in float, just pass 0.05 s; in double they would not.
  const float frame = 1.0f / 60;
  float counter = 0;
  int frames = 0;
  while (counter <= 0.05f) {
    counter += frame;
    ++frames;
  }
  EXPECT_EQ(frames, 3);
}

TEST(Numbers, SaturatingSumsStopAtTheLimits) {
  EXPECT_EQ(engine::SaturatingAdd(2'000'000'000, 2'000'000'000), 2147483647);
  // The lowest int is written as a difference because 2147483648 does not fit an int.
  EXPECT_EQ(engine::SaturatingAdd(-2'000'000'000, -2'000'000'000), -2147483647 - 1);
  EXPECT_EQ(engine::SaturatingMultiply(100'000, 100'000), 2147483647);
}

TEST(Random, IntegerDrawsStayInHalfOpenRangeAndSeedRepeats) {
  engine::Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    const int value = engine::Random::Range(3, 6);
    ASSERT_GE(value, 3);
    ASSERT_LT(value, 6);
    first.push_back(value);
  }
  // With no room between the bounds the first argument comes back, even when the second is
  // smaller.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
  engine::Random::Seed(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(engine::Random::Range(3, 6), first[i]);
}

}  // namespace
