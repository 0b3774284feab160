/*
 * Runs the anti-air launcher: it turns towards a flying target, fires homing rockets from a
 * magazine and, for a hero with the gun, adds small bursts. Iteration refills the magazine, while
 * LockedOnTarget aims, launches and takes rockets out of it. Both call refreshAmmunition after a
 * change, so the rockets drawn on the launcher match currRocket. The current frame picks the
 * launcher's picture as well as the places of the loaded rockets, so the two have to change
 * together.
 */
#include "towers/kinds/pvo.h"

#include <array>

#include "battlefield/fight.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/glu.h"
#include "core/logic.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "towers/popups.h"
#include "towers/projectiles/rocket.h"
#include "towers/turret.h"

ENGINE_REGISTER(Pvo);

namespace {

// Counts from one; the hero's record is at index 4.
constexpr int kHeroPvo = 5;
// Frames count from 1, so this one uses index 15 of the pictures and of the slot table.
constexpr int kStartFrame = 16;
constexpr glm::vec3 kLaunchOffset{0, 0.2f, 0};
// The hero's gun deals a fiftieth of the rocket damage per burst.
constexpr float kGunShare = 1.0f / 50;
// Each change of the gun's blinking flash comes after this long at game speed 1.
constexpr float kGunBlinkStep = 0.05f;
// Super rockets: below this draw of 100 with factor 5, below the other with factor 8.
constexpr int kSuperChance5 = 2, kSuperChance8 = 3;

// The four loaded rockets' offsets from the launcher's pivot per frame (x, y, depth).
using Slots = std::array<glm::vec3, 4>;
// One row per launcher frame, found at frame - 1. The four entries of a row follow the order of
// the rockets list, so reordering either one moves rockets to the wrong tubes.
constexpr std::array<Slots, 24> kRocketSlots = {{
    {{{-0.074f, 0.039f, 0.021f},
      {-0.074f, -0.026f, -0.024f},
      {-0.029f, 0.094f, 0.008f},
      {-0.029f, 0.029f, -0.037f}}},
    {{{-0.088f, 0.028f, 0.014f},
      {-0.055f, -0.035f, -0.03f},
      {-0.045f, 0.089f, 0.005f},
      {-0.012f, 0.027f, -0.039f}}},
    {{{-0.097f, 0.016f, 0.005f},
      {-0.032f, -0.04f, -0.034f},
      {-0.058f, 0.083f, 0.0f},
      {0.007f, 0.026f, -0.039f}}},
    {{{-0.098f, 0.003f, -0.004f},
      {-0.006f, -0.043f, -0.036f},
      {-0.067f, 0.074f, -0.006f},
      {0.025f, 0.028f, -0.037f}}},
    {{{-0.093f, -0.009f, -0.012f},
      {0.019f, -0.042f, -0.035f},
      {-0.071f, 0.065f, -0.012f},
      {0.042f, 0.033f, -0.034f}}},
    {{{-0.082f, -0.021f, -0.02f},
      {0.044f, -0.038f, -0.032f},
      {-0.07f, 0.056f, -0.018f},
      {0.055f, 0.039f, -0.03f}}},
    {{{-0.065f, -0.031f, -0.027f},
      {0.065f, -0.031f, -0.027f},
      {-0.065f, 0.047f, -0.024f},
      {0.065f, 0.047f, -0.024f}}},
    {{{-0.044f, -0.038f, -0.032f},
      {0.082f, -0.021f, -0.02f},
      {-0.055f, 0.039f, -0.03f},
      {0.07f, 0.056f, -0.018f}}},
    {{{-0.019f, -0.042f, -0.035f},
      {0.093f, -0.009f, -0.012f},
      {-0.042f, 0.033f, -0.034f},
      {0.071f, 0.065f, -0.012f}}},
    {{{0.006f, -0.043f, -0.036f},
      {0.098f, 0.003f, -0.004f},
      {-0.025f, 0.028f, -0.037f},
      {0.067f, 0.074f, -0.006f}}},
    {{{0.032f, -0.04f, -0.034f},
      {0.097f, 0.016f, 0.005f},
      {-0.007f, 0.026f, -0.039f},
      {0.058f, 0.083f, 0.0f}}},
    {{{0.055f, -0.035f, -0.03f},
      {0.088f, 0.028f, 0.014f},
      {0.012f, 0.027f, -0.039f},
      {0.045f, 0.089f, 0.005f}}},
    {{{0.074f, -0.026f, -0.024f},
      {0.074f, 0.039f, 0.021f},
      {0.029f, 0.029f, -0.037f},
      {0.029f, 0.094f, 0.008f}}},
    {{{0.088f, -0.015f, -0.017f},
      {0.055f, 0.047f, 0.027f},
      {0.045f, 0.034f, -0.033f},
      {0.012f, 0.097f, 0.01f}}},
    {{{0.097f, -0.003f, -0.008f},
      {0.032f, 0.053f, 0.031f},
      {0.058f, 0.041f, -0.029f},
      {-0.007f, 0.097f, 0.01f}}},
    {{{0.098f, 0.01f, 0.001f},
      {0.006f, 0.056f, 0.033f},
      {0.067f, 0.049f, -0.023f},
      {-0.025f, 0.095f, 0.009f}}},
    {{{0.093f, 0.022f, 0.009f},
      {-0.019f, 0.055f, 0.032f},
      {0.071f, 0.058f, -0.017f},
      {-0.042f, 0.091f, 0.006f}}},
    {{{0.082f, 0.034f, 0.017f},
      {-0.044f, 0.051f, 0.029f},
      {0.07f, 0.068f, -0.01f},
      {-0.055f, 0.084f, 0.001f}}},
    {{{0.065f, 0.044f, 0.024f},
      {-0.065f, 0.044f, 0.024f},
      {0.065f, 0.076f, -0.004f},
      {-0.065f, 0.076f, -0.004f}}},
    {{{0.044f, 0.051f, 0.029f},
      {-0.082f, 0.034f, 0.017f},
      {0.055f, 0.084f, 0.001f},
      {-0.07f, 0.068f, -0.01f}}},
    {{{0.019f, 0.055f, 0.032f},
      {-0.093f, 0.022f, 0.009f},
      {0.042f, 0.091f, 0.006f},
      {-0.071f, 0.058f, -0.017f}}},
    {{{-0.006f, 0.056f, 0.033f},
      {-0.098f, 0.01f, 0.001f},
      {0.025f, 0.095f, 0.009f},
      {-0.067f, 0.049f, -0.023f}}},
    {{{-0.032f, 0.053f, 0.031f},
      {-0.097f, -0.003f, -0.008f},
      {0.007f, 0.097f, 0.01f},
      {-0.058f, 0.041f, -0.029f}}},
    {{{-0.055f, 0.047f, 0.027f},
      {-0.088f, -0.015f, -0.017f},
      {-0.012f, 0.097f, 0.01f},
      {-0.045f, 0.034f, -0.033f}}},
}};

}  // namespace

void Pvo::SetStartParams() {
  buildName = WName::PVO;
  if (engine::Object* launcher = tower.TryGet()) towerSprR = launcher->GetComponent<engine::SpriteRenderer>();
  damage = GLU::pvo_Damage * GLUCards::pvo_damage;
  range = GLU::pvo_Radius * GLUCards::pvo_radius;
  fireRate = GLU::pvo_Firerate * GLUCards::pvo_firerate;
  earnKoef = GLU::pvo_Earn_plus;
  buildTotalTime = GLU::pvo_Build_time;
  armorDamageKoef = GLU::pvo_Armor_damage;
  shieldDamageKoef = GLU::pvo_Shield_damage;
  timeCounter = 0;
  level = 1;
  rechargeTime = GLU::pvo_Charging_speed;
  totalRocket = static_cast<float>(GLU::pvo_Rocket_plus);
  rageTotalTime = GLU::pvo_RAGE_timer;
  toRageTotalTimer = GLU::pvo_RAGE_to_timer;
  OnStarting();
  // Frame, picture and rocket places are set together, because rotateTower redraws them only after
  // a turret step.
  _currFrame = kStartFrame;
  if (auto* launcher = towerSprR.TryGet(); launcher && towerSprites.size() >= kStartFrame)
    launcher->sprite = towerSprites[kStartFrame - 1];
  frameToAmmunition(kStartFrame);
  refreshAmmunition();
  // The popup and the gun's flash start hidden; they appear only on a hit or a burst.
  HidePopup(moneyPlus);
  ShowObject(gunPvo, false);
}

void Pvo::Iteration() {
  rechargeCounter += static_cast<float>(Fight::kTime);
  // One rocket is added per rechargeTime: at 100 with kTime 1, that is every 100 calls. With a
  // full magazine the counter runs on, and the next launch clears it.
  if (rechargeTime <= rechargeCounter && currRocket < totalRocket) {
    currRocket += 1;
    refreshAmmunition();
    rechargeCounter = 0;
  }
}

void Pvo::refreshAmmunition() {
  // With this perk the magazine never stays empty: the last rocket is put back as soon as it is
  // spent, which leaves fireRate and aiming as the limits.
  if (isHero && Heroes::heroes[kHeroPvo - 1].perks[9].isBuy && currRocket < 1) currRocket = 1;
  // Rocket i shows while currRocket is above i, so a count of 2 shows the first two and hides the
  // rest.
  for (size_t i = 0; i < rockets.size(); ++i)
    if (engine::Object* shown = rockets[i].TryGet()) shown->SetActive(currRocket > static_cast<float>(i));
}

void Pvo::frameToAmmunition(int frame) {
  // The table has 24 rows; any other frame would read outside it.
  if (frame < 1 || frame > 24) return;
  const Slots& slots = kRocketSlots[static_cast<size_t>(frame - 1)];
  // Stops at the shorter of the two lists, so a rocket beyond the fourth keeps its place.
  for (size_t i = 0; i < rockets.size() && i < slots.size(); ++i) {
    engine::Object* shown = rockets[i].TryGet();
    if (!shown) continue;
    // Local positions keep the rockets attached to the launcher wherever the tower stands.
    shown->transform().SetLocalPosition(slots[i]);
    if (auto* picture = shown->GetComponent<engine::SpriteRenderer>();
        picture && static_cast<size_t>(frame - 1) < rocketsSpites.size())
      picture->sprite = rocketsSpites[static_cast<size_t>(frame - 1)];
  }
}

void Pvo::rotateTower() {
  // Nothing is redrawn unless the turret reports a step.
  if (!TurretStep(_currFrame, _needFrame, Fight::kTime)) return;
  if (auto* launcher = towerSprR.TryGet();
      launcher && static_cast<size_t>(_currFrame - 1) < towerSprites.size())
    launcher->sprite = towerSprites[static_cast<size_t>(_currFrame - 1)];
  // The loaded rockets have to follow the launcher's new picture, or they would hang beside their
  // tubes.
  frameToAmmunition(_currFrame);
}

void Pvo::LockedOnTarget() {
  Enemy* target = currTarget.TryGet();
  if (!target) return;
  // The reverse of the minigun's rule: a ground target is released here.
  if (!target->flying) {
    currTarget.Reset();
    return;
  }
  _needFrame = Logic::gradToFrame(*this, *target);
  rotateTower();
  // The hero's gun needs only a flying target. It fires while the launcher is still turning, with
  // an empty magazine, and at hidden enemies, none of which a rocket launch allows.
  if (heroAAgunKoef != 0) CheckAAGun();
  if (fireRate <= static_cast<float>(timeCounter) && currRocket > 0 && !target->isHidden &&
      _currFrame == _needFrame) {
    target->isRocketTarget = true;
    // Launches count towards rage, except for a base's own air defence.
    if (GLU::pvo_RAGE && !isRage && !isBase) ++toRageTimer;
    startRocket();
    timeCounter = 0;
    // Restarts the refill too, so the next rocket comes a full rechargeTime after the latest
    // launch. Launches that follow each other faster than that keep the magazine from refilling.
    rechargeCounter = 0;
    currRocket -= 1;
    refreshAmmunition();
  }
  // With this research the target is dropped after each call, launch or not, so it has to be
  // chosen anew before the next one. A rocket already launched was given its own currTarget.
  if (GLU::pvo_Prioritet) currTarget.Reset();
}

void Pvo::startRocket() {
  const glm::vec3 from = position() + kLaunchOffset;
  engine::Object* made = engine::Pool::Spawn(rocket.path, from, object().parent());
  Rocket* shot = made ? made->GetComponent<Rocket>() : nullptr;
  // Without a rocket object there is nothing to set up or to play a sound for.
  if (!shot) return;
  made->transform().SetPosition(from);
  // A pooled rocket may carry values from an earlier flight, so its state is written anew before
  // Launch.
  shot->lifetime = 0;
  shot->fight = fight;
  shot->speed = GLU::pvo_Rocket_speed;
  float factor = 1;
  const int draw = engine::Random::Range(0, 100);
  // Only the exact values 5 and 8 allow super rockets. Draws 0 and 1 pass for 5, and draws 0 to 2
  // for 8, so a damage of 20 becomes 100 or 160 before the neighbour factors.
  if (superRoketDamageKoef == 5 && draw < kSuperChance5) factor = 5;
  if (superRoketDamageKoef == 8 && draw < kSuperChance8) factor = 8;
  // Both colours are written, since a reused rocket could still be red from its last flight.
  if (auto* picture = shot->mainSpr.TryGet())
    picture->color = factor > 1 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
  // The damage is fixed at launch; later changes to the tower or its neighbours don't reach a
  // rocket in flight.
  shot->damage = factor * damage * fromAZSDamageKoef * fromRadarDamageKoef * fromHoloDamageKoef;
  shot->armorDamage = GLU::pvo_Armor_damage;
  shot->shieldDamage = GLU::pvo_Shield_damage;
  shot->earnKoef = earnKoef * fromHoloEarnKoef;
  shot->moneyPlus = moneyPlus;
  shot->parentPVO = this;
  shot->currTarget = currTarget;
  // Comes last, when target, speed and damage are all in place.
  shot->Launch();
  AFX::PlayPos(SoundType::RocketLaunch, position());
}

void Pvo::CheckAAGun() {
  // Grows only while LockedOnTarget holds a flying target, so the gun's timer stands still between
  // targets. From its starting value of 1, with a rate of 6 and kTime 1, the fifth call fires, and
  // later bursts come every sixth call.
  aAGuntimeCounter += Fight::kTime;
  if (aAGunfireRate > static_cast<float>(aAGuntimeCounter)) return;
  // A share of 1 and a damage of 100 make 2 per burst. The neighbours' damage factors that rockets
  // get are not applied here.
  if (Enemy* target = currTarget.TryGet())
    target->shootInEnemy(heroAAgunKoef * damage * kGunShare, 1, 1, 0, 0.5f, true);
  aAGuntimeCounter = 0;
  StartRoutine(WinkGunPvo());
}

engine::Routine Pvo::WinkGunPvo() {
  // The last step hides the flash, so it never stays lit after a burst. Each wait reads kTime
  // again: 0.05 s at speed 1, 0.025 s at speed 2, so the blink follows a change of game speed
  // midway.
  for (const bool shown : {true, false, true, false}) {
    co_await engine::WaitSeconds{kGunBlinkStep / static_cast<float>(Fight::kTime)};
    ShowObject(gunPvo, shown);
  }
}
