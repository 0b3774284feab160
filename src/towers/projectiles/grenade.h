#pragma once

#include "enemies/enemy.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Fight;
class Weapon;

// A grenade thrown in an arc by a siege house or a minigun; it bursts where it lands and hurts the
// ground enemies around it.
class Grenade : public engine::Component {
  ENGINE_COMPONENT(Grenade)

 public:
  float damage = 0, armorDamage = 0, shieldDamage = 0;
  engine::Ref<Enemy> currTarget;  // only for the aim
  Fight* fight = nullptr;
  engine::TemplateRef boom;
  bool fromHouse = true;  // thrown by a siege house, else by a minigun
  float speed = 1;        // flight time in seconds

  static void Describe(auto& type) { type.Field("boom", &Grenade::boom); }

  void StartMove(const Weapon& thrower);
  void hitTarget();
};
