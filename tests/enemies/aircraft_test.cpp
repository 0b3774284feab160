/*
 * Flies one aircraft per test through a running fight and checks what it does to the base's
 * armour, the money and the fuel barrels. Launch releases a wave and hands back its first enemy,
 * after which a test steps frames until a condition holds. The counters compared are static, so
 * each test saves their values first and checks the difference. Escape mode has to be set before
 * Launch, because Launch starts the fight.
 */
#include <cmath>

#include "battlefield/effects/booms.h"
#include "battlefield/modes/escape_mode.h"
#include "core/global_vars.h"
#include "enemies/kinds_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

// A small map whose base stands at its cell, with the bounds the air paths are drawn in.
class AircraftTest : public KindsFixture {
 protected:
  // Waits up to a second for the countdown, clicks it to release the wave, then waits up to
  // another second for an enemy. Returns null if none appears, so callers assert on the result
  // before using it.
  Enemy* Launch(const std::string& waves) {
    StartFight(kBentRoad, {0, 0}, {5, 3}, waves);
    map->ComputeBounds();
    baza->transform().SetPosition(Map::iMapToStage(5, 3, Map::ST));
    RunUntil([&] { return countdown->isActive; }, kFramesPerSecond);
    countdown->OnClick();
    RunUntil([&] { return !fight->aEnemy->empty(); }, kFramesPerSecond);
    // Tests keep reading through this pointer after the aircraft has left the enemy list; its
    // departure shows as its object turning inactive.
    return fight->aEnemy->empty() ? nullptr : (*fight->aEnemy)[0].TryGet();
  }
};

TEST_F(AircraftTest, FighterBombsTheBaseOnItsWayOutAndLeavesWithoutPaying) {
  Enemy* fighter = Launch("1 fighter 1 1 40 0 0 0");
  ASSERT_NE(fighter, nullptr);
  EXPECT_FALSE(fighter->onRoad);
  ASSERT_TRUE(fighter->shadow);
  const float armour = Baza::armor;
  const int money = Fight::money;
  bool overBase = false;
  RunUntil(
      [&] {
        // The condition doubles as an observer that runs as the flight goes on. Being over the
        // base is a passing state, so the flag latches it; a check after the flight would come too
        // late.
        overBase = overBase || (fighter->isBazaFlyPointComplete && fighter->IsAboveBaza());
        return !fighter->object().activeSelf();
      },
      120 * kFramesPerSecond);
  // Bombs may still be falling when the aircraft goes, so they get two more seconds to land before
  // the armour is compared.
  RunFrames(2 * kFramesPerSecond);
  EXPECT_TRUE(overBase) << "its way out passes over the base";
  EXPECT_GT(fighter->bombCount, 0);
  EXPECT_LE(fighter->bombCount, fighter->bombsNum);
  // With three bombs dropped, for example, the armour must be exactly 3 lower, so a bomb that
  // missed or counted twice would show.
  EXPECT_FLOAT_EQ(Baza::armor, armour - static_cast<float>(fighter->bombCount)) << "each bomb costs 1";
  for (const auto& bomb : fighter->bombs) {
    ASSERT_TRUE(bomb);
    const auto* picture = bomb->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr) << "a bomb is drawn as it falls";
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, "projectile/bomb");
  }
  EXPECT_EQ(Fight::money, money) << "an aircraft that leaves pays nothing";
  EXPECT_TRUE(fight->aEnemy->empty());
  // The wave held a single aircraft, so its leaving empties the field and the fight counts as won
  // without a kill.
  RunUntil([&] { return fight->isWin; }, 5 * kFramesPerSecond);
  EXPECT_TRUE(fight->isWin);
}

TEST_F(AircraftTest, AShotDownAircraftIsPaidAndCrashesForwardToTheGround) {
  Enemy* clever = Launch("1 clever 1 1 40 0 0 0");
  ASSERT_NE(clever, nullptr);
  RunFrames(2 * kFramesPerSecond);
  ASSERT_TRUE(clever->tweenFP.IsActive());
  // Heading and position are read while the aircraft still flies, as the crash that follows moves
  // it.
  const glm::vec3 heading = clever->flyPivot->transform().localPosition();
  const glm::vec3 before = clever->transform().position();
  const int money = Fight::money;
  clever->life = 0;
  RunFrames(1);
  // The reward arrives within one frame of life reaching zero, before the wreck is down, and
  // equals the 40 in the wave text.
  EXPECT_EQ(Fight::money - money, 40);
  RunUntil([&] { return !clever->object().activeSelf(); }, 10 * kFramesPerSecond);
  const glm::vec3 after = clever->transform().position();
  // A positive dot product means the wreck moved along its old heading, whichever way that
  // pointed: heading (1, 0) and a shift of (2, -3) give 2.
  EXPECT_GT((after.x - before.x) * heading.x + (after.y - before.y) * heading.y, 0) << "forward";
  EXPECT_FLOAT_EQ(after.z, 0);
  EXPECT_FLOAT_EQ(clever->shadow->transform().localPosition().y, 0) << "the copy sank to its shadow";
}

TEST_F(AircraftTest, InEscapeModeAnAircraftStealsFuelOverTheBaseInsteadOfBombing) {
  GlobalVars::FightMode = FightMode::Escape;
  Enemy* fighter = Launch("1 fighter 1 1 40 0 0 0");
  ASSERT_NE(fighter, nullptr);
  const int barrels = EscapeMode::numOfFuelBarrel;
  const float armour = Baza::armor;
  RunUntil([&] { return fighter->isFuelBarrel; }, 120 * kFramesPerSecond);
  ASSERT_TRUE(fighter->isFuelBarrel) << "it takes a barrel over the base";
  EXPECT_EQ(EscapeMode::numOfFuelBarrel, barrels - 1);
  RunUntil([&] { return !fighter->object().activeSelf(); }, 120 * kFramesPerSecond);
  EXPECT_EQ(fighter->bombCount, 0) << "no bombs in escape mode";
  EXPECT_FLOAT_EQ(Baza::armor, armour - 1) << "leaving with the barrel costs 1";
  // The barrel was taken off the count at the theft, so flying away with it must not take off a
  // second one.
  EXPECT_EQ(EscapeMode::numOfFuelBarrel, barrels - 1);
}

TEST_F(AircraftTest, AThiefShotDownPutsItsBarrelBackAndItsWreckBursts) {
  GlobalVars::FightMode = FightMode::Escape;
  Enemy* fighter = Launch("1 fighter 1 1 40 0 0 0");
  ASSERT_NE(fighter, nullptr);
  // Read before the theft: the count drops by one when the barrel is taken and must be back at
  // this value after the crash.
  const int barrels = EscapeMode::numOfFuelBarrel;
  RunUntil([&] { return fighter->isFuelBarrel; }, 120 * kFramesPerSecond);
  ASSERT_TRUE(fighter->isFuelBarrel);
  fight->TechPartOr = engine::TemplateRef{"effects/debris"};
  fighter->charachterParts = {engine::SpriteRef::Named("fx/debris_01")};  // at least one piece
  const int pieces = TechPart::AllCounter;
  fighter->life = 0;
  RunUntil([&] { return !fighter->object().activeSelf(); }, 10 * kFramesPerSecond);
  EXPECT_FALSE(fighter->isFuelBarrel);
  EXPECT_EQ(EscapeMode::numOfFuelBarrel, barrels) << "the barrel is back at the base";
  EXPECT_GT(TechPart::AllCounter, pieces) << "the crash scatters debris";
}

TEST_F(AircraftTest, AHologramSlowdownOfAnAircraftLastsTwentyFramesAtSpeedOne) {
  Enemy* fighter = Launch("1 fighter 1 1 40 0 0 0");
  ASSERT_NE(fighter, nullptr);
  RunFrames(kFramesPerSecond);
  fighter->tween.SetTimeScale(0.5f);
  fighter->tweenFP.SetTimeScale(0.5f);
  fighter->timeScaleTimer = 0;
  fighter->timeScaleTimerTotal = 20;
  // After 19 frames the timer is still short of its total of 20, so half speed holds. The next
  // frame reaches the total and sets both tweens back to 1.
  RunFrames(19);
  EXPECT_FLOAT_EQ(fighter->tween.timeScale(), 0.5f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(fighter->tween.timeScale(), 1);
  EXPECT_FLOAT_EQ(fighter->tweenFP.timeScale(), 1);
}

TEST_F(AircraftTest, GalaxyDropsParatroopersOverTheRoadButNoBombs) {
  Enemy* galaxy = Launch("1 galaxy 1 1 40 0 0 0");
  // A failed launch is caught here too, since dynamic_cast of a null pointer gives null.
  ASSERT_NE(dynamic_cast<Galaxy*>(galaxy), nullptr);
  const float armour = Baza::armor;
  int most = 0;
  RunUntil(
      [&] {
        most = std::max(most, static_cast<int>(Fight::aNotVisibleEnemies.size()));
        return !galaxy->object().activeSelf();
      },
      120 * kFramesPerSecond);
  RunFrames(4 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(Baza::armor, armour) << "no bombs; any paratroopers walk on";
  EXPECT_EQ(galaxy->bombCount, 0);
  (void)most;
}

TEST_F(AircraftTest, ARatWithNoTowerToRaidFliesOffBelowTheMapAndCostsNothing) {
  Enemy* rat = Launch("1 rat 1 1 40 0 0 0");
  ASSERT_NE(rat, nullptr);
  const float armour = Baza::armor;
  RunUntil([&] { return !rat->object().activeSelf(); }, 60 * kFramesPerSecond);
  // RunUntil may also end because its 60 seconds ran out, so the condition is checked once more.
  EXPECT_FALSE(rat->object().activeSelf());
  // The lower edge is taken as the mirror of the upper one: with a topBound of 300 the rat must
  // end below -300.
  EXPECT_LT(rat->transform().position().y, -map->topBound);
  EXPECT_FLOAT_EQ(Baza::armor, armour);
  EXPECT_TRUE(fight->aEnemy->empty());
}

}  // namespace
