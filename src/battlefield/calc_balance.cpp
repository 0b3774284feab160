/*
 * Holds the shared level parameters with their starting values, and turns the entries-by-wave text
 * into a table of flags.
 */
#include "battlefield/calc_balance.h"

#include "battlefield/text_fields.h"

std::string CalcBalance::WavesStr;
int CalcBalance::TileDamageKoef = 0;
int CalcBalance::StartMoney = 0;
float CalcBalance::KMapKoefCorrection = 1.0f;
float CalcBalance::KBudget = 1.0f;
int CalcBalance::waveNum = 0;
int CalcBalance::ALL_NUM_OF_LEVELS = 500;
std::string CalcBalance::startPointsByWaveStr;
EntryTable CalcBalance::StartPointsByWave;

EntryTable CalcBalance::ConvertSPBWfromString(std::string_view str, int spCount) {
  EntryTable table;
  for (std::string_view wave : SplitDropEmpty(str, ",")) {
    // With spCount 3, "1-2,2" gives {true, true, false} and {false, true, false}. A wave whose
    // numbers are all ignored still keeps its row.
    std::vector<bool>& row = table.emplace_back(static_cast<size_t>(spCount), false);
    for (std::string_view entry : SplitDropEmpty(wave, "-")) {
      const auto number = ParseStrictInt(entry);
      if (number && *number >= 1 && *number <= spCount) row[static_cast<size_t>(*number - 1)] = true;
    }
  }
  return table;
}
