#include <gtest/gtest.h>

#include <optional>

#include "battlefield/wave_line_anim.h"
#include "core/glu.h"
#include "fight_scene.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/tutor_manager.h"
#include "platform/app/app_loop.h"
#include "platform/render/screen.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "towers/building_manager.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"

namespace {

// Taps on the fight's field, headless on a sample level: a plate opens the build menu on its cell,
// a tap on the interface never reaches the map, and what is no tap does nothing.
class MapTaps : public testing::Test {
 protected:
  void SetUp() override {
    TutorManager::isActive = false;
    TutorManager::stepNum = 0;
    ASSERT_TRUE(scene.Open({1280, 720}, true));
    const auto found = scene.PlateNearMiddle();
    ASSERT_TRUE(found.has_value());
    plate = *found;
    Fight::money = 5000;
  }
  void TearDown() override {
    TutorManager::isActive = false;
    scene.Close();
  }

  bool MenuOpen() const { return scene.ui->weaponPanel->object().activeInHierarchy(); }

  // The plate standing highest on the screen, where the menu must move down to fit.
  std::optional<MapCell> HighestPlateOnScreen() const {
    std::optional<MapCell> highest;
    float highestY = 0;
    const float H = static_cast<float>(engine::Screen::height());
    for (int x = 0; x < Map::WIDTH; ++x)
      for (int y = 0; y < Map::HEIGHT; ++y) {
        const float at = scene.ScreenOf(x, y).y;
        if (Map::aMap(x, y) == MapObjType::Plate && at < H && (!highest || at > highestY)) {
          highest = MapCell{x, y};
          highestY = at;
        }
      }
    return highest;
  }

  FightScene scene;
  MapCell plate;
};

TEST_F(MapTaps, APlateOpensTheBuildMenuOnItsCellAndATapOutsideClosesIt) {
  EXPECT_FALSE(MenuOpen());
  FightScene::Tap(scene.ScreenOf(plate.x, plate.y));
  EXPECT_TRUE(MenuOpen());
  EXPECT_EQ(scene.map->currIMapClick, glm::vec2(plate.x, plate.y));
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_TRUE(scene.ui->isCircleMenuEnabled);
  EXPECT_TRUE(scene.map->selecter->activeSelf());
  EXPECT_FALSE(scene.ui->pauseButton->activeSelf());  // the HUD makes room for the menu
  EXPECT_TRUE(scene.ui->fade->object().activeSelf());

  scene.map->OnCloseBtnUpdWindow();
  EXPECT_FALSE(MenuOpen());
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_FALSE(scene.map->selecter->activeSelf());
  EXPECT_TRUE(scene.ui->pauseButton->activeSelf());
  EXPECT_FALSE(scene.ui->fade->object().activeSelf());
}

// The menu grows to its full size in a tenth of a second, whether the fight ran at normal or double
// speed and whether a menu was open on another plate before; a tap outside it runs the fight again.
TEST_F(MapTaps, TheBuildMenuGrowsToItsFullSizeAtEitherSpeed) {
  engine::Transform& menu = scene.ui->weaponPanel->object().transform();
  for (const bool doubled : {false, true}) {
    if (doubled) scene.map->fight->SpeedX2();
    for (int open = 0; open < 2; ++open) {
      FightScene::Tap(scene.ScreenOf(plate.x, plate.y));
      ASSERT_TRUE(MenuOpen());
      engine::AppLoop::RunFrames(8);
      EXPECT_FLOAT_EQ(menu.localScale().x, 1.0f)
          << (doubled ? "double speed" : "normal speed") << ", opening " << open;
      scene.map->OnCloseBtnUpdWindow();
      ASSERT_FALSE(Fight::isGlobalPause);
      engine::AppLoop::RunFrames(3);
    }
  }
  scene.map->fight->SpeedX2();
}

// A menu opened on a plate at the screen's top comes down under the money, which stays in sight
// while the menu is up: no button of it covers the money's panel.
TEST_F(MapTaps, AMenuOpenedAtTheTopKeepsBelowTheMoney) {
  const std::optional<MapCell> highest = HighestPlateOnScreen();
  ASSERT_TRUE(highest.has_value());
  FightScene::Tap(scene.ScreenOf(highest->x, highest->y));
  ASSERT_TRUE(MenuOpen());
  engine::AppLoop::RunFrames(8);
  const engine::Object& money = *scene.ui->moneyTxt->object().parent();
  ASSERT_TRUE(money.activeInHierarchy());
  const float moneyBottom = money.GetComponent<engine::RectTransform>()->WorldRect().min.y;
  for (const auto& button : scene.ui->weaponBtns) {
    if (!button || !button->object().activeInHierarchy()) continue;
    EXPECT_LE(button->GetComponent<engine::RectTransform>()->WorldRect().max().y, moneyBottom)
        << button->object().name();
  }
}

// The menu pans the view to fit on a plate at the screen's top; once it closes the view comes back,
// so that the next tap lands where the player aimed. A view the player moved meanwhile stays.
TEST_F(MapTaps, TheViewThatTheMenuPannedComesBackWhenItCloses) {
  const std::optional<MapCell> highest = HighestPlateOnScreen();
  ASSERT_TRUE(highest.has_value());
  engine::Transform& camera = scene.map->camera1->object().transform();
  for (const bool playerMoves : {false, true}) {
    const glm::vec3 before = camera.position();
    FightScene::Tap(scene.ScreenOf(highest->x, highest->y));
    ASSERT_TRUE(MenuOpen());
    engine::AppLoop::RunFrames(40);
    ASSERT_GT(glm::distance(camera.position(), before), 0.01f) << "the menu must pan the view to fit";
    glm::vec3 moved = camera.position() + glm::vec3(0.05f, 0.05f, 0);
    if (playerMoves) camera.SetPosition(moved);
    scene.map->OnCloseBtnUpdWindow();
    engine::AppLoop::RunFrames(40);
    if (playerMoves) {
      EXPECT_NEAR(camera.position().x, moved.x, 1e-4f) << "the player's own view is kept";
      EXPECT_NEAR(camera.position().y, moved.y, 1e-4f);
    } else {
      EXPECT_NEAR(camera.position().x, before.x, 1e-4f);
      EXPECT_NEAR(camera.position().y, before.y, 1e-4f);
    }
    camera.SetPosition(before);
  }
}

TEST_F(MapTaps, ATapOnAButtonNeverReachesTheMap) {
  FightScene::Tap(scene.ScreenOf(plate.x, plate.y));
  ASSERT_TRUE(MenuOpen());
  const glm::vec2 chosen = scene.map->currIMapClick;
  // The menu's buttons lie over other cells of the map; a tap reaching the map would select or
  // close instead of choosing the kind.
  CircleMenuBtn& first = *scene.ui->weaponBtns[1];
  FightScene::Tap(FightScene::Centre(first.object()));
  EXPECT_TRUE(MenuOpen());
  EXPECT_EQ(scene.ui->weaponPanel->currSelectedIndex, 2);
  EXPECT_EQ(scene.map->currIMapClick, chosen);

  scene.map->OnCloseBtnUpdWindow();
  const bool wasPaused = Fight::isGlobalPause;
  FightScene::Tap(FightScene::Centre(*scene.ui->x1button));
  EXPECT_TRUE(scene.ui->isX2);
  EXPECT_EQ(Fight::isGlobalPause, wasPaused);
  EXPECT_FALSE(MenuOpen());
}

TEST_F(MapTaps, BuyingATowerThroughTheMenuTakesItsPriceAndBuildsOnThePlate) {
  FightScene::Tap(scene.ScreenOf(plate.x, plate.y));
  ASSERT_TRUE(MenuOpen());
  const int price = Weapon::aCurrPrices[0];
  ASSERT_GT(price, 0);
  CircleMenuBtn& house = *scene.ui->weaponBtns[0];
  FightScene::Tap(FightScene::Centre(house.object()));
  EXPECT_EQ(Fight::money, 5000);  // the first tap only chooses
  FightScene::Tap(FightScene::Centre(house.object()));
  EXPECT_EQ(Fight::money, 5000 - price);
  EXPECT_EQ(scene.ui->moneyText, std::to_string(5000 - price));
  EXPECT_EQ(Map::aMap(plate.x, plate.y),
            static_cast<MapObjType>(static_cast<int>(Weapon::WName::GHouse) + 1));
  EXPECT_NE(Map::aWeaponPlace(plate.x, plate.y), nullptr);
  EXPECT_FALSE(MenuOpen());

  // Too little money: the kind is not even chosen.
  Fight::money = price - 1;
  const auto other = scene.PlateNearMiddle();
  ASSERT_TRUE(other.has_value());
  FightScene::Tap(scene.ScreenOf(other->x, other->y));
  ASSERT_TRUE(MenuOpen());
  scene.ui->weaponPanel->OnTowerButton(1);
  EXPECT_EQ(scene.ui->weaponPanel->currSelectedIndex, 0);
  EXPECT_EQ(Fight::money, price - 1);
}

// Choosing a kind shows the range it would reach around the plate, the tank's with its blind
// zone; a support building reaches nothing and takes the display away.
TEST_F(MapTaps, ChoosingAKindShowsItsRangeAroundThePlate) {
  FightScene::Tap(scene.ScreenOf(plate.x, plate.y));
  ASSERT_TRUE(MenuOpen());
  RangeRadius& range = *scene.map->rangeRadius;
  const auto ellipseWidth = [&range] { return range.middleCircleParent->transform().localScale().x; };
  const auto blindZone = [&range] { return range.deadZoneCircles[0]->transform().localScale().x; };
  CircleMenu& menu = *scene.ui->weaponPanel;
  menu.OnTowerButton(1);
  ASSERT_TRUE(range.object().activeSelf());
  const glm::vec3 centre =
      Map::iMapToStage(static_cast<float>(plate.x), static_cast<float>(plate.y), Map::ST);
  EXPECT_FLOAT_EQ(range.transform().position().x, centre.x);
  EXPECT_FLOAT_EQ(range.transform().position().y, centre.y);
  const float house = ellipseWidth();
  EXPECT_EQ(blindZone(), 0);
  menu.OnTowerButton(4);
  EXPECT_FLOAT_EQ(ellipseWidth() / house, GLU::tank_Radius / GLU::ghouse_Radius);
  EXPECT_GT(blindZone(), 0);
  EXPECT_EQ(Fight::money, 5000) << "choosing pays nothing";
  menu.OnTowerButton(7);
  EXPECT_FALSE(range.object().activeSelf());
}

TEST_F(MapTaps, AHeldOrDraggedTouchOrASecondFingerIsNoTap) {
  const glm::vec2 at = scene.ScreenOf(plate.x, plate.y);
  const int finger = engine::Input::FingerFor(1, true);
  engine::Input::InjectTouch(finger, engine::TouchAction::Down, at);
  engine::AppLoop::RunFrames(13);  // just over 0.2 s
  engine::Input::InjectTouch(engine::Input::FingerFor(1, false), engine::TouchAction::Up, at);
  engine::AppLoop::RunFrames(2);
  EXPECT_FALSE(MenuOpen());

  const float tolerance = static_cast<float>(scene.map->deltaForMouseClick);
  engine::Input::InjectTouch(engine::Input::FingerFor(1, true), engine::TouchAction::Down, at);
  engine::AppLoop::RunFrames(1);
  engine::Input::InjectTouch(engine::Input::FingerFor(1, false), engine::TouchAction::Up,
                             at + glm::vec2(0, tolerance));
  engine::AppLoop::RunFrames(2);
  EXPECT_FALSE(MenuOpen());

  engine::Input::InjectTouch(engine::Input::FingerFor(1, true), engine::TouchAction::Down, at);
  engine::Input::InjectTouch(engine::Input::FingerFor(2, true), engine::TouchAction::Down,
                             at + glm::vec2(200, 0));
  engine::AppLoop::RunFrames(1);
  engine::Input::InjectTouch(engine::Input::FingerFor(1, false), engine::TouchAction::Up, at);
  engine::Input::InjectTouch(engine::Input::FingerFor(2, false), engine::TouchAction::Up,
                             at + glm::vec2(200, 0));
  engine::AppLoop::RunFrames(2);
  EXPECT_FALSE(MenuOpen());
}

TEST_F(MapTaps, LockedMapAndLessonStepsRefuseOtherCells) {
  Map::IsLockMove = true;
  scene.map->onMap(plate.x, plate.y);
  EXPECT_FALSE(MenuOpen());
  Map::IsLockMove = false;

  // Level 1's first lesson step takes only (2, 12), even outside the grid.
  TutorManager::isActive = true;
  TutorManager::stepNum = 1;
  scene.map->onMap(plate.x, plate.y);
  EXPECT_FALSE(MenuOpen());
  TutorManager::stepNum = 2;  // a step without a cell of its own takes every cell
  scene.map->onMap(plate.x, plate.y);
  EXPECT_TRUE(MenuOpen());
  scene.map->OnCloseBtnUpdWindow();

  GlobalVars::CurrLevel = 2;
  TutorManager::stepNum = 1;
  TutorManager::iMapV = plate;
  scene.map->onMap(plate.x, plate.y);
  EXPECT_TRUE(MenuOpen());
}

}  // namespace

// Plates are built on one after another until one would close the road: that build is refunded
// and its plate shows the red refusal mark, which the player sees even without sound.
TEST(MapRefusals, ABuildThatClosesTheRoadMarksItsPlateInRed) {
  TutorManager::isActive = false;
  FightScene scene;
  ASSERT_TRUE(scene.Open({1280, 720}, true, "levels/complete/0001.txt"));
  Fight& fight = *scene.map->fight;
  ASSERT_TRUE(fight.plateX) << "the fight scene binds the refusal mark";
  EXPECT_FALSE(fight.plateX->object().activeSelf());
  std::optional<MapCell> refused;
  for (int x = 0; x < Map::WIDTH && !refused; ++x)
    for (int y = 0; y < Map::HEIGHT && !refused; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate) continue;
      Fight::money = 10000;
      scene.map->currIMapClick = glm::vec2(x, y);
      const int before = Fight::money -= Weapon::aCurrPrices[0];
      if (!BuildingManager::Build(1, "", nullptr, 0, false, false)) {
        refused = MapCell{x, y};
        EXPECT_EQ(Fight::money, before + Weapon::aCurrPrices[0]) << "the price comes back";
      }
    }
  ASSERT_TRUE(refused.has_value()) << "some plate must carry the road";
  EXPECT_EQ(Map::aMap(refused->x, refused->y), MapObjType::Plate);
  EXPECT_TRUE(fight.plateX->object().activeInHierarchy());
  // The reason stands over the mark in words, for a player who hears nothing.
  const engine::Object* reason = fight.plateX->object().FindDeep("Text");
  ASSERT_NE(reason, nullptr) << "the refusal mark carries its reason";
  EXPECT_TRUE(reason->activeInHierarchy());
  EXPECT_EQ(reason->GetComponent<engine::Text>()->text(), engine::Localization::Get("build_refused_way"));
  EXPECT_NE(reason->GetComponent<engine::Text>()->text(), "build_refused_way");
  const glm::vec3 at =
      Map::iMapToStage(static_cast<float>(refused->x), static_cast<float>(refused->y), Map::ST);
  EXPECT_NEAR(fight.plateX->object().transform().position().x, at.x, 1e-4f);
  EXPECT_NEAR(fight.plateX->object().transform().position().y, at.y, 1e-4f);
  engine::AppLoop::RunFrames(180);
  EXPECT_FALSE(fight.plateX->object().activeSelf()) << "the mark blinks a while and goes";
  scene.Close();
}

// A banner sliding across the screen ends when a panel hides the HUD and pauses the fight;
// otherwise it would stand frozen behind the build menu.
TEST_F(MapTaps, OpeningTheBuildMenuEndsAWaveBanner) {
  WaveLineAnim* banner = scene.map->fight->waveLineAnim.TryGet();
  ASSERT_NE(banner, nullptr);
  banner->SetStartParams(2);
  engine::AppLoop::RunFrames(5);
  ASSERT_TRUE(banner->object().activeSelf());
  FightScene::Tap(scene.ScreenOf(plate.x, plate.y));
  ASSERT_TRUE(MenuOpen());
  EXPECT_FALSE(banner->object().activeSelf());
}
