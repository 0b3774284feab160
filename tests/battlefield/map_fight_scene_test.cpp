#include <gtest/gtest.h>

#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

// The fight scene built headless on the summer sample map, at 1280x720, as a returning player's
// normal fight (won before: no lesson holds the countdown).
void BuildSummerFight() {
  engine::World::Reset();
  engine::Tweens::Reset();
  engine::Screen::SetSize({1280, 720});
  const auto sample = engine::Paths::ReadData("levels/samples/summer.txt");
  ASSERT_TRUE(sample.has_value());
  GlobalVars::MapStringEditor = std::string(SplitKeepEmpty(*sample, "&&&")[0]);
  GlobalVars::CurrLevel = 1;
  GlobalVars::levels_normal.assign(1000, 1);  // won before: no lesson holds the countdown
  GlobalVars::FightMode = FightMode::Normal;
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

}  // namespace
