#include <cmath>
#include <map>
#include <set>

#include "core/logic.h"
#include "enemies/enemy_kinds.h"
#include "enemies/kinds_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

// East over a bridge (ramp up, two spans, ramp down), round a turn, south into a teleport whose
// other mouth lies at the start of a second road; over a boost tile, round two turns to the base.
const std::vector<std::string> kCrossing = {
    "..^--^.+", "       .", "       1", "        ", "1...+   ", "    .   ", "    +..B",
};
constexpr MapCell kEntry{0, 0};
constexpr MapCell kBase{7, 6};
constexpr MapCell kDownRamp{5, 0};
constexpr MapCell kBoost{2, 4};
constexpr MapCell kPastTeleport{1, 4};
constexpr int kFramesPerSecond = 60;
constexpr int kPauseFrames = 2 * kFramesPerSecond;
// The pause comes while the first unit is still on its way, even the fastest at speed 2.
constexpr int kPauseAt = kFramesPerSecond / 2;
// A teleport moves a unit by more than this in one frame; no drive does.
constexpr float kJump = 1.0f;
constexpr float kKillHit = 1e6f;

struct Crossing {
  EnemyName kind;
  bool armouredBoss;
  int speed;
};

std::string CaseName(const testing::TestParamInfo<Crossing>& info) {
  return EnemyNameToString(info.param.kind) + (info.param.armouredBoss ? "_boss" : "_plain") + "_x" +
         std::to_string(info.param.speed);
}

void PrintTo(const Crossing& crossing, std::ostream* out) {
  *out << EnemyNameToString(crossing.kind) << (crossing.armouredBoss ? " boss" : " plain") << " x"
       << crossing.speed;
}

std::vector<Crossing> AllCrossings() {
  std::vector<Crossing> all;
  for (int i = 0; i < static_cast<int>(EnemyName::doomsday); ++i)
    for (const bool boss : {false, true})
      for (const int speed : {1, 2}) all.push_back({static_cast<EnemyName>(i), boss, speed});
  return all;
}

// What one unit did on its way.
struct Track {
  glm::vec3 last{0};
  glm::vec3 lastStep{0};
  bool seen = false;
  bool jumped = false;
  bool boosted = false;
  bool raisedOnBridge = false;
  int facingChecks = 0;
  int facingMismatches = 0;
  std::set<std::pair<int, int>> cells;
  // An aircraft's positions and frames, frame by frame, and whether its pictures matched them.
  std::vector<std::pair<glm::vec3, int>> flight;
  bool shownRight = true;
};

class CrossingTest : public KindsFixture, public testing::WithParamInterface<Crossing> {
 protected:
  // The picture shown is the one of the unit's frame, on a flyer's visible copy too.
  static bool ShowsItsFrame(const Enemy& enemy) {
    const bool ownPictures = enemy.enemyName != EnemyName::solder && enemy.enemyName != EnemyName::solder2 &&
                             enemy.enemyName != EnemyName::phoenix;
    if (!ownPictures || enemy.currFrame < 1 || static_cast<size_t>(enemy.currFrame) > enemy.sprites.size())
      return true;
    const engine::SpriteRef picture = enemy.sprites[static_cast<size_t>(enemy.currFrame - 1)];
    const engine::SpriteRenderer* copy = enemy.shadow.TryGet();
    return enemy.sprR->sprite == picture && (!copy || copy->sprite == picture);
  }

  // A road unit faces the way it moves: its frame is the frame of its step. Steps that round a
  // corner are not judged.
  static void CheckRoadFacing(Enemy& enemy, Track& track, glm::vec3 step) {
    const float length = std::hypot(step.x, step.y);
    const float lastLength = std::hypot(track.lastStep.x, track.lastStep.y);
    if (length < 1e-5f || lastLength < 1e-5f) return;
    const float turn = (step.x * track.lastStep.x + step.y * track.lastStep.y) / (length * lastLength);
    if (turn < 0.999f || enemy.enemyName == EnemyName::barracuda) return;
    ++track.facingChecks;
    track.facingMismatches += !(Enemy::GetCFrame(step.x, step.y) == enemy.currFrame && ShowsItsFrame(enemy));
  }

  // An aircraft's nose points where its body is a moment later: the point that runs
  // `delayPerPivot` of tween time ahead of it on its curve, which the fight speed runs faster. Judged
  // within a frame of 24 once the flight is over.
  static void CheckAirFacing(const Enemy& enemy, Track& track) {
    const auto ahead = static_cast<size_t>(enemy.delayPerPivot * kFramesPerSecond / Fight::kTime);
    for (size_t i = 0; i + ahead < track.flight.size(); ++i) {
      const auto& [from, frame] = track.flight[i];
      const glm::vec3 to = track.flight[i + ahead].first;
      if (std::hypot(to.x - from.x, to.y - from.y) < 0.05f) continue;
      ++track.facingChecks;
      const int off = std::abs(Logic::gradToFrameFlyXY(from, to) - frame);
      track.facingMismatches += std::min(off, 24 - off) > 1;
    }
  }

  void Observe(Enemy& enemy) {
    Track& track = tracks[&enemy];
    const glm::vec3 now = enemy.transform().position();
    if (track.seen) {
      const glm::vec3 step = now - track.last;
      if (std::hypot(step.x, step.y) > kJump) {
        track.jumped = true;
      } else {
        if (enemy.onRoad) CheckRoadFacing(enemy, track, step);
        track.lastStep = step;
      }
    }
    track.seen = true;
    track.last = now;
    if (!enemy.onRoad && enemy.life > 0) {
      track.flight.emplace_back(now, enemy.currFrame);
      track.shownRight = track.shownRight && ShowsItsFrame(enemy);
    }
    track.cells.insert({enemy.mapX, enemy.mapY});
    track.boosted = track.boosted || enemy.isAcc;
    if (enemy.onRoad && !enemy.flying && enemy.child && enemy.mapY == 0 && enemy.mapX >= 3 &&
        enemy.mapX < kDownRamp.x)
      track.raisedOnBridge = track.raisedOnBridge ||
                             enemy.child->transform().localPosition().y > enemy.OFFSET_Y + Map::ST * 0.25f;
  }

  std::map<const Enemy*, Track> tracks;
};

TEST_P(CrossingTest, EveryKindCrossesTurnsBridgeTeleportAndBoostFacingItsWayUntilTheWaveEnds) {
  const Crossing crossing = GetParam();
  const std::string name = EnemyNameToString(crossing.kind);
  const Movement movement = KindOf(crossing.kind).movement;
  beforeFight = [](engine::Object&) {
    Map::aRoad(kDownRamp.x, kDownRamp.y)->version = TileCode::kFirstUpperBridge + 1;
    Map::aRoad(kBoost.x, kBoost.y)->isAcc = true;
  };
  const std::string flags = crossing.armouredBoss ? " 1 1 1" : " 0 0 0";
  Enemy* first = StartWith("1 " + name + " 1 1 20" + flags, kCrossing, kEntry, kBase);
  ASSERT_NE(first, nullptr) << name;
  Baza::SetArmorOnStart(100000);
  if (crossing.speed == 2) fight->SpeedX2();
  if (crossing.armouredBoss) {
    EXPECT_TRUE(first->isBoss);
    EXPECT_GT(first->armor, 0) << "armoured";
    EXPECT_GT(first->shieldDome, 0) << "shielded";
    EXPECT_NEAR(first->life, first->armor, 1e-3f) << "a third each";
  }

  bool paused = false;
  int frames = 0;
  while (ui->openWindow.empty() && frames < 240 * kFramesPerSecond) {
    engine::World::RunFrame();
    ++frames;
    for (Enemy* enemy : Living()) {
      Observe(*enemy);
      // The boss is brought down once it is over the boost, or after a second in the air.
      const bool due = movement == Movement::Aircraft ? frames > kFramesPerSecond
                                                      : enemy->mapY >= kBoost.y && enemy->mapX > kBoost.x;
      if (crossing.armouredBoss && due) enemy->shootInEnemy(kKillHit, 1, 1, 0, 1, false);
    }
    if (!paused && frames == kPauseAt && !Living().empty()) {
      paused = true;
      fight->SetPause(true);
      std::map<const Enemy*, glm::vec3> before;
      for (Enemy* enemy : Living()) before[enemy] = enemy->transform().position();
      RunFrames(kPauseFrames);
      for (Enemy* enemy : Living()) {
        if (!before.contains(enemy)) continue;
        EXPECT_EQ(enemy->transform().position(), before[enemy]) << "paused";
      }
      fight->SetPause(false);
      for (auto& [enemy, track] : tracks) track.lastStep = {};
    }
  }

  const bool empties = crossing.kind == EnemyName::abrams && !crossing.armouredBoss;
  EXPECT_EQ(ui->openWindow, empties ? "lose" : "win") << name << " after " << frames << " frames";
  EXPECT_TRUE(paused);
  EXPECT_TRUE(Living().empty());
  if (crossing.armouredBoss) {
    EXPECT_GE(WinWindow::StatDeadEnemy, 1) << "the boss died";
  } else if (crossing.kind != EnemyName::rat && crossing.kind != EnemyName::galaxy) {
    // The raiding rat leaves below the map and the galaxy carries no bombs: they cost nothing.
    EXPECT_LT(Baza::armor, 100000) << "it arrived or bombed";
  }

  Track& own = tracks[first];
  if (movement == Movement::Aircraft) {
    CheckAirFacing(*first, own);
    EXPECT_TRUE(own.shownRight);
  }
  if (crossing.kind != EnemyName::barracuda) {
    // A boss aircraft is shot down after a second; the frame that rounds a corner, or a curve's
    // sharpest bend, may fall between two pictures.
    EXPECT_GT(own.facingChecks, movement == Movement::Aircraft ? 3 : 10) << name;
    EXPECT_LE(own.facingMismatches, std::max(1, own.facingChecks / 20)) << name;
  }
  if (movement != Movement::Aircraft && movement != Movement::Ship) {
    EXPECT_TRUE(own.cells.contains({kPastTeleport.x, kPastTeleport.y})) << "reached the second road";
    EXPECT_TRUE(own.jumped) << "went through the teleport";
    EXPECT_FALSE(own.cells.contains({0, 3})) << "never drove between the mouths";
    // A barracuda in the air and the road flyers pass the boost by.
    if (movement == Movement::Ground && crossing.kind != EnemyName::barracuda) {
      EXPECT_TRUE(own.boosted) << "took the boost";
      EXPECT_TRUE(own.raisedOnBridge) << "climbed the bridge";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, CrossingTest, testing::ValuesIn(AllCrossings()), CaseName);

}  // namespace
