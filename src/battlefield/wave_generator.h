#pragma once

#include <string>
#include <vector>

#include "battlefield/enemy_name.h"
#include "battlefield/wave_piece.h"

// One enemy kind of the wave generators' table: from which wave and level it may be drawn, from
// which level armoured and shielded, how many to a piece and what each is worth.
struct EInfo {
  int id = -1;  // unused
  EnemyName naim = EnemyName::abrams;
  int waveFrom = 0;
  int levelFrom = 0;  // also the level from which the enemy encyclopedia shows the kind
  int armorL = 0;
  int shieldL = 0;
  int maxNum = 0;
  int numOnLevel = 10;  // unused
  int cost = 0;         // a piece's reward per enemy is this times the wave number
};

// Generates wave texts: a whole level's for the balance calculator, one wave at a time for
// survival, and single pieces for the demonstration fight. All draws come from the seeded engine
// random source, so a seed repeats the waves.
class WaveGenerator {
 public:
  static std::vector<EInfo> aEInfo;      // empty until first filled
  static std::vector<WavePiece> aWaves;  // the pieces of the last whole-level text
  static int allWaveNum;                 // its number of waves

  static void SetEInfo();
  // Waves until their rewards reach `budget`, thinned towards a share of it, with bosses.
  static std::string WaveGen(int budget, int levelNum, int averageRoadLenght, int notUsePlateNum);
  static std::string GetWaveForSurvive(int levelNum, int currWaveNum);
  // A random kind with random flags; wave number, count, pause and cost are left 0.
  static WavePiece GetRandomPiece();
};
