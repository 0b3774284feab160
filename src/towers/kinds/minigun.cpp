/*
 * Runs the minigun tick by tick: it aims at a ground target, shoots, heats up and cools down, and
 * throws grenades and the hero's tyres on separate timers. LockedOnTarget turns the turret and
 * fires once the shown frame matches the wanted one, and each shot outside rage raises warming and
 * cool. CheckWarming, called from Iteration, brings cool down again and clears warming when it
 * reaches zero. Those two values also drive the glow and the temperature icon. SetStartParams has
 * to run first, because it looks up the renderers and the balance values the rest relies on.
 */
#include "towers/kinds/minigun.h"

#include "battlefield/fight.h"
#include "collections/achiv.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/glu.h"
#include "core/logic.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"
#include "towers/hit_spark.h"
#include "towers/projectiles/grenade.h"
#include "towers/projectiles/tyre.h"
#include "towers/turret.h"
#include "towers/weapons_manager.h"

ENGINE_REGISTER(Minigun);

namespace {
// Seconds a muzzle flash stays lit before stopShoot ends it.
constexpr float kFlashTime = 0.1f;
constexpr float kIconBlink = 0.3f;
// A dodge takes a third of the light vehicles' factor.
constexpr float kDodgeShare = 1.0f / 3;
constexpr glm::vec3 kLaunchOffset{0, 0.3f, 0};
// Counts from one, so the hero's record sits at index 1 of Heroes::heroes.
constexpr int kHeroMinigun = 2;
// A tyre flies for 3 s in one jump of height 1, spinning five turns, then burns on the road.
constexpr float kTyreFlight = 3;
constexpr float kTyreJump = 1;
constexpr float kTyreSpin = 1800;
// Without the perks: the tyre's share of the gun's damage, its burn and its lying time.
constexpr float kTyreDamageShare = 0.1f;

// Gives null for an empty reference or an object without a sprite renderer; the users of the
// result test for that.
engine::SpriteRenderer* RendererOf(const engine::Ref<engine::Object>& part) {
  engine::Object* found = part.TryGet();
  return found ? found->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Frames count from 1. Frame 0 becomes the largest size_t after the subtraction, so the one bound
// check rejects it as well as frames past the end, and the old picture stays.
void ShowFrame(engine::SpriteRenderer* renderer, const std::vector<engine::SpriteRef>& frames, int frame) {
  const auto index = static_cast<size_t>(frame - 1);
  if (renderer && index < frames.size()) renderer->sprite = frames[index];
}
}  // namespace

void Minigun::SetStartParams() {
  buildName = WName::Minigun;
  // The renderers come before stopShoot and setAlphaDulo below, since the glow can only be cleared
  // through duloSprR.
  duloSprR = RendererOf(dulo);
  towerSprR = RendererOf(tower);
  fireSprR = RendererOf(towerFire);
  damage = GLU::minigun_Damage * GLUCards::minig_damage;
  range = GLU::minigun_Radius * GLUCards::minig_radius;
  fireRate = GLU::minigun_Firerate * GLUCards::minig_firerate;
  earnKoef = GLU::minigun_Earn_plus;
  buildTotalTime = GLU::minigun_Build_time;
  armorDamageKoef = GLU::minigun_Armor_damage;
  shieldDamageKoef = GLU::minigun_Shield_damage;
  coolTime = GLU::minigun_Cooling_time;
  warmingTime = GLU::minigun_Warming_time;
  fireOffset = {0, 0};
  timeCounter = 0;
  level = 1;
  rageTotalTime = GLU::minigun_RAGE_timer;
  toRageTotalTimer = GLU::minigun_RAGE_to_timer;
  stopShoot();
  setAlphaDulo(0);
  if (auto* spark = iskraR.TryGet()) spark->object().SetActive(false);
  OnStarting();
}

// Grenades and tyres are timed here, apart from the gun's own shots, so an overheated gun can
// still throw them.
void Minigun::Iteration() {
  if (isHero && Heroes::heroes[kHeroMinigun - 1].perks[3].isBuy) CheckHeroTyres();
  if (GLU::minigun_Is_grenade) {
    // The count goes back to zero only after a successful throw. Without an enemy in grenade range
    // it stays above the threshold, and the search repeats on each call until one turns up.
    granadeCounter += Fight::kTime;
    if (GLU::minigun_Grenade_firerate * GLUCards::minig_gren_firerate * kHeroGrenadeFireRate <=
        static_cast<float>(granadeCounter)) {
      granadeTarget = WeaponsManager::LastEnemyInRange(*this, GLU::minigun_Grenade_range, true, {});
      if (granadeTarget) StartGrenade();
    }
  }
  CheckWarming();
}

void Minigun::rotateTower() {
  // TurretStep stands first so that it runs even on an overheated gun; only the redrawing is
  // skipped then. Turret, muzzle fire and glow change together to stay on the same frame.
  if (!TurretStep(_currFrame, _needFrame, Fight::kTime) || warming >= warmingTime) return;
  ShowFrame(towerSprR.TryGet(), towerSprites, _currFrame);
  ShowFrame(fireSprR.TryGet(), towerFireSprites, _currFrame);
  ShowFrame(duloSprR.TryGet(), duloSprites, _currFrame);
}

void Minigun::setTowerFrame(int num) {
  _needFrame = num;
  rotateTower();
}

// With damage 30 and a light factor of 0.5, an ordinary light vehicle takes 15 and a dodge takes
// 5. Categories without a case take the plain damage.
float Minigun::ShotDamage(const Enemy& target) const {
  using C = Enemy::CategoryList;
  switch (target.category) {
    case C::Middle: return damage * GLU::minigun_ON_middle_damage;
    case C::Light:
      return target.enemyName == EnemyName::dodge ? damage * GLU::minigun_ON_light_damage * kDodgeShare
                                                  : damage * GLU::minigun_ON_light_damage;
    case C::Truck: return damage * GLU::minigun_ON_truck_damage;
    default: return damage;
  }
}

// True also covers the ticks between two shots, when the gun is aimed and cool enough but fireRate
// has not yet passed.
bool Minigun::LockedOnTarget() {
  Enemy* target = currTarget.TryGet();
  if (!target) return false;
  if (target->flying) {
    // The gun can't hit flying enemies, so the target is released for another to be chosen.
    currTarget.Reset();
    return false;
  }
  _needFrame = Logic::gradToFrame(*this, *target);
  rotateTower();
  // While overheated, cool drops below coolTime at once, but warming stays at its limit until cool
  // reaches zero. The warming test therefore keeps the gun locked for the whole cooling.
  if (warming >= warmingTime || cool >= coolTime || _currFrame != _needFrame) return false;
  startShoot();
  if (fireRate > static_cast<float>(timeCounter)) return true;
  // Counts shots, not time, towards the next rage.
  if (GLU::minigun_RAGE && !isRage) ++toRageTimer;
  target->shootInEnemy(ShotDamage(*target) * fromAZSDamageKoef * fromRadarDamageKoef, armorDamageKoef,
                       shieldDamageKoef, 0, fromHoloEarnKoef * GLU::minigun_Earn_plus, true);
  // Has to follow the hit, because it reads the life that is left to tell a kill.
  HeroAndAchivCheck();
  timeCounter = 0;
  // Shots in rage add no heat. Otherwise, with warmingTime 50 and coolTime 120, the 25th shot from
  // cold sets the glow to 0.5 and cool to 60, and the 50th sets cool to 120 and locks the gun.
  if (!isRage) {
    warming += 1;
    setAlphaDulo(warming / warmingTime);
    cool = coolTime * warming / warmingTime;
  }
  return true;
}

void Minigun::HeroAndAchivCheck() {
  Enemy* target = currTarget.TryGet();
  // The reference is read afresh, as the hit may have left it empty.
  if (!target) return;
  if (isHero) AddHeroExp(target->life <= 0);
  if (target->life <= 0) Achiv::Collect(AA::MinigunKiller, 1);
}

void Minigun::startShoot() {
  // LockedOnTarget calls this on every aimed tick; the flag keeps one flash and one spark running
  // until fireFlash clears it, after which the next aimed tick starts another.
  if (isShoot) return;
  if (engine::Object* fire = towerFire.TryGet()) fire->SetActive(true);
  isShoot = true;
  StartRoutine(fireFlash());
  Enemy* target = currTarget.TryGet();
  if (auto* spark = iskraR.TryGet(); spark && target) {
    ShowHitSpark(*spark, iskraSprites, *target);
    StartRoutine(desableIskra());
  }
}

void Minigun::stopShoot() {
  if (engine::Object* fire = towerFire.TryGet()) fire->SetActive(false);
  isShoot = false;
}

engine::Routine Minigun::fireFlash() {
  co_await engine::WaitSeconds{kFlashTime};
  stopShoot();
}

engine::Routine Minigun::desableIskra() {
  co_await engine::WaitSeconds{kHitSparkSeconds};
  if (auto* spark = iskraR.TryGet()) spark->object().SetActive(false);
}

void Minigun::CheckWarming() {
  const auto k = static_cast<float>(Fight::kTime);
  if (warming >= warmingTime) {
    cool -= k;
    setAlphaDulo(cool / coolTime);
    StartCooling(true);
    if (cool <= 0) {
      warming = 0;
      StartCooling(false);
    }
  }
  // A gun without a target cools before it overheats too. Warming keeps its value until cool runs
  // out: at 25 of 50 shots, cool may fall from 60 to 10, yet the next shot sets it to 62.4 from
  // the count of 26.
  if (!currTarget && cool > 0) {
    cool -= k;
    setAlphaDulo(cool / coolTime);
    if (cool <= 0) {
      warming = 0;
      StartCooling(false);
    }
  }
}

void Minigun::StartCooling(bool isStart) {
  auto* icon = icoTemperature.TryGet();
  if (isStart) {
    // CheckWarming asks for this on each overheated tick; without the guard every tick would start
    // another blink.
    if (isCooling) return;
    isCooling = true;
    if (icon) icon->object().SetActive(true);
    StartRoutine(flashIco());
    return;
  }
  isCooling = false;
  if (icon) icon->object().SetActive(false);
}

// One blink: the icon goes dark and comes back. Cooling may end during the second wait, so
// isCooling is tested before the icon is shown again.
engine::Routine Minigun::flashIco() {
  co_await engine::WaitSeconds{kIconBlink};
  if (auto* icon = icoTemperature.TryGet()) icon->object().SetActive(false);
  co_await engine::WaitSeconds{kIconBlink};
  if (auto* icon = icoTemperature.TryGet(); icon && isCooling) icon->object().SetActive(true);
}

void Minigun::setAlphaDulo(float num) {
  if (auto* glow = duloSprR.TryGet()) {
    glow->SetAlpha(num);
    // The icon copies the glow's colour with its alpha, so it fades as the gun cools.
    if (auto* icon = icoTemperature.TryGet(); icon && isCooling)
      icon->color = engine::Color(glow->color.rgba);
  }
}

void Minigun::StartGrenade() {
  const GrenadeHit hit{damage * GLU::minigun_Grenade_damage * GLUCards::minig_gren_dmg,
                       GLU::minigun_Grenade_armor_damage, GLU::minigun_Grenade_shield_damage,
                       GLU::minigun_Grenade_speed};
  // A failed throw leaves the counter alone, so the next Iteration tries again.
  if (!Grenade::Throw(*this, grenadeOr.path, position() + kLaunchOffset, fight, granadeTarget, hit)) return;
  granadeCounter = 0;
}

void Minigun::CheckHeroTyres() {
  // Time adds up without a target too, so a tyre that is due flies as soon as the gun has one.
  heroTimeCounter += static_cast<float>(Fight::kTime);
  Enemy* target = currTarget.TryGet();
  if (heroRate > heroTimeCounter || !target) return;
  const auto& perks = Heroes::heroes[kHeroMinigun - 1].perks;
  const float damageFactor = perks[5].isBuy ? 1.5f : 1;
  const float burn = perks[7].isBuy ? 15 : 10;
  const float lying = perks[9].isBuy ? 12 : 6;
  engine::Object* made = engine::Pool::Spawn(tyre.path, position(), object().parent());
  Tyre* thrown = made ? made->GetComponent<Tyre>() : nullptr;
  if (thrown) {
    made->transform().SetPosition(position());
    // A tenth of the gun's damage, or more with the perk: a gun of 40 gives 4, or 6 with the
    // factor 1.5.
    thrown->SetStartParam(fight, damageFactor * damage * kTyreDamageShare, burn);
    thrown->ShowFire(false);
    const glm::vec3 to =
        target->child ? target->child->transform().position() : target->object().transform().position();
    // The callbacks run seconds after this method has returned, so they hold references and test
    // them instead of using raw pointers.
    engine::Ref<Tyre> handle(thrown);
    engine::Ref<Minigun> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Jump(made->transform(), to, kTyreJump, 1, kTyreFlight)
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([handle, self] {
          if (!handle) return;
          handle->ShowFire(true);
          // The tyre joins the fight's list only on landing and leaves it before it returns to the
          // pool. Without the perk that is 3 s of flight and 6 s on the road.
          if (handle->fight) handle->fight->aTyre = Arr::Add(handle->fight->aTyre, handle);
        })
        .AppendInterval(lying)
        .AppendCallback([handle, self] {
          if (!handle) return;
          if (self && self->fight) self->fight->aTyre = Arr::Remove(self->fight->aTyre, handle);
          engine::Pool::Despawn(&handle->object());
        })
        .SetTarget(*made);
    engine::Tweens::Rotate(made->transform(), {0, 0, kTyreSpin}, kTyreFlight).SetTarget(*made);
  }
  heroTimeCounter = 0;
}

void Minigun::ShowMeshOfLevel() {
  engine::Object* mesh = heroWireMesh.TryGet();
  auto* picture = mesh ? mesh->GetComponent<engine::SpriteRenderer>() : nullptr;
  // Level 1 uses the first picture; a level without a picture keeps the one shown.
  if (picture && level >= 1 && level <= static_cast<int>(meshSprites.size()))
    picture->sprite = meshSprites[static_cast<size_t>(level - 1)];
}
