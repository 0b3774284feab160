#include <gtest/gtest.h>

#include <algorithm>

#include "battlefield/bg_border.h"
#include "battlefield/map.h"
#include "battlefield/mini_map.h"
#include "platform/render/sprite_renderer.h"
#include "support/level_preview_fixture.h"

namespace {

// Shipped levels of each look: the first winter level and the first lava level of the campaign.
constexpr int kSummerLevel = 1;
constexpr int kWinterLevel = 110;
constexpr int kLavaLevel = 162;

struct GroundPictures {
  int snow = 0;
  int lava = 0;
};

// The preview's ground as drawn: how many of its pictures are the map's winter and lava ones.
GroundPictures CountLooks(const MiniMap& preview, const Map& map) {
  GroundPictures counted;
  const auto isIn = [](const engine::SpriteRef& sprite, const std::vector<engine::SpriteRef>& list) {
    return sprite && std::find(list.begin(), list.end(), sprite) != list.end();
  };
  for (const auto* renderer : preview.layerBG->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (isIn(renderer->sprite, map.snowChangeSprs)) ++counted.snow;
    if (isIn(renderer->sprite, map.lavaChangeSprs)) ++counted.lava;
  }
  return counted;
}

// The preview of a level wears that level's weather whatever chapter it is shown on, and its ground
// is framed by borders as the map's is.
using MiniMapTest = LevelPreviewFixture;

TEST_F(MiniMapTest, APreviewShowsItsLevelsOwnWeatherAndBorders) {
  ASSERT_FALSE(map->snowChangeSprs.empty());
  ASSERT_FALSE(map->lavaChangeSprs.empty());
  Map::isWinter = Map::isLava = false;  // the chapter's own look, which must not leak in

  const MiniMap* summer = Preview(kSummerLevel);
  ASSERT_NE(summer, nullptr);
  EXPECT_EQ(CountLooks(*summer, *map).snow, 0);
  EXPECT_EQ(CountLooks(*summer, *map).lava, 0);
  EXPECT_FALSE(summer->layerBG->GetComponentsInChildren<BgBorder>(true).empty());

  const MiniMap* winter = Preview(kWinterLevel);
  ASSERT_NE(winter, nullptr);
  EXPECT_GT(CountLooks(*winter, *map).snow, 0);

  const MiniMap* lava = Preview(kLavaLevel);
  ASSERT_NE(lava, nullptr);
  EXPECT_GT(CountLooks(*lava, *map).lava, 0);
  EXPECT_EQ(CountLooks(*lava, *map).snow, 0);
  EXPECT_FALSE(Map::isWinter || Map::isLava);
}

}  // namespace
