#include <map>

#include "battlefield/modes/night_mode.h"
#include "platform/scene/layers.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;

// At night only what the light has reached takes taps: a lit plate opens the build menu and a tower
// on a lit plate its panel, while a tap in the fog closes the panels as a tap off the map does, even
// where a tower's picture reaches over the fogged cell.
class NightTapsTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
    tower = Finished<Minigun>(W::Minigun, kLitTowerPlate);
    ASSERT_NE(tower, nullptr);
    GlobalVars::FightMode = FightMode::Night;
    night = engine::Object::Create("Night", &map->object())->AddComponent<NightMode>();
    NightMode::instance = night;
    night->opened = Grid<bool>(Map::WIDTH, Map::HEIGHT, false);
    for (MapCell lit : {kLitPlate, kLitTowerPlate}) night->opened(lit.x, lit.y) = true;
  }

  void TearDown() override {
    NightMode::instance = nullptr;
    TowerFixture::TearDown();
  }

  void Tap(MapCell cell) { map->onMap(cell.x, cell.y); }

  static constexpr MapCell kLitPlate{1, 1};
  static constexpr MapCell kLitTowerPlate{4, 1};
  static constexpr MapCell kFoggedPlate{7, 1};
  // A road cell whose neighbour (4, 1) draws its minigun over it: by day a tap here selects it.
  static constexpr MapCell kUnderTheTower{3, 0};
  Minigun* tower = nullptr;
  NightMode* night = nullptr;
};

TEST_F(NightTapsTest, OnlyLitPlatesAndTheirTowersTakeTaps) {
  Tap(kFoggedPlate);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_EQ(map->currSelectedObj.TryGet(), nullptr);

  Tap(kLitPlate);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_EQ(map->currIMapClick, glm::vec2(kLitPlate.x, kLitPlate.y));
  Tap(kFoggedPlate);
  EXPECT_FALSE(Fight::isGlobalPause) << "the fog closes the build menu";

  Tap(kLitTowerPlate);
  EXPECT_EQ(map->currSelectedObj.TryGet(), tower);
  EXPECT_TRUE(Fight::isGlobalPause);
  map->OnCloseBtnUpdWindow();
  map->currSelectedObj = nullptr;

  Tap(kUnderTheTower);
  EXPECT_EQ(map->currSelectedObj.TryGet(), nullptr) << "the fogged cell does not pass the tap on";
  EXPECT_FALSE(Fight::isGlobalPause);
  GlobalVars::FightMode = FightMode::Normal;
  Tap(kUnderTheTower);
  EXPECT_EQ(map->currSelectedObj.TryGet(), tower) << "by day it does";
}

class SelectionTest : public TowerFixture {};

// A selected tower is drawn over the field's other pictures while its panel is open, its marks on
// the ground staying below; closing the panel gives every picture its own layer back.
TEST_F(SelectionTest, ASelectedTowerIsDrawnInFrontUntilItsPanelCloses) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  Minigun* tower = Finished<Minigun>(W::Minigun, {4, 1});
  ASSERT_NE(tower, nullptr);
  auto* groundMark =
      engine::Object::Create("GroundMark", &tower->object())->AddComponent<engine::SpriteRenderer>();
  const int ground = engine::Layers::SortingIndexOf("rangeLayer");
  const int body = engine::Layers::SortingIndexOf("buildingLayer");
  groundMark->sortingLayer.index = ground;
  std::map<const engine::SpriteRenderer*, int> layers;
  for (const engine::SpriteRenderer* renderer :
       tower->object().GetComponentsInChildren<engine::SpriteRenderer>(true))
    layers[renderer] = renderer->sortingLayer.index;
  ASSERT_FALSE(layers.empty());
  const int front = engine::Layers::SortingIndexOf("UIScreen");
  ASSERT_GE(front, 0);
  for (const auto& [renderer, layer] : layers) ASSERT_NE(layer, front);

  map->onMap(4, 1);
  ASSERT_EQ(map->currSelectedObj.TryGet(), tower);
  for (const auto& [renderer, layer] : layers)
    EXPECT_EQ(renderer->sortingLayer.index, layer == body ? front : layer);
  EXPECT_EQ(groundMark->sortingLayer.index, ground);
  map->OnCloseBtnUpdWindow();
  for (const auto& [renderer, layer] : layers) EXPECT_EQ(renderer->sortingLayer.index, layer);
}

}  // namespace
