/*
 * Launches ships at marked points and follows them through sailing, charging, firing and sinking.
 * The points and their markers must be on the map before DoomsdayManager launches a ship, and the
 * wave number or fight mode must be set by then too, since the ship's life depends on them. After
 * arrival the ship repeats a charge and a rocket flight, and a landed rocket takes armour from the
 * base. Setting life to zero breaks this cycle at whatever stage it is in.
 */
#include "enemies/doomsday.h"

#include "enemies/kinds_fixture.h"
#include "platform/scene/templates.h"

namespace {

// The long road with launch points beside it; the ship's life and rockets are watched.
class DoomsdayTest : public KindsFixture {
 protected:
  // Fills two lists that run in parallel: entry i of aDoomsdayPoints and entry i of
  // aDoomsdayPointsObj are the same launch point, which Marker relies on. The third number of a
  // point is its direction.
  void StartWithPoints(const MarkerList& points, const std::string& waves = "1 atv 1 1 10 0 0 0") {
    StartFight(kLongRoad, kLongEntry, kLongBase, waves);
    baza->transform().SetPosition(Map::iMapToStage(20, 0, Map::ST));
    map->aDoomsdayPoints = points;
    for (const MarkerPoint& point : points) {
      engine::Object* marker = engine::Templates::Instantiate(
          "map/markers/doomsday_point",
          Map::iMapToStage(static_cast<float>(point.x), static_cast<float>(point.y), Map::ST),
          &map->object());
      // A failed assertion in this helper leaves the helper only; the calling test goes on.
      ASSERT_NE(marker, nullptr);
      marker->SetActive(false);
      map->aDoomsdayPointsObj.emplace_back(marker);
    }
  }

  DoomsdayTargetCursor* Marker(size_t i) const {
    return map->aDoomsdayPointsObj[i]->GetComponent<DoomsdayTargetCursor>();
  }
};

TEST_F(DoomsdayTest, TheShipSailsInChargesFiresUntilSunkAndPaysItsReward) {
  StartWithPoints({{10, 0, 0}});
  WaveManager::waveCount = 4;
  Baza::SetArmorOnStart(1000);
  DoomsdayManager::PrepareNewShip();
  EXPECT_TRUE(Marker(0)->object().activeSelf()) << "the warning look one wave before";
  DoomsdayManager::StartNewShip();
  ASSERT_EQ(fight->aEnemy->size(), 1u);
  auto* ship = dynamic_cast<Doomsday*>((*fight->aEnemy)[0].TryGet());
  ASSERT_NE(ship, nullptr);
  EXPECT_FLOAT_EQ(ship->totalLife, 10000) << "wave index 4";
  EXPECT_EQ(map->aDoomsdayPoints[0].dir, 2) << "direction 0 counts as 2";
  // The 0 is turned into 2 in the map's point, while the marker itself still reports 0.
  EXPECT_EQ(Marker(0)->GetDirection(), 0) << "the map gives the marker its direction";
  EXPECT_LT(ship->child->transform().localScale().x, 0) << "direction 2 is mirrored";
  const float armour = Baza::armor;
  // The sailing is a tween, so the tween's end marks the arrival.
  RunUntil([&] { return !ship->tween.IsActive(); }, 60 * kFramesPerSecond);
  EXPECT_FALSE(Marker(0)->object().activeSelf()) << "hidden on arrival";
  ASSERT_TRUE(ship->attackTimerLine->object().activeSelf()) << "charging";
  // Nine seconds fall short of the ten-second charge, so no rocket can have landed. The next wait
  // of ten seconds covers the last second of charging and a flight of about eight.
  RunFrames(9 * kFramesPerSecond);
  EXPECT_EQ(ship->rocketsLanded, 0);
  RunUntil([&] { return ship->rocketsLanded == 1; }, 10 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(Baza::armor, armour - 50);
  // A charge of 10 s, then a flight of up to about 8 s to a base drawn at random.
  RunUntil([&] { return ship->rocketsLanded == 2; }, 20 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(Baza::armor, armour - 100) << "again and again";
  // Sunk with a rocket in the air: the rocket never lands.
  RunUntil([&] { return ship->currRocket->activeSelf(); }, 15 * kFramesPerSecond);
  const int money = Fight::money;
  ship->life = 0;
  RunFrames(1);
  // The ship pays its own reward, which is unrelated to the 10 given for the atv in the wave text.
  EXPECT_EQ(Fight::money - money, 90);
  EXPECT_FALSE(ship->currRocket->activeSelf());
  EXPECT_FALSE(ship->attackTimerLine->object().activeSelf());
  // Long enough for the shaking to end and the ship's object to be switched off.
  RunFrames(5 * kFramesPerSecond);
  EXPECT_EQ(ship->rocketsLanded, 2);
  EXPECT_FLOAT_EQ(Baza::armor, armour - 100);
  EXPECT_FALSE(ship->object().activeSelf()) << "gone after its shaking";
}

TEST_F(DoomsdayTest, AShipSunkWhileSailingNeverChargesAndPointsAreUsedInTurn) {
  StartWithPoints({{10, 0, 1}, {14, 0, 3}});
  DoomsdayManager::StartNewShip();
  DoomsdayManager::StartNewShip();
  DoomsdayManager::StartNewShip();
  ASSERT_EQ(fight->aEnemy->size(), 3u);
  // The index names the point for the next launch: with two points it goes from 0 to 1, 0 and 1
  // again, so the first and third ship share a marker.
  EXPECT_EQ(DoomsdayManager::instance->currPointIndex, 1) << "points 0, 1, 0";
  auto* first = dynamic_cast<Doomsday*>((*fight->aEnemy)[0].TryGet());
  auto* third = dynamic_cast<Doomsday*>((*fight->aEnemy)[2].TryGet());
  ASSERT_TRUE(first && third);
  EXPECT_EQ(first->currDoomsdayTargetCursor, third->currDoomsdayTargetCursor);
  EXPECT_FLOAT_EQ(first->totalLife, 2000);
  first->life = 0;
  RunFrames(1);
  EXPECT_FALSE(first->currDoomsdayTargetCursor->object().activeSelf()) << "its marker hides at once";
  // A full minute is the time the first test allows for sailing alone, so a ship that went on
  // after its death would have had time to arrive.
  RunFrames(60 * kFramesPerSecond);
  EXPECT_EQ(first->rocketsLanded, 0);
}

TEST_F(DoomsdayTest, SurvivalShipsTakeTheirLifeFromTheSurvivalWave) {
  StartWithPoints({{10, 0, 4}});
  GlobalVars::FightMode = FightMode::Survival;
  WaveManager::surviveWaveNum = 10;
  DoomsdayManager::StartNewShip();
  auto* ship = dynamic_cast<Doomsday*>((*fight->aEnemy)[0].TryGet());
  ASSERT_NE(ship, nullptr);
  EXPECT_FLOAT_EQ(ship->totalLife, 10000);
  // The mode is a static that outlives the fight, so it is put back for the tests that follow.
  GlobalVars::FightMode = FightMode::Normal;
}

}  // namespace
