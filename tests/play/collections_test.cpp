#include <gtest/gtest.h>

#include <algorithm>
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
#include "global_map/gsector.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/services/analytics.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"
#include "player_folder.h"
#include "store/firebase_manager.h"
#include "store/shop.h"
#include "towers/building_manager.h"
#include "towers/weapon.h"

namespace {

using engine::World;

// Keeps the events of the given names as lines of their values ("Hero_Level_Up: GhouseHero 2
// Level"); the default service returns when the test sets none.
class EventsNamed : public engine::Analytics {
 public:
  static std::shared_ptr<std::vector<std::string>> Install(std::vector<std::string> names) {
    auto recorder = std::make_unique<EventsNamed>();
    recorder->names_ = std::move(names);
    auto lines = recorder->lines_;
    engine::Analytics::SetCurrent(std::move(recorder));
    return lines;
  }
  void CheckDependencies(std::function<void(Status)> done) override { done(Status::Available); }
  void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParam>& params) override {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) return;
    std::string line = std::string(name) + ":";
    for (const auto& param : params) {
      line += " ";
      if (const auto* text = std::get_if<std::string>(&param.value))
        line += *text;
      else
        line += std::to_string(std::get<int64_t>(param.value));
    }
    lines_->push_back(line);
  }

 private:
  std::vector<std::string> names_;
  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

constexpr int kSettleFrames = 10;
constexpr int kCommitFrames = 3;
constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;
// A level past the lessons and story scenes, whose fight the capsule is won in.
constexpr int kCapsuleLevel = 7;
// How far (in screen units) from the Cards button's centre the flown card may stop.
constexpr float kCardLandingSlack = 40;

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
    ASSERT_TRUE(driver.RunUntil(FightIsOn, "the fight", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    TakeUpTheFight();
  }

  // A player past the lessons and the map's research lesson, with the levels before
  // `kCapsuleLevel` won, so that the start leads to the map.
  void PastTheLessons() {
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    for (int won = 0; won < kCapsuleLevel - 1; ++won)
      GlobalVars::levels_normal[static_cast<size_t>(won)] = 100;
    PrefsM::SaveLevels();
    GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
    GLU::updates[0][0] = GLU::updates[1][0] = 1;
    PrefsM::SaveUpdates();
    driver.RunFrames(kCommitFrames);
  }

  void ToTheMap() {
    ASSERT_TRUE(driver.RunUntil(
        [] {
          return engine::SceneManager::ActiveName() == Preloader::kGlobalMapScene && GlobalManager::instance;
        },
        "the global map", kLongWait))
        << driver.error();
    driver.RunFrames(2 * kSettleFrames);
  }

  // The game closed and started again on the same folder, up to its map; the statics that a new
  // process would start without are set back first.
  void RestartToTheMap() {
    driver.RunFrames(kCommitFrames);
    driver.Close();
    Preloader::isGameStart = true;
    GlobalVars::isFight = false;
    GlobalVars::CurrLevel = 0;
    Open();
    ASSERT_TRUE(driver.Start()) << driver.error();
    ToTheMap();
  }

  // The level's fight entered from the map, as its sector's confirmation enters it.
  void EnterFromTheMap(int level) {
    CloseTheGreetings();
    ASSERT_NE(GlobalManager::instance->GetGSectorByLevel(level), nullptr) << "level " << level;
    GlobalVars::CurrLevel = level;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalManager::GoToScene(SceneName::Figth);
    // Past six won levels the fight's money offer comes first and holds the map until declined.
    ASSERT_TRUE(driver.RunUntil(
        [this] {
          if (const AdsBeforeFight* offer = AdsBeforeFight::Current();
              offer && offer->window->activeInHierarchy())
            driver.Tap("AdsBeforeFight/Window/Panel/Close");
          return FightIsOn();
        },
        "the fight", kLongWait))
        << driver.error() << " (fuel " << GlobalVars::FuelNum << ", scene "
        << engine::SceneManager::ActiveName() << ")";
    TakeUpTheFight();
  }

  // The windows the map's queue opens after a win, each closed by its own button.
  void CloseTheGreetings() {
    static constexpr const char* kClosers[] = {"NewLevelWeapWindow/Panel/Ok"};
    for (int round = 0; round < 4; ++round) {
      bool closed = false;
      for (const char* closer : kClosers)
        if (driver.Tap(closer)) closed = true;
      if (!closed) break;
      driver.RunFrames(kSettleFrames);
    }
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
  const auto heroEvents = EventsNamed::Install({"Hero_Level_Up"});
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
  // One event for the level bought and one for the perk: hero, level or perk slot (from 1), kind.
  EXPECT_EQ(*heroEvents, (std::vector<std::string>{"Hero_Level_Up: GhouseHero 2 Level",
                                                   "Hero_Level_Up: GhouseHero 1 Perk"}));
  engine::Analytics::SetCurrent(nullptr);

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

// The card factors of a fight multiplied together, and its build discounts summed: 1 and 0 without
// cards.
float CardFactors() {
  return GLUCards::gh_damage * GLUCards::gh_radius * GLUCards::gh_firerate * GLUCards::gh_gren_dmg *
         GLUCards::gh_gren_firerate * GLUCards::gh_rpg_dmg * GLUCards::gh_rpg_firerate *
         GLUCards::minig_damage * GLUCards::minig_radius * GLUCards::minig_firerate *
         GLUCards::minig_gren_dmg * GLUCards::minig_gren_firerate * GLUCards::holo_damage *
         GLUCards::holo_radius * GLUCards::holo_firerate * GLUCards::tank_damage * GLUCards::tank_radius *
         GLUCards::tank_firerate * GLUCards::pvo_damage * GLUCards::pvo_radius * GLUCards::pvo_firerate *
         GLUCards::azs_damage * GLUCards::azs_radius * GLUCards::azs_firerate * GLUCards::baza_armor;
}
int CardDiscounts() {
  return GLUCards::gh_minus_price + GLUCards::minig_minus_price + GLUCards::holo_minus_price +
         GLUCards::tank_minus_price + GLUCards::pvo_minus_price + GLUCards::azs_minus_price +
         GLUCards::katana_minus_price + GLUCards::radar_minus_price + GLUCards::oil_minus_price;
}

// From the map into a fight and back, by the map's and the win window's own controls: the capsule
// is picked up on the field, the win awards it, the map offers it, its card goes into a slot, and
// after a restart the slot still holds it and the next fight uses its factor; it is sold once, and
// a second restart keeps the sale and pays nothing more.
// From scene to scene by the game's own ways, with nothing drawn.
class CapsulePlay : public CollectionsPlay {
 protected:
  CapsulePlay() { headless = true; }
};

TEST_F(CapsulePlay, ACapsuleTakenAndWonGivesOneCardThatIsInstalledUsedInTheNextFightAndSoldOnce) {
  PastTheLessons();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ToTheMap();
  EnterFromTheMap(kCapsuleLevel);
  if (HasFatalFailure()) return;
  EXPECT_EQ(CardFactors(), 1.0f) << "no card installed yet";

  CapsuleInFight* capsule = CapsuleInFight::instance;
  ASSERT_NE(capsule, nullptr);
  const glm::vec3 centre = engine::Camera::main()->transform().position();
  const auto events = EventsNamed::Install({"Drop_Capsule", "Get_Capsule", "Card_Get", "Card_Use"});
  // The rarity the next award will draw, reported with the drop.
  const std::string dropped = Capsules::TypeName(Capsules::GetNextCapsuleTypeFromPoolReadOnly() - 1);
  CapsuleInFight::isAvailable = true;  // a killed enemy leaves it where it fell
  capsule->Activation(centre.x, centre.y, 0);
  driver.RunFrames(kSettleFrames);
  driver.TapAt(ScreenOf(capsule->capsule->transform().position()));
  ASSERT_TRUE(CapsuleInFight::isGet);
  driver.RunFrames(80);
  EXPECT_FALSE(capsule->capsule->activeSelf()) << "the capsule left the field";
  EXPECT_TRUE(capsule->capsuleInUI->activeSelf()) << "the capsule sits in the interface";

  // The win window awards it and shows it; its way on leads back to the map.
  Fight::instance->StartWin();
  ASSERT_TRUE(
      driver.RunUntil([] { return Capsules::GetCurrCapsule() >= 1; }, "the awarded capsule", kLongWait))
      << driver.error();
  const int awarded = Capsules::GetCurrCapsule();
  LeaveTheWonFight(kLongWait);
  ToTheMap();
  ASSERT_NE(CapsulesOpenWindow::instance, nullptr) << "the map offers the won capsule";
  ASSERT_TRUE(driver.RunUntil([this] { return driver.Tap("Open"); }, "the open button")) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return CapsulesOpenWindow::IsEndAnimation; }, "the card"));
  ASSERT_TRUE(driver.Tap("Take")) << driver.error();
  driver.RunFrames(80);
  ASSERT_EQ(GLUCards::MyCards.size(), 1u);
  EXPECT_EQ(Capsules::GetCurrCapsule(), 0);
  EXPECT_FALSE(driver.Tap("Take")) << "the window is gone with its card";
  EXPECT_FALSE(CapsulesOpenWindow::Open(Canvas(), nullptr)) << "no capsule waits any more";
  const CardObj card = GLUCards::MyCards[0];
  const auto slot = [&card]() -> const std::optional<CardObj>& {
    return GLUCards::MyInstallCards[static_cast<size_t>(card.category)][0];
  };

  // The map's card button, the card's tab, and a drag into the first slot.
  CloseTheGreetings();
  ASSERT_TRUE(driver.Tap("CardsButton")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("Tabs/Tab" + std::to_string(card.category + 1))) << driver.error();
  driver.RunFrames(kSettleFrames);
  const std::string name = ViewName(card);
  ASSERT_FALSE(name.empty());
  ASSERT_TRUE(driver.Drag("Owned/" + name, "Slots/Slot1")) << driver.error();
  ASSERT_TRUE(slot().has_value());
  EXPECT_TRUE(GLUCards::MyCards.empty());
  // The capsule's way is reported: dropped, awarded on the sector, its card taken, installed.
  const std::string id = std::to_string(FirebaseManager::CardAnalyticsId(card));
  ASSERT_EQ(events->size(), 4u);
  EXPECT_EQ((*events)[0], "Drop_Capsule: " + dropped);
  EXPECT_EQ((*events)[1], "Get_Capsule: " + Capsules::TypeName(awarded - 1) + " OnSector");
  EXPECT_TRUE((*events)[2].starts_with("Card_Get: " + id + " ") && (*events)[2].ends_with(" Level"))
      << (*events)[2];
  EXPECT_TRUE((*events)[3].starts_with("Card_Use: " + id + " ")) << (*events)[3];
  engine::Analytics::SetCurrent(nullptr);

  // After a restart the slot holds the card, nothing is offered again, and the next fight folds
  // the installed card into its factors.
  RestartToTheMap();
  ASSERT_TRUE(slot().has_value());
  EXPECT_TRUE(CardObj::MatchCardsObj(*slot(), card));
  EXPECT_EQ(Capsules::GetCurrCapsule(), 0);
  EXPECT_FALSE(CapsulesOpenWindow::instance && CapsulesOpenWindow::instance->object().activeInHierarchy());
  EnterFromTheMap(kCapsuleLevel);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(CardFactors() != 1.0f || CardDiscounts() > 0) << CardObj::ObjToStr(card);

  // Back on the map, sold from its slot for its level's crystals, once.
  RestartToTheMap();
  CloseTheGreetings();
  const int crystals = GlobalVars::CrystalNum;
  const int price = card.level * GLUCards::kCrystalsPerLevel;
  ASSERT_TRUE(driver.Tap("CardsButton")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("Tabs/Tab" + std::to_string(card.category + 1))) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Drag("Slot1/" + ViewName(card), "Sell")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("SellWindow/Panel/Yes")) << driver.error();
  EXPECT_EQ(GlobalVars::CrystalNum, crystals + price);
  EXPECT_FALSE(slot().has_value());
  EXPECT_FALSE(driver.Tap("SellWindow/Panel/Yes"));
  EXPECT_EQ(GlobalVars::CrystalNum, crystals + price);

  RestartToTheMap();
  ASSERT_EQ(GLUCards::MyCards.size(), 1u);
  EXPECT_EQ(GLUCards::MyCards[0].isNew, CardObj::kSold);
  EXPECT_FALSE(slot().has_value());
  EXPECT_EQ(GlobalVars::CrystalNum, crystals + price);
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
  // The taken card lands on the Cards button, where the player will look for it.
  engine::Object* cardsButton = engine::World::Find("CardsButton");
  ASSERT_NE(cardsButton, nullptr);
  const glm::vec2 landing = cardsButton->GetComponent<engine::RectTransform>()->WorldRect().center();
  glm::vec2 last{0, 0};
  for (int frame = 0; frame < 80 && CapsulesOpenWindow::instance; ++frame) {
    if (Card* view = CapsulesOpenWindow::instance->currCard.TryGet())
      last = view->GetComponent<engine::RectTransform>()->WorldRect().center();
    driver.RunFrames(1);
  }
  EXPECT_LT(glm::distance(last, landing), kCardLandingSlack) << "the card flew elsewhere";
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

  // An empty slot leads to the capsules on sale, and the shop's close comes back to the cards.
  ASSERT_TRUE(driver.Tap("Slots/Slot1")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(Shop::instance && Shop::instance->object().activeInHierarchy());
  EXPECT_EQ(Shop::currTabPage, Shop::kCapsuleTab);
  ASSERT_TRUE(driver.Tap("ShopWindow/Panel/Close")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_NE(GLUCards::instance, nullptr);
  EXPECT_TRUE(GLUCards::instance->object().activeInHierarchy());
}

}  // namespace
