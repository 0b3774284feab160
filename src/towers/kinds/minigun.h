#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

// The minigun: a turret gun for ground targets that fires only when it points at its target and
// overheats after enough shots; with research it also throws grenades.
class Minigun : public Weapon {
  ENGINE_COMPONENT(Minigun)

 public:
  engine::Ref<engine::SpriteRenderer> iskraR;
  std::vector<engine::SpriteRef> iskraSprites;
  engine::TemplateRef grenadeOr{"towers/grenade"};
  engine::TemplateRef tyre{"towers/tyre"};
  engine::Ref<engine::SpriteRenderer> icoTemperature;  // overheat icon
  engine::Ref<engine::Object> tower;                   // the turret
  std::vector<engine::SpriteRef> towerSprites;
  engine::Ref<engine::Object> towerFire;
  std::vector<engine::SpriteRef> towerFireSprites;
  engine::Ref<engine::Object> dulo;  // the hot barrels' glow
  std::vector<engine::SpriteRef> duloSprites;
  float warmingTime = 50;  // shots until the barrel is full
  float warming = 0;
  float coolTime = 120;
  float cool = 0;
  bool isCooling = false;
  int granadeCounter = 0;
  engine::Ref<Enemy> granadeTarget;
  int _currFrame = 1;
  int _needFrame = 1;
  bool isShoot = false;
  engine::Ref<engine::SpriteRenderer> duloSprR, towerSprR, fireSprR;
  float kHeroGrenadeFireRate = 1;
  std::vector<engine::SpriteRef> meshSprites;  // the hero's wire cage per level

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("iskraR", &Minigun::iskraR)
        .Field("iskraSprites", &Minigun::iskraSprites)
        .Field("grenadeOr", &Minigun::grenadeOr)
        .Field("tyre", &Minigun::tyre)
        .Field("icoTemperature", &Minigun::icoTemperature)
        .Field("tower", &Minigun::tower)
        .Field("towerSprites", &Minigun::towerSprites)
        .Field("towerFire", &Minigun::towerFire)
        .Field("towerFireSprites", &Minigun::towerFireSprites)
        .Field("dulo", &Minigun::dulo)
        .Field("duloSprites", &Minigun::duloSprites)
        .Field("meshSprites", &Minigun::meshSprites);
  }

  void SetStartParams() override;
  void Iteration();
  // Returns whether the gun is firing this tick.
  bool LockedOnTarget();
  void rotateTower();
  void setTowerFrame(int num);
  void startShoot();
  void stopShoot();
  void HeroAndAchivCheck();
  void CheckWarming();
  void StartCooling(bool isStart);
  void setAlphaDulo(float num);
  void StartGrenade();
  void CheckHeroTyres();
  // The damage of one shot at an enemy before the neighbour factors.
  float ShotDamage(const Enemy& target) const;
  // The hero's cage takes the picture of the gun's level.
  void ShowMeshOfLevel();

 private:
  engine::Routine fireFlash();
  engine::Routine desableIskra();
  engine::Routine flashIco();
};
