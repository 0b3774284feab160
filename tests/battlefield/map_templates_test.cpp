/*
 * Instantiates the templates under map/ one after another, then checks the map template's lists of
 * pieces, arms and replacement pictures by size, and its road pieces by their code. The world is
 * reset before and after, since the copies are made in it and are not removed one by one.
 */
#include <gtest/gtest.h>

#include "battlefield/map.h"
#include "battlefield/road_piece.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace {

// The map's templates name hundreds of pictures and codes; every one must load.
TEST(MapTemplates, EveryMapTemplateLoadsAndTheListsNameThemAll) {
  engine::World::Reset();
  int loaded = 0;
  for (const std::string& path : engine::Templates::All()) {
    if (!path.starts_with("map/")) continue;
    EXPECT_NE(engine::Templates::Instantiate(path), nullptr) << engine::Templates::LastError();
    ++loaded;
  }
  // A floor on the count, since the loop would also pass if no path began with map/.
  EXPECT_GT(loaded, 380);
  engine::Object* root = engine::Templates::Instantiate("map/map");
  ASSERT_NE(root, nullptr);
  const Map& map = *root->GetComponent<Map>();
  EXPECT_EQ(map.BGPieces.size(), 87u);
  for (const auto* set : {&map.VilagePieces, &map.AsphaltPieces}) EXPECT_EQ(set->size(), 64u);
  for (const auto* set : {&map.VilageArmPrefabs, &map.AsphaltArmPrefabs}) EXPECT_EQ(set->size(), 83u);
  // Only the lengths are compared here, list against list, not the pictures.
  EXPECT_EQ(map.desertChangeSprs.size(), map.snowChangeSprs.size());
  EXPECT_EQ(map.wasteChangeSprs.size(), map.lavaChangeSprs.size());
  // No road template carries the pass-through code: the map gives it to pieces 27 to 30 itself.
  for (const auto* set :
       {&map.VilagePieces, &map.AsphaltPieces, &map.VilageArmPrefabs, &map.AsphaltArmPrefabs})
    for (const engine::TemplateRef& piece : *set) {
      engine::Object* copy = engine::Templates::Instantiate(piece.path);
      ASSERT_NE(copy, nullptr);
      EXPECT_NE(copy->GetComponent<RoadPiece>()->version, TileCode::kPassThrough) << piece.path;
    }
  engine::World::Reset();
}

}  // namespace
