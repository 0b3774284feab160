#pragma once

#include <glm/glm.hpp>

#include "enemies/enemy.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Fight;

// The siege house's RPG: homes on its target, ground or air, and hits it alone.
class Rpg : public engine::Component {
  ENGINE_COMPONENT(Rpg)

 public:
  float damage = 0, armorDamage = 0, shieldDamage = 0;
  engine::Ref<Enemy> currTarget;
  float speed = 3.5f;
  glm::vec3 currEnemyPoint{0.0f};
  engine::TemplateRef cloudOr;
  Fight* fight = nullptr;
  engine::TemplateRef boom;
  float lifetime = 0;
  engine::Ref<engine::Object> picture;  // turned to the heading

  static void Describe(auto& type) {
    type.Field("cloudOr", &Rpg::cloudOr).Field("boom", &Rpg::boom).Field("picture", &Rpg::picture);
  }

  // Takes the target's place as the first aim point.
  void Launch();
  void fly(float x, float y);
  void hitTarget();

 protected:
  void PhysicsStep() override;

 private:
  void AimAtTarget();
};
