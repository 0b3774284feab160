/*
 * Follows a text from its tags to its pixels: markup conversion, wrapping and fitting, the choice
 * of fonts by language, drawing, and the cache of drawn bitmaps. Most tests build a request with
 * Label, adjust its style, then measure it or rasterize it. Drawn results are judged by where the
 * ink lies and which colours it has, or against another drawing made in the same run, so no stored
 * pictures are needed. The bitmaps hold four bytes a pixel in rows without gaps, with colour
 * premultiplied by alpha.
 */
#include <gtest/gtest.h>

#include "platform/text/markup.h"
#include "platform/text/text_cache.h"
#include "platform/text/text_language.h"
#include "platform/text/text_raster.h"

namespace {

using engine::TextRequest;

TEST(MarkupTest, GameTagsBecomeSpansAndTheRestIsEscaped) {
  // A closing tag that crosses another ends the inner one and opens it again, so the output nests
  // properly. An alpha of 80 is 128 of 255, hence 50%. "<color=#12>" is no valid colour and stays
  // as text, which leaves its </color> without a partner, and such closers are dropped. Tags still
  // open at the end are closed.
  const std::pair<const char*, const char*> cases[] = {
      {"a<color=#ff0000>b</color>c", "a<span foreground=\"#ff0000\" fgalpha=\"100%\">b</span>c"},
      {"<color=#00ff0080>x</color>", "<span foreground=\"#00ff00\" fgalpha=\"50%\">x</span>"},
      {"<b>bold <i>both</b> italic</i>", "<b>bold <i>both</i></b><i> italic</i>"},
      {"1 < 2 & <unknown> \"q\"", "1 &lt; 2 &amp; &lt;unknown&gt; &quot;q&quot;"},
      {"</color>stray<b>open", "stray<b>open</b>"},
      {"<color=#12>short</color>", "&lt;color=#12&gt;short"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(engine::ToShaperMarkup(text, true), expected) << text;
  // With markup off, even a known tag is plain text and gets escaped.
  EXPECT_EQ(engine::ToShaperMarkup("<b>x</b>", false), "&lt;b&gt;x&lt;/b&gt;");
  EXPECT_EQ(engine::StripMarkup("<color=#ffffff>+25</color> <b>gold</b>"), "+25 gold");
}

// A box side of 0 sets no limit in that direction, so {0, 0} gives the text its natural size.
TextRequest Label(std::string text, glm::vec2 box, float size = 32) {
  TextRequest request;
  request.text = std::move(text);
  request.box = box;
  request.style.size = size;
  return request;
}

TEST(TextRasterTest, WrapsAtTheBoxAndReportsOverflow) {
  const std::string sentence = "The convoy turns left at the second bridge";
  const auto wide = engine::MeasureText(Label(sentence, {2000, 0}));
  EXPECT_EQ(wide.lines, 1);
  const auto narrow = engine::MeasureText(Label(sentence, {200, 0}));
  EXPECT_GT(narrow.lines, 2);
  // The half pixel allows for rounding in the measured width.
  EXPECT_LE(narrow.size.x, 200.5f);
  EXPECT_FALSE(narrow.overflows);

  // The sentence can wrap to this width, so it is the height of 60 that is exceeded.
  EXPECT_TRUE(engine::MeasureText(Label(sentence, {300, 60})).overflows);
  // With no limit on the height, only the width of the single line can overflow.
  TextRequest oneLine = Label(sentence, {300, 0});
  oneLine.style.wrap = false;
  const auto unwrapped = engine::MeasureText(oneLine);
  EXPECT_EQ(unwrapped.lines, 1);
  EXPECT_TRUE(unwrapped.overflows);
}

TEST(TextRasterTest, BestFitTakesTheLargestSizeThatFits) {
  // The box is chosen so that the answer lies strictly between the two limits; a result equal to
  // either would not show that sizes were really tried.
  TextRequest request = Label("Upgrade the minigun", {260, 50});
  request.bestFit = true;
  request.minSize = 10;
  request.maxSize = 60;
  const auto fitted = engine::MeasureText(request);
  EXPECT_FALSE(fitted.overflows);
  EXPECT_GT(fitted.fontSize, 10);
  EXPECT_LT(fitted.fontSize, 60);
  // The same text one size larger must overflow, which proves that no larger whole step was
  // missed.
  TextRequest oneBigger = request;
  oneBigger.bestFit = false;
  oneBigger.style.size = fitted.fontSize + 1;
  EXPECT_TRUE(engine::MeasureText(oneBigger).overflows);

  request.text = "Go";
  request.box = {260, 120};
  EXPECT_EQ(engine::MeasureText(request).fontSize, 60) << "a short text takes the largest size";
  request.text = "A text far too long for so small a box, however small it gets";
  request.box = {120, 20};
  // When even the smallest size is too large, the fit stops at minSize and still reports the
  // overflow.
  const auto squeezed = engine::MeasureText(request);
  EXPECT_EQ(squeezed.fontSize, 10);
  EXPECT_TRUE(squeezed.overflows);
}

TEST(TextRasterTest, EveryScriptOfTheGameHasItsGlyphs) {
  // The last text is bold Cyrillic: Label leaves markup on, so the tags select the bold face and
  // its glyphs are checked too.
  for (const char* text :
       {"Iron Detour", "Железный объезд", "الطريق الحديدي", "鉄の迂回路です", "<b>Жирный</b>"}) {
    const auto metrics = engine::MeasureText(Label(text, {0, 0}));
    EXPECT_EQ(metrics.missingGlyphs, 0) << text;
    EXPECT_GT(metrics.size.x, 0) << text;
  }
}

TEST(TextRasterTest, ArabicLinesFitTheBoxesOfOtherScripts) {
  const float latin = engine::MeasureText(Label("Siege House", {0, 0})).size.y;
  const float han = engine::MeasureText(Label("攻城ハウス", {0, 0})).size.y;
  const float arabic = engine::MeasureText(Label("بيت الحصار", {0, 0})).size.y;
  EXPECT_LE(arabic, han + 1);
  EXPECT_GT(arabic, latin);
  // One Arabic word sets the height of the whole line, so mixed and purely Arabic labels are
  // equally tall.
  EXPECT_EQ(engine::MeasureText(Label("Siege بيت الحصار 12", {0, 0})).size.y, arabic);
  // A one-line button label: the Arabic one keeps nearly the size the Latin one gets.
  TextRequest button = Label("الدبابة", {400, 48});
  button.bestFit = true;
  button.minSize = 10;
  button.maxSize = 32;
  const float arabicSize = engine::MeasureText(button).fontSize;
  button.text = "Tank";
  // Only the text changes between the two fits; if the Latin label gets 32, the Arabic one must
  // reach 25.6.
  EXPECT_GE(arabicSize, engine::MeasureText(button).fontSize * 0.8f);
}

TEST(TextLanguageTest, HanFamiliesFollowTheRegionOfTheLanguage) {
  const std::string families = "Play, Noto Sans CJK JP, Noto Serif CJK JP Bold";
  // Only the region part of a Han family changes, and a weight such as Bold stays behind it. Plain
  // "zh" counts as Simplified; a language without a rule, or an empty code, leaves the list as it
  // is.
  const std::pair<const char*, const char*> cases[] = {
      {"ja", "Play, Noto Sans CJK JP, Noto Serif CJK JP Bold"},
      {"zh_Hans", "Play, Noto Sans CJK SC, Noto Serif CJK SC Bold"},
      {"zh_Hant", "Play, Noto Sans CJK TC, Noto Serif CJK TC Bold"},
      {"zh_HK", "Play, Noto Sans CJK HK, Noto Serif CJK HK Bold"},
      {"zh", "Play, Noto Sans CJK SC, Noto Serif CJK SC Bold"},
      {"ar", "Noto Sans, Noto Sans CJK JP, Noto Serif CJK JP Bold"},
      {"zu", families.c_str()},
      {"", families.c_str()},
  };
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(engine::FontsForLanguage(families, code), expected) << code;
  EXPECT_EQ(engine::FontsForLanguage("Play, Noto Sans, Noto Sans Arabic", "ar_EG"),
            "Noto Sans, Noto Sans Arabic")
      << "right to left, Play's place goes to Noto Sans, once";
  EXPECT_TRUE(engine::IsRightToLeftLanguage("fa_IR"));
  EXPECT_FALSE(engine::IsRightToLeftLanguage("fr"));
  // The shaper is given a region instead of the script, and a hyphen instead of the underscore.
  EXPECT_EQ(engine::ShaperLanguageTag("zh_Hant"), "zh-TW");
  EXPECT_EQ(engine::ShaperLanguageTag("pt_BR"), "pt-BR");
}

TEST(TextRasterTest, HanCharactersTakeTheFormsOfTheirLanguage) {
  // Both characters are drawn differently in Japan, mainland China and Taiwan.
  TextRequest request = Label("直骨", {0, 0}, 48);
  std::vector<std::vector<uint8_t>> drawn;
  for (const char* code : {"ja", "zh_Hans", "zh_Hant"}) {
    request.style.language = code;
    // Drawing through the cache also tests its key: if the language were not part of it, the
    // second request would return the Japanese picture.
    const auto bitmap = engine::TextCache::Get(request);
    EXPECT_EQ(bitmap->metrics.missingGlyphs, 0) << code;
    drawn.push_back(bitmap->pixels);
  }
  EXPECT_NE(drawn[0], drawn[1]) << "Japanese and Simplified Chinese forms";
  EXPECT_NE(drawn[1], drawn[2]) << "Simplified and Traditional Chinese forms";
  EXPECT_NE(drawn[0], drawn[2]) << "Japanese and Traditional Chinese forms";
  request.style.language = "ja";
  // A fresh drawing that bypasses the cache must match the first one pixel for pixel.
  EXPECT_EQ(engine::RasterizeText(request)->pixels, drawn[0]) << "the cache kept the languages apart";
}

// The ink's horizontal middle, in box pixels.
float InkCentre(const engine::TextBitmap& bitmap) {
  double sum = 0, weight = 0;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) {
      // Alpha is the fourth byte of a pixel and serves as its weight, so faint edges count less
      // than solid strokes. In a bitmap 10 wide, x 2 and y 1 give (10 + 2) * 4 + 3 = 51.
      const double a = bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3];
      sum += a * x;
      weight += a;
    }
  // The origin turns bitmap columns into box positions. A picture without ink gives 0 / 0, which
  // is not a number, and the comparisons made with it then fail.
  return static_cast<float>(sum / weight) + bitmap.origin.x;
}

TEST(TextRasterTest, AlignmentStartsOnTheParagraphsOwnSide) {
  TextRequest latin = Label("Start", {800, 100});
  // In a box 800 wide, ink centred below 200 or above 600 clearly belongs to one side.
  EXPECT_LT(InkCentre(*engine::RasterizeText(latin)), 200);
  latin.style.align = engine::TextAlign::Right;
  EXPECT_GT(InkCentre(*engine::RasterizeText(latin)), 600);
  latin.style.align = engine::TextAlign::Center;
  EXPECT_NEAR(InkCentre(*engine::RasterizeText(latin)), 400, 30);

  TextRequest arabic = Label("ابدأ", {800, 100});
  EXPECT_GT(InkCentre(*engine::RasterizeText(arabic)), 600) << "Left is the start, the right side";
  // Latin-only texts of a right-to-left language keep their typeface, and so their width.
  TextRequest english = Label("New ground", {0, 0});
  const float width = engine::MeasureText(english).size.x;
  english.style.language = "ar";
  EXPECT_EQ(engine::MeasureText(english).size.x, width);
  arabic.style.wrap = false;
  EXPECT_LT(InkCentre(*engine::RasterizeText(arabic)), 200) << "a one-line label keeps its side";

  // A price has no letters to tell its direction: in Arabic it starts at the right like the
  // sentences around it, in English at the left; English words stay left to right in both.
  TextRequest price = Label("$2.99", {800, 100});
  EXPECT_LT(InkCentre(*engine::RasterizeText(price)), 200);
  price.style.language = "ar";
  EXPECT_GT(InkCentre(*engine::RasterizeText(price)), 600) << "a figure of an Arabic screen";
  // The width above was measured without a box; alignment needs one with room to spare.
  english.box = {800, 100};
  EXPECT_LT(InkCentre(*engine::RasterizeText(english)), 200) << "an English word in an Arabic screen";
}

struct Pixel {
  int r, g, b, a;
};
// x and y must lie inside the bitmap, since the position is not checked.
Pixel At(const engine::TextBitmap& bitmap, int x, int y) {
  const uint8_t* p = &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The horizontal middle of the opaque pixels that are mostly red (or mostly not), in box pixels.
float OpaqueCentre(const engine::TextBitmap& bitmap, bool red) {
  double sum = 0, count = 0;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) {
      const Pixel p = At(bitmap, x, y);
      // Only fully opaque pixels count: on blended edges the premultiplied colour is darker, and
      // red ink there could pass for something else.
      if (p.a == 255 && (p.r > 200 && p.g < 60) == red) sum += x, ++count;
    }
  // Positions found in these tests are positive, so -1 tells the caller that no such pixel exists.
  return count > 0 ? static_cast<float>(sum / count) + bitmap.origin.x : -1;
}

TEST(TextRasterTest, RightToLeftLinesKeepNumbersAndColoursInTheirPlaces) {
  // A research line: the coloured word opens the sentence, so it stands on the right, the
  // figure after it on its left, and the line starts at the box's right edge.
  auto line = engine::RasterizeText(Label("<color=#ff0000>ضرر</color> +9%", {800, 100}));
  const float word = OpaqueCentre(*line, true), figure = OpaqueCentre(*line, false);
  ASSERT_GT(word, 0);
  ASSERT_GT(figure, 0);
  EXPECT_GT(word, figure);
  // The figure stands left of the word, so if it lies beyond 600 the word does too.
  EXPECT_GT(figure, 600);
  // A line opening with a figure is still a right-to-left line.
  EXPECT_GT(InkCentre(*engine::RasterizeText(Label("+5000 من المال", {800, 100}))), 500);
}

TEST(TextRasterTest, ColourMarkupOutlineAndShadowReachThePixels) {
  TextRequest request = Label("<color=#ff0000>I</color>", {0, 0}, 64);
  request.style.bold = true;
  // This picture, with neither outline nor shadow, is also the measure for the two that follow.
  auto red = engine::RasterizeText(request);
  ASSERT_GT(red->width, 0);
  int redPixels = 0, otherInk = 0;
  for (int y = 0; y < red->height; ++y)
    for (int x = 0; x < red->width; ++x) {
      const Pixel p = At(*red, x, y);
      // The condition picks which of the two counters is raised. Edge pixels are partly
      // transparent and are left out.
      if (p.a == 255) (p.r == 255 && p.g == 0 && p.b == 0 ? redPixels : otherInk)++;
    }
  EXPECT_GT(redPixels, 50);
  EXPECT_EQ(otherInk, 0);

  request.text = "I";
  request.style.outlineWidth = 3;
  auto outlined = engine::RasterizeText(request);
  int dark = 0, white = 0;
  for (int y = 0; y < outlined->height; ++y)
    for (int x = 0; x < outlined->width; ++x) {
      const Pixel p = At(*outlined, x, y);
      // Solid pixels with a red value between 0 and 255 are blends of outline and fill; they add 0
      // to the white count.
      if (p.a == 255) (p.r == 0 ? dark : white) += p.r == 0 || p.r == 255;
      // Premultiplied colour cannot exceed its alpha: white at half strength is stored as about
      // 128 in all four bytes.
      EXPECT_LE(p.r, p.a) << "premultiplied";
    }
  EXPECT_GT(dark, 30);
  EXPECT_GT(white, 30);
  EXPECT_GT(outlined->width, red->width) << "the outline grows the picture";

  // The outline is switched off again so that the growth measured below comes from the shadow
  // alone.
  request.style.outlineWidth = 0;
  request.style.shadowOffset = {6, 6};
  request.style.shadowColor = {0, 0, 0, 1};
  auto shadowed = engine::RasterizeText(request);
  EXPECT_GE(shadowed->width, red->width + 6);
  EXPECT_GE(shadowed->height, red->height + 6);
}

TEST(TextCacheTest, SameContentIsDrawnOnceAndTheBudgetHolds) {
  // The cache is shared by the whole process and earlier tests may have filled it, which would
  // spoil the counts.
  engine::TextCache::Clear();
  const TextRequest request = Label("Wave 3/20", {0, 0});
  const auto first = engine::TextCache::Get(request);
  // These are pointers, so equality means the very same bitmap was handed out, not merely an equal
  // one.
  EXPECT_EQ(engine::TextCache::Get(request), first);
  TextRequest bigger = request;
  bigger.style.size = 48;
  EXPECT_NE(engine::TextCache::Get(bigger), first);
  EXPECT_EQ(engine::TextCache::entries(), 2u);

  // A budget of the smaller picture's bytes cannot hold both. The surplus goes as soon as the
  // budget is set, without waiting for the next request.
  engine::TextCache::SetBudget(first->pixels.size());
  EXPECT_EQ(engine::TextCache::entries(), 1u);
  EXPECT_LE(engine::TextCache::bytes(), engine::TextCache::Get(bigger)->pixels.size());
}

}  // namespace
