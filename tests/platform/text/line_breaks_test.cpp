#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/line_breaks.h"
#include "platform/text/text_raster.h"

namespace {

// The phrases as texts, to read the table below at a glance.
std::vector<std::string> Phrases(const std::string& text) {
  std::vector<std::string> out;
  for (const engine::TextRange& range : engine::JapanesePhrases(text))
    out.push_back(text.substr(range.begin, range.end - range.begin));
  return out;
}

TEST(LineBreaksTest, JapaneseFallsIntoWordsWithTheirKana) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"このプレートに建てるタワーを選んでください。",
       {"この", "プレートに", "建てる", "タワーを", "選んでください"}},
      {"攻城ハウスを1回タップして選び、もう1回", {"攻城ハウスを", "1回タップして", "選び", "もう", "1回"}},
      // A lone honorific prefix stays with its word; a long sound and an iteration mark with theirs.
      {"お前のちっぽけな基地", {"お前のちっぽけな", "基地"}},
      {"グレネードを投げる。人々", {"グレネードを", "投げる", "人々"}},
      // One letter between gaps is nothing to hold together.
      {"歩兵・バギー・軽装甲", {"歩兵", "バギー", "軽装甲"}},
      {"HP 200 と 速さ", {"HP", "200", "速さ"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Phrases(text), expected) << text;
  EXPECT_TRUE(engine::JapanesePhrases("\xff\xfe broken").empty());
  EXPECT_TRUE(engine::BreaksBetweenPhrases("ja"));
  EXPECT_FALSE(engine::BreaksBetweenPhrases("zh_Hans")) << "Chinese breaks between any two characters";
}

engine::TextRequest Japanese(std::string text, float width) {
  engine::TextRequest request;
  request.text = std::move(text);
  request.box = {width, 0};
  request.style.size = 32;
  request.style.language = "ja";
  return request;
}

// A box one letter too narrow for the sentence: the shaper alone left "い。" on a line of its own.
TEST(LineBreaksTest, JapaneseLinesEndBetweenPhrasesAndStillFitNarrowBoxes) {
  const float all = engine::MeasureText(Japanese("タワーを選んでくださ", 0)).size.x;
  const float lastPhrase = engine::MeasureText(Japanese("選んでください。", 0)).size.x;
  const engine::TextMetrics set = engine::MeasureText(Japanese("タワーを選んでください。", all + 1));
  EXPECT_EQ(set.lines, 2);
  EXPECT_NEAR(set.size.x, lastPhrase, 1.0f) << "the line breaks before 選んでください。";
  EXPECT_FALSE(set.overflows);

  // A phrase wider than its box is broken between letters rather than overflow.
  const engine::TextMetrics narrow =
      engine::MeasureText(Japanese("タワーを選んでください。", lastPhrase / 2));
  EXPECT_FALSE(narrow.overflows);
  EXPECT_GE(narrow.lines, 3);
}

}  // namespace

namespace {

TEST(LineBreaksTest, GroupedNumbersStayOneNumber) {
  EXPECT_EQ(engine::KeepNumbersWhole("1 240 gold, 3 / 70, 12 345 678"),
            "1\u00A0240 gold, 3 / 70, 12\u00A0345\u00A0678");
  EXPECT_EQ(engine::KeepNumbersWhole(" 5 "), " 5 ");

  // Figures drawn in an Arabic screen look as they do elsewhere: the two groups of "1 240" came
  // out as "240 1" and a sign went behind its number ("10+").
  for (const char* figures : {"1 240", "+10", "$2.99", "-5 %"}) {
    engine::TextRequest number;
    number.text = figures;
    number.style.size = 32;
    number.style.wrap = false;
    const auto english = engine::RasterizeText(number);
    number.style.language = "ar";
    const auto arabic = engine::RasterizeText(number);
    EXPECT_EQ(arabic->width, english->width) << figures;
    EXPECT_TRUE(arabic->pixels == english->pixels)
        << figures << ": the same signs and digits in the same order";
  }
}

}  // namespace
