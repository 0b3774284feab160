#pragma once

#include <array>
#include <vector>

#include "battlefield/effects/indicators.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

class TankBullet;

// The tank: a slow turret gun for ground targets outside its dead zone. Its shell flies to where
// the target was and bursts there, hurting every ground enemy in the blast.
class Tank : public Weapon {
  ENGINE_COMPONENT(Tank)

 public:
  engine::Ref<engine::Object> tower;  // the turret
  std::vector<engine::SpriteRef> towerSprites;
  engine::Ref<engine::Object> tankFire;  // the muzzle fire
  engine::TemplateRef bulletOr{"towers/tank_bullet"};
  std::array<float, 3> bCoords{};  // muzzle offsets and fire rotation of the current frame
  int _currFrame = 1;
  int _needFrame = 1;
  bool isRotate = false;
  engine::Ref<engine::SpriteRenderer> towerSprR;
  float Tank2DamageKoef = 1;  // pair factor
  engine::Ref<engine::Object> damageLinkLeft, damageLinkRight;
  std::vector<engine::TemplateRef> booms;
  engine::TemplateRef voronkaOr{"effects/crater"};  // the crater a shell leaves (established name)
  int currBoomIndex = 0;
  float shootRange = 1;              // half-width of the blast ellipse
  engine::Ref<MoneyPlus> moneyPlus;  // "CRIT!" over a critical blast

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("tower", &Tank::tower)
        .Field("towerSprites", &Tank::towerSprites)
        .Field("tankFire", &Tank::tankFire)
        .Field("bulletOr", &Tank::bulletOr)
        .Field("damageLinkLeft", &Tank::damageLinkLeft)
        .Field("damageLinkRight", &Tank::damageLinkRight)
        .Field("booms", &Tank::booms)
        .Field("voronkaOr", &Tank::voronkaOr)
        .Field("moneyPlus", &Tank::moneyPlus);
  }

  void SetStartParams() override;
  void LockedOnTarget();
  void setTowerFrame(int num);
  void StartShoot();
  // Muzzle x and y offsets from the tank and the fire's rotation for a turret frame.
  static std::array<float, 3> frameToBulletXYR(int frame);
  void NextShoot(TankBullet& bullet);
  void TankShootComplete(TankBullet& bullet);
  // The shell's burst at a point, and the crater it leaves there.
  void BoomSpawn(glm::vec3 at);
  void VoronkaSpawn(glm::vec3 at);
  void CheckTankAround(const std::vector<WeaponRef>& aWeap);
  static void CheckHeroDamagePlus(const std::vector<WeaponRef>& aWeapAll);
  // The blast damage at an enemy before the pair and neighbour factors and the critical roll.
  float BlastDamage(const Enemy& enemy) const;

 private:
  engine::Routine rotateTower();
};

// A tank's shell: flies to its point and bursts one to three times.
class TankBullet : public engine::Component {
  ENGINE_COMPONENT(TankBullet)

 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  int explosionCounter = 0;

  static void Describe(auto& type) { type.Field("spriteRenderer", &TankBullet::spriteRenderer); }
  void ShowHide(bool show);
};
