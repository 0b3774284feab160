#include <gtest/gtest.h>

#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/road_map_fixture.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "global_map/attack_manager.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {

class EnemyTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    GlobalVars::CurrLevel = 1;
    GlobalVars::FightMode = FightMode::Normal;
    pool = engine::Object::Create("EnemyPool")->AddComponent<EnemyPool>();
    pool->SetStartParams();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
  }

  EnemyPool* pool = nullptr;
};

TEST_F(EnemyTest, EveryKindHasATemplateWithItsDirectionPicturesAndItsRow) {
  for (int i = 0; i < static_cast<int>(EnemyName::doomsday); ++i) {
    const auto kind = static_cast<EnemyName>(i);
    const std::string name = EnemyNameToString(kind);
    Enemy* enemy = pool->InstantiateEnemy(name);
    ASSERT_NE(enemy, nullptr) << name;
    EXPECT_EQ(enemy->enemyName, kind);
    enemy->SetStartParams();
    const EnemyKind& row = KindOf(kind);
    EXPECT_FLOAT_EQ(enemy->life, static_cast<float>(row.life)) << name;
    const size_t pictures = row.movement == Movement::Aircraft ? 24 : kind == EnemyName::barracuda ? 1 : 8;
    EXPECT_EQ(enemy->sprites.size(), pictures) << name;
    EXPECT_NE(enemy->sprR, nullptr) << name;
  }
  EXPECT_EQ(pool->InstantiateEnemy("tank"), nullptr);
  // The paratrooper soldier takes the soldier's row.
  EXPECT_EQ(KindOf(EnemyName::solder2).life, 5);
  EXPECT_EQ(KindOf(EnemyName::solder2).cost, 9);
}

TEST_F(EnemyTest, LifeGrowsTowardsTheLastWaveAndStaysFinitePastIt) {
  GlobalVars::CurrLevel = 50;
  CalcBalance::TileDamageKoef = 0;
  CalcBalance::KMapKoefCorrection = 1;
  pool->SetMapArmorKoef();
  EXPECT_NEAR(pool->kMapArmor, 0.70001f, 1e-4f);
  WaveList waves(10);
  Enemy* atv = pool->InstantiateEnemy("atv");
  const auto lifeAt = [&](int wave) {
    atv->SetStartParams();
    pool->SetEnemyLife(*atv, waves, wave);
    return atv->totalLife;
  };
  EXPECT_NEAR(lifeAt(0), 10 * 0.70001f, 1e-3f);
  EXPECT_NEAR(lifeAt(9), 107.75f, 0.01f);
  // A wave index at or past the wave count takes the last wave's growth instead of dividing by 0.
  EXPECT_FLOAT_EQ(lifeAt(10), lifeAt(9));
  EXPECT_FLOAT_EQ(lifeAt(25), lifeAt(9));
  const float whole = lifeAt(0);
  atv->SetStartParams();
  atv->isArmor = atv->isShieldDome = true;
  pool->SetEnemyLife(*atv, waves, 0);
  EXPECT_FLOAT_EQ(atv->life + atv->armor + atv->shieldDome, whole);
}

// A won level under attack is fought at the strength of the furthest level won, 1.3 times over;
// the level's own number still decides the harder stretch of levels 188 to 210.
TEST_F(EnemyTest, ALevelUnderAttackTakesTheFurthestWonLevelsStrength) {
  CalcBalance::TileDamageKoef = 0;
  CalcBalance::KMapKoefCorrection = 1;
  GlobalVars::CurrLevel = 5;
  GlobalVars::MaxLastLevel = 61;
  AttackManager::AttackLevelNum = 5;
  pool->SetMapArmorKoef();
  EXPECT_NEAR(pool->kMapArmor, (61.0f * 61 / 16666 + 0.55f) * 0.8f * 1.3f, 1e-4f);
  GlobalVars::FightMode = FightMode::Escape;  // only a normal fight is the attack
  pool->SetMapArmorKoef();
  EXPECT_NEAR(pool->kMapArmor, 25.0f / 16666 + 0.55f, 1e-4f);
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::CurrLevel = 190;
  GlobalVars::MaxLastLevel = 200;
  AttackManager::AttackLevelNum = 190;
  pool->SetMapArmorKoef();
  EXPECT_NEAR(pool->kMapArmor, (200.0f * 200 / 16666 + 0.55f) * 1.3f * 1.1f, 1e-4f);
  AttackManager::AttackLevelNum = 0;
}

TEST_F(EnemyTest, DirectionFramesFollowTheStep) {
  const float x = Map::ST / 2;
  const float y = Map::ST / 4;
  EXPECT_EQ(Enemy::GetCFrame(-x, y), 1);   // along -x: up-left
  EXPECT_EQ(Enemy::GetCFrame(-x, -y), 3);  // along +y: down-left
  EXPECT_EQ(Enemy::GetCFrame(x, -y), 5);   // along +x: down-right
  EXPECT_EQ(Enemy::GetCFrame(x, y), 7);    // along -y: up-right
  EXPECT_EQ(Enemy::GetCFrame(-1, 0), 2);
  EXPECT_EQ(Enemy::GetCFrame(1, 0), 6);
  EXPECT_EQ(Enemy::GetCFrame(0, -1), 4);
  EXPECT_EQ(Enemy::GetCFrame(0, 1), 8);
}

// Drives a quad bike along a straight road and records the cells it reports entering.
class RoadDirectionTest : public EnemyTest, public testing::WithParamInterface<GraphNode> {};

TEST_P(RoadDirectionTest, EachCellEdgeCountsAsEnteringTheNextCell) {
  const GraphNode step = GetParam();
  RoadMapFixture roads;
  roads.Load({"......", "......", "......", "......", "......", "......"});
  const GraphNode start{step.x < 0 || step.y < 0 ? 5 : 0, step.x < 0 || step.y < 0 ? 5 : 0};
  Path path;
  for (int i = 0; i < 6; ++i) path.push_back({start.x + step.x * i, start.y + step.y * i});
  Enemy* atv = pool->InstantiateEnemy("dodge");
  atv->SetStartParams();
  atv->transform().SetPosition(
      Map::iMapToStage(static_cast<float>(start.x), static_cast<float>(start.y), Map::ST));
  atv->SetPathAndTween(path);
  std::vector<GraphNode> entered;
  for (int frame = 0; frame < 600 && atv->object().activeSelf(); ++frame) {
    engine::World::RunFrame();
    const GraphNode at{atv->mapX, atv->mapY};
    if (entered.empty() || !(entered.back() == at)) entered.push_back(at);
  }
  // It reports every cell in order, the base's too: its last waypoint is that cell's edge.
  EXPECT_EQ(entered, path);
  EXPECT_FALSE(atv->object().activeSelf()) << "arrived";
}

INSTANTIATE_TEST_SUITE_P(FourWays, RoadDirectionTest,
                         testing::Values(GraphNode{1, 0}, GraphNode{-1, 0}, GraphNode{0, 1},
                                         GraphNode{0, -1}));

}  // namespace
