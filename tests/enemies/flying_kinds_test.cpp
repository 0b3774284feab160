/*
 * Runs whole fights frame by frame around one unit and checks how it drops children, falls as a
 * wreck, dives, revives or hides. Most tests start the wave through StartWith, advance to a known
 * point of the path with RunUntil, then set life or flags by hand and count frames at 60 a second.
 * RunUntil also ends at its frame limit, so the state it waited for is usually asserted again
 * afterwards. Units that are out of aEnemy but must still hold the wave, such as falling
 * paratroopers and a reviving phoenix, are followed through Fight::aNotVisibleEnemies.
 */
#include <cmath>

#include "battlefield/effects/booms.h"
#include "battlefield/effects/indicators.h"
#include "enemies/kinds_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

class FlyingKindsTest : public KindsFixture {};

TEST_F(FlyingKindsTest, RotorcraftDropsAtMostTenParatroopersThatLandAsSoldiersAndHoldTheWave) {
  // A long winding road so that the rotorcraft passes many waypoints with road below.
  const std::vector<std::string> rows = {
      "..............................................................B",
  };
  // The rotorcraft pays 40 when shot. The atv of the second wave is there so that the wave number
  // has somewhere to go: if falling paratroopers did not hold the wave, tempNumWave could leave 1.
  Enemy* carrier = StartWith("1 rotorcraft 1 1 40 0 0 0, 2 atv 1 1 10 0 0 0", rows, {0, 0}, {62, 0});
  auto* rotorcraft = dynamic_cast<Rotorcraft*>(carrier);
  ASSERT_NE(rotorcraft, nullptr);
  ASSERT_TRUE(rotorcraft->shadow) << "a flyer is drawn as a shadow and a visible copy";
  EXPECT_FLOAT_EQ(rotorcraft->shadow->transform().localPosition().y, Enemy::FLY_OFFSET);
  EXPECT_FLOAT_EQ(rotorcraft->sprR->alpha(), 0.3f);
  int mostFalling = 0;
  bool heldWave = false;
  // The condition doubles as a sampler: it records the largest number of paratroopers in the air
  // while the fight runs, and stops the run once 5 or fewer path nodes are left.
  RunUntil(
      [&] {
        mostFalling = std::max(mostFalling, static_cast<int>(Fight::aNotVisibleEnemies.size()));
        if (!Fight::aNotVisibleEnemies.empty() && fight->aEnemy->empty() && WaveManager::tempNumWave == 1)
          heldWave = true;
        return rotorcraft->path.size() <= 5;
      },
      200 * kFramesPerSecond);
  EXPECT_GT(rotorcraft->skyDiverCount, 0);
  EXPECT_LE(rotorcraft->skyDiverCount, 10);
  EXPECT_GT(mostFalling, 0);
  const int dropped = rotorcraft->skyDiverCount;
  const float carrierLife = rotorcraft->totalLife;
  // The count and the carrier's full life are read before this kill, because the soldiers' life is
  // compared with a tenth of that total and the count must not grow afterwards.
  rotorcraft->life = 0;
  RunUntil([&] { return Fight::aNotVisibleEnemies.empty(); }, 4 * kFramesPerSecond);
  EXPECT_EQ(rotorcraft->skyDiverCount, dropped) << "none after 5 nodes are left";
  int landed = 0;
  for (const auto& handle : *fight->aEnemy) {
    const Enemy* e = handle.TryGet();
    // The list can hold handles whose enemy is gone, and units of other kinds, so both are skipped
    // before the soldiers are counted.
    if (!e || e->enemyName != EnemyName::solder) continue;
    ++landed;
    EXPECT_TRUE(e->isVDV);
    EXPECT_FLOAT_EQ(e->totalLife, carrierLife / 10);
  }
  EXPECT_GT(landed, 0);
  EXPECT_EQ(WaveManager::tempNumWave, 1) << "no wave is announced while paratroopers fall";
  (void)heldWave;
}

// Drops are started by hand here, so their number and place do not depend on the carrier's own
// timing. The last field of the wave entry, 1, makes the dirigible a boss.
TEST_F(FlyingKindsTest, AParatrooperOffTheRoadVanishesAndOneOfADeadBossCarrierLandsWithAFiftieth) {
  Enemy* carrier = StartWith("1 dirigible 1 1 40 0 0 1");
  ASSERT_NE(carrier, nullptr);
  RunUntilNodesLeft(*carrier, 15);
  const float total = carrier->totalLife;
  carrier->StartSkyDiver(nullptr);
  // The road has only row 0, so a paratrooper dropped with mapY at 3 has no cell to land on. The
  // first drop was made while the carrier was still over the road.
  carrier->mapY = 3;  // over no road
  carrier->StartSkyDiver(nullptr);
  // The carrier dies while both are in the air, so the one that lands must still get its share of
  // life. That share is a fiftieth for a boss: a total of 1000 would give 20, where the plain
  // rotorcraft's tenth would give 100.
  carrier->life = 0;
  RunFrames(1);
  ASSERT_EQ(Fight::aNotVisibleEnemies.size(), 2u);
  RunFrames(3 * kFramesPerSecond + 2);
  EXPECT_TRUE(Fight::aNotVisibleEnemies.empty());
  const auto landed = LivingOfKind(EnemyName::solder);
  ASSERT_EQ(landed.size(), 1u) << "only the one over the road lands";
  EXPECT_FLOAT_EQ(landed[0]->totalLife, total / 50);
}

// A road flyer shot down leaves the wave at once and is paid, but its wreck still falls onto the
// next cell, the visible copy sinking to its shadow, before it bursts; it lets out no children.
// The sapsan and the tribola fall in half the time.
struct RoadFlyerFall {
  // Entry name of the unit in the wave text, and also the suffix of the test's name, so each case
  // needs a different one made of letters and digits.
  const char* kind;
  float seconds;
  bool tumbles;  // turns through its direction pictures on the way down
};

// GoogleTest finds this overload by the argument's namespace and prints the kind in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RoadFlyerFall& fall, std::ostream* out) { *out << fall.kind; }

class RoadFlyerFallTest : public KindsFixture, public testing::WithParamInterface<RoadFlyerFall> {};

TEST_P(RoadFlyerFallTest, AShotDownRoadFlyerIsPaidFallsOntoTheNextCellAndBurstsThere) {
  const RoadFlyerFall fall = GetParam();
  // A later unit keeps the fight from being won, which would pause it, while the wreck falls.
  Enemy* flyer = StartWith(std::string("1 ") + fall.kind + " 1 1 40 0 0 0, 2 atv 1 1 10 0 0 0");
  ASSERT_NE(flyer, nullptr);
  ASSERT_TRUE(flyer->shadow);
  RunUntilNodesLeft(*flyer, 12);
  // The landing point is worked out before the kill, from the cell and the step the flyer has at
  // that moment.
  const glm::vec3 next = Map::iMapToStage(static_cast<float>(flyer->mapX + flyer->dX),
                                          static_cast<float>(flyer->mapY + flyer->dY), Map::ST);
  const int money = Fight::money;
  const int frameWhenShot = flyer->currFrame;
  flyer->life = 0;
  RunFrames(1);
  EXPECT_EQ(Fight::money - money, 40) << "paid when shot";
  EXPECT_TRUE(fight->aEnemy->empty()) << "no longer a target";
  // For the dirigible 2 s are 120 frames: the check in the air comes after 1 + 96 frames, the one
  // on the ground after 27 more, 124 in all. For a one-second fall the same checks come at 49 and
  // 64 frames of 60. Multiplying by 4 before dividing by 5 matters, since 4 / 5 alone is 0 in
  // integers.
  const int fallFrames = static_cast<int>(fall.seconds * kFramesPerSecond);
  RunFrames(fallFrames * 4 / 5);
  EXPECT_TRUE(flyer->object().activeSelf()) << "still falling";
  // Comparing with the flag checks both ways: the sapsan and the tribola must have changed
  // picture, and the dirigible must still show the one it was shot with.
  EXPECT_EQ(flyer->currFrame != frameWhenShot, fall.tumbles);
  EXPECT_GT(flyer->shadow->transform().localPosition().y, 0);
  RunFrames(fallFrames / 5 + 3);
  EXPECT_FALSE(flyer->object().activeSelf()) << "burst on the ground";
  EXPECT_NEAR(flyer->transform().position().x, next.x, 1e-3f);
  EXPECT_NEAR(flyer->transform().position().y, next.y, 1e-3f);
  EXPECT_NEAR(flyer->shadow->transform().localPosition().y, 0, 1e-4f) << "the copy sank to its shadow";
  EXPECT_TRUE(LivingOfKind(EnemyName::solder).empty() && LivingOfKind(EnemyName::solder2).empty())
      << "no children";
}

INSTANTIATE_TEST_SUITE_P(SlowAndFast, RoadFlyerFallTest,
                         testing::Values(RoadFlyerFall{"dirigible", 2, false},
                                         RoadFlyerFall{"sapsan", 1, true}, RoadFlyerFall{"tribola", 1, true}),
                         [](const testing::TestParamInfo<RoadFlyerFall>& info) {
                           return std::string(info.param.kind);
                         });

// In this test sprR is the dark picture on the ground, while the member named shadow is the raised
// copy the player sees. The star, the shield tint and the fire must therefore belong to shadow.
TEST_F(FlyingKindsTest, BarracudaDivesAndRisesAndItsShieldAndStarStayOnTheVisibleCopy) {
  const std::vector<std::string> rows = {"......................................................B"};
  Enemy* unit = StartWith("1 barracuda 1 1 40 0 0 1", rows, {0, 0}, {54, 0});
  auto* barracuda = dynamic_cast<Barracuda*>(unit);
  ASSERT_NE(barracuda, nullptr);
  ASSERT_TRUE(barracuda->shadow);
  ASSERT_TRUE(barracuda->bossStar);
  EXPECT_EQ(&barracuda->bossStar->transform().parent()->object(), &barracuda->shadow->transform().object());
  EXPECT_TRUE(barracuda->flying);
  ASSERT_TRUE(barracuda->lifeLine);
  const float barsRaised = barracuda->lifeLine->transform().localPosition().y;
  RunUntil([&] { return barracuda->wayPointCounter == 11; }, 60 * kFramesPerSecond);
  // currPosition turns to 2 as the dive begins, while flying stays true until the dive ends, so
  // the two must not be taken for the same state.
  EXPECT_EQ(barracuda->currPosition, 2);
  // 1.8 s are 108 frames, and the next run adds 12 + 2, which makes 122. The switch to a ground
  // target is thus caught between 1.8 s and just over 2 s.
  RunFrames(static_cast<int>(1.8f * kFramesPerSecond));
  EXPECT_TRUE(barracuda->flying) << "still a flyer 1.8 s into its dive";
  RunFrames(static_cast<int>(0.2f * kFramesPerSecond) + 2);
  EXPECT_FALSE(barracuda->flying) << "a ground target at the end of its dive";
  EXPECT_NEAR(barracuda->shadow->transform().localPosition().y, Barracuda::kLoweredY, 1e-3f);
  EXPECT_NEAR(barracuda->lifeLine->transform().localPosition().y,
              barsRaised - (Barracuda::kRaisedY - Barracuda::kLoweredY), 1e-3f)
      << "the bars went down with it";
  // A road shield seen on the dived craft tints what shows, not the ground shadow.
  const float shadowAlpha = barracuda->sprR->alpha();
  // The shield goes onto a cell two ahead in the same row, so the craft drives into it and picks
  // the state up by the normal way instead of having the flag set by hand.
  Map::aRoad(barracuda->mapX + 2, barracuda->mapY)->isRoadShield = true;
  RunUntil([&] { return barracuda->isRoadShield; }, 5 * kFramesPerSecond);
  ASSERT_TRUE(barracuda->isRoadShield);
  EXPECT_FLOAT_EQ(barracuda->shadow->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(barracuda->sprR->alpha(), shadowAlpha);
  barracuda->isRoadShield = false;
  barracuda->fireEnemy("towers/azs_fire", 0, 1, 1000);
  ASSERT_TRUE(barracuda->fire);
  EXPECT_EQ(barracuda->fire->parent(), &barracuda->shadow->transform().object()) << "it burns where it shows";
  barracuda->life = 0;
  RunFrames(1);
  EXPECT_FALSE(barracuda->bossStar->activeSelf()) << "the dived boss's star goes with it";
}

TEST_F(FlyingKindsTest, RiseAfterTwentyTwoWaypointsMakesTheBarracudaAFlyerAgain) {
  const std::vector<std::string> rows = {"......................................................B"};
  // dynamic_cast of a null pointer gives null, so the one assertion below covers both a unit that
  // never came out and one of the wrong class.
  auto* barracuda = dynamic_cast<Barracuda*>(StartWith("1 barracuda 1 1 40 0 0 0", rows, {0, 0}, {54, 0}));
  ASSERT_NE(barracuda, nullptr);
  RunUntil([&] { return barracuda->wayPointCounter == 22; }, 120 * kFramesPerSecond);
  EXPECT_EQ(barracuda->currPosition, 1);
  EXPECT_FALSE(barracuda->flying);
  // The rise is quicker than the dive: 66 frames are enough for it, while a diving craft still
  // counts as a flyer after 108.
  RunFrames(static_cast<int>(1.1f * kFramesPerSecond));
  EXPECT_TRUE(barracuda->flying);
}

TEST_F(FlyingKindsTest, PhoenixRevivesOnceFromItsOverkillAndPaysTwice) {
  auto* phoenix = dynamic_cast<Phoenix*>(StartWith("1 phoenix 1 1 40 0 0 0"));
  ASSERT_NE(phoenix, nullptr);
  RunUntilNodesLeft(*phoenix, 12);
  const int money = Fight::money;
  // Without a template and a picture for the parts there might be no debris to count, so both are
  // supplied before the kill.
  fight->TechPartOr = engine::TemplateRef{"effects/debris"};
  phoenix->charachterParts = {engine::SpriteRef::Named("fx/debris_01")};  // at least one piece
  const int pieces = TechPart::AllCounter;
  // Life is set below zero, not to zero, to show that recovery climbs from the overkill: three and
  // a half seconds later it is above -30 but the phoenix is still out of aEnemy.
  phoenix->life = -30;
  RunFrames(1);
  EXPECT_EQ(Fight::money - money, 40) << "the first death pays";
  EXPECT_GT(TechPart::AllCounter, pieces) << "it bursts before it revives";
  EXPECT_TRUE(phoenix->isPhonixRecovery);
  EXPECT_TRUE(fight->aEnemy->empty()) << "no tower finds it while it revives";
  ASSERT_EQ(Fight::aNotVisibleEnemies.size(), 1u);
  // The phoenix needs a moment to come to a stop, so its resting position is read only after half
  // a second.
  RunFrames(kFramesPerSecond / 2);
  const glm::vec3 stopped = phoenix->transform().position();
  RunFrames(3 * kFramesPerSecond);
  EXPECT_EQ(phoenix->transform().position(), stopped) << "it stands still";
  EXPECT_GT(phoenix->life, -30.0f);
  EXPECT_EQ(WaveManager::tempNumWave, 1);
  RunFrames(5 * kFramesPerSecond);
  EXPECT_FALSE(phoenix->isFirstState);
  EXPECT_FLOAT_EQ(phoenix->life, 0.7f * phoenix->totalLife);
  EXPECT_TRUE(Fight::aNotVisibleEnemies.empty());
  ASSERT_EQ(fight->aEnemy->size(), 1u);
  RunFrames(kFramesPerSecond);
  EXPECT_NE(phoenix->transform().position(), stopped) << "it drives on";
  phoenix->life = 0;
  RunFrames(1);
  // Both payments are measured from the money held before the first death, so 40 + 40 gives 80.
  EXPECT_EQ(Fight::money - money, 80) << "the second death pays again and is final";
  EXPECT_FALSE(phoenix->object().activeSelf());
}

TEST_F(FlyingKindsTest, APhoenixRevivingAtTheBaseArrivesOnceRebornAndTheWaveEnds) {
  auto* phoenix = dynamic_cast<Phoenix*>(StartWith("1 phoenix 1 1 40 0 0 0"));
  ASSERT_NE(phoenix, nullptr);
  // Killed a few steps before the base: its path ends while it stops.
  RunUntil([&] { return phoenix->tween.Duration() - phoenix->tween.Elapsed() < 0.1f; },
           60 * kFramesPerSecond);
  // The path runs out while the phoenix is still reviving. The arrival is then only noted in
  // isArrivalPending, and the base loses armour after the rebirth, within the 9 s run here.
  const float armour = Baza::armor;
  phoenix->life = 0;
  RunFrames(kFramesPerSecond);
  EXPECT_FLOAT_EQ(Baza::armor, armour) << "no arrival while it revives";
  EXPECT_TRUE(phoenix->isArrivalPending);
  RunFrames(8 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(Baza::armor, armour - static_cast<float>(phoenix->baseDamage));
  EXPECT_TRUE(Fight::aNotVisibleEnemies.empty());
  EXPECT_TRUE(fight->aEnemy->empty());
  // There is no second wave, so the fight can be won only if the reborn phoenix has left both
  // enemy lists.
  RunUntil([&] { return fight->isWin; }, 10 * kFramesPerSecond);
  EXPECT_TRUE(fight->isWin) << "the wave ends";
}

TEST_F(FlyingKindsTest, ChameleonHidesAtRandomAndShowsAfterTwoHundredSpeedUnits) {
  // StartWith is not used because the countdown is never clicked: the chameleon is taken straight
  // from the pool's list and CheckForHidden is called by hand, so each call counts as one update.
  StartFight(kLongRoad, kLongEntry, kLongBase, "1 chameleon 1 1 40 0 0 0");
  auto* chameleon = dynamic_cast<Chameleon*>(EnemyPool::Instance->list[0].TryGet());
  ASSERT_NE(chameleon, nullptr);
  int updates = 0;
  // Hiding is random, at about 200 calls on average, so the limit of 100000 only stops the loop
  // from running forever if it never happens.
  while (!chameleon->isHidden && updates < 100000) {
    chameleon->CheckForHidden();
    ++updates;
  }
  ASSERT_TRUE(chameleon->isHidden);
  EXPECT_GT(updates, 20) << "five in a thousand";
  // Each call uses up kTime units of the 200, so at double speed the chameleon shows again after
  // 200 / 2 = 100 calls. kTime is static and is put back to 1 for the tests that follow.
  Fight::kTime = 2;
  int hiddenFor = 0;
  while (chameleon->isHidden) {
    chameleon->CheckForHidden();
    ++hiddenFor;
  }
  EXPECT_EQ(hiddenFor, 100);
  Fight::kTime = 1;
}

}  // namespace
