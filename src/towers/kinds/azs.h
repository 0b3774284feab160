#pragma once

#include <array>
#include <span>
#include <vector>

#include "battlefield/effects/indicators.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

// The flame tower (AZS: a fuel station): a 24-frame turret that sets ground enemies on fire, can
// earn money, lends damage to its neighbours, pairs with another flame tower and, as the hero's
// tower, shoots as a sniper.
class Azs : public Weapon {
  ENGINE_COMPONENT(Azs)

 public:
  // The fire template that the tower's shots start on an enemy.
  static constexpr const char* kFireTemplate = "towers/azs_fire";

  engine::Ref<engine::Object> tower;  // the turret
  std::vector<engine::SpriteRef> towerSprites;
  std::array<float, 3> bCoords{};  // flame placement of the shown frame: x, y, tilt
  int _currFrame = 1;
  engine::Ref<engine::ParticleSystem> azsFire;  // the flame jet
  int moneyTimer = 0;
  int moneyTimerTotal = 20;
  bool isShoot = false;
  int _needFrame = 1;
  engine::Ref<engine::SpriteRenderer> sprRTower;
  float AZS2FireDamageKoef = 1;
  float AZS2MoneyPlus = 0;
  engine::Ref<MoneyPlus> moneyPlus;  // "+" and the amount paid
  engine::Ref<engine::Object> rightMoneyLink, leftMoneyLink, rightDamageLink, leftDamageLink;
  engine::Ref<engine::LineRenderer> sniperLine;
  bool isHeroAntiVdv = false;

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("tower", &Azs::tower)
        .Field("towerSprites", &Azs::towerSprites)
        .Field("azsFire", &Azs::azsFire)
        .Field("moneyPlus", &Azs::moneyPlus)
        .Field("rightMoneyLink", &Azs::rightMoneyLink)
        .Field("leftMoneyLink", &Azs::leftMoneyLink)
        .Field("rightDamageLink", &Azs::rightDamageLink)
        .Field("leftDamageLink", &Azs::leftDamageLink)
        .Field("sniperLine", &Azs::sniperLine);
  }

  void SetStartParams() override;
  void Iteration();
  void LockedOnTarget();
  void setTowerFrame(int num);
  void rotateTower();
  static std::array<float, 3> frameToBulletXY(int frame);

  void startShoot();
  void softStopShoot();
  void stopShoot();
  void StartMoneyPlus();
  // The fire damage per burn step that a shot of this tower starts.
  float FireDamage() const;

  void ShowSniperLine();
  void HideSniperLine();
  void CheckForSniperShoot();
  void SniperShoot();

  // The pair factors and links of every flame tower of the list.
  void CheckAzsAround(std::span<const WeaponRef> aWeap);
  // The flame towers' damage bonus to every other tower of the list.
  static void CheckNeighbors(std::span<const WeaponRef> aWeap);
  // Free mine stacks on the road cells beside the tower.
  void CheckRoadForMines();

 private:
  void SetOnFire(Enemy& enemy);
  engine::Routine shootOff();
  engine::Routine NextSniperShoot();
};
