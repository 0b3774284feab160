#include "battlefield/effects/booms.h"
#include "enemies/kinds/ground_kinds.h"
#include "platform/scene/pool.h"
#include "towers/kinds/azs.h"
#include "towers/tower_fixture.h"

namespace {

constexpr int kFramesPerSecond = 60;
// A little more than one movement step of 0.2 s.
constexpr int kOneStep = kFramesPerSecond / 5 + 2;

// What road units do in their movement steps: healing, crawling, dust.
class RoadRulesTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  }

  Enemy* Hurt(const char* name, glm::vec3 at, float share) {
    Enemy* enemy = EnemyAt(name, at);
    enemy->life = enemy->totalLife * share;
    return enemy;
  }
};

TEST_F(RoadRulesTest, AScaraHealsOthersAFortiethAStepAScaraTenTimesLessAndNeverItselfOrTheDead) {
  const glm::vec3 here = CellPoint({4, 0});
  Enemy* scara = Hurt("scara", here, 0.5f);
  Enemy* jeep = Hurt("jeep", here + glm::vec3(0.3f, 0, 0), 0.5f);
  Enemy* other = Hurt("scara", here + glm::vec3(-0.3f, 0, 0), 0.5f);
  Enemy* full = Hurt("atv", here, 1);
  Enemy* dead = Hurt("dodge", here, 0);
  Enemy* far = Hurt("bus", CellPoint({9, 0}), 0.5f);
  const float scaraBefore = scara->life;
  RunFrames(kOneStep);
  // Each scara heals the other, ten times slower than a vehicle; both heal the jeep.
  EXPECT_NEAR(jeep->life, jeep->totalLife * (0.5f + 2.0f / 40), 1e-3f);
  EXPECT_NEAR(other->life, other->totalLife * (0.5f + 1.0f / 400), 1e-3f);
  EXPECT_NEAR(scara->life, scaraBefore + scara->totalLife / 400, 1e-3f) << "only from the other";
  EXPECT_FLOAT_EQ(full->life, full->totalLife) << "capped at full life";
  EXPECT_FLOAT_EQ(dead->life, 0);
  EXPECT_FLOAT_EQ(far->life, far->totalLife * 0.5f) << "out of range";
}

TEST_F(RoadRulesTest, AParatrooperCrawlsInATanksRangeUnlessAnAntiParatrooperFlameTowerCoversIt) {
  auto* tank = Finished<Tank>(Weapon::WName::Tank, {4, 1});
  // In the tank's range, outside its dead zone.
  auto* soldier = dynamic_cast<Solder*>(EnemyAt("solder2", tank->position() + glm::vec3(1.8f, 0, 0)));
  ASSERT_NE(soldier, nullptr);
  soldier->life = soldier->totalLife = 1e6f;
  Enemy* plain = EnemyAt("solder", soldier->transform().position());
  plain->life = plain->totalLife = 1e6f;
  RunFrames(kOneStep);
  EXPECT_TRUE(soldier->isCrawl);
  EXPECT_FLOAT_EQ(soldier->acc, Solder::kCrawlSpeed);
  EXPECT_FALSE(dynamic_cast<Solder*>(plain)->isCrawl) << "only paratroopers crawl";

  auto* flame = Finished<Azs>(Weapon::WName::AZS, {7, 1});
  flame->range = 10;
  RunFrames(kOneStep);
  EXPECT_TRUE(soldier->isCrawl) << "a flame tower without the hero's perk changes nothing";
  flame->isHeroAntiVdv = true;
  RunFrames(kOneStep);
  EXPECT_FALSE(soldier->isCrawl);
  EXPECT_FLOAT_EQ(soldier->acc, Solder::kWalkSpeed);

  flame->isHeroAntiVdv = false;
  tank->range = 0.1f;
  RunFrames(kOneStep);
  EXPECT_FALSE(soldier->isCrawl) << "out of every tank's range";
}

TEST_F(RoadRulesTest, VehiclesRaiseDustUpToThirtyPuffsAndFlyersNone) {
  DustAnim::DustNum = 0;
  fight->DustOr = {"effects/dust"};
  Enemy* drone = EnemyOnRoad("drone", {0, 0});
  drone->DustKoef = 1;
  RunFrames(kFramesPerSecond);
  EXPECT_EQ(DustAnim::DustNum, 0) << "nothing under a flyer";
  Enemy* jeep = EnemyOnRoad("jeep", {0, 0});
  jeep->DustKoef = 1;
  RunFrames(kOneStep);
  EXPECT_EQ(DustAnim::DustNum, 1);
  int puffs = 0;
  for (auto* dust : engine::World::FindComponents<DustAnim>(false))
    puffs += engine::Pool::IsSpawned(&dust->object()) && dust->object().activeSelf();
  EXPECT_EQ(puffs, 1);
  jeep->isDust = false;
  for (int i = 0; i < 40; ++i) EnemyOnRoad("atv", {0, 0})->DustKoef = 1;
  RunFrames(kOneStep);
  // Forty try at once; the jeep's puff may have blown away in the same frame.
  EXPECT_LE(DustAnim::DustNum, DustAnim::kMaxPuffs);
  EXPECT_GE(DustAnim::DustNum, DustAnim::kMaxPuffs - 1);
  int alive = 0;
  for (auto* dust : engine::World::FindComponents<DustAnim>(false))
    alive += engine::Pool::IsSpawned(&dust->object()) && dust->object().activeSelf();
  EXPECT_EQ(alive, DustAnim::DustNum);
}

}  // namespace
