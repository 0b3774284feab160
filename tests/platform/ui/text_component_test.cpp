/*
 * Checks the layout report and the text component on one window whose boxes each show a single
 * case: a text that fits, one that overflows, one that shrinks, one whose box grows, a control
 * past the edge, a small control and a clipped text. The first test lays the window out at 1280 by
 * 720 and reads the report; the second changes the screen size under the same window and compares
 * the title's bitmaps. The canvas scales with the screen, by 2/3 at 1280 by 720 and 4/3 at 2560 by
 * 1440, so expected pixels are markup units times that factor.
 */
#include "platform/render/screen.h"
#include "platform/text/localization.h"
#include "platform/ui/layout_report.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace {

using engine::Object;

constexpr const char* kWindow = R"(<object name="Canvas"><Canvas/>
  <object name="Title"><RectTransform anchorMin="0.5 1" anchorMax="0.5 1" pivot="0.5 1" sizeDelta="600 80"/>
    <Text text="Settings" fontSize="48" align="center"/></object>
  <object name="Long"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="300 60"/>
    <Text text="A sentence that is far too long for its small box" fontSize="40"/></object>
  <object name="Fitted"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 100" sizeDelta="300 60"/>
    <Text text="A sentence that is far too long for its small box" bestFit="true" minSize="8" maxSize="40"/></object>
  <object name="Grown"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 300" sizeDelta="300 10"/>
    <Text text="A sentence that wraps onto several lines of its box" fontSize="40"/><ContentSizeFitter verticalFit="preferred"/></object>
  <object name="Buttons"><RectTransform anchorMin="1 0" anchorMax="1 0" pivot="0 0" anchoredPosition="-50 20" sizeDelta="200 100"/>
    <HitArea/><Button/></object>
  <object name="Tiny"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="60 40"/><HitArea/><Toggle/></object>
  <object name="Clipped"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="100 100"/><RectMask/>
    <object name="Away"><RectTransform anchoredPosition="500 0" sizeDelta="100 100"/><Text text="hidden"/></object>
  </object>
</object>)";

TEST_F(UiTest, TheLayoutReportFindsOverflowingTextsAndControlsOffScreen) {
  // The size has to be set before Build, which runs the layout that the report reads.
  engine::Screen::SetSize({1280, 720});
  Object* root = Build(kWindow);
  ASSERT_NE(root, nullptr);
  const engine::LayoutReport report = engine::ReportLayout();
  // Looks an entry up by its full path. A missing one records a failure and gives an empty report,
  // so the remaining expectations still run.
  auto text = [&](const std::string& path) {
    for (const auto& entry : report.texts)
      if (entry.path == path) return entry;
    ADD_FAILURE() << "no text " << path;
    return engine::TextReport{};
  };
  EXPECT_EQ(report.texts.size(), 4u) << "the clipped text is not on screen";
  EXPECT_FALSE(text("Canvas/Title").overflows);
  EXPECT_TRUE(text("Canvas/Long").overflows);
  EXPECT_FALSE(text("Canvas/Fitted").overflows);
  // Best fit may choose between 8 and 40; a size under 40 shows that the text fits because it
  // shrank.
  EXPECT_LT(text("Canvas/Fitted").fontSize, 40);
  EXPECT_FALSE(text("Canvas/Grown").overflows);
  // The markup gives this box a height of 10, so a height above 53.3 pixels, two lines of 40 units
  // at 2/3, can only come from the size fitter.
  EXPECT_GT(text("Canvas/Grown").screenRect.size.y, 80 * 2.0f / 3.0f) << "the box grew to its lines";
  const float scale = root->GetComponent<engine::Canvas>()->scaleFactor();
  EXPECT_NEAR(text("Canvas/Title").screenRect.max().y, 720, 0.01f);
  EXPECT_NEAR(text("Canvas/Title").screenRect.size.x, 600 * scale, 0.01f);

  ASSERT_EQ(report.controls.size(), 2u);
  EXPECT_EQ(report.controls[0].kind, "Button");
  // The button starts 50 units inside the right edge and is 200 wide, so 150 units of it are off
  // the screen.
  EXPECT_FALSE(report.controls[0].onScreen) << "it reaches past the right edge";
  EXPECT_EQ(report.controls[1].kind, "Toggle");
  EXPECT_TRUE(report.controls[1].onScreen);
  // The short side is given in canvas units: in pixels this toggle would be about 26.7 high.
  EXPECT_NEAR(report.controls[1].shortSide, 40, 0.01f) << "below the 88 units a finger needs";
}

TEST_F(UiTest, TextsAreRasterisedAtTheirSizeOnScreen) {
  Object* root = Build(kWindow);
  ASSERT_NE(root, nullptr);
  auto* title = root->Find("Title")->GetComponent<engine::Text>();
  engine::Screen::SetSize({1280, 720});
  // The new size takes effect on the title through the layout, so each bitmap is asked for only
  // after this pass.
  engine::Canvas::UpdateAllLayouts();
  const auto small = title->Bitmap();
  engine::Screen::SetSize({2560, 1440});
  engine::Canvas::UpdateAllLayouts();
  const auto large = title->Bitmap();
  EXPECT_NEAR(small->metrics.fontSize, 48 * 2.0f / 3.0f, 0.01f);
  EXPECT_NEAR(large->metrics.fontSize, 48 * 4.0f / 3.0f, 0.01f);
  EXPECT_NEAR(static_cast<float>(large->height) / static_cast<float>(small->height), 2.0f, 0.25f);

  // A term follows the language; without a catalogue for it the term itself shows.
  title->SetTerm("no_such_term_here");
  EXPECT_EQ(title->text(), "no_such_term_here");
  title->upperCase = true;
  EXPECT_EQ(title->text(), "NO_SUCH_TERM_HERE") << "a caption can show its term in capitals";
  // A text set directly replaces the term, which must be empty afterwards.
  title->SetText("Plain");
  EXPECT_TRUE(title->term.empty());
}

}  // namespace
