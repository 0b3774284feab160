#pragma once

#include "enemies/enemy.h"

class Weapon;

// An aircraft that raids the towers: it flies from tower to tower and freezes each, and leaves
// below the map once no tower is left to freeze.
class Rat : public Enemy {
  ENGINE_COMPONENT(Rat)

 public:
  static constexpr float kSpeed = 1.5f;
  static constexpr float kFreezeTicks = 500;
  static constexpr float kFallBeyond = 5;

  glm::vec3 currTargetPoint{0.0f};

  static void Describe(auto& type) { Enemy::Describe(type); }

  void StartRaid();
  void Raid();
  void OnCompleteToWeap(const engine::Ref<Weapon>& weap);
  void UpdateRatFly();

 private:
  void FlyTo(glm::vec3 point, std::function<void()> arrival);
};
