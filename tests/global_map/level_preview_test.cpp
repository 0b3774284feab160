#include <gtest/gtest.h>

#include "app/driver.h"
#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/mini_map.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace {

// The mode window's preview of a level is built beside the map from the map's templates and
// leaves the map's own grids and offsets as they were.
TEST(LevelPreview, ALevelsPreviewIsBuiltWithoutTouchingTheMap) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.headless = true;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  engine::Object* mapObject = engine::Templates::Instantiate("map/map", nullptr);
  ASSERT_NE(mapObject, nullptr) << engine::Templates::LastError();
  const Map& map = *mapObject->GetComponent<Map>();
  Map::OFFSETX = 12.5f;
  Map::WIDTH = 44;

  engine::Object* made = engine::Templates::Instantiate("global_map/level_preview", nullptr);
  ASSERT_NE(made, nullptr) << engine::Templates::LastError();
  MiniMap& preview = *made->GetComponent<MiniMap>();
  ASSERT_TRUE(preview.StartMiniMap(1, map));
  EXPECT_GT(preview.placedObjectCount, 100);
  EXPECT_GT(preview.rightBound, 2.0f);
  EXPECT_GT(preview.topBound, 2.0f);
  EXPECT_EQ(Map::OFFSETX, 12.5f);
  EXPECT_EQ(Map::WIDTH, 44);
  for (const MapObject* scenery : made->GetComponentsInChildren<MapObject>(true))
    EXPECT_FALSE(Map::IsTall(scenery->objName())) << scenery->objName();
  EXPECT_GT(preview.layerBG->childCount(), 0u);

  EXPECT_FALSE(preview.StartMiniMap(999, map)) << "no level text beyond the campaign";
}

}  // namespace
