#pragma once

#include <string_view>

#include "battlefield/fight.h"

// The self-running demonstration: a fixed set of upgraded towers on a prepared map shoots at an
// endless stream of random enemies, a boss ship now and then, and every hundred and first enemy an
// energy strike clears the field. Nobody plays it: there are no waves, money display, win or loss.
// Only its start differs from the fight driver's; the frame pass and the ticks are the fight's.
class PseudoFight : public Fight {
  ENGINE_COMPONENT(PseudoFight)

 public:
  // The scene that plays it; no other flow loads it.
  static constexpr std::string_view kScene = "Demo";
  // Enemies sent between two energy strikes: the strike falls on the one after.
  static constexpr int kEnemiesPerEnergyStrike = 100;
  // The chance of a boss ship with each enemy, per mille.
  static constexpr int kBossShipPerMille = 30;
  static constexpr float kEnemySeconds = 1;
  static constexpr float kEnergyStrikeSeconds = 1.5f;

  // Set while the demonstration runs; input, coins, bars and wave displays test it (odd spelling
  // kept).
  static inline bool isPseudoFightEnebled = false;

  // The energy strike's flash, shown from each strike's call to its blow.
  engine::Ref<engine::Object> energyStrike;
  int pseudoEnrgStrikeCounter = 0;

  static void Describe(auto& type) {
    Fight::Describe(type);
    type.Field("energyStrike", &PseudoFight::energyStrike);
  }

  void Init() override;
  static void SetPseudoGLUPameters();
  void PseudoStartClasses();
  void BuildPseudoWeapons();
  void StartPseudoWave();
  void PseudoEnergyStrike();
  // Destroys the units that have left the field for good and that no list holds any more: the
  // boss ships gone down and the soldiers of the wrecks, which the pool does not keep.
  void ClearFinishedUnits();
  // Hides the life bar of an enemy of the demonstration.
  static void RemoveLifeLine(Enemy& enemy);

 protected:
  void Destroyed() override;

 private:
  // Sends one random enemy a second of fight time, for as long as the scene lives.
  engine::Routine StartPseudoEnemy();
  engine::Routine delayedEnergyStrike();
  void BuildDemoBaseTowers();
  // The camera looks at the middle of the towers, where the fighting is.
  void FrameTheTowers();
};
