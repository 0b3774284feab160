/*
 * Pins down Logic's helpers with fixed inputs: the isometric range test, the choice of a direction
 * frame, the check and comparison of whole saves, joining and splitting, lenient parsing and short
 * number texts. The tests prepare no shared state and need no order.
 */
#include "core/logic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Logic, RangesAreIsometricEllipses) {
  // The range is half as high as it is wide, with its edge included: radius 2 reaches 2 sideways
  // but 1 upwards. Doubling y shows why (1.5, 0.5) is inside, at a length of about 1.80, and (1.8,
  // 0.5) outside, at about 2.06.
  const glm::vec2 centre(0, 0);
  for (const glm::vec2 inside : {glm::vec2(2, 0), glm::vec2(0, 1), glm::vec2(1.5f, 0.5f), glm::vec2(-2, 0)})
    EXPECT_TRUE(Logic::entryRangeXY(centre, 2, inside)) << inside.x << "," << inside.y;
  for (const glm::vec2 outside : {glm::vec2(0, 1.01f), glm::vec2(1.8f, 0.5f), glm::vec2(0, -1.5f)})
    EXPECT_FALSE(Logic::entryRangeXY(centre, 2, outside)) << outside.x << "," << outside.y;
  EXPECT_TRUE(Logic::entryRangeXY({10, 10}, 1, {10.5f, 10.25f}));
}

TEST(Logic, DirectionsMapToTwentyFourFrames) {
  // The height of 7 differs from the targets' 0 to show that z plays no part.
  const glm::vec3 from(1, 1, 7);
  // Frames are 15 degrees apart and run counterclockwise from 1 at -x: -y is 7, +x is 13, +y is
  // 19. The diagonal to (2, 2) gives 17 and not 16, because vertical distance weighs more in the
  // isometric view. A target equal to the start gives 13, as for +x.
  const std::pair<glm::vec3, int> cases[] = {{{2, 1, 0}, 13}, {{1, 2, 0}, 19}, {{1, 0, 0}, 7},
                                             {{0, 1, 0}, 1},  {{2, 2, 0}, 17}, {{1, 1, 0}, 13}};
  for (const auto& [to, frame] : cases)
    EXPECT_EQ(Logic::gradToFrameFlyXY(from, to), frame) << to.x << "," << to.y;
  // Just below -x on either side still faces left: the angle wraps past 352 degrees.
  EXPECT_EQ(Logic::gradToFrameFlyXY({0, 0, 0}, {-1, 0.01f, 0}), 1);
  EXPECT_EQ(Logic::gradToFrameFlyXY({0, 0, 0}, {-1, -0.01f, 0}), 1);
  // Sweeps the whole circle to show that rounding and wrapping yield neither 0 nor 25.
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const float radians = static_cast<float>(degrees) * 3.1415927f / 180;
    const int frame = Logic::gradToFrameFlyXY({0, 0, 0}, glm::vec3(std::cos(radians), std::sin(radians), 0));
    EXPECT_GE(frame, 1);
    EXPECT_LE(frame, 24);
  }
}

TEST(Logic, WholeSaveStringsNeedTwentyFields) {
  // Nineteen separators make twenty fields, and empty ones count; eighteen make nineteen and are
  // refused.
  const std::string twenty = "5" + std::string(19, '!');
  EXPECT_FALSE(Logic::IsErrorGPGSStr(twenty));
  EXPECT_TRUE(Logic::IsErrorGPGSStr(std::string(18, '!')));
  EXPECT_TRUE(Logic::IsErrorGPGSStr(" \t\n"));
  EXPECT_TRUE(Logic::IsErrorGPGSStr(""));
  const std::string older = "3" + std::string(19, '!');
  const std::string newer = "12" + std::string(19, '!');
  // The first field is compared as a number: as text, "12" would sort before "3". Both argument
  // orders are tried, so position does not decide.
  EXPECT_EQ(Logic::CompareLevels(older, newer), newer);
  EXPECT_EQ(Logic::CompareLevels(newer, older), newer);
  EXPECT_EQ(Logic::CompareLevels(older, "bad"), older);
  EXPECT_EQ(Logic::CompareLevels("bad", older), older);
  // With two unusable saves the first argument comes back as it is, so the caller may still
  // receive a bad one.
  EXPECT_EQ(Logic::CompareLevels("bad", "worse"), "bad");
}

TEST(Logic, JoinsPutTheSeparatorBetweenItems) {
  const std::vector<int> numbers = {1, 2, 3};
  EXPECT_EQ(Logic::aIntJoin(numbers, ","), "1,2,3");
  EXPECT_EQ(Logic::aIntJoin({}, ","), "");
  const std::array<bool, 3> flags = {true, false, true};
  EXPECT_EQ(Logic::aBoolToIntJoin(flags, ","), "1,0,1");
  // The characters themselves are joined, not their codes.
  EXPECT_EQ(Logic::aCharToIntJoin("abc", "-"), "a-b-c");
  EXPECT_EQ(Logic::FillStringSymbols("ab", 3), "ababab");
  EXPECT_EQ(Logic::FillStringSymbols("ab", -1), "");
  EXPECT_EQ(Logic::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Logic::SplitDropEmpty("a,,b,", ','), (std::vector<std::string>{"a", "b"}));
}

TEST(Logic, TolerantParsing) {
  // A parsed zero counts as a failure here and gives the default, so a real 0 cannot be told from
  // bad text.
  EXPECT_EQ(Logic::TryParseInt("0", 5), 5);
  EXPECT_EQ(Logic::TryParseInt("abc", 5), 5);
  EXPECT_EQ(Logic::TryParseInt("-3", 5), -3);
  EXPECT_EQ(Logic::TryParseInt("12a", 0), 0);
  // Too large for an int, so the default comes back instead of a cut-off number.
  EXPECT_EQ(Logic::TryParseInt("99999999999", 4), 4);
  EXPECT_EQ(Logic::TryParseLong("99999999999", 4), 99999999999);
  EXPECT_EQ(Logic::LongParse("12a"), 0);
  EXPECT_EQ(Logic::LongParse(""), 0);
  EXPECT_EQ(Logic::LongParse("007"), 7);
  // Unlike TryParseInt, LongParse takes digits alone, and a minus sign makes the result 0.
  EXPECT_EQ(Logic::LongParse("-5"), 0);
}

TEST(Logic, ShortTexts) {
  // Amounts are cut, not rounded: 999999 stays "999k".
  const std::pair<int64_t, const char*> kilos[] = {{999, "999"},    {1000, "1k"},        {999999, "999k"},
                                                   {1000000, "1M"}, {123456789, "123M"}, {-1000, "-1k"}};
  for (const auto& [number, text] : kilos) EXPECT_EQ(Logic::kilo(number), text) << number;
  for (const char* half : {"0.5", "0,5", "0.5f", "0,5f"}) EXPECT_EQ(Logic::scaleFromStr(half), 0.5f) << half;
  for (const char* quarter : {"0.25", "0,25", "0.25f", "0,25f"})
    EXPECT_EQ(Logic::scaleFromStr(quarter), 0.25f);
  // The scale is matched by spelling, not parsed: ".5" and "0.50" fall back to 1 although they
  // mean a half.
  for (const char* other : {".5", "0.50", "", "2"}) EXPECT_EQ(Logic::scaleFromStr(other), 1.0f) << other;
  EXPECT_EQ(Logic::ZeroCount("10020"), 3);
  EXPECT_EQ(Logic::RemoveSymbols("a-b-c", '-'), "abc");
}

}  // namespace
