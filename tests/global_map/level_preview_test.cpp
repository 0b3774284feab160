#include <gtest/gtest.h>

#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/mini_map.h"
#include "platform/scene/world.h"
#include "support/level_preview_fixture.h"

namespace {

// The mode window's preview of a level is built beside the map from the map's templates and
// leaves the map's own grids and offsets as they were.
using LevelPreviewTest = LevelPreviewFixture;

TEST_F(LevelPreviewTest, ALevelsPreviewIsBuiltWithoutTouchingTheMap) {
  Map::OFFSETX = 12.5f;
  Map::WIDTH = 44;

  MiniMap* built = Preview(1);
  ASSERT_NE(built, nullptr);
  const MiniMap& preview = *built;
  EXPECT_GT(preview.placedObjectCount, 100);
  EXPECT_GT(preview.rightBound, 2.0f);
  EXPECT_GT(preview.topBound, 2.0f);
  EXPECT_EQ(Map::OFFSETX, 12.5f);
  EXPECT_EQ(Map::WIDTH, 44);
  for (const MapObject* scenery : preview.object().GetComponentsInChildren<MapObject>(true))
    EXPECT_FALSE(Map::IsTall(scenery->objName())) << scenery->objName();
  EXPECT_GT(preview.layerBG->childCount(), 0u);

  EXPECT_EQ(Preview(999), nullptr) << "no level text beyond the campaign";
}

}  // namespace
