#pragma once

#include "enemies/enemy.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

#include <string_view>

#include <glm/glm.hpp>

class Fight;
class Weapon;

// What a thrown grenade does where it lands, and how long it flies.
struct GrenadeHit {
  float damage = 0, armorDamage = 0, shieldDamage = 0;
  float speed = 1;
};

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

  // Takes a grenade from the pool at `from` and sends it at the target; false when the template
  // cannot be built.
  static bool Throw(const Weapon& thrower, std::string_view templatePath, glm::vec3 from, Fight* fight,
                    const engine::Ref<Enemy>& target, const GrenadeHit& hit);
  void StartMove(const Weapon& thrower);
  void hitTarget();
};
