/*
 * Checks that interface tweens carry a panel's position, fill and alpha to their ends over the
 * world's frames, and that none is left after the panel is destroyed. All three start together
 * with linear easing, so values partway can be worked out from the frames run.
 */
#include "platform/ui/ui_tweens.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_fixture.h"

namespace {

using engine::World;

TEST_F(UiTest, InterfaceTweensMoveFillAndFadeUntilTheirTargetGoes) {
  engine::Object* root = Build(R"(<object name="Canvas"><Canvas/>
    <object name="Panel"><RectTransform anchoredPosition="0 -600" sizeDelta="400 300"/><Image type="filled" fillAmount="0"/></object>
  </object>)");
  ASSERT_NE(root, nullptr);
  // The fixture does not clear tweens, and the count at the end covers all that are active.
  engine::Tweens::Reset();
  engine::Object* panel = root->Find("Panel");
  auto* rect = panel->GetComponent<engine::RectTransform>();
  auto* image = panel->GetComponent<engine::Image>();
  engine::UiTweens::AnchoredPosition(*rect, {0, 0}, 0.5f).SetEase(engine::Ease::Linear);
  engine::UiTweens::FillAmount(*image, 1, 0.5f).SetEase(engine::Ease::Linear);
  engine::UiTweens::Fade(*image, 0, 1).SetEase(engine::Ease::Linear);
  for (int i = 0; i < 16; ++i) World::RunFrame();
  // With frames of a sixtieth of a second, 16 of them are about 0.27 of the 0.5 seconds, which
  // puts the panel near -280, within the margin.
  EXPECT_NEAR(rect->anchoredPosition().y, -300, 40);
  EXPECT_NEAR(panel->transform().localPosition().y, rect->anchoredPosition().y, 1e-3f) << "placed at once";
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.07f);
  for (int i = 0; i < 30; ++i) World::RunFrame();
  // The move and the fill are past their half second, and a finished tween must rest exactly on
  // its end value.
  EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f));
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_NEAR(image->color.rgba.a, 0.25f, 0.05f);
  engine::Object::Destroy(panel);
  for (int i = 0; i < 30; ++i) World::RunFrame();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "the fade ended with its image";
}

}  // namespace
