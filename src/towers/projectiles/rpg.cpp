/*
 * Flies a homing projectile in physics steps and ends it in one hit. Launch sets the first aim
 * point. Each unpaused step then refreshes that point while the target lives, moves towards it and
 * calls hitTarget on arrival. Once the target is lost the last point stays, so the flight still
 * ends there, but without damage. hitTarget returns the object to the pool, so a step must return
 * right after calling it.
 */
#include "towers/projectiles/rpg.h"

#include <cmath>

#include "battlefield/fight.h"
#include "collections/achiv.h"
#include "core/glu.h"
#include "platform/base/random.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "towers/projectiles/rocket.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Rpg);

namespace {
constexpr float kHitDistance = 0.05f;
// A ground target other than the middle and heavy vehicles takes a fiftieth.
constexpr float kGroundShare = 1.0f / 50;
constexpr float kEarn = 0.5f;
constexpr float kSmokeScale = 0.3f;
}  // namespace

void Rpg::AimAtTarget() {
  Enemy* target = Weapon::Living(currTarget);
  if (!target) {
    currTarget.Reset();
    return;
  }
  // A flyer is aimed at above its position; a ground enemy is aimed at through its child object if
  // it has one.
  if (target->flying)
    currEnemyPoint = target->object().transform().position() + glm::vec3(0, Enemy::FLY_OFFSET, 0);
  else
    currEnemyPoint =
        target->child ? target->child->transform().position() : target->object().transform().position();
}

void Rpg::Launch() {
  // The fallback point: with no living target the distance is 0, so the first unpaused step bursts
  // it on the spot.
  currEnemyPoint = object().transform().position();
  AimAtTarget();
}

void Rpg::PhysicsStep() {
  if (Fight::isGlobalPause) return;
  lifetime += static_cast<float>(Fight::kTime);
  if (currTarget) AimAtTarget();
  const float step = speed * engine::Time::kPhysicsStep * static_cast<float>(Fight::kTime);
  const glm::vec3 at = object().transform().position();
  // A step that reaches or passes the aim point ends on it: a fast RPG never circles its point.
  if (glm::length(glm::vec2(currEnemyPoint.x - at.x, currEnemyPoint.y - at.y)) <= step) {
    // The remaining y distance goes into z as well, keeping depth in line with height as fly does.
    object().transform().SetPosition({currEnemyPoint.x, currEnemyPoint.y, at.z + (currEnemyPoint.y - at.y)});
    hitTarget();
    return;
  }
  fly(currEnemyPoint.x, currEnemyPoint.y);
  // Draws 1 to 4, so about one step in four leaves a puff.
  if (!cloudOr.empty() && engine::Random::Range(1, 5) == 1)
    if (engine::Object* puff =
            engine::Pool::Spawn(cloudOr.path, object().transform().position(), object().parent()))
      puff->transform().SetLocalScale({kSmokeScale, kSmokeScale, 1});
  const glm::vec3 now = object().transform().position();
  if (std::abs(now.x - currEnemyPoint.x) < kHitDistance &&
      std::abs(now.y - currEnemyPoint.y) < kHitDistance) {
    hitTarget();
    return;
  }
  // Past its lifetime it stops following and flies on to the last aim point.
  if (lifetime >= GLU::ghouse_Rpg_lifetime) currTarget.Reset();
}

void Rpg::fly(float x, float y) {
  engine::Transform& self = object().transform();
  // The depth from before the steering is kept, so z changes by exactly the y part of the step.
  const float depth = self.position().z;
  const float yPart = SteerTowards(self, picture ? &picture->transform() : nullptr, {x, y},
                                   speed * engine::Time::kPhysicsStep * static_cast<float>(Fight::kTime));
  glm::vec3 at = self.position();
  at.z = depth + yPart;
  self.SetPosition(at);
}

void Rpg::hitTarget() {
  bool quiet = false;
  // A target that died on the way is gone: the RPG bursts without damage and counts no kill.
  if (Enemy* target = Weapon::Living(currTarget)) {
    // With damage 100, a light ground enemy takes 2 and a flyer outside both vehicle categories
    // the full 100.
    float hit = damage;
    if (target->category == Enemy::CategoryList::Heavy)
      hit *= GLU::ghouse_Rpg_damage_ON_heavy;
    else if (target->category == Enemy::CategoryList::Middle)
      hit *= GLU::ghouse_Rpg_damage_ON_middle;
    else if (!target->flying)
      hit *= kGroundShare;
    target->HitFrom(Enemy::KillerKind::blast, object().transform().position());
    target->shootInEnemy(hit, armorDamage, shieldDamage, 0, kEarn, true);
    if (target->life <= 0) {
      Achiv::Collect(AA::GHouseKiller, 1);
      // Killing anything but a solder leaves out the burst below.
      quiet = target->enemyName != EnemyName::solder;
    }
  }
  currTarget.Reset();
  const glm::vec3 at = object().transform().position();
  if (!quiet && !boom.empty()) engine::Pool::Spawn(boom.path, {at.x, at.y, at.y}, object().parent());
  engine::Pool::Despawn(&object());
}
