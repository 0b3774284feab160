/*
 * Slows the enemies in its range and, depending on its mode, also pays money or strikes them with
 * lightning. Iteration drives it: it advances the timer of the current mode, passes each enemy it
 * may touch to Affect, and plays or stops the projection by whether there was one. A hero tower
 * also fires single bolts on a separate timer. Two static passes over the tower list set the
 * bonuses between neighbours. SetMode chooses currAnim, which the size and animation methods work
 * on, so it must run before them.
 */
#include "towers/kinds/hologram.h"

#include <cstdlib>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/achiv.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/logic.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/render/animator.h"
#include "platform/tween/tween.h"
#include "towers/enemy_picture.h"
#include "towers/popups.h"

ENGINE_REGISTER(Hologram);

namespace {

using Mode = Hologram::HoloMode;

constexpr int kHero = 2;  // the hologram's hero
constexpr float kArmorAndShield = 0.3f;
// Level 1 gives a scale of 0.6, level 5 a scale of 1.
constexpr float kSizeBase = 0.5f, kSizePerLevel = 0.1f, kSizeTime = 0.1f;
constexpr float kBoltHideTime = 0.2f;
constexpr glm::vec3 kBoltFrom{0, 0.6f, 0};
constexpr float kPanicStopTime = 0.1f;
constexpr float kPanicDraws = 1000;
// Frames an aircraft stays slowed after the field last touched it.
constexpr float kAirSlowTime = 20;
// Discharge factors: armour and shield, and the barracuda's.
constexpr float kDischargeFactor = 0.2f;
constexpr float kBarracudaDischargeFactor = 0.8f;
constexpr float kBarracudaDischarge = 10;
constexpr float kHunterShare = 1.0f / 3;
// The hero's lightning.
constexpr float kHeroFactor = 0.3f;
constexpr float kHeroBarracudaFactor = 0.8f;
constexpr float kHeroBarracudaDamage = 7;
constexpr int kHeroDraws = 1000;
constexpr int kKillChancePerk2 = 2, kKillChancePerk9 = 14;  // d at or below these kills
constexpr int kPanicLow = 11, kPanicHigh = 20;
constexpr int kCraftDollarLevel = 3, kCraftTeslaLevel = 5, kDopLevel = 5;

bool HoloPerk(int perk) { return Heroes::heroes[kHero].perks[static_cast<size_t>(perk)].isBuy; }

bool IsHologram(const Weapon* weapon) { return weapon && weapon->buildName == Weapon::WName::Hologram; }

bool Neighbours(const Weapon& a, const Weapon& b) {
  return std::abs(a.mapX - b.mapX) + std::abs(a.mapY - b.mapY) == 1;
}

void Show(const engine::Ref<engine::Object>& part, bool show) {
  if (engine::Object* found = part.TryGet()) found->SetActive(show);
}

// Eases the enemy's movement to the given time scale instead of halting it in one frame. The
// lambdas hold their own copy of the tween handle, so they keep acting on the movement that was
// active at the call.
void StopMoving(Enemy& enemy, float scale) {
  if (!enemy.tween.IsActive()) return;
  engine::Tween moving = enemy.tween;
  engine::Tweens::To([moving] { return moving.timeScale(); },
                     [moving](float value) mutable { moving.SetTimeScale(value); }, scale, kPanicStopTime)
      .SetTarget(enemy);
}

}  // namespace

// The damage field holds the time scale given to slowed enemies, not hit points; the lightning
// uses teslaDamage. The calls at the end depend on order: SetMode picks the projection that
// stopHolo and SetSize then use, and SetSize also needs the level set above.
void Hologram::SetStartParams() {
  buildName = WName::Hologram;
  damage = GLU::holo_Damage;
  range = GLU::holo_Radius * GLUCards::holo_radius;
  fireRate = GLU::holo_Tesla_firerate;
  earnKoef = GLU::holo_Tesla_earn;
  armorDamageKoef = shieldDamageKoef = kArmorAndShield;
  timeCounter = 0;
  level = 1;
  buildTotalTime = GLU::holo_Build_time;
  rageTotalTime = GLU::holo_RAGE_timer;
  toRageTotalTimer = GLU::holo_RAGE_to_timer;
  dollarTotalTime = GLU::holo_Dollar_moneyTimerTotal;
  Show(rightMoneyLink, false);
  Show(leftMoneyLink, false);
  teslaDamage = GLU::holo_Tesla_damage * GLUCards::holo_damage;
  teslaTotalTime = GLU::holo_Tesla_firerate * GLUCards::holo_firerate;
  HideLighting();
  if (auto* bolt = heroLight.TryGet()) bolt->object().SetActive(false);
  OnStarting();
  SetMode(Mode::Scull);
  stopHolo();
  SetSize();
  HidePopup(moneyPlus);
}

// The array is indexed by the mode's value, so its order must match the HoloMode enum. In Tesla
// mode only the stand appears here; the projection stays hidden until playHolo shows it. Dollar
// resizes at once because its projection is a separate object that missed the earlier size
// changes.
void Hologram::SetMode(HoloMode mode) {
  currMode = mode;
  const engine::Ref<engine::Object>* shown[] = {&holoAnimScull, &holoAnimDollar, &holoAnimTesla};
  currAnim = *shown[static_cast<int>(mode)];
  Show(holoAnimScull, mode == Mode::Scull);
  Show(holoAnimDollar, mode == Mode::Dollar);
  Show(holoAnimTesla, false);
  Show(teslaStand, mode == Mode::Tesla);
  if (mode == Mode::Dollar) SetSize();
  if (mode == Mode::Tesla) teslaTimer = 0;
}

void Hologram::SetSize() {
  engine::Object* projection = currAnim.TryGet();
  if (currMode == Mode::Tesla || !projection) return;
  const float size = kSizeBase + kSizePerLevel * static_cast<float>(level);
  engine::Tweens::Scale(projection->transform(), {size, size, 1}, kSizeTime).SetTarget(*projection);
}

// Iteration calls this on each pass with an enemy in range, so holoPlaying_ keeps the animation
// from restarting every time. Building or removing clears the flag, which lets it start again
// afterwards.
void Hologram::playHolo() {
  engine::Object* projection = currAnim.TryGet();
  auto* animator = projection ? projection->GetComponent<engine::Animator>() : nullptr;
  if (isBuilding || isRemoving) {
    if (animator) animator->Stop();
    holoPlaying_ = false;
    return;
  }
  if (holoPlaying_) return;
  if (currMode == Mode::Tesla && projection) projection->SetActive(true);
  if (animator && !animator->state.empty()) animator->Play(animator->state);
  holoPlaying_ = true;
}

void Hologram::stopHolo() {
  engine::Object* projection = currAnim.TryGet();
  if (auto* animator = projection ? projection->GetComponent<engine::Animator>() : nullptr) animator->Stop();
  if (currMode == Mode::Tesla && projection) projection->SetActive(false);
  holoPlaying_ = false;
}

// Dollar income runs whether or not enemies are near. The Tesla timer also restarts without a
// target, so an unused discharge isn't saved up; when it fires, one flag makes the same pass
// strike every enemy it reaches. With a total of 10 and steps of 1, money comes on the 10th call
// but a discharge on the 11th, because the one test is >= and the other >.
void Hologram::Iteration() {
  if (isHero) CheckForHeroShoot();
  timeCounter = 0;
  if (currMode == Mode::Dollar) {
    dollarTimer += Fight::kTime;
    if (dollarTimer >= dollarTotalTime) {
      dollarTimer = 0;
      StartMoneyPlus();
    }
  }
  bool discharge = false;
  if (currMode == Mode::Tesla) {
    teslaTimer += static_cast<float>(Fight::kTime);
    if (teslaTimer > teslaTotalTime) {
      teslaTimer = 0;
      if (GLU::holo_RAGE && !isRage) ++toRageTimer;
      discharge = true;
    }
  }
  bool any = false;
  if (fight) {
    const auto enemies = fight->aEnemy;
    for (const auto& handle : *enemies) {
      Enemy* enemy = handle.TryGet();
      if (!enemy || enemy->enemyName == EnemyName::doomsday) continue;
      // Ground enemies always qualify; aircraft need the setting for their place, on or off the
      // road.
      const bool movementAllows =
          !enemy->flying || (enemy->onRoad ? GLU::holo_Is_ON_Road_air : GLU::holo_Is_ON_Other_air);
      if (!movementAllows || !Logic::entryRange(*this, *enemy, 0)) continue;
      any = true;
      Affect(*enemy, discharge);
    }
  }
  if (any)
    playHolo();
  else
    stopHolo();
}

void Hologram::Affect(Enemy& enemy, bool discharge) {
  if (discharge) {
    StartLighting(enemy);
    // A teslaDamage of 30 becomes 10 on a hunter and 300 on a barracuda, which also has the higher
    // armour and shield factor.
    float d = teslaDamage, f = kDischargeFactor;
    if (enemy.enemyName == EnemyName::hunter) d *= kHunterShare;
    if (enemy.enemyName == EnemyName::barracuda) {
      d *= kBarracudaDischarge;
      f = kBarracudaDischargeFactor;
    }
    enemy.shootInEnemy(d, f, f, 0, GLU::holo_Tesla_earn, false);
    if (enemy.life <= 0) Achiv::Collect(AA::TeslaKiller, 1);
  }
  if (enemy.tween.IsActive() && !enemy.isAcc) {
    const float scale = enemy.tween.timeScale();
    // A lower scale means slower, so only a stronger slowdown replaces the current one: with a
    // damage of 0.6, an enemy at 0.8 drops to 0.6 and one at 0.5 is left alone. An enemy that
    // panic has brought to 0 is therefore not set moving again.
    if (scale == 1 || scale > damage) {
      enemy.tween.SetTimeScale(damage);
      enemy.isFreeze = true;
      // An aircraft's look-ahead point slows with it, and the slowdown wears off by its own count.
      if (!enemy.onRoad && enemy.tweenFP) {
        enemy.tweenFP.SetTimeScale(damage);
        enemy.timeScaleTimer = 0;
        enemy.timeScaleTimerTotal = kAirSlowTime;
      }
    }
  }
  // The draw is made for each enemy on each pass, in any mode: a koef of 5 is a chance of 5 in
  // 1000 each time.
  if (GLU::holo_KRIT_panic_koef > 0) {
    const float r = engine::Random::Range(0.0f, kPanicDraws);
    if (r < GLU::holo_KRIT_panic_koef && !enemy.isPanic && !enemy.flying) {
      enemy.isPanic = true;
      StopMoving(enemy, 0);
    }
  }
}

void Hologram::StartMoneyPlus() {
  const int amount = engine::Round(Holo2MoneyPlus + static_cast<float>(GLU::holo_Dollar_money_plus));
  ShowIncome(moneyPlus, amount);
  Fight::money += amount;
  WinWindow::StatEarn += amount;
  UIManager::SetMoney(0);
}

// Bolts are taken from a fixed list, and enemies beyond its length still take the damage but show
// no bolt. Only the first bolt plays the sound and starts the hiding routine, so a discharge that
// hits ten enemies does both once. HideLighting must reset the index, or no later bolt would
// appear.
void Hologram::StartLighting(const Enemy& enemy) {
  if (currLightingIndex >= static_cast<int>(lightings.size())) return;
  if (auto* bolt = lightings[static_cast<size_t>(currLightingIndex)].TryGet()) {
    glm::vec3 from = position() + kBoltFrom, to = PicturePosition(enemy);
    from.z = to.z = 0;
    bolt->SetPoints(from, to);
    bolt->object().SetActive(true);
  }
  ++currLightingIndex;
  if (currLightingIndex == 1) {
    AFX::PlayPos(SoundType::lightingDamage, position());
    StartRoutine(BeforeHideLighting());
  }
}

engine::Routine Hologram::BeforeHideLighting() {
  co_await engine::WaitSeconds{kBoltHideTime / static_cast<float>(Fight::kTime)};
  HideLighting();
}

void Hologram::HideLighting() {
  for (const auto& handle : lightings)
    if (auto* bolt = handle.TryGet()) bolt->object().SetActive(false);
  currLightingIndex = 0;
}

// The target is the first match in list order, not the nearest. If none is found the counter isn't
// cleared, so the shot stays ready for the next call.
void Hologram::CheckForHeroShoot() {
  heroTimeCounter += static_cast<float>(Fight::kTime);
  if (heroTimeCounter < heroRate || !fight) return;
  Enemy* target = nullptr;
  const glm::vec3 self = position();
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    if (!enemy || enemy->enemyName == EnemyName::doomsday || enemy->flying) continue;
    const glm::vec3 at = enemy->object().transform().position();
    if (Logic::entryRangeXY({self.x, self.y}, heroRange, {at.x, at.y})) {
      target = enemy;
      break;
    }
  }
  if (!target) return;
  heroTimeCounter = 0;
  heroTarget = target;
  const float h = heroDamageKoef;
  float d = teslaDamage * h, f = kHeroFactor, earn = 1;
  if (target->enemyName == EnemyName::hunter) {
    d = teslaDamage * h * kHunterShare;
  } else if (target->enemyName == EnemyName::barracuda) {
    // The barracuda's damage leaves out heroDamageKoef: a teslaDamage of 30 gives 210 at any koef.
    d = teslaDamage * kHeroBarracudaDamage;
    f = kHeroBarracudaFactor;
    earn = GLU::holo_Tesla_earn;
  }
  target->shootInEnemy(d, f, f, 0, earn, false);
  engine::LineRenderer* line = heroLightLineRenderer.TryGet();
  // The colour is reset first because the line would otherwise keep the kill or panic colour of an
  // earlier shot.
  if (line) line->colorGradient = normalColorGradient;
  // One draw decides both effects. With perks 1 and 9, draws 0 to 14 kill and 15 to 20 panic; 11
  // to 14 lie in both ranges, but the life test lets the kill win.
  const int draw = engine::Random::Range(0, kHeroDraws);
  if ((draw <= kKillChancePerk2 && HoloPerk(2) && isHero) ||
      (draw <= kKillChancePerk9 && HoloPerk(9) && isHero)) {
    target->life = 0;
    if (line) line->colorGradient = deadColorGradient;
  }
  if (draw >= kPanicLow && draw <= kPanicHigh && HoloPerk(1) && isHero && !target->isPanic &&
      !target->flying && target->life > 0) {
    target->isPanic = true;
    StopMoving(*target, 0);
    if (line) line->colorGradient = panicColorGradient;
  }
  StartHeroLighting(*target);
  AddHeroExp(target->life <= 0);
}

void Hologram::StartHeroLighting(const Enemy& enemy) {
  if (auto* bolt = heroLight.TryGet()) {
    glm::vec3 from = position(), to = PicturePosition(enemy);
    from.z = to.z = 0;
    bolt->SetPoints(from, to);
    bolt->object().SetActive(true);
  }
  AFX::PlayPos(SoundType::lightingDamage, position());
  StartRoutine(BeforeHideHeroLighting());
}

engine::Routine Hologram::BeforeHideHeroLighting() {
  co_await engine::WaitSeconds{kBoltHideTime / static_cast<float>(Fight::kTime)};
  if (auto* bolt = heroLight.TryGet()) bolt->object().SetActive(false);
}

// The range factor of the upgrade raises the lightning damage too. Craft modes change on an exact
// level, so a step that skipped level 3 would never switch to Dollar.
void Hologram::OnLevelUp(float rangeFactor) {
  if (level == kDopLevel) Show(dop, true);
  teslaDamage *= rangeFactor;
  SetSize();
  if (GlobalVars::FightMode == FightMode::Craft) {
    if (level == kCraftDollarLevel) SetMode(Mode::Dollar);
    if (level == kCraftTeslaLevel) SetMode(Mode::Tesla);
  }
}

// Losing the partner clears the bonus and links at once, but a tower being built or removed gains
// nothing new. Links are looked for only towards larger x and y, so each pair is drawn once: of
// Dollar towers at (4,2) and (5,2), only the first shows a link, while both get the bonus.
void Hologram::CheckHoloAround(std::span<const WeaponRef> aWeap) {
  const auto hologramAt = [](int x, int y) {
    return Map::aWeaponPlace.Contains(x, y) && IsHologram(Map::aWeaponPlace(x, y));
  };
  for (const auto& handle : aWeap) {
    auto* h = dynamic_cast<Hologram*>(handle.TryGet());
    if (!h || h->currMode != Mode::Dollar) continue;
    bool paired = false;
    for (const auto& other : aWeap)
      if (const auto* near = dynamic_cast<const Hologram*>(other.TryGet());
          near && near != h && near->currMode == Mode::Dollar && Neighbours(*near, *h))
        paired = true;
    if (!paired) {
      h->Holo2MoneyPlus = 0;
      Show(h->leftMoneyLink, false);
      Show(h->rightMoneyLink, false);
      continue;
    }
    if (h->isRemoving || h->isBuilding || !(GLU::holo_Unity_2_plus_money > 0)) continue;
    h->Holo2MoneyPlus = GLU::holo_Unity_2_plus_money;
    if (h->mapY < Map::HEIGHT - 1) Show(h->leftMoneyLink, hologramAt(h->mapX, h->mapY + 1));
    if (h->mapX < Map::WIDTH - 1) Show(h->rightMoneyLink, hologramAt(h->mapX + 1, h->mapY));
    const auto shown = [](const engine::Ref<engine::Object>& link) { return link && link->activeSelf(); };
    if (shown(h->leftMoneyLink) || shown(h->rightMoneyLink)) Achiv::Collect(AA::CombineDollars, 1);
  }
}

// A neighbour in any mode supports damage, but only a Dollar one supports earnings. The factors
// are assigned, not multiplied, so two holograms help no more than one. A busy tower keeps its old
// factor while supported, yet drops to 1 as soon as support ends.
void Hologram::CheckNeighbors(std::span<const WeaponRef> aWeap) {
  if (!(GLU::holo_Neighbors_damage > 1) && !(GLU::holo_Neighbors_earn_plus > 1)) return;
  for (const auto& handle : aWeap) {
    Weapon* w = handle.TryGet();
    if (!w || IsHologram(w)) continue;
    bool damageSupported = false, moneySupported = false;
    if (!w->isBase)
      for (const auto& other : aWeap)
        if (const auto* h = dynamic_cast<const Hologram*>(other.TryGet()); h && Neighbours(*h, *w)) {
          damageSupported = true;
          moneySupported = moneySupported || h->currMode == Mode::Dollar;
        }
    const bool busy = w->isRemoving || w->isBuilding;
    if (!moneySupported)
      w->fromHoloEarnKoef = 1;
    else if (!busy)
      w->fromHoloEarnKoef = GLU::holo_Neighbors_earn_plus;
    if (!damageSupported)
      w->fromHoloDamageKoef = 1;
    else if (!busy)
      w->fromHoloDamageKoef = GLU::holo_Neighbors_damage;
    // The icons are refreshed last because the earnings frame reads the factor just set.
    w->SetDamageIco();
    if (engine::Object* frame = w->upMoneyFrameIco.TryGet()) frame->SetActive(w->fromHoloEarnKoef > 1);
  }
}
