#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which entries send enemies in which wave: [wave index][entry index].
using EntryTable = std::vector<std::vector<bool>>;

// The level parameters that the fight reads. The level reader sets them at every level load; the
// editor's balance calculator computes them and writes them into the level text.
class CalcBalance {
 public:
  static std::string WavesStr;
  static int TileDamageKoef;  // the map's life factor for enemies: TileDamageKoef / 60 + 1
  static int StartMoney;
  static float KMapKoefCorrection;          // correction of the map's armour factor; 1 is neutral
  static float KBudget;                     // the balance calculator's own
  static int waveNum;                       // waves of the last generated wave text
  static int ALL_NUM_OF_LEVELS;             // a plain static the wave generators read
  static std::string startPointsByWaveStr;  // the balance calculator's own
  static EntryTable StartPointsByWave;

  // The entries-by-wave text ("1-2,2,1-3": entries 1 and 2 in the first wave, 2 in the second...)
  // as a table of spCount columns. Empty parts are dropped; the level reader has checked the
  // numbers, and one outside 1 to spCount is ignored.
  static EntryTable ConvertSPBWfromString(std::string_view str, int spCount);
};
