/*
 * Moves an enemy along the cells of a road and runs the checks that go with it. SetPathAndTween
 * turns the cells into world waypoints and one tween, whose callbacks lead to OnWaypoint,
 * FollowMovement and ComeToBase. OnWaypoint keeps path, mapX and mapY in step with the cell being
 * entered, then starts the bridge, speed, shield and carrier checks. OnUpdate works apart from the
 * waypoints, on a timed step, for dust, fire, freezing, healing and crawling. tweenPath and
 * aFrames are parallel lists, one entry per waypoint.
 */
#include <cmath>

#include "battlefield/effects/booms.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/escape_mode.h"
#include "battlefield/path_logic.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "enemies/enemy.h"
#include "enemies/kinds/flying_kinds.h"
#include "enemies/kinds/ground_kinds.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "towers/kinds/azs.h"
#include "towers/weapon.h"

namespace {

// Half a cell along a map axis, as seen on screen: y moves half as far as x.
constexpr float kHalfStepX = Map::ST * 0.5f;
constexpr float kHalfStepY = Map::ST * 0.25f;
// How far past a waypoint the cell is read, so that a waypoint on a cell's edge gives the cell
// being entered.
constexpr float kEdgeNudge = 0.01f;
constexpr float kAccelerationTileFactor = 3;
constexpr float kBuggyStartFactor = 3;
constexpr float kBuggyFactorStep = 0.05f;
// A quad bike gains this much time scale, at its speed, before every straight segment, and is
// eased back to its plain speed in this time before a turn.
constexpr float kAtvSpeedUpStep = 0.2f;
constexpr float kAtvSlowDownTime = 0.4f;
constexpr float kRoadShieldAlpha = 0.5f;
constexpr float kPiligrimFreezeTicks = 15;
// A paratrooper carrier drops only with more than this many path nodes ahead, ten at most.
constexpr size_t kDropFromNodes = 5;
constexpr int kMaxSkyDivers = 10;
constexpr int kRotorcraftDropChance = 20;
constexpr int kTribolaDropAtMost = 4;
// The scara heals others by this share of their life per movement step, another scara ten times
// less.
constexpr float kScaraHealShare = 1.0f / 40;
constexpr float kScaraHealsScaraShare = 1.0f / 400;

// Cells outside the map give null just as an index check would, so callers may pass any cell but
// must test the result.
RoadPiece* TileAt(int x, int y) {
  if (x < 0 || y < 0 || x >= Map::WIDTH || y >= Map::HEIGHT) return nullptr;
  return Map::aRoad(x, y);
}

glm::vec3 CellCentre(const GraphNode& node) {
  return Map::iMapToStage(static_cast<float>(node.x), static_cast<float>(node.y), Map::ST);
}

// The point half a cell from `node` towards `next`; none when they differ in both axes.
std::optional<glm::vec3> ExitPoint(const GraphNode& node, const GraphNode& next) {
  const glm::vec3 centre = CellCentre(node);
  // From y 5 to y 4, m is 1 and the point moves by plus kHalfStepX and plus kHalfStepY. m is the
  // whole difference, so this is half a cell only for neighbours; depth changes along with y.
  if (node.x == next.x && node.y != next.y) {
    const auto m = static_cast<float>(node.y - next.y);
    return centre + glm::vec3(kHalfStepX * m, kHalfStepY * m, kHalfStepY * m);
  }
  // Along x the screen axes run against each other: from x 3 to x 4, m is -1, which adds
  // kHalfStepX to x and takes kHalfStepY from y.
  if (node.y == next.y && node.x != next.x) {
    const auto m = static_cast<float>(node.x - next.x);
    return centre +
           glm::vec3(kHalfStepX * static_cast<float>(next.x - node.x), kHalfStepY * m, kHalfStepY * m);
  }
  return std::nullopt;
}

// On a bridge the picture climbs the ramp to the span's height, stays up over the spans and is
// drawn a step nearer than the bridge until it is down again.
constexpr float kBridgeRise = Map::ST / 2;
constexpr float kRampLength = 0.64f;
constexpr float kRampUpFactor = 0.7f;
constexpr float kRampDownFactor = 1.3f;
constexpr float kOffBridgeTime = 0.5f;
constexpr float kBridgeDepthStep = 1;

bool IsSpan(const RoadPiece* tile) {
  return tile && tile->version >= TileCode::kFirstBridge && tile->version <= TileCode::kLastBridge;
}

// +1 when a step of (dx, dy) climbs the ramp on this tile, -1 when it goes down it, 0 off ramps.
int RampWay(const RoadPiece* tile, int dx, int dy) {
  if (!tile) return 0;
  const auto way = [](int step) { return step > 0 ? 1 : step < 0 ? -1 : 0; };
  // The four ramps follow each other in the tile codes and climb towards +x, -x, +y and -y. On the
  // second one a dx of -1 gives +1, a climb.
  switch (tile->version - TileCode::kFirstUpperBridge) {
    case 0: return way(dx);
    case 1: return way(-dx);
    case 2: return way(dy);
    case 3: return way(-dy);
    default: return 0;
  }
}

// The area is an ellipse half as high as it is wide: a range of 2 reaches 2 units sideways but
// only 1 up or down.
bool IsInside(const Enemy& enemy, const Enemy& other, float range) {
  const glm::vec3 a = enemy.transform().position();
  const glm::vec3 b = other.transform().position();
  const float dx = (b.x - a.x) / range;
  const float dy = (b.y - a.y) / (range / 2);
  return dx * dx + dy * dy <= 1;
}

}  // namespace

void Enemy::SetPathAndTween(const Path& currPath) {
  // A path of one cell has no direction, so the current movement is left as it is.
  if (currPath.size() < 2) return;
  // This stops every tween that targets the enemy, including the time scale easing from
  // SpeedUpOnStraight.
  engine::Tweens::Kill(*this);
  tween = {};
  path = currPath;
  const Path& nodes = path;
  mapX = nodes.front().x;
  mapY = nodes.front().y;
  // Has to be read before tweenPath is replaced below. Later paths, such as the one after a
  // teleport, get neither the buggy's start boost nor the Escape start point.
  const bool firstPath = tweenPath.empty();
  if (enemyName == EnemyName::buggy && firstPath) accelerationScale = kBuggyStartFactor;

  std::vector<glm::vec3> waypoints;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const glm::vec3 centre = CellCentre(nodes[i]);
    const auto exit = i + 1 < nodes.size() ? ExitPoint(nodes[i], nodes[i + 1]) : std::nullopt;
    const RoadPiece* tile = TileAt(nodes[i].x, nodes[i].y);
    if (tile) {
      // The unit goes to the centre of a teleport and gets no exit point, since OnWaypoint moves
      // it on from there.
      if (tile->isTeleport) {
        waypoints.push_back(centre);
        continue;
      }
      // A turn gets its centre as well as its exit, so the unit goes round the corner and does not
      // cut across it.
      if (tile->version == TileCode::kTurn && i > 0) waypoints.push_back(centre);
      // The last cell has no exit. Unless it is a turn or a teleport it adds no waypoint, and the
      // movement ends at its near edge.
      if (exit) waypoints.push_back(*exit);
    } else if (i == 0 && firstPath && GlobalVars::FightMode == FightMode::Escape && exit) {
      waypoints.push_back(*exit);
    }
  }
  // A path that gives no waypoint still leads somewhere: to its last cell.
  if (waypoints.empty()) waypoints.push_back(CellCentre(nodes.back()));
  tweenPath = waypoints;
  // Entry k is the picture for the stretch from waypoint k to k + 1. The last entry stays 0, which
  // SetFrame ignores, so the unit keeps its final heading.
  aFrames.assign(waypoints.size(), 0);
  for (size_t k = 0; k + 1 < waypoints.size(); ++k)
    aFrames[k] = GetCFrame(waypoints[k + 1].x - waypoints[k].x, waypoints[k + 1].y - waypoints[k].y);
  // Stands in for the waypoint before the first one when OnWaypoint works out a heading.
  tweenStart_ = transform().position();
  SetFrame(GetCFrame(waypoints.front().x - tweenStart_.x, waypoints.front().y - tweenStart_.y));

  // Each callback remembers the number of its own path. OnWaypoint can set a new path from inside
  // a callback, and what the old tween still reports then finds a newer number and does nothing.
  const int generation = ++pathGeneration_;
  movementSeen_ = 0;
  tween = engine::Tweens::Path(transform(), waypoints, acc)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .SetTarget(*this)
              .OnWaypoint([this, generation](int index) {
                if (generation == pathGeneration_) OnWaypoint(index);
              })
              .OnUpdate([this, generation] {
                if (generation == pathGeneration_) FollowMovement();
              })
              .OnComplete([this, generation] {
                if (generation == pathGeneration_) ComeToBase();
              });
  if (Fight::isGlobalPause) tween.Pause();
}

void Enemy::OnWaypoint(int index) {
  const int count = static_cast<int>(tweenPath.size());
  // Index 1 is the first entry of tweenPath, as 0 would be the start of the movement.
  if (index < 1 || index > count) return;
  const glm::vec3 reached = tweenPath[static_cast<size_t>(index - 1)];
  const glm::vec3 from = index >= 2 ? tweenPath[static_cast<size_t>(index - 2)] : tweenStart_;
  const glm::vec3 heading = reached - from;
  const float length = std::hypot(heading.x, heading.y);
  // A heading of (3, 4) has length 5, so the probe lies 0.01 further on, at plus (0.006, 0.008).
  // Without a heading the point itself is read, which avoids dividing by zero.
  const glm::vec3 probe = length > 0 ? reached + heading * (kEdgeNudge / length) : reached;
  const MapCell cell = Map::stageToIMap(probe.x, probe.y, Map::ST);

  if (path.size() > 1) SetFrame(aFrames[static_cast<size_t>(index - 1)]);
  if (index < count && enemyName == EnemyName::atv && tween) {
    // Entry index - 1 is the stretch now beginning and entry index the one after it, so the
    // slowing starts one stretch before the bend. The closing 0 differs from any picture, so the
    // last stretch is slowed as well.
    const bool straight = aFrames[static_cast<size_t>(index)] == aFrames[static_cast<size_t>(index - 1)];
    SpeedUpOnStraight(straight);
  }
  if (index < count && enemyName == EnemyName::buggy && accelerationScale > 1) {
    // From 3 down to 1 the boost fades over 40 waypoints.
    accelerationScale -= kBuggyFactorStep;
    // Float steps of 0.05 from 3 miss 1; the factor ends at 1 exactly.
    if (accelerationScale < 1 + kBuggyFactorStep / 2) accelerationScale = 1;
  }
  // The centre of a turn lies in the cell already entered, so path must not be shortened a second
  // time for it.
  if (path.empty() || (cell.x == path.front().x && cell.y == path.front().y)) {
    CheckCarrierKinds();
    return;
  }

  mapX = cell.x;
  mapY = cell.y;
  const RoadPiece* tile = TileAt(cell.x, cell.y);
  if (tile && tile->isTeleport) {
    // The front of path is still the cell before the teleport, so index 1 is the entrance, 2 the
    // exit and 3 the first cell beyond.
    constexpr size_t kBeyondExit = 3;
    // A path that ends at the exit or just behind it has reached its base.
    if (path.size() <= kBeyondExit + 1) {
      ComeToBase();
      return;
    }
    // At least five nodes are left here, so the rest holds two or more, the least that
    // SetPathAndTween accepts.
    const GraphNode beyond = path[kBeyondExit];
    transform().SetPosition(CellCentre(beyond));
    mapX = beyond.x;
    mapY = beyond.y;
    const Path rest(path.begin() + kBeyondExit, path.end());
    SetPathAndTween(rest);
    // path now belongs to the new movement; going on would cut off its first node.
    return;
  }
  ExtCheckBridgeUpOrDown(tile);
  // From here the front of path is the cell being entered and path[1] the next one, as CheckBridge
  // expects.
  path.erase(path.begin());
  if (path.size() > 1) {
    dX = path[1].x - path[0].x;
    dY = path[1].y - path[0].y;
    CheckBridge();
    // The plain scale is set again at each new cell, so the factor of an accelerating tile does
    // not carry over. An atv is left out because its own easing writes the scale.
    if (enemyName == EnemyName::buggy) {
      tween.SetTimeScale(accelerationScale);
    } else if (enemyName != EnemyName::atv) {
      tween.SetTimeScale(1);
    }
    if (auto* viper = dynamic_cast<Viper*>(this)) viper->CheckViperRange();
  }
  // Must follow the reset above, which would otherwise wipe out the factor of the tile.
  CheckAccAndRoadShield();
  CheckCarrierKinds();
}

void Enemy::SpeedUpOnStraight(bool straight) {
  // Two easings at once would both write the time scale, so the old one goes first.
  atvTween_.Kill();
  const float now = tween.timeScale();
  // The gain builds on the current scale. At an acc of 1.25 a first straight goes from 1 to 1.2 in
  // 0.2 / 1.25 = 0.16 seconds, the next aims for 1.4, and a turn brings it back to 1.
  const float to = straight ? now + kAtvSpeedUpStep : 1;
  const float seconds = straight ? kAtvSpeedUpStep / acc : kAtvSlowDownTime;
  atvTween_ = engine::Tweens::To([this] { return tween.timeScale(); },
                                 [this](float scale) { tween.SetTimeScale(scale); }, to, seconds)
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(*this);
}

void Enemy::FollowMovement() {
  // The path tween's own time: it stands still while the unit is stopped, slowed or paused.
  const float now = tween.Elapsed();
  const float step = now - movementSeen_;
  movementSeen_ = now;
  if (engine::Object* picture = child.TryGet()) pictureLift_.Advance(picture->transform(), step);
}

void Enemy::ExtCheckBridgeUpOrDown(const RoadPiece* tile) {
  engine::Object* picture = child.TryGet();
  if (!picture || IsSpan(tile)) return;
  // A picture at its resting height needs no lift, which is the usual case off bridges.
  if (picture->transform().localPosition().y == OFFSET_Y) return;
  pictureLift_.MoveHeight(picture->transform(), OFFSET_Y, kOffBridgeTime, engine::kDefaultEase);
}

void Enemy::CheckBridge() {
  if (flying || enemyName == EnemyName::barracuda || !child || path.size() < 2) return;
  // Looks one cell ahead. With a ramp up as the next cell the picture comes one depth step nearer
  // now, and a second step when the ramp itself is entered and the climb begins.
  if (RampWay(TileAt(path[1].x, path[1].y), dX, dY) > 0) PrepareUpBridge();
  const int way = RampWay(TileAt(mapX, mapY), dX, dY);
  if (way > 0) childBridgeUp();
  if (way < 0) childBridgeDown();
}

void Enemy::PrepareUpBridge() {
  engine::Object* picture = child.TryGet();
  if (!picture) return;
  engine::Tweens::Kill(*picture);
  // A lift still running would overwrite the position set below.
  pictureLift_.Stop();
  glm::vec3 local = picture->transform().localPosition();
  local.z -= kBridgeDepthStep;
  picture->transform().SetLocalPosition(local);
}

void Enemy::childBridgeUp() {
  engine::Object* picture = child.TryGet();
  if (!picture) return;
  const float z = picture->transform().localPosition().z - kBridgeDepthStep;
  brUpkoef = kRampUpFactor;
  engine::Tweens::Kill(*picture);
  pictureLift_.Stop();
  picture->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, z});
  // At an acc of 0.8 the climb takes 0.64 / (0.8 * 0.7), about 1.14 seconds.
  pictureLift_.MoveHeight(picture->transform(), OFFSET_Y + kBridgeRise, kRampLength / (acc * brUpkoef),
                          engine::Ease::Linear);
}

void Enemy::childBridgeDown() {
  engine::Object* picture = child.TryGet();
  if (!picture) return;
  brUpkoef = kRampDownFactor;
  engine::Tweens::Kill(*picture);
  const float seconds = kRampLength / (acc * brUpkoef);
  pictureLift_.MoveHeight(picture->transform(), OFFSET_Y, seconds, engine::Ease::Linear);
  // Depth takes twice as long as the descent and starts slowly. When the picture is down, half the
  // time has passed and the cubic curve has given back only an eighth of the depth, so it stays in
  // front of the bridge until then.
  pictureLift_.MoveDepth(picture->transform(), 0, 2 * seconds, engine::Ease::InCubic);
}

void Enemy::CheckCarrierKinds() {
  if (auto* hunter = dynamic_cast<Hunter*>(this)) hunter->TryPickUp();
  if (flying && path.size() > kDropFromNodes && !PathLogic::IsBridge(mapX, mapY) && Map::IsRoad(mapX, mapY)) {
    // A draw below 20 passes for 20 numbers in 100, while the tribola's test of at most 4 passes
    // for 5. The draw stands last, so no random number is used for other kinds or for a carrier
    // that has dropped its ten.
    if (auto* rotorcraft = dynamic_cast<Rotorcraft*>(this);
        rotorcraft && rotorcraft->skyDiverCount < kMaxSkyDivers &&
        engine::Random::Range(0, 100) < kRotorcraftDropChance) {
      ++rotorcraft->skyDiverCount;
      StartSkyDiver(nullptr);
    } else if (auto* tribola = dynamic_cast<Tribola*>(this);
               tribola && tribola->skyDiverCount < kMaxSkyDivers &&
               engine::Random::Range(0, 100) <= kTribolaDropAtMost) {
      StartSkyDiver(nullptr);
      ++tribola->skyDiverCount;
    }
  }
  if (auto* barracuda = dynamic_cast<Barracuda*>(this)) barracuda->UpDown();
}

// Picks one of eight pictures: 2 left, 6 right, 4 for falling y, 8 for rising y, and the odd ones
// for the diagonals. A move of (2, 1) is neither flat nor steep and gives 7, (5, 1) gives 6, and
// (0, -1) gives 4. No movement at all gives 3.
int Enemy::GetCFrame(float deltaX, float deltaY) {
  const float ax = std::abs(deltaX);
  const float ay = std::abs(deltaY);
  const bool flat = ax > 4 * ay;
  const bool steep = ay > ax;
  if (deltaX <= 0 && deltaY <= 0) return flat ? 2 : steep ? 4 : 3;
  if (deltaX <= 0) return flat ? 2 : steep ? 8 : 1;
  if (deltaY > 0) return flat ? 6 : steep ? 8 : 7;
  return flat ? 6 : steep ? 4 : 5;
}

void Enemy::SetFrame(int num) {
  if (enemyName == EnemyName::barracuda || num < 1 || num == currFrame) return;
  currFrame = num;
  if (auto* soldier = dynamic_cast<Solder*>(this)) {
    soldier->setFrameAnim(num);
    return;
  }
  // A droid's legs are set here and its body goes on to the sprites below, unlike the soldier and
  // the second-state phoenix, which return.
  if (auto* droid = dynamic_cast<Droid*>(this)) droid->SetLegsAnim(num);
  if (auto* phoenix = dynamic_cast<Phoenix*>(this); phoenix && !phoenix->isFirstState) {
    phoenix->Set2StateFrame(num);
    return;
  }
  // Frames count from 1 and sprites from 0, so frame 8 shows sprites[7].
  const auto picture = static_cast<size_t>(num - 1);
  if (picture >= sprites.size()) return;
  if (sprR) sprR->sprite = sprites[picture];
  if (engine::SpriteRenderer* copy = shadow.TryGet()) copy->sprite = sprites[picture];
  if (auto* rotorcraft = dynamic_cast<Rotorcraft*>(this)) rotorcraft->SetVintFrame(num);
}

void Enemy::CheckAccAndRoadShield() {
  const RoadPiece* tile = TileAt(mapX, mapY);
  if (!tile) {
    isAcc = false;
    SetEnemyIsRoadShield(false);
    return;
  }
  isAcc = tile->isAcc && !flying;
  // Multiplies the scale OnWaypoint has just set: a plain unit goes from 1 to 3, a buggy at 2 goes
  // to 6.
  if (isAcc) tween.SetTimeScale(tween.timeScale() * kAccelerationTileFactor);
  SetEnemyIsRoadShield(tile->isRoadShield);
}

void Enemy::SetEnemyIsRoadShield(bool enable) {
  isRoadShield = enable;
  // A flyer's visible copy shows the shield, never its ground shadow, even while it has dived.
  if (engine::SpriteRenderer* picture = Picture()) picture->SetAlpha(enable ? kRoadShieldAlpha : 1);
}

void Enemy::OnUpdate() {
  updateTimeCounter += engine::Time::kFrameTime * static_cast<float>(Fight::kTime);
  if (updateTimeCounter <= kMovementStep) return;
  // Starts again from zero and drops the surplus, so one call does at most one step, however much
  // time has passed. At a kTime of 0 the counter stands still.
  updateTimeCounter = 0;
  if (isDust) StartDust();
  if (isFire && fireTimer > 0) BurnStep();
  if (enemyName == EnemyName::piligrim) CheckPiligrimRange();
  if (enemyName == EnemyName::scara) CheckMedScara();
  // Road flyers too pick up a barrel lying under them.
  if (GlobalVars::FightMode == FightMode::Escape && !isFuelBarrel) EscapeMode::ResetBarrels(*this);
  if (isVDV) CheckVDV();
}

void Enemy::CheckVDV() {
  auto* soldier = dynamic_cast<Solder*>(this);
  if (!soldier || !fight) return;
  bool crawl = false;
  const auto towers = fight->aWeap;
  for (const auto& handle : *towers) {
    const Weapon* tower = handle.TryGet();
    if (!tower || !Logic::entryRange(*tower, *this, 0)) continue;
    // A flame tower whose hero keeps paratroopers on their feet outranks every tank.
    if (const auto* flame = dynamic_cast<const Azs*>(tower); flame && flame->isHeroAntiVdv) {
      crawl = false;
      break;
    }
    // The loop goes on after a tank is found, since a flame tower later in the list may still
    // overrule it.
    crawl = crawl || tower->buildName == Weapon::WName::Tank;
  }
  // Only a change is passed on, so the soldier is not set to the same state on every step.
  if (crawl != soldier->isCrawl) soldier->SetCrawl(crawl);
}

void Enemy::StartDust() {
  // Flyers raise no dust from the road below them.
  if (flying || !fight || fight->DustOr.empty() || DustAnim::DustNum >= DustAnim::kMaxPuffs) return;
  // DustKoef is the share of steps that raise a puff: 0.3 gives about three in ten.
  if (engine::Random::Range(0.0f, 1.0f) >= DustKoef) return;
  const engine::Object* picture = child ? child.TryGet() : &object();
  engine::Object* puff =
      engine::Pool::Spawn(fight->DustOr.path, picture->transform().position(), object().parent());
  if (!puff) return;
  puff->transform().SetLocalScale(puff->transform().localScale() * DustScale);
  // Counted only once the puff exists, so a failed spawn takes nothing from the limit.
  ++DustAnim::DustNum;
}

void Enemy::CheckPiligrimRange() {
  if (!fight) return;
  const auto towers = fight->aWeap;
  const glm::vec3 here = transform().position();
  for (const auto& handle : *towers) {
    Weapon* tower = handle.TryGet();
    if (!tower) continue;
    const glm::vec3 t = tower->transform().position();
    const float dx = (t.x - here.x) / rangeNum;
    const float dy = (t.y - here.y) / (rangeNum / 2);
    // Inside the ellipse the freeze is given anew on each movement step.
    if (dx * dx + dy * dy <= 1) tower->SetFreeze(true, kPiligrimFreezeTicks);
  }
}

void Enemy::CheckMedScara() {
  if (!fight) return;
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* other = handle.TryGet();
    // The dead are not revived, and the unit does not heal itself.
    if (!other || other == this || other->life <= 0 || other->life >= other->totalLife) continue;
    if (!IsInside(*this, *other, rangeNum)) continue;
    const float share = other->enemyName == EnemyName::scara ? kScaraHealsScaraShare : kScaraHealShare;
    // With a total of 400 a step heals 10, or 1 for another scara. From 395 the sum of 405 is cut
    // to 400.
    other->life = std::min(other->life + other->totalLife * share, other->totalLife);
    other->RedrawBars();
    other->shootInEnemy(0, 1, 1, 0, 0.5f, true);
  }
}
