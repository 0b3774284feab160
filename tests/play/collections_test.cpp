#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/capsule_in_fight.h"
#include "collections/capsule_windows.h"
#include "collections/capsules.h"
#include "collections/card.h"
#include "collections/glu_cards.h"
#include "collections/hero_plant_module.h"
#include "collections/heroes.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/small_windows.h"
#include "fight_ui/tutor_manager.h"
#include "global_map/global_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "player_folder.h"
#include "towers/building_manager.h"
#include "towers/weapon.h"

namespace {

using engine::World;

constexpr int kSettleFrames = 10;
constexpr int kCommitFrames = 3;

// Heroes, cards and capsules played by taps, each test on a user folder of its own that a restart
// of the game (a second driver on the same folder) reads back.
class CollectionsPlay : public PlayerFolderTest {
 protected:
  CollectionsPlay() : PlayerFolderTest("collections") {}

  // The game closed and started again on the same folder, held at the start.
  void Restart() {
    driver.RunFrames(kCommitFrames);
    driver.Close();
    Open();
    AtStart();
  }

  // The start's screen, its next scene held back: a canvas for the global map's screens.
  void AtStart() {
    ASSERT_TRUE(driver.Start()) << driver.error();
    HoldAtPreloader();
  }
  // Back from a fight to the screen between scenes, held there.
  void HoldAtPreloader() {
    if (engine::SceneManager::ActiveName() != Preloader::kScene) {
      ASSERT_TRUE(driver.LoadScene(Preloader::kScene)) << driver.error();
    }
    ASSERT_TRUE(
        driver.RunUntil([] { return Preloader::instance && Preloader::instance->async; }, "the start"))
        << driver.error();
    Preloader::instance->async->allowActivation = false;
    driver.RunFrames(kSettleFrames);
  }

  void InFight() {
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance; },
        "the fight", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    driver.RunFrames(kSettleFrames);
    DeclineTheMoneyOffer();
    if (HasFatalFailure()) return;
    TutorManager::isActive = false;
    StepOutOfTheLesson();
  }

  engine::Object& Canvas() {
    engine::Object* canvas = World::Find("Canvas");
    if (!canvas) canvas = World::Find("FightUI/BattleCanvas");
    EXPECT_NE(canvas, nullptr);
    return *canvas;
  }

  glm::vec2 ScreenOf(glm::vec3 world) const {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
  }

  // The name a card view takes when it shows `card`.
  static std::string ViewName(const CardObj& card) {
    for (Card* view : World::FindComponents<Card>())
      if (view->shown && CardObj::MatchCardsObj(view->shown, card)) return view->object().name();
    return "";
  }
};

TEST_F(CollectionsPlay, AHeroLevelsAndLearnsAPerkByTapsOncePerPaymentAndKeepsThemAfterARestart) {
  AtStart();
  Heroes::heroes[0].level = 1;
  Heroes::heroes[0].exp = 60;
  GlobalVars::GoldNum = 100;
  ASSERT_TRUE(Heroes::Show(Canvas()));
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Shows("60/55"));

  ASSERT_TRUE(driver.Tap("LevelUp")) << driver.error();
  EXPECT_EQ(Heroes::heroes[0].level, 2);
  EXPECT_EQ(Heroes::heroes[0].exp, 5);
  EXPECT_EQ(GlobalVars::GoldNum, 96);
  EXPECT_FALSE(driver.Tap("LevelUp")) << "the button goes once the experience is spent";
  EXPECT_EQ(GlobalVars::GoldNum, 96);

  ASSERT_TRUE(driver.Tap("Perks/Perk0")) << driver.error();
  EXPECT_FALSE(driver.Tap("PerkWindow/Learn")) << "level 2 is below the perk's level 5";
  ASSERT_TRUE(driver.Tap("PerkWindow/Close")) << driver.error();
  Heroes::heroes[0].level = 5;
  ASSERT_TRUE(driver.Tap("Heroes/Hero1")) << driver.error();
  ASSERT_TRUE(driver.Tap("Perks/Perk0")) << driver.error();
  ASSERT_TRUE(driver.Tap("PerkWindow/Learn")) << driver.error();
  EXPECT_TRUE(Heroes::heroes[0].perks[0].isBuy);
  EXPECT_EQ(GlobalVars::GoldNum, 76);
  ASSERT_TRUE(driver.Tap("Perks/Perk0")) << driver.error();
  EXPECT_FALSE(driver.Tap("PerkWindow/Learn")) << "a bought perk is not sold again";
  EXPECT_EQ(GlobalVars::GoldNum, 76);

  Restart();
  EXPECT_EQ(Heroes::heroes[0].level, 5);
  EXPECT_EQ(Heroes::heroes[0].exp, 5);
  EXPECT_TRUE(Heroes::heroes[0].perks[0].isBuy);
  EXPECT_EQ(GlobalVars::GoldNum, 76);
}

TEST_F(CollectionsPlay, APlantedHeroGivesItsTowerTheDamageOfTheFormulaAndTakingHimOffRemovesIt) {
  InFight();
  Heroes::heroes[0].level = 10;
  // A plate whose tower leaves every entry its way to a base.
  std::optional<MapCell> plate;
  Fight::money = 5000;
  for (int x = 0; x < Map::WIDTH && !plate; ++x)
    for (int y = 0; y < Map::HEIGHT && !plate; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate) continue;
      Map::instance->currIMapClick = {static_cast<float>(x), static_cast<float>(y)};
      if (BuildingManager::Build(1, "", nullptr, 1, false, true)) plate = MapCell{x, y};
    }
  ASSERT_TRUE(plate);
  Weapon* tower = Map::aWeaponPlace(plate->x, plate->y);
  ASSERT_NE(tower, nullptr);
  driver.RunFrames(kSettleFrames);
  const float plain = tower->damage;

  HeroPlantModule* plant = HeroPlantModule::instance;
  ASSERT_NE(plant, nullptr);
  plant->CheckHero(tower);  // the tower panel opening over the tower
  ASSERT_TRUE(plant->object().activeInHierarchy());
  driver.TapAt(ScreenOf(plant->ico->transform().position()));
  driver.RunFrames(2 * kSettleFrames + 30);
  ASSERT_TRUE(tower->isHero);
  EXPECT_TRUE(Weapon::HeroesIsPlace[0]);
  EXPECT_FLOAT_EQ(Heroes::GetDamageKoef(1), 1.19f);  // (8 + 1.6 x 10 x 0.7 rounded) / 100 + 1
  EXPECT_FLOAT_EQ(tower->damage, plain * 1.19f);
  EXPECT_FALSE(plant->isPlantMode) << "the control now takes the hero off";

  driver.TapAt(ScreenOf(plant->ico->transform().position()));
  driver.RunFrames(2 * kSettleFrames + 30);
  EXPECT_FALSE(tower->isHero);
  EXPECT_FALSE(Weapon::HeroesIsPlace[0]);
  EXPECT_FLOAT_EQ(tower->damage, plain);
}

TEST_F(CollectionsPlay, ACapsuleTakenAndWonGivesOneCardThatIsInstalledUsedInTheNextFightAndSoldOnce) {
  InFight();
  CapsuleInFight* capsule = CapsuleInFight::instance;
  ASSERT_NE(capsule, nullptr);
  const glm::vec3 centre = engine::Camera::main()->transform().position();
  CapsuleInFight::isAvailable = true;
  capsule->Activation(centre.x, centre.y, 0);
  driver.RunFrames(kSettleFrames);
  driver.TapAt(ScreenOf(capsule->capsule->transform().position()));
  ASSERT_TRUE(CapsuleInFight::isGet);
  driver.RunFrames(80);
  EXPECT_FALSE(capsule->capsule->activeSelf()) << "the capsule left the field";
  EXPECT_TRUE(capsule->capsuleInUI->activeSelf()) << "the capsule sits in the interface";

  // The win window's award, then the opening window as the global map shows it.
  Capsules::SetCurrCapsule(CapsuleInFight::AwardedRarity());
  ASSERT_GE(Capsules::GetCurrCapsule(), 1);
  HoldAtPreloader();
  ASSERT_TRUE(CapsulesOpenWindow::Open(Canvas(), nullptr));
  ASSERT_TRUE(driver.RunUntil([this] { return driver.Tap("Open"); }, "the open button"));
  ASSERT_TRUE(driver.RunUntil([] { return CapsulesOpenWindow::IsEndAnimation; }, "the card"));
  ASSERT_TRUE(driver.Tap("Take")) << driver.error();
  driver.RunFrames(80);
  ASSERT_EQ(GLUCards::MyCards.size(), 1u);
  EXPECT_EQ(Capsules::GetCurrCapsule(), 0);
  EXPECT_FALSE(driver.Tap("Take")) << "the window is gone with its card";
  EXPECT_FALSE(CapsulesOpenWindow::Open(Canvas(), nullptr)) << "no capsule waits any more";
  const CardObj card = GLUCards::MyCards[0];

  ASSERT_TRUE(GLUCards::Show(Canvas(), card.category + 1));
  driver.RunFrames(kSettleFrames);
  const std::string name = ViewName(card);
  ASSERT_FALSE(name.empty());
  ASSERT_TRUE(driver.Drag("Owned/" + name, "Slots/Slot1")) << driver.error();
  ASSERT_TRUE(GLUCards::MyInstallCards[static_cast<size_t>(card.category)][0].has_value());
  EXPECT_TRUE(GLUCards::MyCards.empty());

  // The next fight folds the installed card into its factors.
  GLUCards::ClearVars();
  ASSERT_TRUE(driver.LoadScene(Preloader::kFightScene)) << driver.error();
  driver.RunFrames(kSettleFrames);
  const float factors =
      GLUCards::gh_damage * GLUCards::gh_radius * GLUCards::gh_firerate * GLUCards::gh_gren_dmg *
      GLUCards::gh_gren_firerate * GLUCards::gh_rpg_dmg * GLUCards::gh_rpg_firerate * GLUCards::minig_damage *
      GLUCards::minig_radius * GLUCards::minig_firerate * GLUCards::minig_gren_dmg *
      GLUCards::minig_gren_firerate * GLUCards::holo_damage * GLUCards::holo_radius *
      GLUCards::holo_firerate * GLUCards::tank_damage * GLUCards::tank_radius * GLUCards::tank_firerate *
      GLUCards::pvo_damage * GLUCards::pvo_radius * GLUCards::pvo_firerate * GLUCards::azs_damage *
      GLUCards::azs_radius * GLUCards::azs_firerate * GLUCards::baza_armor;
  const int discounts = GLUCards::gh_minus_price + GLUCards::minig_minus_price + GLUCards::holo_minus_price +
                        GLUCards::tank_minus_price + GLUCards::pvo_minus_price + GLUCards::azs_minus_price +
                        GLUCards::katana_minus_price + GLUCards::radar_minus_price +
                        GLUCards::oil_minus_price;
  EXPECT_TRUE(factors != 1 || discounts > 0) << CardObj::ObjToStr(card);

  // Sold from its slot for its level's crystals, once.
  HoldAtPreloader();
  GlobalVars::CrystalNum = 0;
  ASSERT_TRUE(GLUCards::Show(Canvas(), card.category + 1));
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Drag("Slot1/" + ViewName(card), "Sell")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("SellWindow/Panel/Yes")) << driver.error();
  EXPECT_EQ(GlobalVars::CrystalNum, card.level * GLUCards::kCrystalsPerLevel);
  EXPECT_FALSE(GLUCards::MyInstallCards[static_cast<size_t>(card.category)][0].has_value());
  EXPECT_FALSE(driver.Tap("SellWindow/Panel/Yes"));
  EXPECT_EQ(GlobalVars::CrystalNum, card.level * GLUCards::kCrystalsPerLevel);

  Restart();
  ASSERT_EQ(GLUCards::MyCards.size(), 1u);
  EXPECT_EQ(GLUCards::MyCards[0].isNew, CardObj::kSold);
  EXPECT_FALSE(GLUCards::MyInstallCards[static_cast<size_t>(card.category)][0].has_value());
  EXPECT_EQ(GlobalVars::CrystalNum, card.level * GLUCards::kCrystalsPerLevel);
  EXPECT_EQ(Capsules::GetCurrCapsule(), 0);
}

TEST_F(CollectionsPlay, TheGlobalMapsButtonsOpenTheHeroesAndTheCardsAndAWaitingCapsule) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  GlobalVars::levels_normal[0] = GlobalVars::levels_normal[1] = 100;
  PrefsM::SaveLevels();
  // A player who has done the map's research lesson, so that no lesson holds the buttons.
  GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
  GLU::updates[0][0] = 1;
  PrefsM::SaveUpdates();
  Capsules::SetCurrCapsule(2);
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance != nullptr; }, "the global map",
                              3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  driver.RunFrames(2 * kSettleFrames);
  ASSERT_NE(CapsulesOpenWindow::instance, nullptr) << "a capsule left unopened is offered again";
  ASSERT_TRUE(driver.RunUntil([this] { return driver.Tap("Open"); }, "the open button")) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return CapsulesOpenWindow::IsEndAnimation; }, "the card"));
  ASSERT_TRUE(driver.Tap("Take")) << driver.error();
  driver.RunFrames(80);
  EXPECT_EQ(GLUCards::MyCards.size(), 1u);

  ASSERT_TRUE(driver.Tap("HeroesButton")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_NE(Heroes::instance, nullptr);
  EXPECT_TRUE(Heroes::instance->object().activeInHierarchy());
  ASSERT_TRUE(driver.Tap("HeroesScreen/Panel/Close")) << driver.error();
  driver.RunFrames(kSettleFrames);
  EXPECT_FALSE(Heroes::instance->object().activeInHierarchy());

  ASSERT_TRUE(driver.Tap("CardsButton")) << driver.error();
  driver.RunFrames(kSettleFrames);
  EXPECT_TRUE(driver.Shows(engine::Localization::Get("cards_owned")));
}

}  // namespace
