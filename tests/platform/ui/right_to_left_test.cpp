/*
 * Checks that a row carrying the mirror component trades left for right when the language becomes
 * Arabic, and trades back with English. The fixture gives the test an empty world and a 1000 by
 * 500 screen. The markup in kRows is built once; after that each change of language or of children
 * is followed by a layout pass before anything is read, because positions and alignments come from
 * the laid out components. The expected edges are worked out by hand from the markup, so a change
 * to kRows needs new numbers in the test.
 */
#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using engine::Localization;
using engine::Object;
using engine::RectTransform;

class RightToLeftTest : public testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    engine::Screen::SetSize({1000, 500});
  }
  void TearDown() override {
    World::Reset();
    // The language is set through a static call, and an assertion can end the test while Arabic is
    // still set; without this the next test in the process would start in it.
    Localization::Reset();
  }
  using World = engine::World;

  // The path is looked up from root and must name an object with a RectTransform, since both
  // results are used directly. In this canvas one unit is one pixel, so the edge can be compared
  // with the markup's numbers.
  static float Left(Object* root, const char* path) {
    return root->Find(path)->GetComponent<RectTransform>()->WorldRect().min.x;
  }
  static void Layout(Object* root) { root->GetComponent<engine::Canvas>()->UpdateLayout(); }
};

// A label pinned to the left with its value pinned to the right, an icon row laid out by a group,
// and a row without the mirror, all in a 1000-unit canvas.
constexpr const char* kRows = R"(<object name="Canvas"><Canvas scaleMode="pixels"/>
  <object name="Price">
    <RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" sizeDelta="0 50"/>
    <RightToLeftMirror/>
    <object name="Label"><RectTransform anchorMin="0 0" anchorMax="0 1" pivot="0 0.5" anchoredPosition="20 0" sizeDelta="300 0"/>
      <Text text="Price" wrap="false" align="left"/></object>
    <object name="Value"><RectTransform anchorMin="1 0" anchorMax="1 1" pivot="1 0.5" anchoredPosition="-10 0" sizeDelta="100 0"/>
      <Text text="250" wrap="false" align="right"/></object>
    <object name="About"><RectTransform anchorMin="0 0" anchorMax="1 1"/><Text text="A sentence" align="left"/></object>
  </object>
  <object name="Icons">
    <RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 100" sizeDelta="500 100"/>
    <HorizontalLayoutGroup padding="30 0 0 0" spacing="10" controlChildWidth="false" controlChildHeight="false"/>
    <RightToLeftMirror/>
    <object name="A"><RectTransform sizeDelta="100 40"/><Text text="1" wrap="false" align="left"/></object>
    <object name="B"><RectTransform sizeDelta="150 80"/></object>
  </object>
  <object name="Plain">
    <RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" anchoredPosition="0 300" sizeDelta="0 50"/>
    <object name="Label"><RectTransform anchorMin="0 0" anchorMax="0 1" pivot="0 0.5" anchoredPosition="20 0" sizeDelta="300 0"/></object>
  </object>
</object>)";

TEST_F(RightToLeftTest, MirroredRowsReadFromTheRightAndTurnBackWithTheLanguage) {
  Object* root = engine::Templates::InstantiateText(kRows);
  ASSERT_NE(root, nullptr) << engine::Templates::LastError();
  auto align = [&](const char* path) { return root->Find(path)->GetComponent<engine::Text>()->align; };
  Layout(root);
  EXPECT_FLOAT_EQ(Left(root, "Price/Label"), 20);
  // The value hangs by its right edge, 10 short of 1000: it ends at 990 and, being 100 wide,
  // starts at 890.
  EXPECT_FLOAT_EQ(Left(root, "Price/Value"), 890);
  EXPECT_FLOAT_EQ(Left(root, "Icons/A"), 30);
  // The group places B after its padding, A's width and the spacing: 30 + 100 + 10 = 140.
  EXPECT_FLOAT_EQ(Left(root, "Icons/B"), 140);

  ASSERT_TRUE(Localization::SetCurrentLanguage("Arabic"));
  // Two passes change nothing more than one: the mirror is applied once, not at every pass.
  Layout(root);
  Layout(root);
  EXPECT_FLOAT_EQ(Left(root, "Price/Label"), 1000 - 20 - 300) << "the label stands at the right";
  EXPECT_FLOAT_EQ(Left(root, "Price/Value"), 10) << "its value at the left";
  EXPECT_EQ(align("Price/Label"), engine::TextAlign::Right);
  EXPECT_EQ(align("Price/Value"), engine::TextAlign::Left);
  EXPECT_EQ(align("Price/About"), engine::TextAlign::Left) << "a wrapped text starts from the right itself";
  // Icons are reflected inside their own 500-unit row, not across the whole canvas: A, from 30 to
  // 130, goes to 370 to 470, and B, from 140 to 290, goes to 210 to 360.
  EXPECT_FLOAT_EQ(Left(root, "Icons/A"), 500 - 30 - 100)
      << "the group's first child comes first from the right";
  EXPECT_FLOAT_EQ(Left(root, "Icons/B"), 500 - 140 - 150);
  EXPECT_EQ(align("Icons/A"), engine::TextAlign::Right);
  EXPECT_FLOAT_EQ(Left(root, "Plain/Label"), 20) << "a row without the mirror keeps its side";

  // A child added while the row is mirrored is turned at the next pass, and back with the rest.
  Object* added = engine::Templates::InstantiateText(
      R"(<object name="Late"><RectTransform anchorMin="0 0" anchorMax="0 1" pivot="0 0.5" sizeDelta="50 0"/></object>)",
      root->Find("Price"));
  ASSERT_NE(added, nullptr) << engine::Templates::LastError();
  Layout(root);
  // By its markup the new child starts at 0 and is 50 wide, so its mirrored left edge is 1000 - 0
  // - 50 = 950.
  EXPECT_FLOAT_EQ(Left(root, "Price/Late"), 950);

  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  Layout(root);
  EXPECT_FLOAT_EQ(Left(root, "Price/Label"), 20);
  EXPECT_FLOAT_EQ(Left(root, "Price/Value"), 890);
  // This child has not been laid out unmirrored before, so its place at 0 has to come from its
  // markup and not from a position remembered from an earlier pass.
  EXPECT_FLOAT_EQ(Left(root, "Price/Late"), 0);
  EXPECT_EQ(align("Price/Label"), engine::TextAlign::Left);
  EXPECT_FLOAT_EQ(Left(root, "Icons/A"), 30);
  EXPECT_EQ(align("Icons/A"), engine::TextAlign::Left);
}

}  // namespace
