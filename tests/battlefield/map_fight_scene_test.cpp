#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/start_point_manager.h"
#include "enemies/baza.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sample_fight.h"
#include "towers/weapon.h"

namespace {

// The fight scene built headless on the summer sample map, at 1280x720, as a returning player's
// normal fight (won before: no lesson holds the countdown).
void BuildSummerFight(FightMode mode = FightMode::Normal) {
  ASSERT_NO_FATAL_FAILURE(ChooseSampleFight("summer", mode));
  engine::Screen::SetSize({1280, 720});
  ASSERT_TRUE(engine::Templates::BuildScene("1")) << engine::Templates::LastError();
}

TEST(MapInTheFightScene, TheSceneBuildsItsLevelHeadlessAndItsCameraDrivesTheCountdown) {
  ASSERT_NO_FATAL_FAILURE(BuildSummerFight());
  Map* map = Map::instance;
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->fight, nullptr);
  EXPECT_EQ(Map::WIDTH, 16);
  EXPECT_EQ(Map::HEIGHT, 12);
  ASSERT_EQ(map->aBazaObj.size(), 1u);
  EXPECT_FALSE(map->aBazaObj[0]->object().activeSelf());  // baked into the map
  // Both entries reach the base: one along the road under the bridge, one over it and through
  // the teleport.
  ASSERT_EQ(map->fight->aPathes.size(), 2u);
  for (const Path& path : map->fight->aPathes) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (GraphNode{15, 6}));
  }
  EXPECT_FALSE(map->layerRoads->activeSelf());
  EXPECT_TRUE(map->layerBridges->activeSelf());

  ASSERT_NE(map->SPManger, nullptr);
  map->SPManger->NewWave();
  for (int frame = 0; frame < 60; ++frame) engine::World::RunFrame();
  EXPECT_NEAR(map->SPManger->counter, 1.0f, 1e-3f);
  engine::World::Reset();
}

// Each entry of the wave shows its gauge over its point on the screen, filling as the countdown
// runs; scrolled out of view it keeps to the screen's edge with an arrow towards the entry; a tap
// calls the wave at once and pays for the time saved.
TEST(MapInTheFightScene, EachEntryShowsItsCountdownAndATapCallsTheWaveEarly) {
  ASSERT_NO_FATAL_FAILURE(BuildSummerFight());
  Map* map = Map::instance;
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->SPManger, nullptr);
  StartPointManager& countdown = *map->SPManger;
  ASSERT_EQ(countdown.aSpObj.size(), 2u);
  for (const auto& indicator : countdown.aSpObj)
    EXPECT_FALSE(indicator->object().activeSelf()) << "before a wave";

  countdown.NewWave();
  for (int frame = 0; frame < 60; ++frame) engine::World::RunFrame();
  countdown.OnUpdate();
  std::vector<StartPointIndicator*> shown;
  for (size_t i = 0; i < countdown.aSpObj.size(); ++i) {
    EXPECT_EQ(countdown.aSpObj[i]->object().activeSelf(), countdown.shownEntries[i]);
    if (countdown.shownEntries[i]) shown.push_back(countdown.aSpObj[i].get());
  }
  ASSERT_FALSE(shown.empty());
  const glm::vec2 screen(engine::Screen::size());
  for (StartPointIndicator* indicator : shown) {
    ASSERT_TRUE(indicator->object().activeInHierarchy());
    ASSERT_TRUE(indicator->fillImage);
    EXPECT_NEAR(indicator->fillImage->fillAmount(), countdown.counter / countdown.totalCounter, 1e-3f);
    const glm::vec2 at = indicator->object().GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, screen.x);
  }

  // The camera far to the left: the entries lie off the right edge, their gauges on it.
  engine::Transform& camera = map->camera1->transform();
  const glm::vec3 seen = camera.position();
  camera.SetPosition(seen - glm::vec3(200, 0, 0));
  countdown.OnUpdate();
  for (StartPointIndicator* indicator : shown) {
    const glm::vec2 at = indicator->object().GetComponent<engine::RectTransform>()->anchoredPosition();
    const glm::vec3 offset = indicator->UpIndicator->transform().localPosition();
    EXPECT_GT(at.x, screen.x);
    EXPECT_NEAR(at.x + offset.x * countdown.scaleKoef, static_cast<float>(countdown.width), 1.0f);
    const float half = indicator->UpIndicator->GetComponent<engine::RectTransform>()->sizeDelta().x / 2;
    EXPECT_LE(at.x + (offset.x + half) * countdown.scaleKoef, screen.x) << "the gauge stays whole";
    EXPECT_TRUE(indicator->edgeArrow->activeSelf());
    const engine::UiRect arrow =
        indicator->edgeArrow->Find("Picture")->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_LE(arrow.max().x, screen.x + 1) << "the arrow that points off the screen stays whole too";
  }
  // The lessons' arrow stands beside the first gauge, inside the screen, pointing at it.
  ASSERT_TRUE(countdown.shownEntries.front());
  countdown.ShowArrow();
  engine::World::RunFrame();
  glm::vec2 gauge{0.0f};
  ASSERT_TRUE(countdown.FirstGaugePoint(gauge));
  ASSERT_TRUE(countdown.helpArrow);
  engine::Object* arrow = countdown.helpArrow->GetComponent<EntryArrow>()->arrow.get();
  const glm::vec2 tip = arrow->GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_NEAR(glm::distance(tip, gauge), EntryArrow::kBesideGauge * countdown.scaleKoef, 1.0f);
  EXPECT_LT(tip.x, gauge.x) << "on the side of the screen's centre";
  const float pointing = glm::radians(arrow->transform().localEulerAngles().z + 90);
  EXPECT_GT(glm::dot(glm::vec2(std::cos(pointing), std::sin(pointing)), glm::normalize(gauge - tip)), 0.99f);
  countdown.HideArrow();
  camera.SetPosition(seen);
  countdown.OnUpdate();
  EXPECT_FALSE(shown.front()->edgeArrow->activeSelf()) << "back in view";

  Fight::money = 0;
  const float counted = countdown.counter;
  shown.back()->OnClick();
  EXPECT_EQ(Fight::money, engine::Round((1 - counted / countdown.totalCounter) * 100));
  EXPECT_TRUE(countdown.IsReadyToWave());
  countdown.ShowHide(false);
  for (const auto& indicator : countdown.aSpObj) EXPECT_FALSE(indicator->object().activeSelf());
  engine::World::Reset();
}

// At a level's start dots light up along every entry's path at once, one every 0.2 s from the
// entry on; each grows and fades in for 1.5 s, shrinks and fades out for 1.5 s, and goes back to
// the pool.
TEST(MapInTheFightScene, TheEnemiesRoutesLightUpDotByDotFromEachEntryAndGoBackToThePool) {
  ASSERT_NO_FATAL_FAILURE(BuildSummerFight());
  Map* map = Map::instance;
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->SPManger, nullptr);
  const std::vector<Path>& paths = map->fight->aPathes;
  ASSERT_EQ(paths.size(), 2u);
  ASSERT_NE(paths[0].size(), paths[1].size()) << "the sample's routes differ in length";
  engine::Object& holder = map->SPManger->object();
  std::vector<engine::SpriteRenderer*> dots;
  for (size_t i = 0; i < holder.childCount(); ++i)
    if (auto* dot = holder.child(i)->GetComponent<engine::SpriteRenderer>()) dots.push_back(dot);
  ASSERT_EQ(dots.size(), paths[0].size() + paths[1].size());
  // The dots lie in path order on their cells, invisible and tiny until their turn.
  std::vector<std::vector<engine::SpriteRenderer*>> byPath(2);
  size_t next = 0;
  for (size_t p = 0; p < 2; ++p)
    for (const GraphNode& node : paths[p]) {
      engine::SpriteRenderer* dot = dots[next++];
      const glm::vec3 cell =
          Map::iMapToStage(static_cast<float>(node.x), static_cast<float>(node.y), Map::ST);
      const glm::vec3 at = dot->object().transform().position();
      EXPECT_NEAR(at.x, cell.x, 1e-4f);
      EXPECT_NEAR(at.y, cell.y, 1e-4f);
      EXPECT_EQ(dot->color.rgba.a, 0.0f);
      EXPECT_NEAR(dot->object().transform().localScale().x, StartPointManager::kDotStartScale, 1e-6f);
      byPath[p].push_back(dot);
    }

  const auto runSeconds = [](float seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame)
      engine::World::RunFrame();
  };
  // Half a second in: the first two dots of both paths have begun, the third not yet.
  runSeconds(0.5f);
  for (const auto& path : byPath) {
    EXPECT_GT(path[0]->color.rgba.a, path[1]->color.rgba.a);
    EXPECT_GT(path[1]->color.rgba.a, 0.0f);
    EXPECT_EQ(path[3]->color.rgba.a, 0.0f);
  }
  EXPECT_FLOAT_EQ(byPath[0][0]->color.rgba.a, byPath[1][0]->color.rgba.a) << "both routes start together";
  // At 1.5 s the first dot is at its brightest and largest; then it shrinks and fades again.
  runSeconds(1.0f);
  EXPECT_NEAR(byPath[0][0]->color.rgba.a, 1.0f, 0.02f);
  EXPECT_NEAR(byPath[0][0]->object().transform().localScale().x, StartPointManager::kDotScale, 0.01f);
  runSeconds(1.0f);
  EXPECT_LT(byPath[0][0]->color.rgba.a, 0.5f);
  // The first dot is back in the pool after 3 s, the last one of the longer route 3 s after its
  // own start; then every dot is parked.
  runSeconds(0.6f);
  EXPECT_FALSE(engine::Pool::IsSpawned(&byPath[0][0]->object()));
  EXPECT_FALSE(byPath[0][0]->object().activeSelf());
  const size_t longest = std::max(paths[0].size(), paths[1].size());
  runSeconds(static_cast<float>(longest - 1) * StartPointManager::kDotStepSeconds);
  for (engine::SpriteRenderer* dot : dots) EXPECT_FALSE(engine::Pool::IsSpawned(&dot->object()));
  EXPECT_EQ(engine::Pool::ParkedCount(map->SPManger->pathPointOr.path), dots.size());
  engine::World::Reset();
}

// The fight scene carries craft battles' panel: a craft battle opens paused under its help window,
// with start money from its plates; a tap closes the help, and a tap on a free plate buys the tower
// the panel shows at the price it shows. Every other fight hides the panel.
TEST(MapInTheFightScene, ACraftBattleOpensUnderItsHelpAndATapOnAPlateBuysTheTowerShown) {
  ASSERT_NO_FATAL_FAILURE(BuildSummerFight());
  ASSERT_NE(Map::instance->craft, nullptr);
  EXPECT_FALSE(Map::instance->craft->panel->activeSelf()) << "a normal fight";
  EXPECT_EQ(CraftMode::instance, nullptr);

  ASSERT_NO_FATAL_FAILURE(BuildSummerFight(FightMode::Craft));
  Map* map = Map::instance;
  CraftMode* craft = CraftMode::instance;
  ASSERT_NE(craft, nullptr);
  EXPECT_EQ(map->craft, craft);
  EXPECT_TRUE(craft->panel->activeSelf());
  ASSERT_GT(craft->GetPlatesNum(), 0);
  EXPECT_EQ(Fight::money, std::max(20 * craft->GetPlatesNum(), 500));
  EXPECT_TRUE(Fight::isGlobalPause);
  ASSERT_TRUE(craft->tutorWindow->object().activeInHierarchy());
  EXPECT_EQ(craft->btnTxt->text(), "200");

  craft->tutorWindow->OnFadeClick();
  EXPECT_FALSE(craft->tutorWindow->object().activeSelf());
  EXPECT_FALSE(Fight::isGlobalPause);
  const auto freePlate = [] {
    for (int x = 0; x < Map::WIDTH; ++x)
      for (int y = 0; y < Map::HEIGHT; ++y)
        if (Map::aMap(x, y) == MapObjType::Plate) return MapCell{x, y};
    return MapCell{-1, -1};
  };
  const MapCell plate = freePlate();
  ASSERT_GE(plate.x, 0);
  const int kind = CraftMode::currTowerNum;
  const int money = Fight::money;
  map->onMap(plate.x, plate.y);
  ASSERT_NE(Map::aWeaponPlace(plate.x, plate.y), nullptr);
  EXPECT_EQ(static_cast<int>(Map::aWeaponPlace(plate.x, plate.y)->buildName), kind);
  EXPECT_EQ(Fight::money, money - 200);
  EXPECT_EQ(craft->btnTxt->text(), "210");
  EXPECT_EQ(UIManager::instance->moneyText, std::to_string(Fight::money));
  engine::World::Reset();
}

// The open build menu stays over its plate while the player drags the map under it (across: the
// menu's height leaves it little room up and down at 1280x720); closed, it stays where it was.
TEST(MapInTheFightScene, TheOpenBuildMenuFollowsItsPlateWhenTheCameraMoves) {
  ASSERT_NO_FATAL_FAILURE(BuildSummerFight());
  Map* map = Map::instance;
  UIManager* ui = UIManager::instance;
  ASSERT_NE(ui, nullptr);
  // The plate nearest the middle of the map, whose menu opens without the camera panning to it.
  MapCell plate{-1, -1};
  float nearest = 1e9f;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y) {
      const float off = glm::length(glm::vec2(x - Map::WIDTH / 2, y - Map::HEIGHT / 2));
      if (Map::aMap(x, y) == MapObjType::Plate && off < nearest) {
        nearest = off;
        plate = {x, y};
      }
    }
  ASSERT_GE(plate.x, 0);
  map->onMap(plate.x, plate.y);
  ASSERT_TRUE(ui->isCircleMenuEnabled);
  ASSERT_TRUE(ui->weaponPanel->object().activeSelf());
  for (int frame = 0; frame < 60; ++frame) engine::World::RunFrame();

  const auto menuCentre = [&] {
    return ui->weaponPanel->GetComponent<engine::RectTransform>()->WorldRect().center();
  };
  const auto plateOnScreen = [&] {
    const glm::vec3 at = Map::iMapToStage(static_cast<float>(plate.x), static_cast<float>(plate.y), Map::ST);
    return glm::vec2(map->camera1->WorldToScreenPoint(at));
  };
  const glm::vec2 menuBefore = menuCentre();
  const glm::vec2 plateBefore = plateOnScreen();
  engine::Transform& camera = map->camera1->transform();
  camera.SetPosition(camera.position() + glm::vec3(0.6f, 0, 0));
  engine::World::RunFrame();
  const glm::vec2 moved = plateOnScreen() - plateBefore;
  ASSERT_GT(glm::length(moved), 10.0f);
  EXPECT_NEAR(menuCentre().x - menuBefore.x, moved.x, 1.0f);
  EXPECT_NEAR(menuCentre().y - menuBefore.y, moved.y, 1.0f);

  map->OnCloseBtnUpdWindow();
  const glm::vec2 closedAt = menuCentre();
  camera.SetPosition(camera.position() - glm::vec3(0.6f, 0, 0));
  engine::World::RunFrame();
  EXPECT_EQ(menuCentre(), closedAt);
  engine::World::Reset();
}

// The armour icon swells at every hit of a base; an escape battle's bar counts the barrels still at
// the bases instead, with the barrel's bar and icon.
TEST(MapInTheFightScene, TheArmourIconPulsesAtAHitAndAnEscapeBattleCountsBarrelsOnTheBar) {
  ASSERT_NO_FATAL_FAILURE(BuildSummerFight());
  Fight* fight = Map::instance->fight;
  ASSERT_TRUE(fight->baseArmorHeart);
  ASSERT_TRUE(fight->baseArmorLine);
  const engine::SpriteRef armourBar = fight->baseArmorLine->sprite;
  Baza::armor = Baza::totalArmor * 0.5f;
  fight->SetBaseArmor(false);
  for (int frame = 0; frame < 6; ++frame) engine::World::RunFrame();
  EXPECT_GT(fight->baseArmorHeart->transform().localScale().x, 1.05f);
  for (int frame = 0; frame < 30; ++frame) engine::World::RunFrame();
  EXPECT_NEAR(fight->baseArmorHeart->transform().localScale().x, 1.0f, 1e-3f) << "there and back";

  ASSERT_NO_FATAL_FAILURE(BuildSummerFight(FightMode::Escape));
  fight = Map::instance->fight;
  EXPECT_TRUE(fight->baseArmorLine->sprite == fight->greenBarrelLineSpr);
  EXPECT_FALSE(fight->baseArmorLine->sprite == armourBar);
  EXPECT_TRUE(fight->baseArmorHeart->sprite == fight->barrelSpr);
  EXPECT_EQ(fight->baseArmorLineText, "10/10");
  engine::World::Reset();
}

}  // namespace
