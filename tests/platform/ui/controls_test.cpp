/*
 * Drives the UI controls with simulated input and checks what they show and report. Each test
 * builds a small canvas from template text, sends taps, drags, hovers, wheel turns or typing at
 * points worked out from the rectangles in that text, then reads component state and the values
 * its listeners collected. Pointer events act without the test running a frame, while gliding and
 * springing back need World::RunFrame to advance them. The numbers in a template and the points in
 * the test that uses it belong together, so change them together.
 */
#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_fixture.h"

namespace {

using engine::EventSystem;
using engine::Object;
using engine::World;

// The control covers x 100 to 400 and y 500 to 590. The list's anchors lie on the control's bottom
// edge and its pivot on its own top edge, so it hangs from y 500 down to 200, with items 90 high.
// The Dropdown finds caption, list and item by path, so renaming one of those objects means
// changing the attributes too.
constexpr const char* kChapters = R"(<object name="Canvas"><Canvas/>
  <object name="Chapters"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="100 500" sizeDelta="300 90"/>
    <HitArea/><Dropdown captionText="Chapters/Caption" list="Chapters/List" item="Chapters/List/Item" options="One; Two; Three"/>
    <object name="Caption"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Text/></object>
    <object name="List" active="false"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 1" sizeDelta="0 300"/>
      <HitArea/><VerticalLayoutGroup forceExpandWidth="true"/>
      <object name="Item"><RectTransform/><LayoutElement preferredSize="-1 90"/><HitArea/><Toggle/>
        <object name="Label"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Text/></object>
      </object>
    </object>
  </object>
</object>)";

TEST_F(UiTest, DropdownRaisesItsEventOnEverySettingAndPicksFromItsList) {
  Object* root = Build(kChapters);
  ASSERT_NE(root, nullptr);
  auto* dropdown = root->Find("Chapters")->GetComponent<engine::Dropdown>();
  auto* caption = root->Find("Chapters/Caption")->GetComponent<engine::Text>();
  std::vector<int> seen;
  dropdown->onValueChanged.AddListener([&](int value) { seen.push_back(value); });
  EXPECT_EQ(caption->text(), "One");

  // Three options make 2 the last index, so 9 is cut to 2 and raises a third event with that
  // value. Setting without notify adds no event but still refreshes the caption, which is why it
  // reads One again.
  dropdown->SetValue(2);
  dropdown->SetValue(2);
  dropdown->SetValue(9);
  dropdown->SetValueWithoutNotify(0);
  EXPECT_EQ(seen, (std::vector<int>{2, 2, 2})) << "code settings raise it, also unchanged, clamped";
  EXPECT_EQ(caption->text(), "One");

  Tap({250, 545});
  ASSERT_TRUE(dropdown->isOpen());
  // Lays out the opened list now, so that the item rectangles are in place before a tap has to hit
  // one of them.
  engine::Canvas::UpdateAllLayouts();
  // The list hangs below the control: the second option's item lies 90 + 45 units under its top.
  Object* list = root->Find("List");
  ASSERT_NE(list, nullptr) << "moved over the whole canvas while open";
  Tap({250, 500 - 135});
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(seen.back(), 1);
  EXPECT_EQ(caption->text(), "Two");
  // The dropdown already reports itself closed, but the list is looked up under its old parent
  // only after a frame has run.
  World::RunFrame();
  ASSERT_NE(root->Find("Chapters/List"), nullptr) << "back in its place";
  EXPECT_FALSE(root->Find("Chapters/List")->activeSelf());

  Tap({250, 545});
  // Drops the values gathered so far, so that the check below sees only what closing without a
  // choice raises, which must be nothing.
  seen.clear();
  Tap({1500, 900});  // beside the list
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_TRUE(seen.empty());

  // Near the bottom of the screen the list opens above the control.
  root->Find("Chapters")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 100});
  // The control now covers y 100 to 190. A list 300 high hung from y 100 would end at -200, so it
  // has to open upwards and start at the control's top edge, 100 + 90 = 190.
  Tap({250, 145});
  ASSERT_TRUE(dropdown->isOpen());
  // While open, the list sits directly under the canvas, hence the path without Chapters.
  const engine::UiRect above = root->Find("List")->GetComponent<engine::RectTransform>()->WorldRect();
  EXPECT_NEAR(above.min.y, 190, 0.01f);
  EXPECT_NEAR(above.size.y, 300, 0.01f);
  // The list spans y 190 to 490 and is filled from the top, so the third item lies between 490 -
  // 270 = 220 and 310, and the tap at 235 falls inside it.
  Tap({250, 190 + 45});  // the last option is the lowest
  EXPECT_EQ(caption->text(), "Three");
}

// Slot covers x 1000 to 1200 and Card x 100 to 250, both y 100 to 300, so a release at (1100, 200)
// is over Slot alone.
constexpr const char* kCards = R"(<object name="Canvas"><Canvas/>
  <object name="Slot"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="1000 100" sizeDelta="200 200"/><HitArea/><PointerLog/></object>
  <object name="Card"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="100 100" sizeDelta="150 200"/><HitArea/><PointerLog/></object>
</object>)";

TEST_F(UiTest, DragAndDropReachesTheTargetUnderTheRelease) {
  Object* root = Build(kCards);
  ASSERT_NE(root, nullptr);
  // The press has to come before the card's raycastTarget is cleared, since it must still land on
  // the card. From then on the drag stays with the card although the pointer no longer hits it.
  EventSystem::PointerDown(1, {150, 150});
  // A dragged view lets pointers through to what lies under it.
  root->Find("Card")->GetComponent<HitArea>()->raycastTarget = false;
  // Three equal steps end exactly on the release point: about (467, 167), (783, 183) and (1100,
  // 200). The first one yields both the begin and a drag, which makes three drags in the log.
  for (int i = 1; i <= 3; ++i)
    EventSystem::PointerMove(1, glm::vec2(150, 150) + glm::vec2(950, 50) * (i / 3.0f));
  EventSystem::PointerUp(1, {1100, 200});
  // The order is part of the contract: the card hears up first, then the slot gets the drop with
  // the card's name, and the card's end comes last.
  EXPECT_EQ(PointerLog::Log(),
            (std::vector<std::string>{"Card:down", "Card:begin", "Card:drag", "Card:drag", "Card:drag",
                                      "Card:up", "Slot:drop(Card)", "Card:end"}));

  // Both gestures write to the same log, so it is emptied before the second one is compared.
  PointerLog::Log().clear();
  // Without this the second press would pass through the card and no drag would start.
  root->Find("Card")->GetComponent<HitArea>()->raycastTarget = true;
  EventSystem::PointerDown(1, {150, 150});
  EventSystem::PointerMove(1, {600, 600});
  EventSystem::PointerCancel(1);
  EXPECT_EQ(PointerLog::Log(),
            (std::vector<std::string>{"Card:down", "Card:begin", "Card:drag", "Card:up", "Card:end"}))
      << "a lost pointer ends the drag without a drop";
}

// The view is 300 high and the content 1000, hung from the view's top edge, so the content can
// travel 1000 - 300 = 700 units. An anchored y of 0 shows its top and 700 its end. Row lies at y
// 300 to 400 at the start.
constexpr const char* kScroll = R"(<object name="Canvas"><Canvas/>
  <object name="View"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="100 100" sizeDelta="400 300"/>
    <HitArea/><RectMask/><ScrollRect content="View/Content"/>
    <object name="Content"><RectTransform anchorMin="0 1" anchorMax="1 1" pivot="0 1" sizeDelta="0 1000"/>
      <object name="Row"><RectTransform anchorMin="0 1" anchorMax="1 1" pivot="0 1" sizeDelta="0 100"/><HitArea/><Button/></object>
      <object name="Deep"><RectTransform anchorMin="0 1" anchorMax="1 1" pivot="0 1" anchoredPosition="0 -900" sizeDelta="0 100"/><HitArea/><Button/></object>
    </object>
  </object>
</object>)";

TEST_F(UiTest, ScrollListsDragGlideSpringBackAndClip) {
  Object* root = Build(kScroll);
  ASSERT_NE(root, nullptr);
  auto* scroll = root->Find("View")->GetComponent<engine::ScrollRect>();
  auto* content = root->Find("View/Content")->GetComponent<engine::RectTransform>();
  int clicks = 0;
  root->Find("View/Content/Row")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });

  EXPECT_EQ(EventSystem::ObjectAt({200, 150}), root->Find("View")) << "the deep row is clipped away";
  // Presses on Row's button, which would count a click if the list did not take the gesture over.
  EventSystem::PointerDown(1, {200, 350});
  // A frame after each move lets time pass between the positions, so the list can work out a
  // speed. The pointer rises 200 units in all, but the first 40 only start the drag, which leaves
  // 4 * 40 = 160 for the content.
  for (int i = 1; i <= 5; ++i) {
    EventSystem::PointerMove(1, {200, 350.0f + 40.0f * i});
    World::RunFrame();
  }
  EventSystem::PointerUp(1, {200, 550});
  EXPECT_EQ(clicks, 0) << "the list took the drag from the row's button";
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 160) << "the drag counts from where it began";
  EXPECT_GT(scroll->velocity().y, 1000);
  for (int i = 0; i < 30; ++i) World::RunFrame();
  const float glided = content->anchoredPosition().y;
  EXPECT_GT(glided, 300) << "it glides on after the release";
  // These frames have to suffice for the glide and the spring together. The speed is compared with
  // exactly zero, so the list must come to a real stop and not just slow down for ever.
  for (int i = 0; i < 300; ++i) World::RunFrame();
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  EXPECT_NEAR(content->anchoredPosition().y, 700, 0.5f) << "it springs back to its lower end";
  // Normalized y runs against the anchored y: 1 is the top of the content and 0 its end.
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3f);

  // Pulled past the top, it shows less than the pull, then returns.
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
  // As before, the first move starts the drag and the second one pulls. Pulling down at the top
  // makes the anchored y negative.
  EventSystem::PointerDown(1, {200, 300});
  EventSystem::PointerMove(1, {200, 250});
  EventSystem::PointerMove(1, {200, 100});
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);
  EventSystem::PointerUp(1, {200, 100});
  for (int i = 0; i < 120; ++i) World::RunFrame();
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  // No frame is run before the check, so the wheel has to move the content directly. Two notches
  // from y 0 give twice the sensitivity.
  EventSystem::Scroll({200, 200}, -2);
  EXPECT_NEAR(content->anchoredPosition().y, 2 * scroll->scrollSensitivity, 0.01f)
      << "the wheel turned back moves down the list";
}

// Easy and Hard share one group and Easy starts on. Volume is 1000 units wide for values 0 to 10,
// so each whole step takes 100 units. The field takes integers of at most four characters.
constexpr const char* kSettings = R"(<object name="Canvas"><Canvas/>
  <object name="Group"><RectTransform/><ToggleGroup/></object>
  <object name="Easy"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 0" sizeDelta="100 100"/><HitArea/>
    <Toggle group="Group" graphic="Easy/Check" isOn="true"/><object name="Check"><RectTransform/></object></object>
  <object name="Hard"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="200 0" sizeDelta="100 100"/><HitArea/>
    <Toggle group="Group" graphic="Hard/Check"/><object name="Check"><RectTransform/></object></object>
  <object name="Volume"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 300" sizeDelta="1000 50"/><HitArea/>
    <Slider fillRect="Volume/Area/Fill" handleRect="Volume/Area/Handle" minValue="0" maxValue="10" wholeNumbers="true" value="5"/>
    <object name="Area"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <object name="Fill"><RectTransform sizeDelta="0 0"/></object>
      <object name="Handle"><RectTransform sizeDelta="40 0"/></object>
    </object>
  </object>
  <object name="Name"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 500" sizeDelta="400 80"/><HitArea/>
    <InputField textComponent="Name/Text" placeholder="Name/Hint" contentType="integer" characterLimit="4"/>
    <object name="Text"><RectTransform/><Text/></object><object name="Hint"><RectTransform/><Text text="Level"/></object>
  </object>
</object>)";

TEST_F(UiTest, TogglesSlidersAndFieldsKeepTheirRules) {
  Object* root = Build(kSettings);
  ASSERT_NE(root, nullptr);
  auto* easy = root->Find("Easy")->GetComponent<engine::Toggle>();
  auto* hard = root->Find("Hard")->GetComponent<engine::Toggle>();
  std::vector<bool> easyEvents;
  easy->onValueChanged.AddListener([&](bool on) { easyEvents.push_back(on); });
  Tap({50, 50});
  EXPECT_TRUE(easy->isOn()) << "the one on cannot be tapped off in its group";
  // Switching Hard on switches Easy off through the group. That is the only event Easy raises,
  // because the tap that left it on changed nothing.
  Tap({250, 50});
  EXPECT_TRUE(hard->isOn());
  EXPECT_FALSE(easy->isOn());
  EXPECT_FALSE(root->Find("Easy/Check")->activeSelf());
  EXPECT_TRUE(root->Find("Hard/Check")->activeSelf());
  EXPECT_EQ(easyEvents, (std::vector<bool>{false}));

  auto* volume = root->Find("Volume")->GetComponent<engine::Slider>();
  auto* fill = root->Find("Volume/Area/Fill")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(fill->anchorMax().x, 0.5f);
  std::vector<float> values;
  volume->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The press at 720 means 7.2 and gives 7. The two moves reach 405 and 90, which round to 4 and
  // 1. The press itself already sets the value, so three values arrive for two moves.
  Drag({720, 325}, {90, 325}, 2);
  EXPECT_EQ(values, (std::vector<float>{7, 4, 1})) << "whole steps from the press and the drag";
  // The slider shows its value through anchors: 1 of 10 puts both the fill's right anchor and the
  // handle's left anchor at 0.1.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.1f);
  EXPECT_FLOAT_EQ(root->Find("Volume/Area/Handle")->GetComponent<engine::RectTransform>()->anchorMin().x,
                  0.1f);

  auto* field = root->Find("Name")->GetComponent<engine::InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
  EXPECT_TRUE(root->Find("Name/Hint")->activeSelf());
  field->Type("12");
  EXPECT_EQ(field->text(), "") << "typing goes nowhere before a tap";
  Tap({100, 540});
  EXPECT_TRUE(field->isFocused());
  // The sign, 4, 5 and 6 are kept, while the letter and the point are skipped. The sign counts
  // towards the limit of four, so 7 and 8 no longer fit.
  field->Type("-4a.5678");
  EXPECT_EQ(field->text(), "-456") << "digits only, a leading sign, four at most";
  field->Backspace();
  EXPECT_EQ(field->text(), "-45");
  Tap({1500, 900});  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  // The event comes once, at the end of the edit, with the text after the backspace and not once
  // per key.
  EXPECT_EQ(ended, (std::vector<std::string>{"-45"}));
  EXPECT_EQ(root->Find("Name/Text")->GetComponent<engine::Text>()->text(), "-45");
}

}  // namespace

namespace {

TEST_F(UiTest, SpriteSwapsShowEachStateAndKeepAFaceTheGameSets) {
  Object* root = Build(R"(<object name="Canvas"><Canvas/>
    <object name="Buy"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="300 96"/>
      <Image sprite="ui/button_amber_normal" type="sliced"/>
      <Button transition="spriteSwap" highlightedSprite="ui/button_amber_hover" pressedSprite="ui/button_amber_pressed"
              disabledSprite="ui/button_amber_disabled"/></object>
  </object>)");
  ASSERT_NE(root, nullptr);
  auto* image = root->Find("Buy")->GetComponent<engine::Image>();
  auto* button = root->Find("Buy")->GetComponent<engine::Button>();
  // Reads the sprite the image holds at that moment, so the swap is seen in the same field the
  // game itself assigns.
  auto face = [&] { return image->sprite->name; };
  EventSystem::Hover({100, 50});
  EXPECT_EQ(face(), "ui/button_amber_hover");
  EventSystem::PointerDown(0, {100, 50});
  EXPECT_EQ(face(), "ui/button_amber_pressed");
  EXPECT_EQ(image->stateTint, glm::vec4(1.0f)) << "a sprite swap does not tint";
  EventSystem::PointerUp(0, {100, 50});
  // Releasing leaves the pointer over the button, so it has to move off the 300 by 96 face before
  // the normal sprite returns.
  EventSystem::Hover({900, 500});
  EXPECT_EQ(face(), "ui/button_amber_normal");
  // The game changes the face while the button rests. The button must take this sprite as its new
  // normal one, or enabling it again would bring the amber sprite back.
  image->sprite = engine::SpriteRef::Named("ui/button_green_normal");
  button->SetInteractable(false);
  EXPECT_EQ(face(), "ui/button_amber_disabled");
  button->SetInteractable(true);
  EXPECT_EQ(face(), "ui/button_green_normal");
}

}  // namespace
