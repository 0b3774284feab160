/*
 * Runs the towers of the current fight through one tick and chooses what they aim at. Iteration
 * walks the tower list and passes living towers to Step, which settles building, removal and
 * blocking first, then runs the kind's own step, then searches for a target or shoots at the one
 * it has. SearchTarget leaves its choice in the tower's currTarget, which Step reads again at
 * once, so a tower can find an enemy and fire in the same tick. LastEnemyInRange is a separate
 * query that does not change the tower.
 */
#include "towers/weapons_manager.h"

#include <algorithm>

#include "battlefield/fight.h"
#include "core/afx.h"
#include "core/glu.h"
#include "core/logic.h"
#include "enemies/enemy.h"
#include "towers/kinds/agerichon.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/ghouse.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/minigun.h"
#include "towers/kinds/pvo.h"
#include "towers/kinds/tank.h"
#include "towers/weapon.h"

namespace {
// Path lengths at or above this are never chosen.
constexpr size_t kNoPath = 1000;
using W = Weapon::WName;

// The kind's step and shot, for a tower that really is of the kind its name says.
template <typename Kind>
void KindStep(Weapon& weapon) {
  if (auto* kind = dynamic_cast<Kind*>(&weapon)) kind->Iteration();
}
template <typename Kind>
void KindShot(Weapon& weapon) {
  if (auto* kind = dynamic_cast<Kind*>(&weapon)) kind->LockedOnTarget();
}
}  // namespace

void WeaponsManager::Iteration() {
  if (!fight) return;
  bool soundFlag = false;
  // The local copy holds on to this tick's array, so a replacement of fight->aWeap during the walk
  // does not disturb the loop.
  const CowArray<WeaponRef> towers = fight->aWeap;
  for (const WeaponRef& handle : *towers)
    if (Weapon* weapon = handle.TryGet()) soundFlag = Step(*weapon, soundFlag);
  // The looping minigun sound follows the last minigun that had a target in this tick.
  minigunSound = soundFlag;
  AFX::PlayMinigunShoot(soundFlag);
}

bool WeaponsManager::Step(Weapon& weapon, bool soundFlag) {
  // The counter advances before the early returns, so it also runs while a tower is being built,
  // removed or blocked.
  weapon.timeCounter += Fight::kTime;
  if (weapon.isBuilding) {
    weapon.BuildingProcess();
    return soundFlag;
  }
  if (weapon.isRemoving) {
    weapon.RemovingProcess();
    return soundFlag;
  }
  // A blocked tower keeps its currTarget. It is unfrozen here because this return skips the call
  // at the end.
  if (weapon.isBlocked || weapon.isBlockedA10) {
    weapon.SetFreeze(false);
    return soundFlag;
  }
  weapon.CheckRage();
  switch (weapon.buildName) {
    case W::GHouse: static_cast<GHouse&>(weapon).Iteration(); break;
    case W::Minigun: static_cast<Minigun&>(weapon).Iteration(); break;
    case W::PVO: static_cast<Pvo&>(weapon).Iteration(); break;
    case W::Hologram: KindStep<Hologram>(weapon); break;
    case W::AZS: KindStep<Azs>(weapon); break;
    case W::Agerichon: KindStep<Agerichon>(weapon); break;
    default: break;
  }
  if (!weapon.currTarget) {
    SearchTarget(weapon);
  } else if (weapon.buildName == W::AZS && weapon.currTarget->isFire) {
    // No new search follows in this tick; with the target gone, control falls through to
    // softStopShoot below.
    weapon.currTarget.Reset();
  } else if (Enemy* target = weapon.currTarget.TryGet();
             weapon.buildName == W::Tank && Logic::entryRange(weapon, *target, weapon.deadZoneRange)) {
    weapon.currTarget.Reset();
    return soundFlag;
  }
  if (Enemy* target = weapon.currTarget.TryGet()) {
    if (target->life <= 0 || !target->object().activeInHierarchy()) {
      weapon.currTarget.Reset();
      return soundFlag;
    }
    if (Logic::entryRange(weapon, *target, 0)) {
      switch (weapon.buildName) {
        case W::GHouse: static_cast<GHouse&>(weapon).LockedOnTarget(); break;
        // Assigned, not or-ed: true from one minigun and then false from a later one leaves false.
        case W::Minigun: soundFlag = static_cast<Minigun&>(weapon).LockedOnTarget(); break;
        case W::Tank: static_cast<Tank&>(weapon).LockedOnTarget(); break;
        case W::PVO: static_cast<Pvo&>(weapon).LockedOnTarget(); break;
        case W::AZS: KindShot<Azs>(weapon); break;
        case W::Agerichon: KindShot<Agerichon>(weapon); break;
        default: break;
      }
    } else {
      weapon.currTarget.Reset();
    }
  }
  // Runs on any tick that gets here without a target, so an idle tower receives the call
  // repeatedly.
  if (auto* flame = dynamic_cast<Azs*>(&weapon); flame && !weapon.currTarget) flame->softStopShoot();
  weapon.SetFreeze(false);
  return soundFlag;
}

void WeaponsManager::SearchTarget(Weapon& currWeap) {
  if (!fight) return;
  Enemy* candidate = nullptr;
  // Shortest path so far, with b kept for heavy enemies under tank priority. The comparisons are
  // strict, so among lengths 8, 5, 5 the first 5 wins.
  size_t a = kNoPath;
  size_t b = kNoPath;
  bool heavySeen = false;
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    if (!enemy || !Logic::entryRange(currWeap, *enemy, 0)) continue;
    const size_t length = enemy->path.size();
    if (enemy->enemyName == EnemyName::doomsday) {
      if (currWeap.buildName == W::Agerichon && currWeap.level > 0) candidate = enemy;
      continue;
    }
    if (currWeap.buildName == W::Tank && Logic::entryRange(currWeap, *enemy, currWeap.deadZoneRange))
      continue;
    if (currWeap.buildName == W::Agerichon) continue;
    // The length is ignored and a stays as it was, so a later ground enemy can still replace the
    // flying one.
    if (currWeap.buildName == W::GHouse && GLU::ghouse_Is_air_attack && enemy->flying) {
      candidate = enemy;
      continue;
    }
    if (currWeap.buildName == W::PVO) {
      if (!enemy->flying || enemy->isRocketTarget) continue;
      if (GLU::pvo_Prioritet && enemy->category == Enemy::CategoryList::Stealth) {
        candidate = enemy;
        break;
      }
      if (length < a) {
        candidate = enemy;
        a = length;
      }
      continue;
    }
    if (currWeap.buildName == W::Tank && GLU::tank_Prioritet) {
      // The first heavy enemy displaces a lighter candidate because b still holds kNoPath. Road
      // enemies light 3, heavy 9, light 2, heavy 6 end with heavy 6.
      if (enemy->category == Enemy::CategoryList::Heavy) {
        if (length < b) {
          candidate = enemy;
          b = length;
        }
        heavySeen = true;
        continue;
      }
      if (heavySeen) continue;
    }
    if (enemy->onRoad && !enemy->flying && length < a) {
      candidate = enemy;
      a = length;
    }
    // Overrides the path choice without touching a: unburnt road enemies of lengths 5 and then 9
    // leave the second as candidate.
    if (currWeap.buildName == W::AZS && !enemy->isFire && !enemy->flying) candidate = enemy;
  }
  // When nothing qualifies, currTarget keeps its former value.
  if (candidate) currWeap.currTarget = candidate;
}

engine::Ref<Enemy> WeaponsManager::LastEnemyInRange(const Weapon& weapon, float range, bool groundOnly,
                                                    std::initializer_list<const Enemy*> except) {
  if (!fight) return {};
  Enemy* found = nullptr;
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    if (!enemy || enemy->enemyName == EnemyName::doomsday || (groundOnly && enemy->flying)) continue;
    // Exceptions are matched by address.
    if (std::find(except.begin(), except.end(), enemy) != except.end()) continue;
    if (Logic::entryRange(weapon, *enemy, range)) found = enemy;
  }
  return found;
}
