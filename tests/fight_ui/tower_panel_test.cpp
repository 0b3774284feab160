#include <gtest/gtest.h>

#include "core/glu.h"
#include "fight_scene.h"
#include "towers/building_manager.h"
#include "towers/kinds/hologram.h"
#include "towers/weapon.h"

namespace {

// The tower panel over built towers of a sample fight, opened as the map opens it.
class TowerPanel : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Open({1280, 720}, true));
    GlobalVars::levels_normal[0] = 100;
    Fight::money = 100000;
    GlobalVars::WeaponCurrLevel = 3;
  }
  void TearDown() override { scene.Close(); }

  // A finished tower of the kind on the next free plate.
  Weapon& Built(Weapon::WName kind) {
    const auto plate = scene.PlateNearMiddle();
    EXPECT_TRUE(plate.has_value());
    scene.map->currIMapClick = {static_cast<float>(plate->x), static_cast<float>(plate->y)};
    EXPECT_TRUE(BuildingManager::Build(static_cast<int>(kind), "", nullptr, 0, false, false));
    Weapon& tower = *Map::aWeaponPlace(plate->x, plate->y);
    tower.BuildingComplete(true);
    return tower;
  }
  void Open(Weapon& tower) {
    scene.map->currSelectedObj = engine::Ref<engine::Component>(&tower);
    scene.map->fight->SetPause(true);
    scene.ui->OpenPanel("update");
  }
  UpdateWindow& panel() { return *scene.ui->updateWindow; }
  bool Shown(std::string_view child) { return panel().object().FindDeep(child)->activeSelf(); }

  FightScene scene;
};

TEST_F(TowerPanel, BarsShowTheNextUpgradesGainUntilTheHighestLevelOnSale) {
  Weapon& tank = Built(Weapon::WName::Tank);
  tank.updDamage[0] = 1.2f;
  Open(tank);
  ASSERT_TRUE(panel().object().activeSelf());
  EXPECT_FLOAT_EQ(panel().bars.damageShadow, 1.2f * panel().bars.damage);
  EXPECT_GT(panel().bars.rangeShadow, panel().bars.range);
  EXPECT_TRUE(panel().updBtn->object().activeSelf());
  EXPECT_EQ(panel().updPriceTxt->text(), std::to_string(tank.updCost[0]));
  EXPECT_EQ(panel().sellPriceTxt->text(), "+" + std::to_string(tank.cost));

  // The upgrade through the panel pays, raises the level and resumes the fight.
  const int money = Fight::money;
  panel().LevelUp();
  EXPECT_EQ(tank.level, 2);
  EXPECT_EQ(Fight::money, money - tank.updCost[0]);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_FALSE(panel().object().activeSelf());

  tank.BuildingComplete(true);
  GlobalVars::WeaponCurrLevel = 2;
  Open(tank);
  EXPECT_FLOAT_EQ(panel().bars.damageShadow, panel().bars.damage);
  EXPECT_FLOAT_EQ(panel().bars.rateShadow, panel().bars.rate);
  EXPECT_TRUE(panel().updMaxTxt->activeSelf());
  EXPECT_FALSE(panel().updBtn->object().activeSelf());
}

// An upgrade the money cannot pay is drawn greyed as the HUD's disabled buttons are, yet it still
// answers a tap, with the not-enough-money feedback and no change; with the money it is bright.
TEST_F(TowerPanel, AnUnaffordableUpgradeLooksDisabledAndChangesNothing) {
  Weapon& house = Built(Weapon::WName::GHouse);
  const auto face = [this] { return panel().updBtn->GetComponent<engine::Image>()->color.rgba; };
  const engine::Color disabled = Map::hexToColor(UIManager::kDisabledButton);
  Fight::money = house.updCost[0] - 1;
  Open(house);
  EXPECT_EQ(face(), disabled.rgba);
  EXPECT_EQ(panel().updBtn->object().Find("Glyph")->GetComponent<engine::Image>()->color.rgba, disabled.rgba);
  EXPECT_TRUE(panel().updBtn->interactable());
  panel().LevelUp();
  EXPECT_EQ(house.level, 1);
  EXPECT_EQ(Fight::money, house.updCost[0] - 1);
  EXPECT_TRUE(Fight::isGlobalPause);

  scene.map->OnCloseBtnUpdWindow();
  Fight::money = house.updCost[0];
  Open(house);
  EXPECT_EQ(face(), engine::Color(1, 1, 1, 1).rgba);
}

// A support building hides the upgrade block; the next attack tower must bring it back.
TEST_F(TowerPanel, TheUpgradeBlockComesBackAfterASupportBuildingsView) {
  Weapon& radar = Built(Weapon::WName::Radar);
  Open(radar);
  EXPECT_FALSE(Shown("updatePanel"));
  EXPECT_FALSE(Shown("Rate"));
  scene.map->OnCloseBtnUpdWindow();

  Weapon& house = Built(Weapon::WName::GHouse);
  Open(house);
  EXPECT_TRUE(Shown("updatePanel"));
  EXPECT_TRUE(Shown("Rate"));
  EXPECT_TRUE(panel().updBtn->object().activeInHierarchy());
}

TEST_F(TowerPanel, AHologramOffersOnlyTheConversionsResearchHasOpened) {
  GLU::holo_Is_dollar = true;
  GLU::holo_Is_tesla = false;
  auto& holo = static_cast<Hologram&>(Built(Weapon::WName::Hologram));
  Open(holo);
  EXPECT_TRUE(panel().HoloPanel->activeSelf());
  EXPECT_FALSE(panel().RedAndGreenPanel->activeSelf());
  EXPECT_TRUE(panel().DollarBtn->activeSelf());
  EXPECT_FALSE(panel().DollarNot->activeSelf());
  EXPECT_FALSE(panel().TeslaBtn->activeSelf());
  EXPECT_TRUE(panel().TeslaNot->activeSelf());

  const int money = Fight::money;
  panel().HoloSetMode(1);
  EXPECT_EQ(holo.currMode, Hologram::HoloMode::Dollar);
  EXPECT_EQ(Fight::money, money - GLU::holo_Dollar_cost);
  EXPECT_TRUE(holo.isBuilding);  // the conversion is a new building phase

  holo.BuildingComplete(true);
  Open(holo);
  EXPECT_TRUE(panel().DollarBtn->activeSelf());
  EXPECT_FALSE(panel().DollarBtn->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(panel().TeslaBtn->activeSelf());
  EXPECT_FALSE(panel().DollarCostTxt->object().activeSelf());

  // A friend's bonus does nothing to a hologram outside its Tesla mode.
  const float damage = holo.teslaDamage;
  panel().BoostByFriend(25);
  EXPECT_FLOAT_EQ(holo.teslaDamage, damage);
}

TEST_F(TowerPanel, TheSaleWaitsForTheFirstWonLevelAndAFriendRaisesDamage) {
  GlobalVars::levels_normal[0] = 0;
  Weapon& minigun = Built(Weapon::WName::Minigun);
  Open(minigun);
  EXPECT_FALSE(panel().sellBtn->interactable());
  const float damage = minigun.damage;
  panel().BoostByFriend(25);
  EXPECT_FLOAT_EQ(minigun.damage, damage * 1.25f);
  EXPECT_EQ(panel().friendDamagePlusTxt->text(), "+25%");
}

TEST_F(TowerPanel, NearTheRightEdgeThePanelOpensLeftOfTheTower) {
  Weapon& house = Built(Weapon::WName::GHouse);
  Open(house);
  const glm::vec2 tower = scene.ScreenOf(house.mapX, house.mapY);
  const auto rect = panel().object().GetComponent<engine::RectTransform>()->WorldRect();
  // Landscape: 0.7 of the height, beside the tower on whichever side has room.
  EXPECT_NEAR(rect.size.y, 0.7f * 720, 2);
  EXPECT_NEAR(rect.min.y, 0.17f * 720, 2);
  EXPECT_TRUE(rect.min.x > tower.x || rect.max().x < tower.x);
  EXPECT_GE(rect.min.x, 0);
  EXPECT_LE(rect.max().x, 1280);
}

}  // namespace
