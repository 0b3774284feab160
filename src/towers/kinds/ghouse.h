#pragma once

#include "battlefield/graph_node.h"

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

// The siege house: soldiers that hit their target at once, by a factor per enemy category; with
// research also extra ground targets, grenades and a homing RPG. A base's invisible tower too.
class GHouse : public Weapon {
  ENGINE_COMPONENT(GHouse)

 public:
  engine::Ref<engine::SpriteRenderer> iskraR;  // the spark on the hit enemy
  std::vector<engine::SpriteRef> iskraSprites;
  engine::TemplateRef grenadeOr{"towers/grenade"};
  engine::TemplateRef rpgOr{"towers/rpg"};
  engine::Ref<engine::Object> towerFire;
  std::vector<engine::SpriteRef> towerFireSprites;  // muzzle fire per direction frame
  int granadeCounter = 0;
  int rpgCounter = 0;
  engine::Ref<Enemy> rpgTarget;
  engine::Ref<Enemy> dopTarget1, dopTarget2, dopTarget3;  // extra targets of the current shot
  engine::Ref<Enemy> granadeTarget;
  bool isShoot = false;
  engine::Ref<engine::SpriteRenderer> sprRFire;
  float kHeroGrenadeFireRate = 1;
  float kHeroRpgFireRate = 1;

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("iskraR", &GHouse::iskraR)
        .Field("iskraSprites", &GHouse::iskraSprites)
        .Field("grenadeOr", &GHouse::grenadeOr)
        .Field("rpgOr", &GHouse::rpgOr)
        .Field("towerFire", &GHouse::towerFire)
        .Field("towerFireSprites", &GHouse::towerFireSprites);
  }

  void SetStartParams() override;
  // At a wave's start: a hero house with the mine perks lays a free mine stack on every road cell
  // beside it that some path runs through.
  static void CheckHeroMinesPlace(const std::vector<WeaponRef>& aWeapAll, const std::vector<Path>& aPathes);
  void Iteration();
  void LockedOnTarget();
  void CheckDopTarget();
  void ShootDopTarget();
  void SetTowerFrame(int num);
  void StartShoot();
  void stopShoot();
  void StartGrenade();
  void StartRPG();
  // The damage of a main shot at an enemy, with the factors to pass.
  struct Shot {
    float damage, armor, shield, through;
  };
  Shot MainShotAt(const Enemy& target) const;

 private:
  engine::Routine fireFlash();
  engine::Routine desableIskra();
  engine::Object* FireObject() const;
};
