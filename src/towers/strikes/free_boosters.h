#pragma once

#include <glm/glm.hpp>

class Fight;
class Map;

// The base's three strikes that recharge with time instead of costing crystals: the mine stack,
// the air strike and the rocket batteries (or the heavy launcher merged from two). On every timer
// tick it advances their charges and drives the batteries' build and sale; a tap in a strike's
// mode launches it.
class FreeBoosters {
 public:
  static inline Map* map = nullptr;
  static inline Fight* fight = nullptr;

  // One timer tick; currTimeDelta is the time gathered for the battle tick that carries it.
  static void Iteration(float currTimeDelta);
  static void KatanaShoot(glm::vec3 coords);
  static void KatanaShootComplete();
  static void AirStrikeShoot(glm::vec3 coords);
  static void AirStrikeComplete();
  // Whether the battery button may enter its mode: some battery stands idle, or the heavy
  // launcher stands finished.
  static bool IsKatanaReady();

 private:
  static void RechargeMines(float step);
  static void RechargeAirStrike(float step);
  static void DriveBatteries(float step);
  static void DriveTopol(float step);
};
