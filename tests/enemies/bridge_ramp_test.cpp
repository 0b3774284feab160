#include <functional>
#include <ostream>

#include "battlefield/fight.h"
#include "enemies/kinds/flying_kinds.h"
#include "enemies/kinds/ground_kinds.h"
#include "towers/kinds/azs.h"
#include "towers/tower_fixture.h"

namespace {

constexpr int kFramesPerSecond = 60;
// East over a bridge: up the ramp at 4, two spans, down the ramp at 7. The plate beside the up
// ramp takes a flame tower, at which a viper stops.
const std::vector<std::string> kBridgeRoad = {
    "....^--^...B",
    "    P       ",
};
constexpr MapCell kEntry{0, 0};
constexpr MapCell kBase{11, 0};
constexpr MapCell kFlamePlate{4, 1};
constexpr int kUpRamp = 4;
constexpr int kLastSpan = 6;
constexpr int kDownRamp = 7;
constexpr int kPastBridge = 9;
constexpr float kSpanHeight = Map::ST / 2;
constexpr float kTough = 1e7f;

// What stops a unit that has just driven onto the up ramp, and what lets it go again.
struct Stopper {
  const char* what;
  const char* kind;
  bool flameTower;
  std::function<void(Fight&, Enemy&)> stop;
  std::function<void(Fight&)> release;
};

void PrintTo(const Stopper& stopper, std::ostream* out) { *out << stopper.what; }

void Nothing(Fight&, Enemy&) {}

const Stopper kStoppers[] = {
    {"a viper standing at a flame tower", "viper", true, Nothing, nullptr},
    {"a phoenix reviving from its first death", "phoenix", false,
     [](Fight&, Enemy& unit) { unit.life = -30; }, nullptr},
    // A buggy starts at three times its speed: its picture keeps up with it all the same.
    {"the fight's pause", "buggy", false, [](Fight& fight, Enemy&) { fight.SetPause(true); },
     [](Fight& fight) { fight.SetPause(false); }},
};

class BridgeRampTest : public TowerFixture, public testing::WithParamInterface<Stopper> {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    // The second ramp rises towards -x: crossed eastwards it leads down.
    beforeFight = [](engine::Object&) {
      Map::aRoad(kDownRamp, 0)->version = TileCode::kFirstUpperBridge + 1;
    };
    StartTowerFight(kBridgeRoad, kEntry, kBase);
  }

  static float Height(const Enemy& unit) { return unit.child->transform().localPosition().y - unit.OFFSET_Y; }
  static float Depth(const Enemy& unit) { return unit.child->transform().localPosition().z; }
};

// The picture's climb runs on the unit's own movement: while the unit stands the picture stays
// where it was on the ramp, and once it drives on, however fast, it is up on the spans and down
// again, drawn at its own depth, once past the bridge.
TEST_P(BridgeRampTest, APictureHoldsOnTheRampWhileItsUnitStands) {
  const Stopper& stopper = GetParam();
  if (stopper.flameTower) {
    ASSERT_NE(Finished<Azs>(Weapon::WName::AZS, kFlamePlate), nullptr);
  }
  Enemy* unit = EnemyOnRoad(stopper.kind, kEntry);
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(unit->child);
  unit->life = unit->totalLife = kTough;
  RunUntil([&] { return unit->mapX == kUpRamp; }, 20 * kFramesPerSecond);
  ASSERT_EQ(unit->mapX, kUpRamp);
  stopper.stop(*fight, *unit);

  RunFrames(kFramesPerSecond);
  const glm::vec3 standing = unit->transform().position();
  const float height = Height(*unit);
  RunFrames(3 * kFramesPerSecond);
  ASSERT_EQ(unit->transform().position(), standing) << stopper.what << ": the unit stands";
  EXPECT_FLOAT_EQ(Height(*unit), height) << stopper.what << ": so does its picture";
  EXPECT_LT(height, kSpanHeight / 2) << stopper.what << ": half-way up at most";
  if (stopper.release) stopper.release(*fight);

  RunUntil([&] { return unit->mapX == kLastSpan; }, 30 * kFramesPerSecond);
  ASSERT_EQ(unit->mapX, kLastSpan) << stopper.what;
  EXPECT_NEAR(Height(*unit), kSpanHeight, 1e-4f) << stopper.what << ": up on the span";
  EXPECT_LT(Depth(*unit), 0) << stopper.what << ": drawn in front of the bridge";
  RunUntil([&] { return unit->mapX >= kPastBridge; }, 30 * kFramesPerSecond);
  ASSERT_GE(unit->mapX, kPastBridge) << stopper.what;
  EXPECT_NEAR(Height(*unit), 0, 1e-4f) << stopper.what << ": down again";
  EXPECT_NEAR(Depth(*unit), 0, 1e-4f) << stopper.what;
}

INSTANTIATE_TEST_SUITE_P(Stoppers, BridgeRampTest, testing::ValuesIn(kStoppers),
                         [](const testing::TestParamInfo<Stopper>& info) {
                           return std::string(info.param.kind);
                         });

}  // namespace
