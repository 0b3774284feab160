#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "battlefield/effects/indicators.h"
#include "enemies/enemy.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Fight;
class Pvo;

// Steers a homing projectile one physics step towards its aim point: it turns to the heading and
// splits the step between y and x by the heading's angle. Returns the step's y part.
float SteerTowards(engine::Transform& projectile, engine::Transform* picture, glm::vec2 aim, float step);

// The anti-air launcher's rocket: homes on its flying target in physics steps and bursts on it.
class Rocket : public engine::Component {
  ENGINE_COMPONENT(Rocket)

 public:
  engine::Ref<engine::SpriteRenderer> mainSpr;
  float damage = 0, armorDamage = 0, shieldDamage = 0, earnKoef = 0;
  engine::Ref<Enemy> currTarget;
  float speed = 0;
  glm::vec3 currEnemyPoint{0.0f};
  engine::TemplateRef cloudOr;
  Fight* fight = nullptr;
  float lifetime = 0;
  std::vector<engine::TemplateRef> booms;
  int currBoomIndex = 0;
  engine::Ref<MoneyPlus> moneyPlus;  // the launcher's popup
  Pvo* parentPVO = nullptr;

  static void Describe(auto& type) {
    type.Field("mainSpr", &Rocket::mainSpr).Field("cloudOr", &Rocket::cloudOr).Field("booms", &Rocket::booms);
  }

  // Takes the target's place as the first aim point.
  void Launch();
  void fly(float x, float y);
  void hitTarget();
  void BoomSpawn();

 protected:
  void PhysicsStep() override;

 private:
  void Release();
};
