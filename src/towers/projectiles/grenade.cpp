/*
 * Throws pooled grenades along an arc and deals their blast where they land. Throw copies the hit
 * values into the grenade and calls StartMove, whose path tween ends in hitTarget. The target
 * serves only to choose the landing point; the damage goes to whichever ground enemies are near at
 * the burst. hitTarget then returns the grenade to the pool.
 */
#include "towers/projectiles/grenade.h"

#include "battlefield/fight.h"
#include "collections/achiv.h"
#include "core/glu.h"
#include "core/logic.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Grenade);

namespace {
constexpr float kArcHeight = 0.2f;
constexpr float kSpin = 1360;
constexpr float kSpinTime = 0.8f;
}  // namespace

// True means that an object was taken from the pool, even if it carries no Grenade component and
// so does not move.
bool Grenade::Throw(const Weapon& thrower, std::string_view templatePath, glm::vec3 from, Fight* fight,
                    const engine::Ref<Enemy>& target, const GrenadeHit& hit) {
  engine::Object* made = engine::Pool::Spawn(templatePath, from, thrower.object().parent());
  if (!made) return false;
  made->transform().SetPosition(from);
  if (auto* grenade = made->GetComponent<Grenade>()) {
    grenade->fight = fight;
    grenade->currTarget = target;
    grenade->damage = hit.damage;
    grenade->armorDamage = hit.armorDamage;
    grenade->shieldDamage = hit.shieldDamage;
    grenade->speed = hit.speed;
    // Comes after all the fields, since without a target StartMove bursts at once and already
    // needs the damage and the fight.
    grenade->StartMove(thrower);
  }
  return true;
}

void Grenade::StartMove(const Weapon& thrower) {
  // Set before the early return because hitTarget picks radius, factors and achievement by it.
  fromHouse = thrower.buildName == Weapon::WName::GHouse;
  const Enemy* target = currTarget.TryGet();
  if (!target) {
    hitTarget();
    return;
  }
  const glm::vec3 from = object().transform().position();
  const glm::vec3 to =
      target->child ? target->child->transform().position() : target->object().transform().position();
  // The arc passes through the midpoint raised by 0.2: from (0,0) to (2,1) it goes over (1,0.7).
  // Depth stays that of the start throughout.
  const glm::vec3 top = (from + to) * 0.5f + glm::vec3(0, kArcHeight, 0);
  engine::Ref<Grenade> self(this);
  engine::Tweens::Path(object().transform(), {{top.x, top.y, from.z}, {to.x, to.y, from.z}}, speed,
                       engine::PathOptions{engine::PathType::CatmullRom, 10, 0})
      .SetEase(engine::Ease::Linear)
      .SetTarget(object())
      .OnComplete([self] {
        if (self) self->hitTarget();
      });
  engine::Tweens::Rotate(object().transform(), {0, 0, kSpin}, kSpinTime).SetTarget(object());
}

void Grenade::hitTarget() {
  const glm::vec3 at = object().transform().position();
  const float radius =
      fromHouse ? GLU::ghouse_Grenade_explosion_radius : GLU::minigun_Grenade_explosion_radius;
  const float onSoldier =
      fromHouse ? GLU::ghouse_Grenade_ON_solder_damage : GLU::minigun_Grenade_ON_solder_damage;
  const float onMiddle =
      fromHouse ? GLU::ghouse_Ggrenade_ON_middle_damage : GLU::minigun_Ggrenade_ON_middle_damage;
  const float through = fromHouse ? GLU::ghouse_Armor_THROUGH_shield_damage : 0;
  const float earn = fromHouse ? GLU::ghouse_Earn_plus : GLU::minigun_Earn_plus;
  const AA killer = fromHouse ? AA::GHouseKiller : AA::MinigunKiller;
  bool vehicleKilled = false;
  if (fight) {
    const auto enemies = fight->aEnemy;
    for (const auto& handle : *enemies) {
      Enemy* enemy = handle.TryGet();
      // Enemies already dead are skipped, so a kill is not counted twice.
      if (!enemy || enemy->flying || enemy->life <= 0 || enemy->enemyName == EnemyName::doomsday) continue;
      const glm::vec3 point = enemy->object().transform().position();
      if (!Logic::entryRangeXY({at.x, at.y}, radius, {point.x, point.y})) continue;
      float hit = damage;
      if (enemy->category == Enemy::CategoryList::Solder) hit *= onSoldier;
      if (enemy->category == Enemy::CategoryList::Middle) hit *= onMiddle;
      enemy->HitFrom(Enemy::KillerKind::blast, object().transform().position());
      enemy->shootInEnemy(hit, armorDamage, shieldDamage, through, earn, true);
      if (enemy->life <= 0) {
        Achiv::Collect(killer, 1);
        // One kill outside the Solder category is enough to leave out the grenade's own burst
        // effect below.
        vehicleKilled = vehicleKilled || enemy->category != Enemy::CategoryList::Solder;
      }
    }
  }
  if (!vehicleKilled && !boom.empty()) engine::Pool::Spawn(boom.path, {at.x, at.y, at.y}, object().parent());
  // The spin lasts 0.8 seconds whatever the flight time, so it may still be running; it must not
  // go on turning a pooled object.
  engine::Tweens::Kill(object());
  currTarget.Reset();
  engine::Pool::Despawn(&object());
}
