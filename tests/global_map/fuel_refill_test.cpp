#include <gtest/gtest.h>

#include "global_map/fuel_refill.h"
#include "global_map/gl_top_panel.h"

namespace {

// A unit a minute up to 100 for the time away; a tank above the limit gains nothing; the part of a
// minute served is kept for the timer.
TEST(FuelRefill, TimeAwayRefillsUpToTheLimit) {
  struct Row {
    int fuel;
    int64_t away;
    int fuel2, counter;
  };
  constexpr int kPrevious = 17;
  for (const Row row :
       {Row{37, 30 * 60 + 20, 67, 20}, Row{95, 2 * 3600, 100, kPrevious}, Row{150, 3600, 150, kPrevious},
        Row{0, 1000000, 100, kPrevious}, Row{10, 59, 10, 59}, Row{99, 60, 100, kPrevious}}) {
    const FuelRefill refill = FuelRefill::Offline(row.fuel, row.away, kPrevious);
    EXPECT_EQ(refill.fuel, row.fuel2) << row.fuel << " after " << row.away;
    EXPECT_EQ(refill.counter, row.counter) << row.fuel << " after " << row.away;
  }
}

// A clock set back gives a negative time away: it must not take fuel (the stored stamp lies in the
// future, and counting from it would drain the tank).
TEST(FuelRefill, AClockSetBackTakesNothing) {
  const FuelRefill refill = FuelRefill::Offline(40, -3 * 3600, 5);
  EXPECT_EQ(refill.fuel, 40);
  EXPECT_EQ(refill.counter, 0);
}

TEST(FuelRefill, ALongAbsenceCountsAsTheLongestOne) {
  // 50,000 s is 833 units: far past the limit from an empty tank.
  EXPECT_EQ(FuelRefill::Offline(0, FuelRefill::kLongestAbsence * 100, 0).fuel, 100);
}

}  // namespace

// The countdown under the fuel: a full minute reads as one, never as 60 seconds.
TEST(FuelCountdown, AFullMinuteReadsAsOneMinute) {
  EXPECT_EQ(GLTopPanel::IntTimeToString(60), "01:00");
  EXPECT_EQ(GLTopPanel::IntTimeToString(59), "00:59");
  EXPECT_EQ(GLTopPanel::IntTimeToString(7), "00:07");
  EXPECT_EQ(GLTopPanel::IntTimeToString(0), "00:00");
}
