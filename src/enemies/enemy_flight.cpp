/*
 * Flies an enemy along an air path in two legs: a curve through all points but the last, then a
 * straight run to the last one. A child pivot flies the same course ahead of the body, and its
 * tweens, not the body's, drive updateFly and the change from leg to leg. updateFly looks for
 * death first, then turns the sprite and, on the second leg above the base, drops bombs or takes a
 * barrel. The flight ends in completeFlyToEnd, or in CrashTo and OnFlyCrashComplete once life has
 * run out.
 */
#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/escape_mode.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "enemies/kinds/flying_kinds.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kGalaxyDelayFactor = 1;
constexpr float kBomberDelayFactor = 0.1f;
constexpr float kCrashTimePerUnit = 2.5f;
constexpr float kBombFallTime = 1;
constexpr int kFighterBombChance = 45;
constexpr int kOtherBombChance = 15;
constexpr const char* kBombTemplate = "enemies/bomb";

// Leaves out the last point, which completeFlyToBaza flies to by itself: five points give a curve
// of four. The path must not be empty, or end() - 1 is invalid.
std::vector<glm::vec3> FlightLeg(const std::vector<glm::vec3>& airPath) {
  return {airPath.begin(), airPath.end() - 1};
}

}  // namespace

void Enemy::StartFly(const std::vector<glm::vec3>& airPath, Baza* bazaBombed) {
  // Three points are the least that leave two for the curve and one for the straight run.
  if (airPath.size() < 3) return;
  isBazaFlyPointComplete = false;
  bombedBaza = bazaBombed;
  if (bazaBombed) {
    const glm::vec3 base = bazaBombed->transform().position();
    bazaBPoint = Map::stageToIMap(base.x, base.y, Map::ST);
  }
  for (const auto& bomb : bombs)
    if (engine::Object* b = bomb.TryGet()) b->SetActive(false);
  transform().SetPosition(airPath.front());
  // The pivot is made once and kept for later flights, so it has to be put back on the body each
  // time.
  if (!flyPivot) flyPivot = engine::Object::Create("FlyPivot", &object());
  flyPivot->transform().SetLocalPosition({0, 0, 0});
  endPoint = airPath.back();
  // The delay is how far the body trails the pivot: at an acc of 1.2 these kinds wait 0.12, a
  // galaxy the full acc. Other kinds keep the value they had.
  if (enemyName == EnemyName::chameleon || enemyName == EnemyName::clever || enemyName == EnemyName::fighter)
    delayPerPivot = acc * kBomberDelayFactor;
  if (enemyName == EnemyName::galaxy) delayPerPivot = acc * kGalaxyDelayFactor;
  const engine::PathOptions curve{engine::PathType::CatmullRom};
  tween = engine::Tweens::Path(transform(), FlightLeg(airPath), acc, curve)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .SetDelay(delayPerPivot)
              .SetTarget(*this);
  // The look-ahead point starts where the body is; its path is given in world terms.
  tweenFP = engine::Tweens::Path(flyPivot->transform(), FlightLeg(airPath), acc, curve)
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear)
                .SetTarget(*this)
                .OnUpdate([this] { updateFly(); })
                .OnComplete([this] { completeFlyToBaza(); });
  if (Fight::isGlobalPause) {
    tween.Pause();
    tweenFP.Pause();
  }
}

void Enemy::updateFly() {
  if (!flyPivot) return;
  const glm::vec3 ahead = flyPivot->transform().localPosition();
  if (life <= 0) {
    // Both flight tweens must stop before the crash begins. Otherwise they would keep pulling the
    // body off its line, and the next updateFly would start another crash.
    engine::Tweens::Kill(*this);
    engine::Tweens::Kill(*flyPivot);
    tween = {};
    tweenFP = {};
    // The body comes down twice the pivot's lead ahead. A lead of (0.3, 0.4) has length 0.5, so at
    // an acc of 1.25 the fall takes 2.5 / 1.25 * 0.5 = 1 second.
    glm::vec3 target = transform().position() + 2.0f * ahead;
    target.z = 0;
    CrashTo(target, kCrashTimePerUnit / acc * std::hypot(ahead.x, ahead.y));
    return;
  }
  SetFrame(Logic::gradToFrameFlyXY(transform().position(), flyPivot->transform().position()));
  if (auto* chameleon = dynamic_cast<Chameleon*>(this)) chameleon->CheckForHidden();
  if (auto* galaxy = dynamic_cast<Galaxy*>(this)) {
    // A galaxy stops here and never reaches the bombing and fuel steps.
    galaxy->CheckSkyDiver();
    return;
  }
  // Crossing the base during the curve does nothing, because the flag is still false then.
  if (!isBazaFlyPointComplete || !IsAboveBaza()) return;
  // In escape mode an aircraft over the base steals fuel instead of bombing it.
  if (GlobalVars::FightMode != FightMode::Escape) {
    BombDrop();
  } else if (!isFuelBarrel && EscapeMode::numOfFuelBarrel > 0) {
    EscapeMode::PickUpBarrel(*this);
    --EscapeMode::numOfFuelBarrel;
  }
}

bool Enemy::IsAboveBaza() const {
  const glm::vec3 here = transform().position();
  const MapCell cell = Map::stageToIMap(here.x, here.y, Map::ST);
  // The window is four cells by three. For a base cell of (10, 6) it takes x from 8 to 11 and y
  // from 4 to 6.
  return cell.x >= bazaBPoint.x - 2 && cell.x <= bazaBPoint.x + 1 && cell.y >= bazaBPoint.y - 2 &&
         cell.y <= bazaBPoint.y;
}

void Enemy::completeFlyToBaza() {
  isBazaFlyPointComplete = true;
  // The body is still delayPerPivot behind on its curve, so its straight run waits just as long.
  engine::Tweens::Move(transform(), endPoint, acc)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .SetDelay(delayPerPivot)
      .SetTarget(*this);
  if (!flyPivot) return;
  // The point runs ahead in world terms: its local target is the end seen from the body.
  engine::Tweens::Move(flyPivot->transform(), endPoint, acc)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .SetTarget(*this)
      .OnUpdate([this] { updateFly(); })
      .OnComplete([this] { completeFlyToEnd(); });
  // With empty handles CheckFlyTimeScale returns at once, so it does not touch the straight run.
  tween = {};
  tweenFP = {};
}

void Enemy::completeFlyToEnd() {
  isBazaFlyPointComplete = false;
  life = 0;
  if (fight) fight->RemoveEnemy(*this);
  HideDestroeydEnemy();
  if (isFuelBarrel) {
    EscapeMode::ReleaseBarrel(*this, false);
    Baza::Hit(1);
    if (fight) fight->SetBaseArmor(false);
  }
}

void Enemy::CrashTo(glm::vec3 ground, float seconds) {
  engine::Tweens::Move(transform(), ground, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*this)
      .OnComplete([this] { OnFlyCrashComplete(); });
  // The shadow copy reaches its local origin in the same time as the body reaches the ground.
  if (engine::SpriteRenderer* copy = shadow.TryGet())
    engine::Tweens::MoveLocal(copy->transform(), {0, 0, 0}, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this);
}

void Enemy::OnFlyCrashComplete() {
  life = 0;
  if (engine::SpriteRenderer* copy = shadow.TryGet()) copy->transform().SetLocalPosition({0, 0, 0});
  BoomSpawn();
  TechByPart();
  HideDestroeydEnemy();
  // A stolen barrel shot down with its thief is back at the base.
  EscapeMode::ReleaseBarrel(*this, true);
}

void Enemy::BombDrop() {
  if (bombCount >= bombsNum) return;
  const int draw = engine::Random::Range(0, 100);
  const int chance = enemyName == EnemyName::fighter ? kFighterBombChance
                     : enemyName == EnemyName::clever || enemyName == EnemyName::chameleon ? kOtherBombChance
                                                                                           : 0;
  // The draw runs from 0 to 99. A fighter at kTime 1 drops on 0 to 44, at kTime 2 on 0 to 89; a
  // chance or kTime of 0 drops nothing.
  if (draw >= chance * Fight::kTime) return;
  // Counted before the bomb is made, so a template that fails is tried at most bombsNum times, not
  // on each update.
  ++bombCount;
  engine::Object* parent = map ? map->object().parent() : nullptr;
  engine::Object* bomb = engine::Templates::Instantiate(kBombTemplate, parent);
  if (!bomb) {
    engine::log::Error("no bomb to drop: {}", engine::Templates::LastError());
    return;
  }
  bombs.emplace_back(bomb);
  const engine::SpriteRenderer* copy = shadow.TryGet();
  const glm::vec3 from = copy ? copy->transform().position() : transform().position();
  bomb->transform().SetPosition(from);
  // The tween belongs to the bomb, so killing the enemy's own tweens does not stop a bomb in the
  // air.
  engine::Tweens::Move(bomb->transform(), from - glm::vec3(0, FLY_OFFSET, 0), kBombFallTime)
      .SetEase(engine::Ease::InQuad)
      .SetTarget(*bomb)
      .OnComplete([this, bomb] { OnBombComplete(*bomb); });
}

void Enemy::OnBombComplete(engine::Object& bomb) {
  if (!boomsForAirAttack.empty()) {
    // The saved index is wrapped before use too, in case the list is now shorter than when it was
    // saved.
    currBoomAirAttackIndex %= static_cast<int>(boomsForAirAttack.size());
    const glm::vec3 at = bomb.transform().position();
    engine::Pool::Spawn(boomsForAirAttack[static_cast<size_t>(currBoomAirAttackIndex)].path, at,
                        bomb.parent());
    currBoomAirAttackIndex = (currBoomAirAttackIndex + 1) % static_cast<int>(boomsForAirAttack.size());
  }
  Baza::Hit(1);
  if (fight) fight->SetBaseArmor(false);
  bomb.SetActive(false);
}

void Enemy::CheckFlyTimeScale() {
  if (!tween || !tweenFP) return;
  if (tween.timeScale() < 1 && timeScaleTimer < timeScaleTimerTotal) timeScaleTimer += Fight::kTime;
  if (timeScaleTimer >= timeScaleTimerTotal) {
    // Both go back to full speed together, or the pivot's lead over the body would drift.
    tween.SetTimeScale(1);
    tweenFP.SetTimeScale(1);
  }
}
