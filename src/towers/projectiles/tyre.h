#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Fight;

// A burning tyre that a hero minigun throws onto the road: while it lies there it sets the ground
// enemies passing over it on fire.
class Tyre : public engine::Component {
  ENGINE_COMPONENT(Tyre)

 public:
  engine::Ref<engine::Object> fire;             // the tyre's own flame
  engine::TemplateRef flameOr{"towers/flame"};  // the flame it sets on an enemy
  float damage = 1;
  float fireTotalTime = 2;  // between two ignitions, in speed-factor units
  float fireTimer = 0;
  float fireDuration = 0;
  Fight* fight = nullptr;
  float range = 0.2f;  // half-width of its ignition ellipse

  static void Describe(auto& type) { type.Field("fire", &Tyre::fire).Field("flameOr", &Tyre::flameOr); }

  void SetStartParam(Fight* onFight, float tyreDamage, float burnDuration);
  void ShowFire(bool show);
  // Every even battle tick while it lies on the road.
  void CheckHitTarget();
};
