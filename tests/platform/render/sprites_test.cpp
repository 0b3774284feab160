/*
 * Checks that sprites work from a JSON index alone, with no picture on disk, and that XML scene
 * data can refer to them by name. The fixture writes a small project and one index, and the tests
 * query the sprite registry and the template loader against it. The expected numbers are worked
 * out from that index, so the two must change together.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace {

// One atlas index whose picture does not exist: headless runs must never need it.
class HeadlessSprites : public DataFolderTest {
 protected:
  FileList Files() const override {
    return {{"project.xml", R"(<project><layers><layer id="0" name="Default"/></layers>
      <sortingLayers><sortingLayer name="Default"/><sortingLayer name="Units"/></sortingLayers></project>)"},
            {"sprites/units.json", R"({"image": "units.webp", "size": [512, 256],
      "sprites": {"unit/tank_01": {"rect": [10, 20, 100, 50], "pivot": [0.5, 0.25], "ppu": 200},
                  "ui/panel": {"rect": [0, 100, 64, 64], "pivot": [0, 0], "ppu": 100, "border": [8, 4, 8, 12]}}})"}};
  }
};

TEST_F(HeadlessSprites, SizesAndPivotsComeFromTheIndexWithoutPictures) {
  const engine::Sprite* tank = engine::Sprites::Find("unit/tank_01");
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(tank->atlas(), "units");
  // Size is the rect in pixels divided by ppu: 100 / 200 = 0.5 wide and 50 / 200 = 0.25 high.
  EXPECT_FLOAT_EQ(tank->size().x, 0.5f);
  EXPECT_FLOAT_EQ(tank->size().y, 0.25f);
  // The origin is the pivot's share of the size, negated: -(0.25 * 0.25) = -0.0625.
  EXPECT_FLOAT_EQ(tank->origin().y, -0.0625f);
  const glm::vec4 uv = tank->uv();
  EXPECT_FLOAT_EQ(uv.x, 10.0f / 512);
  // The last uv component is the far edge of the rect, not its height: (20 + 50) / 256.
  EXPECT_FLOAT_EQ(uv.w, 70.0f / 256);
  const engine::Texture texture = tank->texture();
  EXPECT_EQ(texture.size(), glm::ivec2(512, 256));
  EXPECT_EQ(texture.glName(), 0u);
  EXPECT_TRUE(engine::Sprites::LoadAtlas("units"));
  EXPECT_EQ(engine::Sprites::Find("ui/panel")->border, glm::vec4(8, 4, 8, 12));
  EXPECT_EQ(engine::Sprites::Find("unit/nothing"), nullptr);
  EXPECT_TRUE(engine::Sprites::MissingNames().empty()) << "a lookup is not a use";
  // Named records a name it cannot find, which Find did not, so the missing list is checked before
  // this call and again after it.
  EXPECT_FALSE(engine::SpriteRef::Named("unit/nothing"));
  EXPECT_TRUE(engine::SpriteRef::Named("unit/tank_01"));
  EXPECT_FALSE(engine::SpriteRef::Named(""));
  EXPECT_EQ(engine::Sprites::MissingNames(), std::vector<std::string>{"unit/nothing"})
      << "an empty name is no sprite";
}

TEST_F(HeadlessSprites, SceneDataNamesSpritesAndSortingLayers) {
  engine::Object* root = engine::Templates::InstantiateText(
      R"(<object name="Tank"><SpriteRenderer sprite="unit/tank_01" sortingLayer="Units" sortingOrder="3"
          color="#ff000080" flipX="true" blendMode="additive" maskInteraction="inside"/></object>)");
  ASSERT_NE(root, nullptr) << engine::Templates::LastError();
  auto* renderer = root->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->sprite.get(), engine::Sprites::Find("unit/tank_01"));
  EXPECT_EQ(renderer->sortingLayer.index, 1);
  EXPECT_EQ(renderer->sortingOrder, 3);
  EXPECT_TRUE(renderer->flipX);
  EXPECT_EQ(renderer->blendMode, engine::BlendMode::Additive);
  EXPECT_EQ(renderer->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
  // Alpha is the last byte of the colour: 0x80 / 255 is about 0.502, hence the tolerance.
  EXPECT_NEAR(renderer->color.rgba.a, 0.5f, 0.01f);

  // The glow case must stay last, because LastError is read again after the loop and then holds
  // the latest failure.
  for (const char* bad : {R"(<object name="A"><SpriteRenderer sprite="unit/missing"/></object>)",
                          R"(<object name="B"><SpriteRenderer sortingLayer="Sky"/></object>)",
                          R"(<object name="C"><SpriteRenderer blendMode="glow"/></object>)"}) {
    EXPECT_EQ(engine::Templates::InstantiateText(bad), nullptr) << bad;
    EXPECT_NE(engine::Templates::LastError().find(":"), std::string::npos);
  }
  EXPECT_NE(engine::Templates::LastError().find("glow"), std::string::npos);
}

TEST_F(HeadlessSprites, AScenesAtlasesAreFoundThroughItsTemplates) {
  WriteFile("templates/fx/panel.xml", R"(<object name="Panel"><SpriteRenderer sprite="ui/panel"/></object>)");
  // The scene text names no sprite itself; the atlas is reached through the template's ui/panel.
  EXPECT_EQ(engine::Sprites::AtlasesUsedBy(R"(<scene><instance template="fx/panel"/></scene>)"),
            std::vector<std::string>{"units"});
  EXPECT_TRUE(engine::Sprites::AtlasesUsedBy(R"(<scene><object name="Empty"/></scene>)").empty());
}

}  // namespace
