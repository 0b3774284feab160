/*
 * Checks the units and the storm cloud that freeze towers, using three miniguns spaced along the
 * road as targets. Each test puts one raider near or on the way to a tower, runs frames, and reads
 * isBlocked and freezeTotalTime on the towers that should and should not be hit. The towers are
 * read through the pointers set in SetUp, so the tests depend on its columns 1, 4 and 7.
 */
#include "enemies/kinds/flying_kinds.h"
#include "enemies/kinds/ground_kinds.h"
#include "enemies/kinds/rat.h"
#include "enemies/storm_cloud.h"
#include "platform/render/lightning_bolt.h"
#include "platform/scene/templates.h"
#include "towers/tower_fixture.h"

namespace {

constexpr int kFramesPerSecond = 60;

// Enemies that freeze towers: the K700's wreck, the Piligrim, the Viper, the Rat and the cloud.
class TowerRaidsTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
    near = Finished<Minigun>(Weapon::WName::Minigun, {1, 1});
    middle = Finished<Minigun>(Weapon::WName::Minigun, {4, 1});
    far = Finished<Minigun>(Weapon::WName::Minigun, {7, 1});
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the three
    // pointers without checking them.
    ASSERT_TRUE(near && middle && far);
  }

  Minigun* near = nullptr;
  Minigun* middle = nullptr;
  Minigun* far = nullptr;
};

TEST_F(TowerRaidsTest, AK700WreckFreezesTheTowersAroundItOnly) {
  Enemy* k700 = EnemyOnRoad("k700", {1, 0});
  // The parent is read while the K700 is alive. Bolts are looked for among its children, beside
  // the wreck, so they can be counted after the unit itself is gone.
  engine::Object* scene = k700->object().parent();
  ASSERT_NE(scene, nullptr);
  const auto bolts = [scene] {
    int count = 0;
    for (size_t i = 0; i < scene->childCount(); ++i)
      count += scene->child(i)->GetComponent<engine::LightningBolt>() != nullptr;
    return count;
  };
  k700->life = 0;
  RunFrames(1);
  EXPECT_TRUE(near->isBlocked);
  EXPECT_GE(near->freezeTotalTime, K700::kFreezeTicks);
  EXPECT_FALSE(middle->isBlocked);
  EXPECT_FALSE(far->isBlocked);
  EXPECT_EQ(bolts(), 1) << "one bolt to the one frozen tower";
  RunFrames(static_cast<int>(K700::kBoltTime * kFramesPerSecond) + 2);
  EXPECT_EQ(bolts(), 0) << "the bolt is gone after its time";
}

TEST_F(TowerRaidsTest, APiligrimFreezesTheTowersInItsRangeAsItPasses) {
  Enemy* piligrim = EnemyOnRoad("piligrim", {4, 0});
  RunFrames(kFramesPerSecond / 2);
  EXPECT_TRUE(middle->isBlocked);
  EXPECT_FALSE(far->isBlocked);
  EXPECT_FALSE(near->isBlocked) << "behind it, out of range";
  (void)piligrim;
}

TEST_F(TowerRaidsTest, AViperStopsAtAFlameTowerFreezesItAndDrivesOn) {
  // The tower stays a Minigun object and only its buildName changes, which is enough for the viper
  // to pick it and pass the first one by.
  middle->buildName = Weapon::WName::AZS;
  Enemy* viper = EnemyOnRoad("viper", {2, 0});
  RunUntil([&] { return middle->isBlocked; }, 5 * kFramesPerSecond);
  ASSERT_TRUE(middle->isBlocked);
  EXPECT_FALSE(near->isBlocked) << "only flame towers";
  // Standing is measured from one second after the freeze to four, inside the 5 s stop; three more
  // seconds make seven, so it must have moved on.
  RunFrames(kFramesPerSecond);
  const glm::vec3 standing = viper->transform().position();
  RunFrames(3 * kFramesPerSecond);
  EXPECT_EQ(viper->transform().position(), standing) << "it stands for 5 s";
  RunFrames(3 * kFramesPerSecond);
  EXPECT_NE(viper->transform().position(), standing) << "then drives on";
}

TEST_F(TowerRaidsTest, ARatFreezesTowerAfterTowerAndLeavesWhenNoneIsLeft) {
  auto* rat = dynamic_cast<Rat*>(EnemyAt("rat", {0, 0, 0}));
  ASSERT_NE(rat, nullptr);
  // EnemyAt only places the rat; the raid is started by hand and then runs by itself from tower to
  // tower.
  rat->StartRaid();
  const float armour = Baza::armor;
  RunUntil([&] { return !rat->object().activeSelf(); }, 120 * kFramesPerSecond);
  // The casts give the list one element type, the common base, which a braced list in a range-for
  // needs.
  for (const Weapon* tower :
       {static_cast<Weapon*>(near), static_cast<Weapon*>(middle), static_cast<Weapon*>(far)}) {
    EXPECT_TRUE(tower->isBlocked);
    EXPECT_GE(tower->freezeTotalTime, Rat::kFreezeTicks);
  }
  EXPECT_FALSE(rat->object().activeSelf()) << "gone below the map";
  // Unlike a unit that reaches the base, the departing rat costs it no armour.
  EXPECT_FLOAT_EQ(Baza::armor, armour);
}

TEST_F(TowerRaidsTest, TheStormCloudStrikesFromTheSixthWaveAndASentHomeCloudStrikesNothing) {
  engine::Object* made = engine::Templates::Instantiate("enemies/storm_cloud", &map->object());
  auto* cloud = made->GetComponent<StormCloud>();
  ASSERT_NE(cloud, nullptr);
  cloud->SetStartPos(6, 4);
  Map::isStorm = true;
  const std::vector<engine::Ref<Weapon>> one = {engine::Ref<Weapon>(middle)};
  // waveCount counts from 0, so 4 is the fifth wave and 5 the sixth, the first in which the cloud
  // sets out.
  WaveManager::waveCount = 4;
  cloud->CheckCloudFreeze(one, true);
  EXPECT_FALSE(made->activeSelf()) << "quiet through the fifth wave";
  WaveManager::waveCount = 5;
  cloud->CheckCloudFreeze(one, true);
  RunUntil([&] { return cloud->strikes > 0; }, 30 * kFramesPerSecond);
  EXPECT_EQ(cloud->currTarget.TryGet(), middle);
  EXPECT_GE(middle->freezeTotalTime, StormCloud::kHoldTicks);

  // With the tower being sold the cloud goes home; sent out again and called home halfway, it
  // strikes nothing.
  middle->isRemoving = true;
  cloud->CheckCloudFreeze(one, false);
  RunFrames(30 * kFramesPerSecond);
  middle->isRemoving = false;
  cloud->CheckCloudFreeze(one, true);
  RunFrames(kFramesPerSecond);
  ASSERT_EQ(cloud->strikes, 1) << "still on its way";
  middle->isRemoving = true;
  // The recall comes one second into the trip, before a second strike. The count must then stay at
  // 1 and the cloud must end at x = 6, its start position.
  cloud->CheckCloudFreeze(one, false);
  const int strikes = cloud->strikes;
  RunFrames(30 * kFramesPerSecond);
  EXPECT_EQ(cloud->strikes, strikes);
  EXPECT_NEAR(cloud->transform().position().x, 6, 1e-3f);
  // isStorm is static, so it is cleared for the tests that follow.
  Map::isStorm = false;
}

}  // namespace
