/*
 * Aims the tank's turret, fires its shells, deals the blast damage and keeps two bonuses between
 * towers, the tank pair and the hero's aura. LockedOnTarget drives a shot: it asks setTowerFrame
 * for a turn and calls StartShoot once the reload is over and the turret has reached the wanted
 * frame. The shell flies on a tween whose end calls NextShoot, which books one to three bursts,
 * each carried out by TankShootComplete. Damage is worked out at the burst, so factors that change
 * during the flight count. The shell's explosionCounter decides when it returns to the pool.
 */
#include "towers/kinds/tank.h"

#include <algorithm>
#include <cmath>

#include "battlefield/effects/booms.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/achiv.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/glu.h"
#include "core/logic.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"
#include "towers/kinds/hologram.h"
#include "towers/popups.h"
#include "towers/turret.h"

ENGINE_REGISTER(Tank);
ENGINE_REGISTER(TankBullet);

namespace {

// Muzzle x, y offsets from the tank and the fire's rotation, per turret frame 1 to 24.
constexpr std::array<std::array<float, 3>, 24> kMuzzles = {{
    {-0.915f, 0.177f, -2.226f},  {-0.915f, 0.02f, 5.87f},     {-0.832f, -0.135f, 17.014f},
    {-0.686f, -0.267f, 30.777f}, {-0.512f, -0.39f, 44.131f},  {-0.264f, -0.465f, 63.541f},
    {0.016f, -0.508f, 88.7f},    {0.294f, -0.476f, 113.23f},  {0.533f, -0.387f, 132.887f},
    {0.727f, -0.259f, 149.847f}, {0.855f, -0.127f, 160.029f}, {0.931f, 0.009f, 169.386f},
    {0.96f, 0.155f, 179},        {0.949f, 0.309f, 188.515f},  {0.859f, 0.458f, 198.363f},
    {0.728f, 0.586f, 212},       {0.527f, 0.704f, 228},       {0.297f, 0.787f, 246},
    {0.022f, 0.801f, 270},       {-0.235f, 0.755f, 291},      {-0.468f, 0.678f, 312},
    {-0.676f, 0.597f, 326},      {-0.8f, 0.454f, 338},        {-0.895f, 0.319f, 350},
}};

// The turret holds still this long after a shot.
constexpr int kSettleTime = 10;
// A shell this close (squared distance) flies hidden under the turret.
constexpr float kHiddenFlight = 4;
// Counted from 1, so the tank's hero sits at index 3 of Heroes::heroes.
constexpr int kHeroTank = 4;
constexpr float kAuraFactor = 1.1f;
// Critical hits: a draw from 0 to 1000, both included, against the per-mille chance.
constexpr int kCritDrawEnd = 1001;
constexpr float kCritPopupScale = 0.7f;
constexpr float kBoomDepth = -0.5f;
// The turret's rest position, and its recoil.
constexpr glm::vec3 kTurretRest{0.024f, 0.149f, 0.026f};
constexpr float kRecoil = 0.05f;
constexpr float kRecoilTime = 0.1f;
constexpr float kSpinTime = 0.5f;

// Tells whether the perk at this zero-based index is bought, not whether a given tank is the hero;
// callers check isHero themselves.
bool TankHeroPerk(int perk) { return Heroes::heroes[kHeroTank - 1].perks[static_cast<size_t>(perk)].isBuy; }

// Used both for aiming and for measuring the blast, so a shell fired at an enemy that stands still
// bursts exactly on the point its distance is measured to.
glm::vec3 ChildPosition(const Enemy& enemy) {
  return enemy.child ? enemy.child->transform().position() : enemy.object().transform().position();
}

}  // namespace

void TankBullet::ShowHide(bool show) {
  if (auto* picture = spriteRenderer.TryGet()) picture->SetEnabled(show);
}

void Tank::SetStartParams() {
  buildName = WName::Tank;
  damage = GLU::tank_Damage * GLUCards::tank_damage;
  range = GLU::tank_Radius * GLUCards::tank_radius;
  fireRate = GLU::tank_Firerate * GLUCards::tank_firerate;
  earnKoef = GLU::tank_Earn_plus;
  buildTotalTime = GLU::tank_Build_time;
  armorDamageKoef = GLU::tank_Armor_damage;
  shieldDamageKoef = GLU::tank_Shield_damage;
  deadZoneRange = GLU::tank_Dead_zone;
  shootRange = GLU::tank_Shoot_radius;
  timeCounter = 0;
  level = 1;
  rageTotalTime = GLU::tank_RAGE_timer;
  toRageTotalTimer = GLU::tank_RAGE_to_timer;
  ShowObject(tankFire, false);
  ShowObject(damageLinkLeft, false);
  ShowObject(damageLinkRight, false);
  HidePopup(moneyPlus);
  if (engine::Object* turret = tower.TryGet()) towerSprR = turret->GetComponent<engine::SpriteRenderer>();
  // Starts at a random burst so that tanks need not all show the same one; the empty list is
  // handled apart because there is no index to draw.
  currBoomIndex = booms.empty() ? 0 : engine::Random::Range(0, static_cast<int>(booms.size()));
  OnStarting();
}

// Frames count from 1, so frame 13 reads row 12: {0.96, 0.155, 179}. A frame outside 1 to 24
// yields zeros, which puts the muzzle on the tank's own position.
std::array<float, 3> Tank::frameToBulletXYR(int frame) {
  if (frame < 1 || frame > 24) return {0, 0, 0};
  return kMuzzles[static_cast<size_t>(frame - 1)];
}

void Tank::LockedOnTarget() {
  Enemy* target = currTarget.TryGet();
  if (!target) return;
  // The tank cannot hit flyers, so the target is dropped at once and the turret does not turn
  // after it.
  if (target->flying) {
    currTarget.Reset();
    return;
  }
  // StartShoot zeroes timeCounter, so the wanted frame stays unchanged until the counter reaches
  // 11 after a shot.
  if (timeCounter > kSettleTime) setTowerFrame(Logic::gradToFrame(*this, *target));
  // Both conditions matter: a reloaded tank still waits until its turret has turned to the wanted
  // frame.
  if (fireRate <= static_cast<float>(timeCounter) && _currFrame == _needFrame) {
    StartShoot();
    if (GLU::tank_RAGE && !isRage) ++toRageTimer;
  }
  // With this setting the target is forgotten after each call, even in the middle of a turn, so
  // the tank does not cling to its first choice.
  if (GLU::tank_Prioritet) currTarget.Reset();
}

// The hero with perk 9 snaps to the frame at once. Otherwise a turn is started unless one is
// already waiting; the waiting one reads _needFrame after its delay, so the newest request wins.
void Tank::setTowerFrame(int num) {
  _needFrame = num;
  if (isHero && TankHeroPerk(9)) {
    _currFrame = num;
    if (auto* turret = towerSprR.TryGet()) turret->sprite = towerSprites[static_cast<size_t>(num - 1)];
    return;
  }
  if (!isRotate) StartRoutine(rotateTower());
}

// One run waits, makes a single turn step and ends. A longer turn therefore takes several runs,
// each started by a later setTowerFrame, and isRotate keeps two from overlapping.
engine::Routine Tank::rotateTower() {
  isRotate = true;
  co_await engine::WaitSeconds{GLU::tank_Turn_speed};
  if (TurretStep(_currFrame, _needFrame, Fight::kTime))
    if (auto* turret = towerSprR.TryGet();
        turret && static_cast<size_t>(_currFrame - 1) < towerSprites.size())
      turret->sprite = towerSprites[static_cast<size_t>(_currFrame - 1)];
  isRotate = false;
}

void Tank::StartShoot() {
  Enemy* target = currTarget.TryGet();
  if (!target) return;
  bCoords = frameToBulletXYR(_currFrame);
  if (engine::Object* fire = tankFire.TryGet()) {
    const float depth = fire->transform().localPosition().z;
    fire->transform().SetLocalPosition({bCoords[0], bCoords[1], depth});
    fire->transform().SetLocalEulerAngles({0, 0, bCoords[2]});
    // Switching off and on makes a fire still active from the previous shot go through its
    // activation again.
    fire->SetActive(false);
    fire->SetActive(true);
  }
  const glm::vec3 at = position();
  engine::Object* made =
      engine::Pool::Spawn(bulletOr.path, {at.x + bCoords[0], at.y + bCoords[1], 0}, object().parent());
  TankBullet* bullet = made ? made->GetComponent<TankBullet>() : nullptr;
  if (bullet) {
    made->transform().SetPosition({at.x + bCoords[0], at.y + bCoords[1], 0});
    // A pooled shell may still be hidden from an earlier short flight, so it is shown before the
    // distance test below.
    bullet->ShowHide(true);
    const glm::vec3 aim = ChildPosition(*target);
    // The aim is fixed here and does not follow the enemy, so a fast target can leave the blast.
    // The depth takes the value of y.
    const glm::vec3 point{aim.x, aim.y, aim.y};
    const glm::vec2 apart{point.x - at.x, point.y - at.y};
    // Squared distances are compared: a target 1.5 away gives 2.25, below 4, and the shell stays
    // hidden; at 2 or more it is visible.
    if (glm::dot(apart, apart) < kHiddenFlight) bullet->ShowHide(false);
    engine::Ref<TankBullet> shell(bullet);
    engine::Ref<Tank> self(this);
    // Speed based, so tank_Shoot_speed is in units per second and a farther target means a longer
    // flight.
    engine::Tweens::Move(made->transform(), point, GLU::tank_Shoot_speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetTarget(*made)
        .OnComplete([self, shell] {
          // The tank may be gone before its shell lands; the shell then goes back to the pool
          // without a burst.
          if (self && shell)
            self->NextShoot(*shell);
          else if (shell)
            engine::Pool::Despawn(&shell->object());
        });
  }
  if (engine::Object* turret = tower.TryGet()) {
    // A recoil still running is stopped and the turret put back at rest first, or quick shots
    // would each start from a shifted place and the turret would creep away.
    engine::Tweens::Kill(turret->transform().object());
    turret->transform().SetLocalPosition(kTurretRest);
    // The turret kicks away from the muzzle. At frame 13 the muzzle lies to the right and the
    // angle is 179, so the offset is about -0.05 in x. Two yoyo loops bring it back to rest after
    // 0.2 seconds.
    const float away = glm::radians(bCoords[2] + 180);
    const glm::vec3 recoil = kTurretRest + glm::vec3(-std::cos(away), -std::sin(away), 0) * kRecoil;
    engine::Tweens::MoveLocal(turret->transform(), recoil, kRecoilTime)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTarget(*turret);
  }
  // Restarts both the reload and the settling time after the shot.
  timeCounter = 0;
  AFX::PlayPos(SoundType::TankShoot, position());
}

void Tank::NextShoot(TankBullet& bullet) {
  // The count has to be set before the first burst, which lowers it and despawns the shell at
  // zero. With both perks it is 3, with one of them 2, with neither 1.
  bullet.explosionCounter = 1 + (isHero && TankHeroPerk(2)) + (isHero && TankHeroPerk(7));
  engine::Ref<TankBullet> shell(&bullet);
  engine::Ref<Tank> self(this);
  const auto again = [self, shell] {
    if (self && shell) self->TankShootComplete(*shell);
  };
  constexpr float kSpin = 1800;
  auto& turning = bullet.object().transform();
  if (isHero && TankHeroPerk(2))
    engine::Tweens::Rotate(turning, {0, 0, kSpin}, kSpinTime).SetTarget(bullet.object()).OnComplete(again);
  // The delay applies even without perk 2: the first burst comes at 0 seconds, that of perk 2 at
  // 0.5 and that of perk 7 at 1.
  if (isHero && TankHeroPerk(7))
    engine::Tweens::Rotate(turning, {0, 0, kSpin}, kSpinTime)
        .SetDelay(kSpinTime)
        .SetTarget(bullet.object())
        .OnComplete(again);
  TankShootComplete(bullet);
}

// Categories not named here take the plain damage.
float Tank::BlastDamage(const Enemy& enemy) const {
  using C = Enemy::CategoryList;
  switch (enemy.category) {
    case C::Heavy: return damage * GLU::tank_ON_heavy_damage;
    case C::Truck: return damage * GLU::tank_ON_truck_damage;
    case C::Middle: return damage * GLU::tank_ON_middle_damage;
    default: return damage;
  }
}

// Runs once per burst. Later bursts happen where the shell lies and look at the enemies anew, so
// one that has walked in since is hurt and one that has left is spared.
void Tank::TankShootComplete(TankBullet& bullet) {
  --bullet.explosionCounter;
  const glm::vec3 at = bullet.object().transform().position();
  if (fight) {
    const auto enemies = fight->aEnemy;
    for (const auto& handle : *enemies) {
      Enemy* enemy = handle.TryGet();
      if (!enemy || enemy->flying || enemy->enemyName == EnemyName::doomsday) continue;
      const glm::vec3 point = ChildPosition(*enemy);
      if (!Logic::entryRangeXY({at.x, at.y}, shootRange, {point.x, point.y})) continue;
      float hit = BlastDamage(*enemy);
      // Drawn for each enemy separately, so one blast can be critical for some and ordinary for
      // others. They share one popup, placed at the burst.
      if (static_cast<float>(engine::Random::Range(0, kCritDrawEnd)) <= GLU::tank_KRIT_koef) {
        hit *= GLU::tank_KRIT_multiple;
        ShowCritical(moneyPlus, at, kCritPopupScale);
      }
      enemy->HitFrom(Enemy::KillerKind::tank, position());
      // All tower bonuses multiply: a hit of 10 with a pair factor of 1.2 and a radar factor of
      // 1.5 arrives as 18 before armour and shield.
      enemy->shootInEnemy(
          hit * Tank2DamageKoef * fromAZSDamageKoef * fromRadarDamageKoef * fromHoloDamageKoef,
          armorDamageKoef, shieldDamageKoef, 0, earnKoef * fromHoloEarnKoef, true);
      // The hero gains experience for each enemy hit; the flag, read after the damage, tells
      // whether it died.
      if (isHero) AddHeroExp(enemy->life <= 0);
      if (enemy->life <= 0) Achiv::Collect(AA::TankKiller, 1);
    }
  }
  BoomSpawn({at.x, at.y, at.z + kBoomDepth});
  if (bullet.explosionCounter <= 0) engine::Pool::Despawn(&bullet.object());
  AFX::PlayPos(SoundType::Explosion, at);
}

void Tank::BoomSpawn(glm::vec3 at) {
  constexpr float kHalfCell = 0.28f;
  // The scenery grid has two cells per map cell in each direction, hence the doubled limits. A
  // point off the map gets neither burst nor crater.
  const MapCell half = Map::stageToIMap(at.x, at.y, kHalfCell);
  if (half.x < 0 || half.y < 0 || half.x >= 2 * Map::WIDTH || half.y >= 2 * Map::HEIGHT) return;
  // Behind tall scenery or a tower the fight's own burst is drawn, over what would hide a pooled one.
  if (Map::shadowGrid.Contains(half.x, half.y) && Map::shadowGrid(half.x, half.y) && fight) {
    fight->PlayExtendedBoom(at, false);
  } else if (!booms.empty()) {
    engine::Pool::Spawn(booms[static_cast<size_t>(currBoomIndex)].path, at, object().parent());
    // Steps through the list in turn: three bursts go 0, 1, 2 and back to 0.
    currBoomIndex = (currBoomIndex + 1) % static_cast<int>(booms.size());
  }
  VoronkaSpawn(at);
}

void Tank::VoronkaSpawn(glm::vec3 at) {
  if (voronkaOr.empty()) return;
  constexpr float kCraterBehind = 0.1f;
  // Lies 0.1 deeper than the burst, so the burst is drawn in front of its crater.
  const glm::vec3 place{at.x, at.y, at.z + kCraterBehind};
  if (engine::Object* crater = engine::Pool::Spawn(voronkaOr.path, place, object().parent()))
    if (auto* look = crater->GetComponent<Voronka>()) look->SetFromTank(place);
}

// Recomputes the pair bonus of every tank in the list. Tanks pair when they share a side, not a
// corner, and the factor is assigned rather than multiplied, so repeated passes do not stack it.
// Nothing happens while the setting is 1 or less.
void Tank::CheckTankAround(const std::vector<WeaponRef>& aWeap) {
  if (!(GLU::tank_Unity_2_plus_damage > 1)) return;
  const auto isTankAt = [](int x, int y) {
    if (!Map::aWeaponPlace.Contains(x, y)) return false;
    const Weapon* there = Map::aWeaponPlace(x, y);
    return there && there->buildName == WName::Tank && there->IsStanding();
  };
  for (const auto& handle : aWeap) {
    auto* tank = dynamic_cast<Tank*>(handle.TryGet());
    if (!tank) continue;
    bool paired = false;
    for (const auto& other : aWeap) {
      const Weapon* near = other.TryGet();
      if (!near || near == tank || near->buildName != WName::Tank) continue;
      const int dx = std::abs(near->mapX - tank->mapX), dy = std::abs(near->mapY - tank->mapY);
      if (dx + dy == 1) paired = true;
    }
    if (!paired) {
      tank->Tank2DamageKoef = 1;
      tank->ShowObject(tank->damageLinkLeft, false);
      tank->ShowObject(tank->damageLinkRight, false);
      continue;
    }
    // A tank being built or sold keeps its present factor and links until a later pass.
    if (tank->isBuilding || tank->isRemoving) continue;
    tank->Tank2DamageKoef = GLU::tank_Unity_2_plus_damage;
    // A tank looks for links only towards higher x and y, so each pair draws one. Of tanks at
    // (3,4) and (4,4), the first lights its right link and the second finds nothing at (5,4) for
    // the pair.
    if (tank->mapY < Map::HEIGHT - 1) {
      const bool link = isTankAt(tank->mapX, tank->mapY + 1);
      tank->ShowObject(tank->damageLinkLeft, link);
      if (link) Achiv::Collect(AA::CombineTanks, 1);
    }
    if (tank->mapX < Map::WIDTH - 1) {
      const bool link = isTankAt(tank->mapX + 1, tank->mapY);
      tank->ShowObject(tank->damageLinkRight, link);
      if (link) Achiv::Collect(AA::CombineTanks, 1);
    }
  }
}

// Applies the hero tank's damage aura while perk 6 is bought and a hero tank is in the list.
// damagePlusIsEnable marks a raised tower, so 10 becomes 11 once and not 12.1 on the next pass. A
// raised tower keeps the bonus until a pass finds no hero, when it is divided back to 10.
void Tank::CheckHeroDamagePlus(const std::vector<WeaponRef>& aWeapAll) {
  const Tank* hero = nullptr;
  if (TankHeroPerk(6))
    for (const auto& handle : aWeapAll)
      if (const auto* tank = dynamic_cast<const Tank*>(handle.TryGet()); tank && tank->isHero) {
        hero = tank;
        break;
      }
  for (const auto& handle : aWeapAll) {
    Weapon* tower = handle.TryGet();
    if (!tower) continue;
    // A hologram's damage is its slow factor: the aura raises its lightning instead.
    auto* hologram = dynamic_cast<Hologram*>(tower);
    // A reference, so raising and undoing act on the same field of the same tower.
    float& raised = hologram ? hologram->teslaDamage : tower->damage;
    if (!hero) {
      if (tower->damagePlusIsEnable) {
        raised /= kAuraFactor;
        tower->damagePlusIsEnable = false;
      }
      continue;
    }
    const glm::vec3 centre = hero->position(), at = tower->position();
    if (!tower->damagePlusIsEnable && Logic::entryRangeXY({centre.x, centre.y}, hero->range, {at.x, at.y})) {
      raised *= kAuraFactor;
      tower->damagePlusIsEnable = true;
    }
  }
}
