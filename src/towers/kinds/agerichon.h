#pragma once

#include <vector>

#include "platform/scene/registry.h"
#include "towers/weapon.h"

// The doomsday gun: placed by a doomsday level, idle at level 0 until its first upgrade, and the
// one weapon that hurts the doomsday ship. It charges its pump, fires a shell up that bursts into
// three rockets, and each rocket that lands hits the ship.
class Agerichon : public Weapon {
  ENGINE_COMPONENT(Agerichon)

 public:
  static constexpr int kRockets = 3;

  engine::Ref<engine::Object> gunPump;  // its height shows the charge
  engine::TemplateRef shellOr;
  engine::TemplateRef rocketOr;
  engine::TemplateRef cloudOr;
  std::vector<engine::TemplateRef> shellExpl;
  std::vector<engine::TemplateRef> rocketExpl;
  bool isCharge = false;
  bool isChargeEnd = false;

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("gunPump", &Agerichon::gunPump)
        .Field("shellOr", &Agerichon::shellOr)
        .Field("rocketOr", &Agerichon::rocketOr)
        .Field("cloudOr", &Agerichon::cloudOr)
        .Field("shellExpl", &Agerichon::shellExpl)
        .Field("rocketExpl", &Agerichon::rocketExpl);
  }

  void SetStartParams() override;
  void Iteration();
  void LockedOnTarget();
  void Charge();
  void OnCompleteCharge();
  void Shoot();
  void OnCompleteShell(engine::Object& shell);
  void AfterRocketOffset(engine::Object& rocket);
  void OnCompleteRocket(engine::Object& rocket);
  void OnUpdateRocketMove(const engine::Object& moving);

 private:
  void Burst(const std::vector<engine::TemplateRef>& bursts, glm::vec3 at);
};
