#include <gtest/gtest.h>

#include <string>

#include "battlefield/map.h"
#include "collections/capsule_in_fight.h"
#include "enemies/enemies_type_panel.h"
#include "fight_scene.h"
#include "fight_ui/tutor_manager.h"
#include "platform/storage/preferences.h"
#include "towers/strikes/mines.h"

namespace {

// The fight's HUD on a sample fight.
class Hud : public testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::DeleteAll();
    TutorManager::isActive = false;
    ASSERT_TRUE(scene.Open({1280, 720}, true));
  }
  void TearDown() override { scene.Close(); }

  FightScene scene;
};

// The mines button follows the money: short of a stack's price it greys, its price turns red and
// it takes no tap; enough money brings it back.
TEST_F(Hud, TheMinesButtonGreysAndRefusesWhileTheMoneyIsShortOfItsPrice) {
  ASSERT_TRUE(scene.ui->minesBtn && scene.ui->minesPriceTxt);
  engine::Button& button = *scene.ui->minesBtn;
  const engine::Text& price = *scene.ui->minesPriceTxt;
  const auto* face = button.object().GetComponent<engine::Image>();
  ASSERT_NE(face, nullptr);
  const engine::Color white(1, 1, 1, 1);
  const engine::Color grey = Map::hexToColor(UIManager::kDisabledButton);

  Fight::money = Mines::cost;
  UIManager::SetMoney(0);
  EXPECT_EQ(price.text(), std::to_string(Mines::cost));
  EXPECT_TRUE(button.interactable());

  Fight::money = Mines::cost - 1;
  UIManager::SetMoney(0);
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(price.color, Map::hexToColor(UIManager::kMinesPriceRefused));
  EXPECT_EQ(face->color, grey);
  // The cooldown's shadow keeps its own colour, which draws the charge.
  const auto* shadow = button.object().Find("Shadow")->GetComponent<engine::Image>();
  EXPECT_NE(shadow->color, grey);

  // A second payment on the same side changes nothing.
  Fight::money = 10;
  UIManager::SetMoney(0);
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(face->color, grey);

  Fight::money = Mines::cost;
  UIManager::SetMoney(0);
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(price.color, Map::hexToColor(UIManager::kMinesPriceAffordable));
  EXPECT_EQ(face->color, white);
}

// A capsule on the field, and one taken into the interface, keep out of the way of a panel and come
// back when it closes.
TEST_F(Hud, CapsulesGiveWayToThePanelsAndComeBackWhenTheyClose) {
  CapsuleInFight* capsule = CapsuleInFight::instance;
  ASSERT_TRUE(capsule && capsule->capsule && capsule->capsuleInUI);
  capsule->Activation(0, 0, 0);
  ASSERT_TRUE(capsule->capsule->activeSelf());
  scene.ui->OpenPanel("weapon");
  EXPECT_FALSE(capsule->capsule->activeSelf());
  scene.ui->OpenPanel("close_all");
  EXPECT_TRUE(capsule->capsule->activeSelf());

  capsule->StopCapsule();
  CapsuleInFight::isGet = true;
  capsule->capsuleInUI->SetActive(true);
  scene.ui->OpenPanel("update");
  EXPECT_FALSE(capsule->capsuleInUI->activeSelf());
  EXPECT_FALSE(capsule->capsule->activeSelf()) << "a capsule no longer on the field stays away";
  scene.ui->OpenPanel("close_all");
  EXPECT_TRUE(capsule->capsuleInUI->activeSelf());
  scene.ui->ShowHideMainUI(false);
  EXPECT_FALSE(capsule->capsuleInUI->activeSelf());
  scene.ui->ShowHideMainUI(true);
  EXPECT_TRUE(capsule->capsuleInUI->activeSelf());
  CapsuleInFight::isGet = false;
}

// The HUD carries the panel of the announced wave's enemy kinds: hidden at the start, it shows the
// kinds of the wave it is asked for.
TEST_F(Hud, TheWavesEnemyKindsShowBesideTheWaveCounter) {
  ASSERT_TRUE(scene.ui->enemiesTypePanel);
  EXPECT_EQ(EnemiesTypePanel::instance, scene.ui->enemiesTypePanel.TryGet());
  EnemiesTypePanel& panel = *scene.ui->enemiesTypePanel;
  EXPECT_FALSE(panel.object().activeSelf());
  EnemiesTypePanel::aWaveTypes = {{EnemiesTypePanel::TYPE::heavy, EnemiesTypePanel::TYPE::fly}};
  EnemiesTypePanel::ShowByWaveNum(0);
  EXPECT_TRUE(panel.object().activeInHierarchy());
  EXPECT_TRUE(panel.heavy->activeSelf());
  EXPECT_TRUE(panel.fly->activeSelf());
  EXPECT_FALSE(panel.solders->activeSelf());
  EXPECT_FALSE(panel.spec->activeSelf());
}

}  // namespace
