/*
 * Checks what units do in a movement step, how domes and auras are drawn, and how paths begin and
 * end. RoadRulesTest places units by hand on the map of a tower fight, sets their life or flags,
 * runs just over one step and compares the result, so the amounts expected are those of a single
 * step. PathEndsTest instead starts real waves and lets units drive, because arrival, the win
 * window and speeding up need a whole path.
 */
#include "battlefield/effects/booms.h"
#include "enemies/kinds/ground_kinds.h"
#include "enemies/kinds_fixture.h"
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
  // The base SetUp has to be called explicitly, since this override replaces it, and it comes
  // before the fight is started on top of it.
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  }

  // Sets life as a share of the unit's own total: 0.5 is half hurt, 1 is full and 0 is dead
  // without a frame having run yet.
  Enemy* Hurt(const char* name, glm::vec3 at, float share) {
    Enemy* enemy = EnemyAt(name, at);
    enemy->life = enemy->totalLife * share;
    return enemy;
  }
};

// Five units share one spot and differ in one thing each: kind, full life or no life. The bus has
// the same damage but stands five cells away, so only distance can keep it from being healed.
TEST_F(RoadRulesTest, AScaraHealsOthersAFortiethAStepAScaraTenTimesLessAndNeverItselfOrTheDead) {
  const glm::vec3 here = CellPoint({4, 0});
  Enemy* scara = Hurt("scara", here, 0.5f);
  Enemy* jeep = Hurt("jeep", here + glm::vec3(0.3f, 0, 0), 0.5f);
  Enemy* other = Hurt("scara", here + glm::vec3(-0.3f, 0, 0), 0.5f);
  Enemy* full = Hurt("atv", here, 1);
  Enemy* dead = Hurt("dodge", here, 0);
  Enemy* far = Hurt("bus", CellPoint({9, 0}), 0.5f);
  const float scaraBefore = scara->life;
  // Fourteen frames take in the step at frame 12 and end before the next at 24. The jeep gets a
  // fortieth from each of two scaras, 0.5 + 0.05 = 0.55 of its total, and a scara gets 1 / 400
  // from the other, 0.5025. A second step would double both gains.
  RunFrames(kOneStep);
  // Each scara heals the other, ten times slower than a vehicle; both heal the jeep.
  EXPECT_NEAR(jeep->life, jeep->totalLife * (0.5f + 2.0f / 40), 1e-3f);
  EXPECT_NEAR(other->life, other->totalLife * (0.5f + 1.0f / 400), 1e-3f);
  EXPECT_NEAR(scara->life, scaraBefore + scara->totalLife / 400, 1e-3f) << "only from the other";
  EXPECT_FLOAT_EQ(full->life, full->totalLife) << "capped at full life";
  // Healing must skip the dead, or a killed unit could rise above zero life before it is removed.
  EXPECT_FLOAT_EQ(dead->life, 0);
  EXPECT_FLOAT_EQ(far->life, far->totalLife * 0.5f) << "out of range";
}

TEST_F(RoadRulesTest, AParatrooperCrawlsInATanksRangeUnlessAnAntiParatrooperFlameTowerCoversIt) {
  auto* tank = Finished<Tank>(Weapon::WName::Tank, {4, 1});
  // In the tank's range, outside its dead zone.
  auto* soldier = dynamic_cast<Solder*>(EnemyAt("solder2", tank->position() + glm::vec3(1.8f, 0, 0)));
  ASSERT_NE(soldier, nullptr);
  // The tank can fire at both soldiers during the steps, so their life is made large enough to
  // outlast the whole test.
  soldier->life = soldier->totalLife = 1e6f;
  Enemy* plain = EnemyAt("solder", soldier->transform().position());
  plain->life = plain->totalLife = 1e6f;
  RunFrames(kOneStep);
  EXPECT_TRUE(soldier->isCrawl);
  EXPECT_FLOAT_EQ(soldier->acc, Solder::kCrawlSpeed);
  EXPECT_FALSE(dynamic_cast<Solder*>(plain)->isCrawl) << "only paratroopers crawl";

  auto* flame = Finished<Azs>(Weapon::WName::AZS, {7, 1});
  // A range of 10 covers the soldier from the tower's cell, so the next check shows that cover
  // alone does not stop the crawl; isHeroAntiVdv must be set too.
  flame->range = 10;
  RunFrames(kOneStep);
  EXPECT_TRUE(soldier->isCrawl) << "a flame tower without the hero's perk changes nothing";
  flame->isHeroAntiVdv = true;
  RunFrames(kOneStep);
  EXPECT_FALSE(soldier->isCrawl);
  EXPECT_FLOAT_EQ(soldier->acc, Solder::kWalkSpeed);

  // The perk is taken away before the tank's range is cut. Otherwise the flame tower would already
  // keep the soldier upright, and the check would say nothing about range.
  flame->isHeroAntiVdv = false;
  tank->range = 0.1f;
  RunFrames(kOneStep);
  EXPECT_FALSE(soldier->isCrawl) << "out of every tank's range";
}

TEST_F(RoadRulesTest, VehiclesRaiseDustUpToThirtyPuffsAndFlyersNone) {
  // DustNum is a static count shared by all puffs, so it starts from 0 here whatever ran before.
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
  // The counter is compared with the objects themselves. Puffs are pooled, so those returned to
  // the pool or switched off have to be left out.
  for (auto* dust : engine::World::FindComponents<DustAnim>(false))
    puffs += engine::Pool::IsSpawned(&dust->object()) && dust->object().activeSelf();
  EXPECT_EQ(puffs, 1);
  // The jeep stops raising dust so that the next step's puffs come from the forty atvs, ten more
  // than the limit of thirty.
  jeep->isDust = false;
  for (int i = 0; i < 40; ++i) EnemyOnRoad("atv", {0, 0})->DustKoef = 1;
  RunFrames(kOneStep);
  // Forty try at once; the jeep's puff may have blown away in the same frame.
  EXPECT_LE(DustAnim::DustNum, DustAnim::kMaxPuffs);
  EXPECT_GE(DustAnim::DustNum, DustAnim::kMaxPuffs - 1);
  int alive = 0;
  for (auto* dust : engine::World::FindComponents<DustAnim>(false))
    alive += engine::Pool::IsSpawned(&dust->object()) && dust->object().activeSelf();
  // If a puff were returned without lowering the counter, or spawned without raising it, the two
  // numbers would part and the limit would no longer hold.
  EXPECT_EQ(alive, DustAnim::DustNum);
}

}  // namespace

namespace {

TEST_F(RoadRulesTest, ADomeWearsItsBubbleUntilItBreaksAndAurasCoverTheirRanges) {
  Enemy* jeep = EnemyAt("jeep", CellPoint({4, 0}), false, true);
  ASSERT_TRUE(jeep->domeBubble);
  EXPECT_TRUE(jeep->domeBubble->activeSelf());
  EXPECT_EQ(jeep->domeBubble->parent(), &jeep->sprR->object());
  // The hit is far larger than dome and life together, so life staying above 0 shows that the dome
  // takes the whole hit that breaks it.
  jeep->shootInEnemy(1e6f, 1, 1, 0, 1, false);
  EXPECT_FLOAT_EQ(jeep->shieldDome, 0) << "the dome breaks";
  EXPECT_GT(jeep->life, 0) << "nothing of the hit spills past the dome";
  EXPECT_FALSE(jeep->domeBubble->activeSelf());
  EXPECT_FALSE(EnemyAt("atv", CellPoint({5, 0}))->domeBubble) << "no dome, no bubble";

  // Picture size times scale must give an ellipse twice as wide as high: a rangeNum of 1.5 needs 3
  // by 1.5. A unit without an aura object, or with a hidden one, does not count as covered.
  const auto covers = [](const Enemy& enemy) {
    const engine::Object* aura = enemy.rangeGO.TryGet();
    if (!aura) return false;
    const glm::vec2 size = aura->GetComponent<engine::SpriteRenderer>()->sprite->size();
    const glm::vec3 scale = aura->transform().localScale();
    return std::abs(scale.x * size.x - 2 * enemy.rangeNum) < 1e-4f &&
           std::abs(scale.y * size.y - enemy.rangeNum) < 1e-4f && aura->activeSelf();
  };
  Enemy* piligrim = EnemyAt("piligrim", CellPoint({2, 0}));
  Enemy* scara = EnemyAt("scara", CellPoint({6, 0}));
  EXPECT_TRUE(covers(*piligrim));
  EXPECT_TRUE(covers(*scara));
  const float piligrimRange = piligrim->rangeNum;
  const float scaraRange = scara->rangeNum;
  // The mode is switched before the second pair is placed, because the reduced range is compared
  // on newly placed units. A range of 2 would become 1.6 for the piligrim and 0.8 for the scara,
  // and the scara's aura has to shrink with it.
  GlobalVars::FightMode = FightMode::Clear;
  Enemy* clearPiligrim = EnemyAt("piligrim", CellPoint({2, 0}));
  Enemy* clearScara = EnemyAt("scara", CellPoint({6, 0}));
  EXPECT_FLOAT_EQ(clearPiligrim->rangeNum, piligrimRange * 0.8f);
  EXPECT_FLOAT_EQ(clearScara->rangeNum, scaraRange * 0.4f);
  EXPECT_TRUE(covers(*clearScara));
  GlobalVars::FightMode = FightMode::Normal;
  piligrim->life = 0;
  RunFrames(1);
  EXPECT_FALSE(piligrim->rangeGO->activeSelf()) << "the aura goes with the unit";
}

}  // namespace

namespace {

class PathEndsTest : public KindsFixture {};

// Entry (0, 0); the teleport's mouths at (2, 0) and (0, 1); the base just behind the exit.
const std::vector<std::string> kBaseBehindTheExit = {
    "..1",
    "1B ",
};

TEST_F(PathEndsTest, APathEndingJustBehindATeleportExitArrivesAndATilelessPathAimsAtItsLastCell) {
  Enemy* jeep = StartWith("1 jeep 1 1 20 0 0 0", kBaseBehindTheExit, {0, 0}, {1, 1});
  ASSERT_NE(jeep, nullptr);
  const float armour = Baza::armor;
  // The exit mouth and the base are neighbours, so hardly any path is left after the jump. The
  // jeep must still finish it, damage the base and let the wave end.
  RunUntil([&] { return !jeep->object().activeSelf(); }, 20 * kFramesPerSecond);
  EXPECT_FALSE(jeep->object().activeSelf()) << "it arrived instead of standing at the exit";
  EXPECT_FLOAT_EQ(Baza::armor, armour - static_cast<float>(jeep->baseDamage));
  RunUntil([&] { return !ui->openWindow.empty(); }, 5 * kFramesPerSecond);
  EXPECT_EQ(ui->openWindow, "win") << "and the wave ended";

  // Two cells without tiles give no edge to aim at: the unit drives to the last one's centre.
  Enemy* soldier = map->enemyPool->InstantiateEnemy("solder");
  // A unit taken straight from the pool has to be given its start values, switched on and placed
  // before it gets a path. It starts 0.3 beside the last cell so that there is a distance left to
  // drive.
  soldier->SetStartParams();
  soldier->object().SetActive(true);
  soldier->transform().SetPosition(Map::iMapToStage(1, 1, Map::ST) + glm::vec3(0.3f, 0, 0));
  soldier->SetPathAndTween({{2, 1}, {1, 1}});
  ASSERT_EQ(soldier->tweenPath.size(), 1u);
  EXPECT_EQ(soldier->tweenPath.front(), Map::iMapToStage(1, 1, Map::ST));
}

TEST_F(PathEndsTest, ABuggyStartsAtThreeTimesItsSpeedAndEndsAtExactlyOneAndAQuadBikeSpeedsUpOnTheStraight) {
  Enemy* buggy = StartWith("1 buggy 1 1 20 0 0 0, 1 atv 1 1 20 0 0 0",
                           std::vector<std::string>{std::string(60, '.') + "B"}, {0, 0}, {60, 0});
  ASSERT_NE(buggy, nullptr);
  // The boost is stored at once but reaches the tween only from the first cell, which is why the
  // two values differ here.
  EXPECT_FLOAT_EQ(buggy->accelerationScale, 3);
  EXPECT_FLOAT_EQ(buggy->tween.timeScale(), 1) << "until its first cell";
  RunUntil([&] { return !LivingOfKind(EnemyName::atv).empty(); }, 5 * kFramesPerSecond);
  ASSERT_FALSE(LivingOfKind(EnemyName::atv).empty());
  Enemy* atv = LivingOfKind(EnemyName::atv).front();
  RunFrames(3 * kFramesPerSecond);
  EXPECT_GT(atv->tween.timeScale(), 1.5f) << "a quad bike keeps speeding up on a straight road";
  // The road has 61 cells, so with fewer than 18 left more than forty have been passed, enough for
  // all forty steps: 3 - 40 * 0.05 = 1.
  RunUntil([&] { return buggy->path.size() < 18; }, 120 * kFramesPerSecond);
  // Forty steps of 0.05 from 3 land on 1 exactly, not a float's width below or above it.
  EXPECT_EQ(buggy->accelerationScale, 1.0f);
  EXPECT_EQ(buggy->tween.timeScale(), 1.0f);
}

}  // namespace
