#include "battlefield/effects/booms.h"
#include "battlefield/effects/indicators.h"
#include "towers/tower_fixture.h"

namespace {

// How enemies go down: the explosion, crater and debris of a kill, and the wreck's flight chosen by
// what made the last hit.
class DeathLookTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
    fight->TechPartOr = engine::TemplateRef{"effects/debris"};
  }

  // Jeeps killed where they stand by a hit of the given kind: how many still show a moment after
  // the kill (thrown or jumping) and how many went at once.
  std::pair<int, int> KillJeeps(Enemy::KillerKind killer, int count) {
    std::vector<Enemy*> jeeps;
    for (int i = 0; i < count; ++i) jeeps.push_back(EnemyAt("jeep", CellPoint({i % 8, 0})));
    for (Enemy* jeep : jeeps) {
      jeep->HitFrom(killer, jeep->object().transform().position() + glm::vec3(-1, 0, 0));
      jeep->shootInEnemy(jeep->life + jeep->armor + 1, 1, 1, 0, 1, true);
    }
    // The fight takes the dead off its list over a few frames.
    RunUntil([&] { return fight->aEnemy->empty(); }, 60);
    int shown = 0;
    for (Enemy* jeep : jeeps) shown += jeep->object().activeSelf();
    for (Enemy* jeep : jeeps) jeep->object().SetActive(false);
    return {shown, count - shown};
  }
};

TEST_F(DeathLookTest, AKillBurstsLeavesACraterAndScattersDebrisAndTheBarsGoWithTheUnit) {
  Enemy* jeep = EnemyAt("jeep", CellPoint({4, 0}));
  ASSERT_TRUE(jeep->lifeLine);
  jeep->shootInEnemy(jeep->totalLife / 2, 1, 1, 0, 1, true);
  EXPECT_FLOAT_EQ(jeep->lifeLine->redLine->transform().localScale().x, 0.5f) << "the bar follows the hit";
  jeep->shootInEnemy(jeep->totalLife, 1, 1, 0, 1, true);
  RunFrames(2);
  EXPECT_FALSE(jeep->lifeLine->object().activeSelf());
  EXPECT_FALSE(engine::World::FindComponents<BoomEvents>(false).empty());
  EXPECT_FALSE(engine::World::FindComponents<Voronka>(false).empty());
  EXPECT_GT(TechPart::AllCounter, 0) << "debris flies";
  RunFrames(60 * 2);
  EXPECT_FALSE(jeep->object().activeSelf());
}

TEST_F(DeathLookTest, ATankThrowsHalfTheWrecksAwayABlastMostAndOtherShotsAlmostNone) {
  constexpr int kJeeps = 80;
  const auto share = [](std::pair<int, int> counts) {
    return static_cast<float>(counts.first) / static_cast<float>(counts.first + counts.second);
  };
  const float tank = share(KillJeeps(Enemy::KillerKind::tank, kJeeps));
  EXPECT_GT(tank, 0.3f);
  EXPECT_LT(tank, 0.7f);
  EXPECT_GT(share(KillJeeps(Enemy::KillerKind::blast, kJeeps)), 0.45f);
  EXPECT_LT(share(KillJeeps(Enemy::KillerKind::none, kJeeps)), 0.15f);
}

}  // namespace
