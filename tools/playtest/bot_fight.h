#pragma once

#include <optional>
#include <string>

#include "app/sound_mix.h"

class PlayDriver;

// How the bot plays a fight that is already loaded.
struct FightPlan {
  // Builds nothing.
  bool idle = false;
  // Writes each move the bot makes to standard error.
  bool trace = false;
  // Taps the speed button once no lesson asks for anything: the fight runs twice as fast.
  bool fast = false;
  // A fight still running after this much game time is given up.
  double maxGameSeconds = 3 * 60 * 60;
  // Builds towers of this kind only (Weapon::WName); 0: any open kind.
  int onlyKind = 0;
  // Crystals kept in hand: the money booster is bought only with what lies above them.
  int crystalsKept = 0;
};

struct BotResult {
  bool won = false;
  int armourPercent = 0;
  int waves = 0;       // waves announced (survival: waves survived)
  int wavesTotal = 0;  // waves of the level (survival: 0, there is no end)
  int towers = 0;      // the player's towers standing at the end
  int research = 0;    // research nodes the profile bought
  double gameSeconds = 0;
  double wallSeconds = 0;
  // Why the fight did not come to its end; empty when it did.
  std::string failure;
  // The mixed sound's summary, when it was mixed.
  std::optional<SoundMixSummary> mix;
};

// Plays the loaded fight with the rights of a player until its win or lose window opens: follows
// a running lesson with the lesson player and otherwise builds and upgrades as the planner says.
// The result's research and wall time are the caller's to fill in.
BotResult PlayFight(PlayDriver& driver, const FightPlan& plan);

// The fight has ended when its win or lose window is up.
bool FightEnded();
