#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Weapon;
namespace engine {
class Animator;
}

// The thundercloud of storm levels: from the sixth wave on it drifts to a random tower, strikes it
// and holds it frozen; at every new wave it lets go and picks again.
class StormCloud : public engine::Component {
  ENGINE_COMPONENT(StormCloud)

 public:
  static constexpr int kQuietWaves = 4;  // wave indexes up to this one leave the cloud alone
  static constexpr float kSpeed = 1;
  static constexpr float kHoldTicks = 100000;  // frozen until released

  engine::Ref<engine::Animator> stormCloudLight;
  engine::Ref<Weapon> currTarget;
  glm::vec3 startPos{0.0f};
  int strikes = 0;  // towers struck in this fight

  static void Describe(auto& type) { type.Field("stormCloudLight", &StormCloud::stormCloudLight); }

  void SetStartPos(float rightBound, float topBound);
  void CheckCloudFreeze(const std::vector<engine::Ref<Weapon>>& aWeapAll, bool isNewWave);
  Weapon* SetNewCurrTarget(const std::vector<engine::Ref<Weapon>>& aWeapAll);
  void MoveToStart();
  void SetFreezeTornado(const engine::Ref<Weapon>& weapon);
  void StormCloudLighting();

 private:
  void ShowFlash(bool shown);
};

// The flash under the cloud; its animation hides it at its end.
class StormCloudFlash : public engine::Component {
  ENGINE_COMPONENT(StormCloudFlash)

 public:
  static void Describe(auto& type) { type.Handler("StopLighting", &StormCloudFlash::StopLighting); }
  void StopLighting();
};
