/*
 * Flies an anti-air rocket after its target and bursts it at the aim point. Launch sets the first
 * aim, and each PhysicsStep refreshes it while the target lives and flies, moves the rocket and
 * tests for arrival. Once the target is lost the last aim point stays, so the rocket flies on
 * there and bursts without damage. The target's isRocketTarget flag is cleared whenever the rocket
 * lets go of a target that still exists.
 */
#include "towers/projectiles/rocket.h"

#include <cmath>

#include "battlefield/fight.h"
#include "collections/achiv.h"
#include "core/afx.h"
#include "core/glu.h"
#include "platform/base/random.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "towers/kinds/pvo.h"
#include "towers/popups.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Rocket);

namespace {
constexpr float kRightAngle = 90;
// The rocket bursts within a quarter unit (per speed factor) of its aim point in x and y.
constexpr float kHitDistance = 0.25f;
constexpr int kCritDrawEnd = 1001;
constexpr float kCritPopupScale = 0.7f;
}  // namespace

// Angle a is measured from straight up, positive to the right. The step is shared linearly, so the
// x and y parts add up to it: at 45 degrees a step of 1 gives 0.5 and 0.5, at 180 it gives 0 and
// -1. The picture turns by -a because positive rotation runs the other way. Returns the signed y
// part.
float SteerTowards(engine::Transform& projectile, engine::Transform* picture, glm::vec2 aim, float step) {
  const glm::vec3 at = projectile.position();
  const float a = glm::degrees(std::atan2(aim.x - at.x, aim.y - at.y));
  if (picture) picture->SetLocalEulerAngles({0, 0, -a});
  const float yPart = (kRightAngle - std::abs(a)) / kRightAngle * step;
  const float xPart = a >= 0 ? step - std::abs(yPart) : std::abs(yPart) - step;
  projectile.SetPosition({at.x + xPart, at.y + yPart, at.z});
  return yPart;
}

void Rocket::Launch() {
  if (Enemy* target = Weapon::Living(currTarget))
    currEnemyPoint = target->object().transform().position() + glm::vec3(0, Enemy::FLY_OFFSET, 0);
  else
    currEnemyPoint = object().transform().position();
}

void Rocket::Release() {
  // TryGet rather than Living, so that a dying enemy that still exists loses its mark too.
  if (Enemy* target = currTarget.TryGet()) target->isRocketTarget = false;
  currTarget.Reset();
}

void Rocket::PhysicsStep() {
  if (Fight::isGlobalPause) return;
  lifetime += static_cast<float>(Fight::kTime);
  if (currTarget) {
    Enemy* target = Weapon::Living(currTarget);
    if (!target || !target->flying) {
      Release();
    } else {
      currEnemyPoint = target->object().transform().position() + glm::vec3(0, Enemy::FLY_OFFSET, 0);
    }
  }
  fly(currEnemyPoint.x, currEnemyPoint.y);
  // The upper bound is left out of the draw, so 1 or 2 comes up and about half of the steps leave
  // a cloud.
  if (!cloudOr.empty() && engine::Random::Range(1, 3) == 1)
    engine::Pool::Spawn(cloudOr.path, object().transform().position(), object().parent());
  const glm::vec3 at = object().transform().position();
  // Grows with the speed factor as the step does: at factor 2 the limit is 0.5, so a faster rocket
  // does not jump over its point.
  const float near = static_cast<float>(Fight::kTime) * kHitDistance;
  if (std::abs(at.x - currEnemyPoint.x) < near && std::abs(at.y - currEnemyPoint.y) < near) {
    hitTarget();
    return;
  }
  // Tested after the arrival, so a rocket that gets there on its last step still hits. Later the
  // aim no longer follows the enemy.
  if (lifetime >= GLU::pvo_Rocket_lifetime && currTarget) Release();
}

void Rocket::fly(float x, float y) {
  engine::Transform* picture = mainSpr ? &mainSpr->object().transform() : nullptr;
  SteerTowards(object().transform(), picture, {x, y},
               speed * engine::Time::kPhysicsStep * static_cast<float>(Fight::kTime));
}

void Rocket::hitTarget() {
  // A target that died on the way is gone: the rocket bursts without damage and counts no kill.
  if (Enemy* target = Weapon::Living(currTarget)) {
    target->isRocketTarget = false;
    const bool critical = static_cast<float>(engine::Random::Range(0, kCritDrawEnd)) <= GLU::pvo_KRIT_koef;
    float hit = damage;
    if (target->category == Enemy::CategoryList::Stealth) hit *= GLU::pvo_ON_stealth_damage;
    if (target->category == Enemy::CategoryList::FlyOther) hit *= GLU::pvo_ON_other_air_damage;
    if (critical) hit *= GLU::pvo_KRIT_multiple;
    target->shootInEnemy(hit, armorDamage, shieldDamage, 0, earnKoef, true);
    if (target->life <= 0) Achiv::Collect(AA::PVOKiller, 1);
    // The launcher may be gone by now; the hit still counts, without experience.
    if (parentPVO && parentPVO->isHero) parentPVO->AddHeroExp(target->life <= 0);
    if (critical) ShowCritical(moneyPlus, object().transform().position(), kCritPopupScale);
  }
  currTarget.Reset();
  BoomSpawn();
}

void Rocket::BoomSpawn() {
  const glm::vec3 at = object().transform().position();
  if (!booms.empty()) {
    currBoomIndex = engine::Random::Range(0, static_cast<int>(booms.size()));
    engine::Pool::Spawn(booms[static_cast<size_t>(currBoomIndex)].path, at, object().parent());
  }
  AFX::PlayPos(SoundType::Explosion, at);
  // Comes last, as the position and parent are needed for the burst first.
  engine::Pool::Despawn(&object());
}
