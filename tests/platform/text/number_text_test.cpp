#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using engine::DecimalText;
using engine::PercentText;
using engine::PlusSign;

constexpr const char* kNoBreakSpace = "\u00A0";

// One amount in every language: where the mark and the percent sign go, and that neither the
// Turkish sign nor a French space is left out when a bonus carries its "+".
TEST(NumberText, DecimalsAndPercentagesFollowTheLanguage) {
  const std::string spaced = std::string(kNoBreakSpace) + "%";
  const struct {
    const char* code;
    const char* decimal;
    std::string percent;
    std::string bonus;
  } cases[] = {
      {"en", "2.5", "12.5%", "+20%"},
      {"ru", "2,5", "12,5%", "+20%"},
      {"fr", "2,5", "12,5" + spaced, "+20" + spaced},
      {"de", "2,5", "12,5" + spaced, "+20" + spaced},
      {"es", "2,5", "12,5" + spaced, "+20" + spaced},
      {"tr", "2,5", "%12,5", "+%20"},
      {"ar", "2.5", "12.5%", "+20%"},
      {"ja", "2.5", "12.5%", "+20%"},
      {"zh_Hans", "2.5", "12.5%", "+20%"},
      {"zh_Hant", "2.5", "12.5%", "+20%"},
      {"pt_BR", "2.5", "12.5%", "+20%"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DecimalText(2.5, 2, test.code), test.decimal) << test.code;
    EXPECT_EQ(PercentText(12.5, 1, test.code), test.percent) << test.code;
    EXPECT_EQ(PercentText(20, 0, test.code, PlusSign::Shown), test.bonus) << test.code;
  }
}

TEST(NumberText, RoundsToTheDigitsAskedForAndDropsTrailingZeros) {
  const struct {
    double value;
    int digits;
    PlusSign plus;
    const char* shown;
  } cases[] = {
      {3.0, 2, PlusSign::Hidden, "3"},
      {1.25, 2, PlusSign::Hidden, "1.25"},
      {0.5, 2, PlusSign::Hidden, "0.5"},
      {0.1f, 2, PlusSign::Hidden, "0.1"},  // a float's noise is not shown
      {2.46, 1, PlusSign::Hidden, "2.5"},
      {2.5, 0, PlusSign::Hidden, "3"},  // halves away from zero
      {-2.5, 0, PlusSign::Hidden, "-3"},
      {1.999, 2, PlusSign::Hidden, "2"},   // the carry reaches the whole part
      {-0.001, 2, PlusSign::Hidden, "0"},  // no "-0"
      {-0.001, 2, PlusSign::Shown, "+0"},
      {-7.05, 2, PlusSign::Shown, "-7.05"},
      {1234567.5, 1, PlusSign::Hidden, "1234567.5"},
      {0.05, -1, PlusSign::Hidden, "0"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(DecimalText(test.value, test.digits, "en", test.plus), test.shown) << test.value;
}

TEST(NumberText, ANumberThatIsNoneShowsAsZero) {
  EXPECT_EQ(DecimalText(std::numeric_limits<double>::quiet_NaN(), 2, "de"), "0");
  EXPECT_EQ(PercentText(std::numeric_limits<double>::infinity(), 0, "tr"), "%0");
}

}  // namespace
