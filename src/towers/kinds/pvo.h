#pragma once

#include <vector>

#include "battlefield/effects/indicators.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

// The anti-air launcher: shoots homing rockets at flying enemies only, from a small magazine
// that refills one rocket at a time. A base's hidden air defence too.
class Pvo : public Weapon {
  ENGINE_COMPONENT(Pvo)

 public:
  engine::TemplateRef rocket{"towers/rocket"};
  engine::Ref<engine::Object> tower;  // the launcher
  std::vector<engine::SpriteRef> towerSprites;
  std::vector<engine::Ref<engine::Object>> rockets;  // the loaded rockets shown
  std::vector<engine::SpriteRef> rocketsSpites;      // (odd spelling kept)
  float rechargeTime = 100;
  float rechargeCounter = 0;
  float currRocket = 0;
  float totalRocket = 1;
  int _currFrame = 1;
  int _needFrame = 1;
  float aAGunfireRate = 6;
  int aAGuntimeCounter = 1;
  float heroAAgunKoef = 0;             // the hero's gun: its damage share, 0 for none
  engine::Ref<engine::Object> gunPvo;  // the hero gun's muzzle flash
  engine::Ref<engine::SpriteRenderer> towerSprR;
  float superRoketDamageKoef = 0;
  engine::Ref<MoneyPlus> moneyPlus;  // "CRIT!" over a critical hit; lent to each rocket

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("rocket", &Pvo::rocket)
        .Field("tower", &Pvo::tower)
        .Field("towerSprites", &Pvo::towerSprites)
        .Field("rockets", &Pvo::rockets)
        .Field("rocketsSpites", &Pvo::rocketsSpites)
        .Field("moneyPlus", &Pvo::moneyPlus)
        .Field("gunPvo", &Pvo::gunPvo);
  }

  void SetStartParams() override;
  void Iteration();
  void LockedOnTarget();
  void rotateTower();
  void frameToAmmunition(int frame);
  void refreshAmmunition();
  void startRocket();
  void CheckAAGun();

 private:
  // The hero gun's flash blinks twice per burst.
  engine::Routine WinkGunPvo();
};
