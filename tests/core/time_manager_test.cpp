/*
 * Checks the conversion between local time and whole-second stamps in TimeManager. The fixture
 * fixes the engine clock at one instant, so two calls of Now() within a test agree to the second,
 * and clears the override afterwards so that later tests are not left with it.
 */
#include "core/time_manager.h"

#include <gtest/gtest.h>

#include "platform/base/clock.h"

namespace {

using namespace std::chrono;

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Override([] { return int64_t{1'800'000'000}; });
  }
  void TearDown() override { engine::Clock::Override({}); }
};

TEST_F(TimeManagerTest, StampsCountLocalSecondsFrom1970) {
  EXPECT_EQ(TimeManager::TimeToStamp(Moment{local_days{year{1970} / 1 / 2}}), 86400);
  EXPECT_EQ(TimeManager::TimeToStamp(Moment{local_days{year{1970} / 1 / 1}} - seconds(1)), -1);
  EXPECT_EQ(TimeManager::FromStamp(0), Moment{local_days{year{1970} / 1 / 1}});
  EXPECT_EQ(TimeManager::FromStamp(86400), Moment{local_days{year{1970} / 1 / 2}});
  EXPECT_EQ(TimeManager::FromStamp(-999999999), Moment{seconds(-999999999)});
  const Moment withFraction = Moment{seconds(1234567)} + milliseconds(750);
  // A stamp holds whole seconds: 1234567.75 comes back as 1234567.
  EXPECT_EQ(TimeManager::FromStamp(TimeManager::TimeToStamp(withFraction)), Moment{seconds(1234567)});
}

TEST_F(TimeManagerTest, OverlongStampsReadAsYesterday) {
  const Moment yesterday = TimeManager::Now() - days(1);
  // Ten digits are the limit. 9999999999 still reads as a moment, one more second makes eleven
  // digits and gives yesterday, as does the stamp of kUnsetMoment.
  EXPECT_EQ(TimeManager::FromStamp(10000000000), yesterday);
  EXPECT_EQ(TimeManager::FromStamp(TimeManager::TimeToStamp(kUnsetMoment)), yesterday);
  EXPECT_EQ(TimeManager::FromStamp(9999999999), Moment{seconds(9999999999)});
}

TEST_F(TimeManagerTest, NowIsTheInjectedClockInLocalTime) {
  // The offset is asked for at the instant itself, since it can change with daylight saving.
  const int64_t local = 1'800'000'000 + engine::Clock::LocalOffsetSeconds(1'800'000'000);
  EXPECT_EQ(TimeManager::TimeToStamp(TimeManager::Now()), local);
}

}  // namespace
