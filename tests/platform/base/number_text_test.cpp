/*
 * Checks that ParseExactly takes a text only if all of it is a number that fits the type, and that
 * TrimBlanks leaves inner blanks alone.
 */
#include "platform/base/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(NumberText, ReadsOnlyAWholeTextThatFitsTheType) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"42", 42},           {"-7", -7},           {"", std::nullopt},   {" 1", std::nullopt},
      {"1 ", std::nullopt}, {"+1", std::nullopt}, {"1x", std::nullopt}, {"2147483648", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(engine::ParseExactly<int>(text), expected) << text;
  EXPECT_EQ(engine::ParseExactly<int64_t>("2147483648"), 2147483648);
  EXPECT_EQ(engine::ParseExactly<float>("1.25"), 1.25f);
  EXPECT_EQ(engine::ParseExactly<float>("1.25."), std::nullopt);
}

TEST(NumberText, TrimsBlanksOnBothSidesOnly) {
  EXPECT_EQ(engine::TrimBlanks(" \t12 3\r\n"), "12 3");
  EXPECT_EQ(engine::TrimBlanks("   "), "");
  EXPECT_EQ(engine::TrimBlanks(""), "");
}

}  // namespace
