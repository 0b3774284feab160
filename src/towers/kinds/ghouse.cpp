/*
 * Runs a tower whose main shot damages its target at once, with optional extra targets, grenades
 * and homing rockets. Two paths work side by side: Iteration charges the grenade and rocket
 * counters, while LockedOnTarget waits on timeCounter, hits the target, then the extras, and last
 * starts the muzzle flash. That order matters, because StartShoot reads the life left on the
 * targets to credit kills. SetStartParams has to run first, since it sets the damage, range and
 * fireRate that the shots use.
 */
#include "towers/kinds/ghouse.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/achiv.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/glu.h"
#include "core/logic.h"
#include "enemies/baza.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "towers/building_manager.h"
#include "towers/hit_spark.h"
#include "towers/projectiles/grenade.h"
#include "towers/projectiles/rpg.h"
#include "towers/weapons_manager.h"

ENGINE_REGISTER(GHouse);

namespace {
// The shares of the damage that the extra targets take.
constexpr float kExtraShares[] = {0.5f, 0.3f, 0.2f};
// A dodge shrugs off the category factors but takes five times the damage, and the armour,
// shield and through-shield factors each half again.
constexpr float kDodgeDamage = 5;
constexpr float kDodgeFactor = 1.5f;
constexpr float kFlashStep = 0.05f;
// Projectiles leave from this high above the tower.
constexpr glm::vec3 kLaunchOffset{0, 0.3f, 0};
}  // namespace

void GHouse::SetStartParams() {
  buildName = WName::GHouse;
  damage = GLU::ghouse_Damage * GLUCards::gh_damage;
  range = GLU::ghouse_Radius * GLUCards::gh_radius;
  fireRate = GLU::ghouse_Firerate * GLUCards::gh_firerate;
  earnKoef = GLU::ghouse_Earn_plus;
  buildTotalTime = GLU::ghouse_Build_time;
  armorDamageKoef = GLU::ghouse_Armor_damage;
  shieldDamageKoef = GLU::ghouse_Shield_damage;
  timeCounter = 0;
  level = 1;
  rageTotalTime = GLU::ghouse_RAGE_timer;
  toRageTotalTimer = GLU::ghouse_RAGE_to_timer;
  stopShoot();
  if (engine::Object* fire = towerFire.TryGet()) sprRFire = fire->GetComponent<engine::SpriteRenderer>();
  if (auto* spark = iskraR.TryGet()) spark->object().SetActive(false);
  OnStarting();
}

// The firerate settings here are waiting times, so a factor below 1 makes the weapon fire sooner.
// A counter returns to zero only after a launch, so a weapon that finds no enemy stays charged and
// searches again on the next call.
void GHouse::Iteration() {
  if (isBase || !fight) return;
  if (GLU::ghouse_Is_rpg) {
    rpgCounter += Fight::kTime;
    if (GLU::ghouse_Rpg_firerate * GLUCards::gh_rpg_firerate * kHeroRpgFireRate <=
        static_cast<float>(rpgCounter)) {
      rpgTarget = WeaponsManager::LastEnemyInRange(*this, range, false, {});
      if (rpgTarget) StartRPG();
    }
  }
  if (GLU::ghouse_Is_grenade) {
    granadeCounter += Fight::kTime;
    if (GLU::ghouse_Grenade_firerate * GLUCards::gh_gren_firerate * kHeroGrenadeFireRate <=
        static_cast<float>(granadeCounter)) {
      granadeTarget = WeaponsManager::LastEnemyInRange(*this, GLU::ghouse_Grenade_range, true, {});
      if (granadeTarget) StartGrenade();
    }
  }
}

// The three neighbour factors multiply: 1.2, 1.5 and 1 make n 1.8, so a damage of 10 with a
// category factor of 2 gives 36. The dodge test is reached only by a category outside the four
// cases, and its damage leaves n out.
GHouse::Shot GHouse::MainShotAt(const Enemy& target) const {
  const float n = fromAZSDamageKoef * fromRadarDamageKoef * fromHoloDamageKoef;
  const float through = GLU::ghouse_Armor_THROUGH_shield_damage;
  using C = Enemy::CategoryList;
  switch (target.category) {
    case C::Solder:
      return {damage * GLU::ghouse_ON_solder_damage * n, armorDamageKoef, shieldDamageKoef, through};
    case C::Light:
      return {damage * GLU::ghouse_ON_light_damage * n, armorDamageKoef, shieldDamageKoef, through};
    case C::Middle:
      return {damage * GLU::ghouse_ON_middle_damage * n, armorDamageKoef, shieldDamageKoef, through};
    case C::Heavy:
      return {damage * GLU::ghouse_ON_heavy_damage * n, armorDamageKoef, shieldDamageKoef, through};
    default: break;
  }
  if (target.enemyName == EnemyName::dodge)
    return {kDodgeDamage * damage, armorDamageKoef * kDodgeFactor, shieldDamageKoef * kDodgeFactor,
            through * kDodgeFactor};
  return {damage * n, armorDamageKoef, shieldDamageKoef, through};
}

// Without a target the method leaves timeCounter alone, so a loaded tower fires on the first call
// that has one.
void GHouse::LockedOnTarget() {
  if (fireRate > static_cast<float>(timeCounter)) return;
  Enemy* target = currTarget.TryGet();
  if (!target) return;
  // Rage charges by one per shot, not by time, and stands still while a rage is running.
  if (GLU::ghouse_RAGE && !isRage) ++toRageTimer;
  const Shot shot = MainShotAt(*target);
  target->shootInEnemy(shot.damage, shot.armor, shot.shield, shot.through,
                       GLU::ghouse_Earn_plus * fromHoloEarnKoef, true);
  CheckDopTarget();
  SetTowerFrame(Logic::gradToFrame(*this, *target));
  timeCounter = 0;
}

// All three references are cleared first, so no extra of an earlier shot is hit again. Each search
// gets the main target and the extras found so far as enemies to leave out, which keeps one enemy
// from taking two shares. A ghouse_solder_plus of 2 allows one extra, 3 allows two, and 4 or more
// allows three.
void GHouse::CheckDopTarget() {
  dopTarget1.Reset();
  dopTarget2.Reset();
  dopTarget3.Reset();
  engine::Ref<Enemy>* extras[] = {&dopTarget1, &dopTarget2, &dopTarget3};
  for (int k = 0; k < 3 && GLU::ghouse_solder_plus > k + 1; ++k)
    *extras[k] = WeaponsManager::LastEnemyInRange(
        *this, range, true,
        {currTarget.TryGet(), dopTarget1.TryGet(), dopTarget2.TryGet(), dopTarget3.TryGet()});
  ShootDopTarget();
}

// With a damage of 20 and every other factor at 1, the extras take 10, 6 and 4. An empty slot
// doesn't move the later shares up.
void GHouse::ShootDopTarget() {
  if (isBase) return;
  const float n = fromAZSDamageKoef * fromRadarDamageKoef * fromHoloDamageKoef;
  const engine::Ref<Enemy>* extras[] = {&dopTarget1, &dopTarget2, &dopTarget3};
  for (size_t k = 0; k < 3; ++k) {
    Enemy* extra = extras[k]->TryGet();
    if (!extra) continue;
    float c = 1;
    if (extra->category == Enemy::CategoryList::Solder) c = GLU::ghouse_ON_solder_damage;
    if (extra->category == Enemy::CategoryList::Light) c = GLU::ghouse_ON_light_damage;
    extra->shootInEnemy(damage * c * kExtraShares[k] * n, armorDamageKoef, shieldDamageKoef,
                        GLU::ghouse_Armor_THROUGH_shield_damage, GLU::ghouse_Earn_plus * fromHoloEarnKoef,
                        true);
  }
}

// Frames count from 1. A num of 0 wraps to a huge index and fails the size test like a frame past
// the list: the old sprite stays, but the flash still starts.
void GHouse::SetTowerFrame(int num) {
  const auto frame = static_cast<size_t>(num - 1);
  if (auto* fire = sprRFire.TryGet(); fire && frame < towerFireSprites.size())
    fire->sprite = towerFireSprites[frame];
  StartShoot();
}

engine::Object* GHouse::FireObject() const {
  if (isBase && parentBaza) return parentBaza->towerFires.TryGet();
  return towerFire.TryGet();
}

// isShoot stays set until fireFlash ends, so a call during a flash starts no second routine that
// would switch the same fire object on and off.
void GHouse::StartShoot() {
  if (isShoot) return;
  Enemy* target = currTarget.TryGet();
  if (auto* spark = iskraR.TryGet(); spark && target) ShowHitSpark(*spark, iskraSprites, *target);
  if (engine::Object* fire = FireObject()) fire->SetActive(true);
  StartRoutine(fireFlash());
  StartRoutine(desableIskra());
  isShoot = true;
  if (!target) return;
  if (isHero) AddHeroExp(target->life <= 0);
  if (target->life <= 0) Achiv::Collect(AA::GHouseKiller, 1);
  for (const auto* extra : {&dopTarget1, &dopTarget2, &dopTarget3})
    if (Enemy* hit = extra->TryGet(); hit && hit->life <= 0) Achiv::Collect(AA::GHouseKiller, 1);
  AFX::PlayPos(SoundType::GhouseShoot, position());
}

void GHouse::stopShoot() {
  if (engine::Object* fire = FireObject()) fire->SetActive(false);
}

// The fire is lit at 0 seconds by StartShoot, dark at 0.05, lit at 0.10 and dark again at 0.15.
engine::Routine GHouse::fireFlash() {
  co_await engine::WaitSeconds{kFlashStep};
  stopShoot();
  co_await engine::WaitSeconds{kFlashStep};
  if (engine::Object* fire = FireObject()) fire->SetActive(true);
  co_await engine::WaitSeconds{kFlashStep};
  stopShoot();
  isShoot = false;
}

engine::Routine GHouse::desableIskra() {
  co_await engine::WaitSeconds{kHitSparkSeconds};
  if (auto* spark = iskraR.TryGet()) spark->object().SetActive(false);
}

// A failed throw keeps the counter, so Iteration tries again on its next call.
void GHouse::StartGrenade() {
  const GrenadeHit hit{damage * GLU::ghouse_Grenade_damage * GLUCards::gh_gren_dmg,
                       GLU::ghouse_Grenade_armor_damage, GLU::ghouse_Grenade_shield_damage,
                       GLU::ghouse_Grenade_speed};
  if (!Grenade::Throw(*this, grenadeOr.path, position() + kLaunchOffset, fight, granadeTarget, hit)) return;
  granadeCounter = 0;
}

// The rocket comes from a pool and may carry values of an earlier flight, so its target, lifetime
// and damage are written before Launch. Its damage has its own setting and doesn't grow with the
// tower's.
void GHouse::StartRPG() {
  engine::Object* made = engine::Pool::Spawn(rpgOr.path, position() + kLaunchOffset, object().parent());
  if (!made) return;
  made->transform().SetPosition(position() + kLaunchOffset);
  if (auto* rpg = made->GetComponent<Rpg>()) {
    rpg->lifetime = 0;
    rpg->currTarget = rpgTarget;
    rpg->speed = GLU::ghouse_Rpg_speed;
    rpg->damage = GLU::ghouse_Rpg_damage * GLUCards::gh_rpg_dmg;
    rpg->armorDamage = GLU::ghouse_Rpg_armor_damage;
    rpg->shieldDamage = GLU::ghouse_Rpg_shield_damage;
    rpg->fight = fight;
    rpg->Launch();
  }
  rpgCounter = 0;
}

void GHouse::CheckHeroMinesPlace(const std::vector<WeaponRef>& aWeapAll, const std::vector<Path>& aPathes) {
  if (!Heroes::IsBuilt()) return;
  const auto& perks = Heroes::heroes[0].perks;
  // The chain asks for the strongest perk first: with perks 3 and 5 bought, the level is 2.
  const int level = perks[9].isBuy ? 5 : perks[5].isBuy ? 2 : perks[3].isBuy ? 1 : 0;
  if (level == 0) return;
  // The stack is free and its damage a thousandth higher, so it never restarts the player's mines.
  constexpr float kFreeStack = 1.001f;
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (const WeaponRef& handle : aWeapAll) {
    const Weapon* house = handle.TryGet();
    if (!house || house->buildName != WName::GHouse || !house->isHero || house->isBlocked) continue;
    for (const auto& [dx, dy] : kSides) {
      const int x = house->mapX + dx, y = house->mapY + dy;
      if (x < 0 || y < 0 || x >= Map::WIDTH || y >= Map::HEIGHT || !Map::aRoad(x, y)) continue;
      // StandMines is called once per matching node, so a cell shared by two paths is requested
      // twice.
      for (const Path& path : aPathes)
        for (const GraphNode& node : path)
          if (node.x == x && node.y == y) BuildingManager::StandMines(x, y, level, kFreeStack, false);
    }
  }
}
