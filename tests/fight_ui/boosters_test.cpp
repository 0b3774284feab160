#include <gtest/gtest.h>

#include "core/ext_prefs.h"
#include "enemies/enemy.h"
#include "fight_scene.h"
#include "fight_ui/boosters.h"
#include "fight_ui/tutor_manager.h"
#include "global_map/global_manager.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "store/shop.h"
#include "store/social_manager.h"

namespace {

using Type = Boosters::BoostType;

// The paid boosters on a sample fight, used by taps on the HUD's buttons.
class BoostersTest : public testing::Test {
 protected:
  void SetUp() override {
    TutorManager::isActive = false;
    TutorManager::stepNum = 0;
    GlobalVars::aOpenBoosters.fill(true);
    ASSERT_TRUE(scene.Open({1280, 720}, true));
    boosters = Boosters::instance;
    ASSERT_NE(boosters, nullptr);
    scene.ui->ShowHideMainUI(true);
    GlobalVars::CrystalNum = 1000;
    Fight::money = 100;
  }
  void TearDown() override {
    TutorManager::isActive = false;
    scene.Close();
  }

  static void TapButton(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button && button->object().activeInHierarchy());
    FightScene::Tap(FightScene::Centre(button->object()));
  }
  // The term of the explanation on a booster's card.
  static std::string AboutTerm(const engine::Ref<engine::Object>& info) {
    const engine::Object* about = info ? info->Find("About") : nullptr;
    const auto* text = about ? about->GetComponent<engine::Text>() : nullptr;
    return text ? text->term : "";
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) boosters->SetTimers();
  }

  FightScene scene;
  Boosters* boosters = nullptr;
};

TEST_F(BoostersTest, TheFirstTapAsksAndPausesTheSecondPaysAndApplies) {
  EXPECT_TRUE(boosters->IsReady(Type::Money));
  TapButton(scene.ui->BoostMoneyBoomBtn);
  EXPECT_EQ(Boosters::currSelected, Type::Money);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_TRUE(boosters->moneyCheck->activeSelf());
  EXPECT_TRUE(boosters->moneyInfo->activeSelf());
  EXPECT_EQ(AboutTerm(boosters->moneyInfo), "booster_money_about");
  EXPECT_FALSE(boosters->rageBtn->activeSelf());  // only the asked booster stays
  EXPECT_EQ(Fight::money, 100);
  EXPECT_EQ(GlobalVars::CrystalNum, 1000);

  TapButton(scene.ui->BoostMoneyBoomBtn);
  EXPECT_EQ(Fight::money, 100 + Boosters::kMoneyBoost);
  EXPECT_EQ(GlobalVars::CrystalNum, 1000 - Boosters::PRICE_MONEY_BOOST);
  EXPECT_EQ(ExtPrefs::GetInt("crystals", -1), 1000 - Boosters::PRICE_MONEY_BOOST);
  EXPECT_EQ(Boosters::currSelected, Type::none);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_FALSE(boosters->moneyCheck->activeSelf());
  EXPECT_TRUE(boosters->rageBtn->activeSelf());

  // Used, it recharges one count a timer tick, and a tap meanwhile does nothing.
  EXPECT_FALSE(boosters->IsReady(Type::Money));
  TapButton(scene.ui->BoostMoneyBoomBtn);
  EXPECT_EQ(Boosters::currSelected, Type::none);
  Ticks(29);
  EXPECT_FALSE(boosters->IsReady(Type::Money));
  Ticks(1);
  EXPECT_TRUE(boosters->IsReady(Type::Money));
  EXPECT_FLOAT_EQ(boosters->moneyFrame->fillAmount(), 1);
}

// Too few crystals open the fight's shop on its crystal tab; closing it leaves the booster asking
// and the fight frozen until the question is answered.
TEST_F(BoostersTest, TooFewCrystalsKeepsTheBoosterAskingAndTheFightPaused) {
  GlobalVars::CrystalNum = Boosters::PRICE_MONEY_BOOST - 1;
  GlobalManager::isPrewarm = false;
  // An effect on the field, of the kind that starts again when its object is shown again.
  auto* smoke = engine::Object::Create("Smoke", &scene.map->object())->AddComponent<engine::ParticleSystem>();
  smoke->Play();
  TapButton(scene.ui->BoostMoneyBoomBtn);
  TapButton(scene.ui->BoostMoneyBoomBtn);
  EXPECT_EQ(Boosters::currSelected, Type::Money);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_EQ(GlobalVars::CrystalNum, Boosters::PRICE_MONEY_BOOST - 1);
  EXPECT_EQ(Fight::money, 100);
  ASSERT_TRUE(scene.ui->shop);
  EXPECT_TRUE(scene.ui->shop->activeSelf());
  EXPECT_EQ(Shop::currTabPage, Shop::kCrystalTab);
  scene.ui->ExitShop();
  EXPECT_FALSE(scene.ui->shop->activeSelf());
  EXPECT_EQ(Boosters::currSelected, Type::Money);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_TRUE(smoke->isPaused()) << "the map shown again must not wake the frozen field";

  // A tap on the field drops the question; the fight goes on.
  scene.map->OnCloseBtnUpdWindow();
  EXPECT_EQ(Boosters::currSelected, Type::none);
  EXPECT_FALSE(Fight::isGlobalPause);
}

TEST_F(BoostersTest, RageDoublesHitsUntilItHasRechargedAndNeverOutlivesItsFight) {
  TapButton(scene.ui->BoostRageBtn);
  TapButton(scene.ui->BoostRageBtn);
  EXPECT_EQ(Boosters::rageKoef, 2);
  Ticks(299);
  EXPECT_EQ(Boosters::rageKoef, 2);
  Ticks(1);
  EXPECT_EQ(Boosters::rageKoef, 1);

  TapButton(scene.ui->BoostRageBtn);
  TapButton(scene.ui->BoostRageBtn);
  ASSERT_EQ(Boosters::rageKoef, 2);
  boosters->Init();  // the next fight's start
  EXPECT_EQ(Boosters::rageKoef, 1);
  EXPECT_TRUE(boosters->IsReady(Type::Rage));
}

TEST_F(BoostersTest, TheEnergyStrikeDestroysTheFieldAfterItsDelayAtEitherSpeed) {
  for (const int speed : {1, 2}) {
    boosters->energyCount = boosters->energyTotal;
    Fight::kTime = speed;
    Enemy& enemy = *engine::Object::Create("Target", &scene.map->object())->AddComponent<Enemy>();
    enemy.life = 100;
    scene.map->fight->AddEnemy(enemy);
    TapButton(scene.ui->BoostImpulseBtn);
    TapButton(scene.ui->BoostImpulseBtn);
    // The bare unit has no road: the battle stands still while the strike's clock runs on.
    scene.map->fight->SetPause(true);
    // 1.5 s of frames at speed 1, half of it at speed 2; three frames already ran with the tap.
    const int frames = static_cast<int>(1.5f / static_cast<float>(speed) / engine::Time::kFrameTime);
    engine::AppLoop::RunFrames(frames - 6);
    EXPECT_GT(enemy.life, 0) << speed;
    engine::AppLoop::RunFrames(6);
    EXPECT_EQ(enemy.life, 0) << speed;
    EXPECT_TRUE(enemy.deadFromEnergyStrike) << speed;
    scene.map->fight->RemoveEnemy(enemy);
  }
  Fight::kTime = 1;
}

// A retried lesson must find its booster usable: the earlier use left it empty, and the paused
// fight of a lesson advances no recharge.
TEST_F(BoostersTest, TheLessonsFreeUseIsReadyAtOnceCostsNothingAndMovesTheLessonOn) {
  GlobalVars::CurrLevel = 2;
  TutorManager::isActive = true;
  TutorManager::stepNum = 22;
  boosters->energyCount = 0;
  boosters->PrepareForTutor();
  EXPECT_TRUE(boosters->IsReady(Type::EnergyStrike));
  EXPECT_EQ(boosters->energyPriceTxt->text(), "0");
  EXPECT_FALSE(boosters->moneyBtn->activeSelf());
  EXPECT_FALSE(boosters->rageBtn->activeSelf());

  TutorManager::ShowDialog({576, 216}, "Use it now", TutorManager::Hero::AzsHero,
                           TutorManager::BubbleType::Cutscene, false);
  ASSERT_TRUE(TutorManager::instance && TutorManager::instance->dialogWindow);
  const engine::Object& bubble = TutorManager::instance->dialogWindow->object();
  ASSERT_TRUE(bubble.activeInHierarchy());

  // The first tap asks as always; the lesson's words give way to the booster's own explanation,
  // which they would cover.
  TapButton(scene.ui->BoostImpulseBtn);
  EXPECT_TRUE(boosters->energyInfo->activeInHierarchy());
  // The card says the use is free, as the lesson does, instead of asking to buy it.
  EXPECT_EQ(AboutTerm(boosters->energyInfo), "booster_energy_about_free");
  EXPECT_FALSE(bubble.activeInHierarchy());
  EXPECT_EQ(TutorManager::stepNum, 22);
  TapButton(scene.ui->BoostImpulseBtn);
  EXPECT_EQ(GlobalVars::CrystalNum, 1000);
  EXPECT_EQ(TutorManager::stepNum, 23);
  EXPECT_FALSE(TutorManager::isActive);
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_EQ(boosters->energyPriceTxt->text(), std::to_string(Boosters::PRICE_ENERGY_BOOST));
  // Once charged again, the next use is paid and its card says so.
  Ticks(static_cast<int>(boosters->energyTotal));
  TapButton(scene.ui->BoostImpulseBtn);
  EXPECT_EQ(AboutTerm(boosters->energyInfo), "booster_energy_about");
  boosters->CancelAll();

  // Another lesson's step leaves the boosters alone.
  TutorManager::isActive = true;
  TutorManager::stepNum = 5;
  boosters->moneyCount = 0;
  boosters->PrepareForTutor();
  EXPECT_FALSE(boosters->IsReady(Type::Money));
}

TEST_F(BoostersTest, AFreeBoosterIsKeptUnderThePlaceholderFriend) {
  GlobalVars::UserID = "";  // no server id: nothing is sent, the friend is still kept
  Boosters::UseFreeBooster();
  Boosters::UseFreeBooster();
  ASSERT_EQ(SocialManager::FriendsUseStack.size(), 2u);
  EXPECT_EQ(SocialManager::FriendsUseStack[0].id, "1");
  EXPECT_EQ(SocialManager::FriendsUseStack[0].last_day, 500);
  EXPECT_FALSE(HTTPFriendBoost::isBusy);
}

}  // namespace
