/*
 * Switches a tower's passing states: freeze, rage, hero and the damage bonus icon. Rage and hero
 * multiply stats in place when they begin and divide them back when they end, so each start needs
 * one matching end with the same factor. The freeze and rage timers move by Fight::kTime per call,
 * which means SetFreeze(false) and CheckRage have to be called steadily for a state to run out.
 * SetHero sets the base reach and interval of the hero's attack and then hands over to
 * CheckHeroPerks, which applies the bought perks.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "collections/heroes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/ghouse.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/minigun.h"
#include "towers/kinds/pvo.h"
#include "towers/kinds/tank.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"

namespace {
constexpr float kRageFactor = 2;
// The rage icon comes in large and faint and settles to its own size and colour.
constexpr float kRageIconFromScale = 3, kRageIconFromAlpha = 0.1f, kRageIconTime = 1;
// The hero's own attack of a minigun, a hologram and a flame tower: its reach and interval.
constexpr float kMinigunHeroRange = 4, kMinigunHeroRate = 100;
constexpr float kHoloHeroRange = 4, kHoloHeroRate = 70;
constexpr float kFlameHeroRange = 5, kFlameHeroRate = 90;

// heroNum counts from 1, as the tower kinds do, while perk counts from 0; both must be in range.
bool Perk(int heroNum, int perk) {
  return Heroes::heroes[static_cast<size_t>(heroNum - 1)].perks[static_cast<size_t>(perk)].isBuy;
}

// The first bought perk of the list decides the factor; 1 when none is bought.
float FirstPerk(int heroNum, std::initializer_list<std::pair<int, float>> choices) {
  // List order is the rule, so callers put the strongest perk first. For {6, 2}, {2, 1.5}, {0,
  // 1.2} with perks 0 and 2 bought the result is 1.5, not 1.8.
  for (const auto& [perk, factor] : choices)
    if (Perk(heroNum, perk)) return factor;
  return 1;
}

// Undoes itself only with an unchanged, non-zero factor: 3 becomes 4.5 at 1.5 and goes back to 3,
// apart from float rounding.
float Scale(float value, float factor, bool apply) { return apply ? value * factor : value / factor; }
}  // namespace

// A handle that still resolves is not enough: an enemy without life or switched off in the scene
// also gives null, so callers need a single test.
Enemy* Weapon::Living(const engine::Ref<Enemy>& target) {
  Enemy* enemy = target.TryGet();
  if (!enemy || enemy->life <= 0 || !enemy->object().activeInHierarchy()) return nullptr;
  return enemy;
}

bool Weapon::IsStanding() const { return object().activeSelf(); }

glm::vec3 Weapon::position() const { return object().transform().position(); }

void Weapon::ShowObject(const engine::Ref<engine::Object>& part, bool show) {
  if (engine::Object* found = part.TryGet()) found->SetActive(show);
}

// True starts or renews a freeze. False does not end one at once: it is the tick that advances the
// timer and unblocks the tower when the time is up.
void Weapon::SetFreeze(bool isEnabled, float totalTimer) {
  if (PseudoFight::isPseudoFightEnebled) return;
  if (isEnabled) {
    currTarget.Reset();
    if (auto* house = dynamic_cast<GHouse*>(this)) {
      house->dopTarget1.Reset();
      house->dopTarget2.Reset();
      house->dopTarget3.Reset();
    }
    if (auto* flame = dynamic_cast<Azs*>(this)) {
      flame->softStopShoot();
      flame->HideSniperLine();
    }
    ShowObject(freezeIco, true);
    isBlocked = true;
    // A renewed freeze starts counting afresh and keeps the longer duration: 3 seconds into a
    // freeze of 5, a new one of 2 leaves 5 still to run.
    freezeTimer = 0;
    freezeTotalTime = std::max(freezeTotalTime, totalTimer);
    return;
  }
  if (!isBlocked) return;
  if (freezeTimer < freezeTotalTime) {
    freezeTimer += static_cast<float>(Fight::kTime);
    return;
  }
  ShowObject(freezeIco, false);
  isBlocked = false;
  // Cleared so that the next freeze, which takes the larger of the two times, is not stretched to
  // this one's length.
  freezeTotalTime = 0;
}

void Weapon::CheckRage() {
  if (toRageTimer >= toRageTotalTimer) {
    if (isRage) {
      rageTimer += Fight::kTime;
      if (rageTimer >= rageTotalTime) EnableRAGE(false);
      // Without this return the block below would count the same tick a second time.
      return;
    }
    if (!isBase) EnableRAGE(true);
  }
  // A rage switched on just above already uses up this tick, and one begun before the charge was
  // full runs down here.
  if (isRage) {
    rageTimer += Fight::kTime;
    if (rageTimer >= rageTotalTime) EnableRAGE(false);
  }
}

void Weapon::EnableRAGE(bool enable) {
  // A hologram's damage is its slow factor: only a Tesla hologram rages, with its lightning.
  auto* hologram = dynamic_cast<Hologram*>(this);
  // Leaves before isRage changes, so with a full charge CheckRage asks again on its next call.
  if (hologram && hologram->currMode != Hologram::HoloMode::Tesla) return;
  float& raged = hologram ? hologram->teslaDamage : damage;
  if (enable) {
    isRage = true;
    raged *= kRageFactor;
    ShowRageIcon();
  } else {
    isRage = false;
    rageTimer = 0;
    // The charge must go back to 0, or CheckRage would start another rage on its next call.
    toRageTimer = 0;
    raged /= kRageFactor;
    ShowObject(rageIco, false);
  }
}

void Weapon::ShowRageIcon() {
  engine::Object* icon = rageIco.TryGet();
  if (!icon) return;
  // An earlier fade still running ends first, so that the icon's own look is what it returns to.
  engine::Tweens::Kill(*icon, true);
  icon->SetActive(true);
  // From() makes the given value the start and the icon's present one the end. Both tweens are
  // tied to the icon, which is how Kill above finds them.
  engine::Tweens::Scale(icon->transform(), glm::vec3(kRageIconFromScale), kRageIconTime)
      .From()
      .SetTarget(*icon);
  if (auto* picture = icon->GetComponent<engine::SpriteRenderer>()) {
    engine::Tweens::To([picture] { return picture->alpha(); }, [picture](float a) { picture->SetAlpha(a); },
                       kRageIconFromAlpha, kRageIconTime)
        .From()
        .SetTarget(*icon);
  }
}

// Calls must alternate between on and off: damage and range are scaled in place, so two calls with
// true would raise them twice. A tower without a hero icon is left unchanged.
void Weapon::SetHero(bool isEnable) {
  if (!heroIco) return;
  isHero = isEnable;
  ShowObject(heroIco, isEnable);
  ShowObject(heroWireMesh, isEnable);
  if (auto* gun = dynamic_cast<Minigun*>(this)) gun->ShowMeshOfLevel();
  const int kind = static_cast<int>(buildName);
  if (kind >= 1 && kind <= ATTACK_KIND_NUM) heroDamageKoef = Heroes::GetDamageKoef(kind);
  if (buildName != WName::Hologram && buildName != WName::AZS)
    damage = Scale(damage, heroDamageKoef, isEnable);
  if (buildName == WName::AZS)
    if (auto* line = static_cast<Azs&>(*this).sniperLine.TryGet()) line->object().SetActive(false);
  // Set from the constants on each call, before CheckHeroPerks scales them, so perk factors do not
  // pile up from one call to the next.
  if (buildName == WName::Minigun) {
    heroRange = kMinigunHeroRange;
    heroRate = kMinigunHeroRate;
  } else if (buildName == WName::Hologram) {
    heroRange = kHoloHeroRange;
    heroRate = kHoloHeroRate;
  } else if (buildName == WName::AZS) {
    heroRange = kFlameHeroRange;
    heroRate = kFlameHeroRate;
  }
  CheckHeroPerks(isEnable);
}

void Weapon::CheckHeroPerks(bool isEnable) {
  const int hero = static_cast<int>(buildName);
  switch (buildName) {
    case WName::GHouse: {
      auto& house = static_cast<GHouse&>(*this);
      range = Scale(range, FirstPerk(hero, {{6, 2}, {2, 1.5f}, {0, 1.2f}}), isEnable);
      // These factors are assigned, not scaled, so going back to 1 is all that switching off
      // needs. Later perks override earlier ones: with 1 and 7 bought the grenade factor is 0.5.
      house.kHeroGrenadeFireRate = 1;
      house.kHeroRpgFireRate = 1;
      if (isEnable) {
        if (Perk(hero, 1)) house.kHeroGrenadeFireRate = 0.8f;
        if (Perk(hero, 7)) house.kHeroGrenadeFireRate = 0.5f;
        if (Perk(hero, 4)) house.kHeroRpgFireRate = 0.8f;
        if (Perk(hero, 8)) house.kHeroRpgFireRate = 0.5f;
      }
      break;
    }
    case WName::Minigun: {
      auto& gun = static_cast<Minigun&>(*this);
      range = Scale(range, FirstPerk(hero, {{6, 1.7f}, {4, 1.5f}, {0, 1.2f}}), isEnable);
      gun.warmingTime = Scale(gun.warmingTime, FirstPerk(hero, {{8, 100000}, {2, 1.5f}}), isEnable);
      gun.kHeroGrenadeFireRate = isEnable && Perk(hero, 1) ? 0.7f : 1;
      break;
    }
    case WName::Hologram: {
      range = Scale(range, FirstPerk(hero, {{7, 1.7f}, {4, 1.2f}}), isEnable);
      // Nested calls stack, unlike the choices within one list: with perks 5 and 8 bought the
      // reach is 4 * 1.2 * 1.8 = 8.64.
      heroRange = Scale(Scale(heroRange, FirstPerk(hero, {{5, 1.2f}}), isEnable),
                        FirstPerk(hero, {{8, 1.8f}}), isEnable);
      heroRate = Scale(Scale(Scale(heroRate, FirstPerk(hero, {{0, 0.9f}}), isEnable),
                             FirstPerk(hero, {{3, 0.8f}}), isEnable),
                       FirstPerk(hero, {{6, 0.5f}}), isEnable);
      break;
    }
    case WName::AZS: {
      auto& flame = static_cast<Azs&>(*this);
      range = Scale(range, FirstPerk(hero, {{6, 1.3f}}), isEnable);
      heroRange = Scale(Scale(heroRange, FirstPerk(hero, {{0, 1.1f}}), isEnable),
                        FirstPerk(hero, {{1, 1.2f}}), isEnable);
      heroRate = Scale(Scale(heroRate, FirstPerk(hero, {{3, 0.9f}}), isEnable), FirstPerk(hero, {{7, 0.8f}}),
                       isEnable);
      flame.isHeroAntiVdv = isEnable && Perk(hero, 5);
      break;
    }
    case WName::Tank: {
      auto& tank = static_cast<Tank&>(*this);
      range = Scale(range, FirstPerk(hero, {{3, 1.25f}, {1, 1.15f}}), isEnable);
      deadZoneRange = Scale(deadZoneRange, FirstPerk(hero, {{8, 0.01f}, {4, 0.7f}}), isEnable);
      tank.shootRange = Scale(tank.shootRange, FirstPerk(hero, {{5, 1.4f}, {0, 1.2f}}), isEnable);
      break;
    }
    case WName::PVO: {
      auto& launcher = static_cast<Pvo&>(*this);
      range = Scale(range, FirstPerk(hero, {{6, 1.3f}, {3, 1.2f}, {0, 1.1f}}), isEnable);
      launcher.rechargeTime = Scale(launcher.rechargeTime, FirstPerk(hero, {{4, 0.9f}}), isEnable);
      launcher.superRoketDamageKoef = 1;
      launcher.heroAAgunKoef = 0;
      // The last bought perk in each group wins, so the checks run from weakest to strongest.
      if (isEnable) {
        if (Perk(hero, 5)) launcher.superRoketDamageKoef = 5;
        if (Perk(hero, 8)) launcher.superRoketDamageKoef = 8;
        if (Perk(hero, 1)) launcher.heroAAgunKoef = 1;
        if (Perk(hero, 2)) launcher.heroAAgunKoef = 1.2f;
        if (Perk(hero, 7)) launcher.heroAAgunKoef = 1.5f;
      }
      break;
    }
    default: break;
  }
  if (buildName == WName::Tank && fight) Tank::CheckHeroDamagePlus(*fight->aWeap);
  // The range may just have changed, so the radius is shown anew.
  if (fight && fight->map && fight->map->rangeRadius) fight->map->rangeRadius->Show(*this);
}

void Weapon::AddHeroExp(bool isForDead) {
  const auto kind = static_cast<size_t>(KindIndex(buildName));
  Heroes::CollectedExp[kind] += Heroes::expPoint[kind][isForDead ? 1 : 0];
}

void Weapon::CheckIsHeroRemoving() {
  // Only a hero clears its kind's flag; removing a plain tower leaves the flag as it is.
  if (isHero && static_cast<int>(buildName) <= ATTACK_KIND_NUM)
    HeroesIsPlace[static_cast<size_t>(KindIndex(buildName))] = false;
}

void Weapon::SetDamageIco() {
  engine::Object* icon = upDamageIco.TryGet();
  if (!icon) return;
  // Each comparison adds 0 or 1, so one, two or three sources give an icon scale of 0.5, 0.6 or
  // 0.7.
  const int bonuses = (fromAZSDamageKoef > 1) + (fromHoloDamageKoef > 1) + (fromRadarDamageKoef > 1);
  if (bonuses == 0) {
    icon->SetActive(false);
    return;
  }
  constexpr float kIconScale = 0.5f, kIconScaleStep = 0.1f;
  const float scale = kIconScale + kIconScaleStep * static_cast<float>(bonuses - 1);
  icon->SetActive(true);
  icon->transform().SetLocalScale({scale, scale, 1});
}
