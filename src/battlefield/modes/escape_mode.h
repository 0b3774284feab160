#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Enemy;
class Fight;
class Map;
namespace engine {
class SpriteRenderer;
}

// One fuel barrel of escape mode: on a carrier, or lying on the road where a carrier was killed.
class FuelBarrel : public engine::Component {
  ENGINE_COMPONENT(FuelBarrel)
 public:
  // The last timer ticks of a lying barrel blink.
  static constexpr int kBlinkTicks = 10;
  static constexpr int kBlinkPeriod = 3;

  engine::Ref<engine::SpriteRenderer> spr;
  std::vector<engine::SpriteRef> groundAndflySprites;  // [0] on a vehicle, [1] under an aircraft
  int counter = 0;                                     // speed-scaled timer ticks spent lying on the road
  int total = 0;  // how long it may lie before it rolls back to the bases

  static void Describe(auto& type) {
    type.Field("spr", &FuelBarrel::spr)
        .Field("groundAndflySprites", &FuelBarrel::groundAndflySprites)
        .Field("total", &FuelBarrel::total);
  }

  void Flash();
  void ShowSPR();
  void SetFlyLayer();
  void SetBuldingLayer();  // odd spelling kept
};

// Escape mode: enemies start at the bases, steal fuel barrels and drive them to the exits.
class EscapeMode {
 public:
  static constexpr int kBarrels = 10;
  static constexpr std::string_view kBarrelTemplate = "map/markers/fuel_barrel";
  // A ground enemy picks up a lying barrel closer than this on both axes.
  static constexpr float kPickUpReach = 0.4f;
  // A dropped barrel lands this far at most from its carrier on each axis.
  static constexpr float kDropScatter = 0.15f;

  static inline std::vector<engine::Ref<FuelBarrel>> aBarrel;  // lying on the road
  static inline int numOfFuelBarrel = kBarrels;                // still at the bases
  static inline Map* map = nullptr;
  static inline Fight* fight = nullptr;

  // A fight start: every barrel back at the bases, none lying.
  static void Reset(Map* fightMap, Fight* fightDriver);
  // Ages the lying barrels; once a timer tick.
  static void ScanBarrel();
  static void PickUpBarrel(Enemy& enemy);
  // A ground enemy without a barrel picks up the first lying one within reach.
  static void ResetBarrels(Enemy& enemy);
  // The carried barrel leaves the map with its carrier (or, `backToBases`, returns to the bases).
  static void ReleaseBarrel(Enemy& enemy, bool backToBases);
  // A killed carrier drops its barrel on the road near `at`.
  static void DropBarrel(FuelBarrel& barrel, glm::vec3 at);
};
