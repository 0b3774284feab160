/*
 * Checks where canvases, anchors, layout groups and fitters put their elements, and in which order
 * root canvases come. The layout tests build a tree from template text at a given screen size, run
 * the canvas layout and compare rectangles in screen pixels, with y growing upwards from the
 * bottom left corner. Later changes to the tree are followed by another layout pass, except where
 * a test shows that a value must be right at once. World and screen size are shared state, which
 * is why the fixture resets the world around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::Canvas;
using engine::Object;
using engine::RectTransform;
using engine::Templates;
using engine::UiRect;
using engine::World;

// Build sets the screen size before it creates the tree, since the canvas scale depends on it, and
// lays the canvas out so that Screen can read final rectangles straight away. The root object in
// the text must carry the Canvas, and paths given to Screen must exist, as neither lookup is
// checked.
class LayoutTest : public testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  Object* Build(const char* xml, glm::vec2 screen) {
    engine::Screen::SetSize(glm::ivec2(screen));
    Object* root = Templates::InstantiateText(xml);
    // A fatal assertion cannot be used in a function that returns a value, so a bad template is
    // reported here and null goes back to the caller.
    EXPECT_NE(root, nullptr) << Templates::LastError();
    if (root) root->GetComponent<Canvas>()->UpdateLayout();
    return root;
  }
  static UiRect Screen(Object* root, const char* path) {
    return root->Find(path)->GetComponent<RectTransform>()->WorldRect();
  }
};

void ExpectRect(const UiRect& actual, UiRect expected, const std::string& what) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
  EXPECT_NEAR(actual.size.x, expected.size.x, 0.01f) << what;
  EXPECT_NEAR(actual.size.y, expected.size.y, 0.01f) << what;
}

// Pause keeps 20 units from the top right corner. Bar stretches with the screen, and its width of
// -40 means 40 less than the parent, 20 on either side.
constexpr const char* kHud = R"(<object name="Canvas">
  <Canvas/>
  <object name="Pause"><RectTransform anchorMin="1 1" anchorMax="1 1" pivot="1 1" anchoredPosition="-20 -20" sizeDelta="120 100"/></object>
  <object name="Bar"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" anchoredPosition="0 10" sizeDelta="-40 150"/>
    <object name="Centre"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="88 88"/></object>
  </object>
</object>)";

TEST_F(LayoutTest, AnchoredElementsFollowTheWindowFrom4By3To21By9) {
  struct Case {
    glm::vec2 screen;
    float scale;
  };
  // The scale is the square root of the width ratio times the height ratio against 1920 by 1080.
  // At 16:9 both ratios are equal and the root is that ratio; 1024 by 768 gives sqrt(0.533 *
  // 0.711), about 0.616.
  const Case cases[] = {
      {{1920, 1080}, 1.0f},
      {{1280, 720}, 2.0f / 3.0f},
      {{2560, 1440}, 4.0f / 3.0f},
      {{1024, 768}, std::sqrt(1024.0f / 1920.0f * 768.0f / 1080.0f)},
      {{2560, 1080}, std::sqrt(2560.0f / 1920.0f)},
  };
  for (const Case& c : cases) {
    World::Reset();
    Object* root = Build(kHud, c.screen);
    const std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
    const Canvas* canvas = root->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << what;
    ExpectRect(Screen(root, "."), {{0, 0}, c.screen}, what);
    const float s = c.scale;
    // The lower left corner lies the margin plus the size away from the screen's corner: 20 + 120
    // = 140 across and 20 + 100 = 120 down, both scaled.
    ExpectRect(Screen(root, "Pause"), {c.screen - glm::vec2(140, 120) * s, glm::vec2(120, 100) * s}, what);
    ExpectRect(Screen(root, "Bar"), {glm::vec2(20, 10) * s, {c.screen.x - 40 * s, 150 * s}}, what);
    // The bar starts at 10 and its middle is 75 higher; half of the 88 taken off gives 41 units
    // for the lower edge.
    ExpectRect(Screen(root, "Bar/Centre"), {{c.screen.x / 2 - 44 * s, (10 + 75 - 44) * s}, glm::vec2(88) * s},
               what);
  }
}

TEST_F(LayoutTest, PixelCanvasesCountInScreenPixels) {
  Object* root = Build(R"(<object name="Canvas"><Canvas scaleMode="pixels" sortingOrder="5"/>
    <object name="Frame"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="300 200" sizeDelta="50 40"/></object>
  </object>)",
                       {1280, 720});
  EXPECT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 1.0f);
  ExpectRect(Screen(root, "Frame"), {{300, 200}, {50, 40}}, "pixels");
  // No layout pass follows, so a moved element must give its new rectangle immediately.
  root->Find("Frame")->GetComponent<RectTransform>()->SetAnchoredPosition({10, 20});
  ExpectRect(Screen(root, "Frame"), {{10, 20}, {50, 40}}, "moved at once");

  // An unknown enum word makes the whole template fail, and the error names the bad word and the
  // accepted ones.
  EXPECT_EQ(Templates::InstantiateText(R"(<object><Canvas scaleMode="huge"/></object>)"), nullptr);
  EXPECT_NE(Templates::LastError().find("'huge' is not one of scaleWithScreen, pixels"), std::string::npos)
      << Templates::LastError();
}

// Padding is given as left, right, top, bottom: the children are 300 - 10 - 20 = 270 wide, start
// 30 below the top and end 40 above the bottom. The inactive child takes neither height nor a gap.
constexpr const char* kList = R"(<object name="Canvas">
  <Canvas scaleMode="pixels"/>
  <object name="Column">
    <RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="300 500"/>
    <VerticalLayoutGroup padding="10 20 30 40" spacing="5" forceExpandWidth="true"/>
    <object name="A"><RectTransform/><LayoutElement preferredSize="-1 100"/></object>
    <object name="B"><RectTransform/><LayoutElement preferredSize="-1 50" flexibleSize="-1 1"/></object>
    <object name="Hidden" active="false"><RectTransform/><LayoutElement preferredSize="-1 50"/></object>
    <object name="C"><RectTransform/><LayoutElement preferredSize="-1 60" flexibleSize="-1 3"/></object>
    <object name="Badge"><RectTransform sizeDelta="10 10"/><LayoutElement ignoreLayout="true"/></object>
  </object>
</object>)";

TEST_F(LayoutTest, ColumnsShareSpareRoomByFlexibilityAndSqueezeEvenly) {
  Object* root = Build(kList, {1280, 720});
  // Inner height 500 - 70 = 430; preferred 210 and two gaps of 5 leave 210 to share 1 : 3.
  ExpectRect(Screen(root, "Column/A"), {{10, 500 - 30 - 100}, {270, 100}}, "A");
  // B gets a quarter of the spare 210, so 50 + 52.5 = 102.5, and C three quarters, 60 + 157.5 =
  // 217.5. A has no flexible size and stays at 100.
  ExpectRect(Screen(root, "Column/B"), {{10, 500 - 30 - 105 - 102.5f}, {270, 102.5f}}, "B");
  ExpectRect(Screen(root, "Column/C"), {{10, 40}, {270, 217.5f}}, "C");
  // Outside the layout, Badge keeps its own 10 by 10 centred in the column: 150 - 5 and 250 - 5.
  ExpectRect(Screen(root, "Column/Badge"), {{145, 245}, {10, 10}}, "ignored");

  auto* column = root->Find("Column")->GetComponent<RectTransform>();
  column->SetSizeDelta({300, 70 + 10 + 105});  // room for half of the preferred 210
  root->GetComponent<Canvas>()->UpdateLayout();
  EXPECT_NEAR(Screen(root, "Column/A").size.y, 50, 0.01f);
  EXPECT_NEAR(Screen(root, "Column/C").size.y, 30, 0.01f);

  // The preferred height comes from the children, padding and gaps, not from the squeezed height
  // of 185 the column has now.
  const engine::LayoutSizes measured = engine::MeasureElement(*column);
  EXPECT_FLOAT_EQ(measured.preferred.y, 70 + 210 + 10);
}

TEST_F(LayoutTest, RowsAlignTheirChildrenAndPanelsGrowWithTheirContent) {
  Object* root = Build(R"(<object name="Canvas"><Canvas scaleMode="pixels"/>
    <object name="Row">
      <RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="500 100"/>
      <HorizontalLayoutGroup spacing="10" childAlignment="middleCenter" controlChildWidth="false" controlChildHeight="false"/>
      <object name="A"><RectTransform sizeDelta="100 40"/></object>
      <object name="B"><RectTransform sizeDelta="150 80"/></object>
    </object>
    <object name="Panel">
      <RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="200 10"/>
      <VerticalLayoutGroup padding="5 5 5 5" spacing="2"/>
      <ContentSizeFitter verticalFit="preferred"/>
      <object name="One"><RectTransform/><LayoutElement preferredSize="100 30"/></object>
      <object name="Two"><RectTransform/><LayoutElement preferredSize="100 30"/></object>
    </object>
  </object>)",
                       {1280, 720});
  // The children keep their own sizes. Together with the gap they take 100 + 10 + 150 = 260 of
  // 500, so A starts at 120 and B at 230; in height each is centred by itself.
  ExpectRect(Screen(root, "Row/A"), {{120, 30}, {100, 40}}, "A centred");
  ExpectRect(Screen(root, "Row/B"), {{230, 10}, {150, 80}}, "B centred");
  // Two items of 30, a gap of 2 and padding of 5 above and below make 72. The pivot is at the top,
  // so the panel grows downwards from 720.
  ExpectRect(Screen(root, "Panel"), {{0, 720 - 72}, {200, 72}}, "panel fits its list");

  // A hidden item takes its gap with it: 5 + 30 + 5 = 40.
  root->Find("Panel/Two")->SetActive(false);
  root->GetComponent<Canvas>()->UpdateLayout();
  EXPECT_NEAR(Screen(root, "Panel").size.y, 40, 0.01f);
}

TEST_F(LayoutTest, GridsFillRowsAndAspectFittersKeepTheirShape) {
  Object* root = Build(R"(<object name="Canvas"><Canvas/>
    <object name="Grid">
      <RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="400 400"/>
      <GridLayoutGroup cellSize="100 50" spacing="10 20" constraint="fixedColumns" constraintCount="3"/>
      <object name="c0"><RectTransform/></object><object name="c1"><RectTransform/></object>
      <object name="c2"><RectTransform/></object><object name="c3"><RectTransform/></object>
    </object>
    <object name="Map"><RectTransform/><AspectRatioFitter aspectMode="fitInParent" aspectRatio="1.7777778"/></object>
  </object>)",
                       {1920, 1080});
  // At this screen size the scale is 1, so units are pixels. Columns are 110 apart and rows 70,
  // which puts c2 at x 220 and the lower edge of c3 at 1080 - 70 - 50.
  ExpectRect(Screen(root, "Grid/c2"), {{220, 1080 - 50}, {100, 50}}, "third in the first row");
  ExpectRect(Screen(root, "Grid/c3"), {{0, 1080 - 120}, {100, 50}}, "first of the second row");
  // Three columns and two rows with their gaps measure 320 by 120, although the rectangle itself
  // is 400 by 400.
  EXPECT_EQ(engine::MeasureElement(*root->Find("Grid")->GetComponent<RectTransform>()).preferred,
            glm::vec2(320, 120));

  // The same tree is laid out again at each size. At 1024 by 768 the width is the limit and the
  // map is 576 high; at 2560 by 1080 the height is the limit and it is 1920 wide.
  for (const glm::vec2 screen : {glm::vec2(1024, 768), glm::vec2(2560, 1080)}) {
    engine::Screen::SetSize(glm::ivec2(screen));
    root->GetComponent<Canvas>()->UpdateLayout();
    const UiRect map = Screen(root, "Map");
    EXPECT_NEAR(map.size.x / map.size.y, 16.0f / 9.0f, 1e-3f);
    EXPECT_TRUE(map.size.x == screen.x || std::abs(map.size.y - screen.y) < 0.01f);
    EXPECT_LE(map.size.x, screen.x + 0.01f);
    EXPECT_NEAR(map.center().x, screen.x / 2, 0.01f);
  }

  // A panel whose height code sets has its width at once (the tower panel reads it to place itself).
  Object* panel = Templates::InstantiateText(
      R"(<object name="Panel"><RectTransform sizeDelta="10 10"/><AspectRatioFitter aspectMode="heightControlsWidth" aspectRatio="0.8"/></object>)",
      root);
  ASSERT_NE(panel, nullptr) << Templates::LastError();
  auto* rect = panel->GetComponent<RectTransform>();
  // Axis 1 is the height. The width must follow without a layout pass: 700 * 0.8 = 560.
  rect->SetSizeWithCurrentAnchors(1, 700);
  EXPECT_NEAR(rect->size().x, 560, 1e-3f);
}

// Taps and drawing take the root canvases frontmost first: higher order, then later in the tree
// (scene roots before kept roots, parents before children), whatever order they were made in.
TEST_F(LayoutTest, RootCanvasesComeFrontmostFirstInTreeOrder) {
  const auto canvasOn = [](const char* name, Object* parent = nullptr) {
    Object* object = Object::Create(name, parent);
    object->AddComponent<Canvas>();
    return object;
  };
  Object* kept = canvasOn("kept");
  World::KeepAcrossScenes(kept);
  Object* moved = canvasOn("moved");
  canvasOn("first");
  Object* holder = Object::Create("holder");
  // Under holder, which was created after first, this canvas now comes later in the tree than
  // first although it was made earlier, so it must be listed in front of it.
  moved->SetParent(holder);
  // A canvas below another one is not a root canvas and must not be listed. The next two are left
  // out for being inactive and disabled.
  canvasOn("nested", moved);
  canvasOn("hidden")->SetActive(false);
  canvasOn("switchedOff")->GetComponent<Canvas>()->SetEnabled(false);
  Object* raised = canvasOn("raised");
  raised->GetComponent<Canvas>()->sortingOrder = 3;

  const auto names = [] {
    std::vector<std::string> found;
    for (const Canvas* canvas : Canvas::Sorted()) found.push_back(canvas->object().name());
    return found;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"raised", "kept", "moved", "first"}));
  Object::Destroy(moved);
  // The list is read again only after a frame has run. The nested canvas goes with its parent and
  // does not turn up as a root.
  World::RunFrame();
  EXPECT_EQ(names(), (std::vector<std::string>{"raised", "kept", "first"}));
}

}  // namespace
