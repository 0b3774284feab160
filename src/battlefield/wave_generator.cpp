/*
 * Draws random enemy pieces from a table of kinds and, for whole levels and survival waves, writes
 * them out as wave text. A whole level is made in three steps whose order matters: waves are added
 * until their rewards reach the budget, pieces are thinned out towards a lower target, and bosses
 * are chosen from what is left. A survival call makes a single wave and leaves aWaves alone. Each
 * draw of a kind reads aEInfo, so the table must be filled before the first one.
 */
#include "battlefield/wave_generator.h"

#include <map>

#include "battlefield/calc_balance.h"
#include "battlefield/wave_text.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

std::vector<EInfo> WaveGenerator::aEInfo;
std::vector<WavePiece> WaveGenerator::aWaves;
int WaveGenerator::allWaveNum = 0;

namespace {

struct KindRow {
  EnemyName kind;
  int waveFrom;
  int levelFrom;
  int armorL;
  int shieldL;
  int maxNum;
  int cost;
};

// In the order in which a random index picks them.
constexpr KindRow kKinds[] = {
    {EnemyName::abrams, 17, 42, 93, 120, 1, 100},     {EnemyName::atv, 1, 1, 16, 21, 5, 22},
    {EnemyName::belaz, 10, 20, 50, 62, 2, 70},        {EnemyName::buggy, 1, 2, 19, 31, 2, 35},
    {EnemyName::chameleon, 14, 45, 100, 130, 2, 49},  {EnemyName::clever, 12, 35, 75, 113, 2, 45},
    {EnemyName::dirigible, 7, 50, 115, 150, 2, 35},   {EnemyName::dodge, 2, 3, 33, 52, 3, 45},
    {EnemyName::droid, 18, 150, 210, 350, 1, 30},     {EnemyName::drone, 5, 5, 23, 140, 2, 30},
    {EnemyName::fighter, 21, 30, 70, 97, 1, 52},      {EnemyName::fisher, 9, 4, 55, 70, 1, 42},
    {EnemyName::galaxy, 13, 25, 65, 160, 2, 20},      {EnemyName::gruzovik, 3, 9, 41, 80, 4, 35},
    {EnemyName::hunter, 7, 12, 60, 95, 2, 40},        {EnemyName::jeep, 1, 8, 27, 77, 2, 58},
    {EnemyName::jumper, 8, 32, 81, 103, 1, 88},       {EnemyName::k700, 7, 17, 43, 98, 2, 72},
    {EnemyName::piligrim, 21, 28, 57, 91, 1, 80},     {EnemyName::rat, 17, 58, 95, 134, 1, 70},
    {EnemyName::rotorcraft, 13, 22, 78, 165, 1, 65},  {EnemyName::sapsan, 10, 15, 48, 73, 3, 50},
    {EnemyName::scara, 12, 37, 67, 155, 1, 95},       {EnemyName::school_bus, 16, 47, 107, 176, 1, 35},
    {EnemyName::solder, 1, 1, 11, 45, 5, 9},          {EnemyName::solder2, 20, 3, 555, 555, 5, 16},
    {EnemyName::tribola, 8, 54, 110, 145, 1, 85},     {EnemyName::bus, 7, 13, 63, 126, 1, 50},
    {EnemyName::phoenix, 14, 24, 86, 171, 1, 20},     {EnemyName::viper, 13, 26, 72, 168, 1, 55},
    {EnemyName::triada, 11, 39, 89, 137, 1, 70},      {EnemyName::trucker, 10, 6, 38, 117, 1, 70},
    {EnemyName::barracuda, 15, 110, 147, 190, 1, 75},
};

constexpr int kArmourChance = 40;
constexpr int kShieldChance = 50;
constexpr int kPercent = 100;
constexpr int kSurvivalBossChancePerMille = 10;
constexpr int kPerMille = 1000;
constexpr int kRandomBossChance = 5;
constexpr int kRandomArmourChance = 20;
constexpr int kRandomShieldChance = 20;
constexpr int kFirstPause = 2;
constexpr int kPauseEnd = 6;  // pauses are drawn from [2, 6)
constexpr int kWavesPerBoss = 10;
constexpr int kFirstBossIndex = 8;
constexpr int kThinnedWaveSize = 3;  // thinning takes pieces only from waves of this many or more
constexpr float kSurvivalLevelRaisePerWave = 0.2f;
constexpr float kSurvivalCostFactor = 0.75f;

// Range leaves out its upper end, so the draw is 0 to 99 and a chance of 40 holds for 0 to 39.
bool Chance(int percent) { return engine::Random::Range(0, kPercent) < percent; }

// Needs a filled table; each row is equally likely, whatever its cost.
const EInfo& RandomRow() {
  return WaveGenerator::aEInfo[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(WaveGenerator::aEInfo.size())))];
}

// Redraws until the kind is allowed at this wave and level. The loop can end because atv and
// solder are open from wave 1 and level 1, so both arguments must be at least 1. solder2 never
// comes from here.
WavePiece LevelPiece(int wave, int levelNum, int& reward) {
  const EInfo* row = &RandomRow();
  while (wave < row->waveFrom || levelNum < row->levelFrom || row->naim == EnemyName::solder2)
    row = &RandomRow();
  WavePiece piece;
  piece.waveNum = wave;
  piece.naim = EnemyNameToString(row->naim);
  piece.numInPiece = engine::Random::Range(1, row->maxNum + 1);
  piece.pauseInPiece = engine::Random::Range(kFirstPause, kPauseEnd);
  // The piece carries the worth of one enemy and `reward` that of the whole piece: three atv in
  // wave 5 cost 5 * 22 = 110 each and add 330.
  piece.cost = wave * row->cost;
  piece.isArmor = levelNum >= row->armorL && Chance(kArmourChance) ? 1 : 0;
  // The shield is rolled only after armour succeeded, so where both are open about 20 of 100
  // pieces get one (40% of 50%).
  piece.isShiled = levelNum >= row->shieldL && piece.isArmor && Chance(kShieldChance) ? 1 : 0;
  reward = wave * piece.numInPiece * row->cost;
  return piece;
}

// Takes random pieces out of waves of three or more until the sum is down to the target, or no
// wave has three pieces left to give.
void Thin(std::vector<WavePiece>& pieces, int& sum, float target) {
  // Pieces left in each wave, kept in step with every removal below.
  std::map<int, int> sizes;
  for (const WavePiece& piece : pieces) ++sizes[piece.waveNum];
  // Without this check the redraw below would never end once each wave is down to two pieces.
  const auto thinnable = [&]() {
    for (const auto& [wave, size] : sizes)
      if (size >= kThinnedWaveSize) return true;
    return false;
  };
  while (static_cast<float>(sum) > target && thinnable()) {
    size_t index = 0;
    do index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pieces.size())));
    while (sizes[pieces[index].waveNum] < kThinnedWaveSize);
    // Takes off exactly what LevelPiece reported as the reward, and must read the piece before it
    // is erased.
    sum -= pieces[index].cost * pieces[index].numInPiece;
    --sizes[pieces[index].waveNum];
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// A boss comes alone, so the piece's count drops to one. WaveGen does this after thinning, so no
// chosen boss is removed again.
void MakeBoss(WavePiece& piece) {
  piece.isBoss = 1;
  piece.numInPiece = 1;
}

}  // namespace

void WaveGenerator::SetEInfo() {
  // Repeated calls refill the table instead of doubling its rows.
  aEInfo.clear();
  for (const KindRow& row : kKinds) {
    EInfo info;
    info.naim = row.kind;
    info.waveFrom = row.waveFrom;
    info.levelFrom = row.levelFrom;
    info.armorL = row.armorL;
    info.shieldL = row.shieldL;
    info.maxNum = row.maxNum;
    info.cost = row.cost;
    aEInfo.push_back(info);
  }
}

std::string WaveGenerator::WaveGen(int budget, int levelNum, int averageRoadLenght, int notUsePlateNum) {
  SetEInfo();
  aWaves.clear();
  int wave = 0;
  int sum = 0;
  do {
    ++wave;
    // The level's share of all levels on a scale of ten: half way gives 5, the last level 10.
    const int levelStep =
        engine::Round(static_cast<float>(levelNum) / static_cast<float>(CalcBalance::ALL_NUM_OF_LEVELS) * 10);
    // With levelStep 2 and wave 4 the range is [6, 12), so 6 to 11 pieces. The lower end is at
    // least 3 for any wave.
    const int count = engine::Random::Range(levelStep + wave / 4 + 3, levelStep + wave / 2 + 8);
    for (int i = 0; i < count; ++i) {
      int reward = 0;
      aWaves.push_back(LevelPiece(wave, levelNum, reward));
      // The budget is compared only after a full wave, so the sum usually ends above it.
      sum += reward;
    }
  } while (sum < budget);

  const float fbudget = static_cast<float>(budget);
  // The cut grows with the level and slightly with the plate share. For budget 1000, level 100, 20
  // plates and road length 40 it is 0.26 * 1000 + 0.1, leaving a target of 739.9.
  const float target =
      fbudget - ((static_cast<float>(levelNum) / 500 * 0.3f + 0.2f) * fbudget +
                 static_cast<float>(notUsePlateNum) / static_cast<float>(averageRoadLenght) * 0.2f);
  Thin(aWaves, sum, target);
  CalcBalance::waveNum = wave;

  // One try for each ten full waves, so 25 waves give two. A draw that hits a boss is not
  // repeated, so there may be fewer.
  for (int b = 0; b < wave / kWavesPerBoss; ++b) {
    // The first eight pieces and the very last are never drawn. Thinning leaves at least two
    // pieces a wave, so ten waves still hold twenty and the range is not empty.
    WavePiece& piece = aWaves[static_cast<size_t>(
        engine::Random::Range(kFirstBossIndex, static_cast<int>(aWaves.size()) - 1))];
    if (!piece.isBoss) MakeBoss(piece);
  }
  // Gives the last wave a boss. The loop can end because the draw above never takes the final
  // piece, which belongs to the last wave.
  while (true) {
    WavePiece& piece = aWaves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(aWaves.size())))];
    if (piece.waveNum == wave && !piece.isBoss) {
      MakeBoss(piece);
      break;
    }
  }

  std::string text = aWavesToString(aWaves);
  engine::log::Debug("Num of waves: {}", wave);
  engine::log::Debug("{}", text);
  engine::log::Debug("Waves budget: {} / {}", sum, budget);
  allWaveNum = wave;
  return text;
}

std::string WaveGenerator::GetWaveForSurvive(int levelNum, int currWaveNum) {
  // The effective level rises by one every five waves: level 30 at wave 10 draws as level 32.
  const int level = levelNum + engine::Round(static_cast<float>(currWaveNum) * kSurvivalLevelRaisePerWave);
  SetEInfo();
  const int levelStep = 10 * (level / CalcBalance::ALL_NUM_OF_LEVELS);
  const int count = engine::Random::Range(levelStep + currWaveNum / 4 + 2, levelStep + currWaveNum / 2 + 8);
  std::vector<WavePiece> pieces;
  for (int i = 0; i < count; ++i) {
    const EInfo* row = &RandomRow();
    while (currWaveNum < row->waveFrom || level < row->levelFrom) row = &RandomRow();
    WavePiece piece;
    // The text holds a single wave, so its number is 1 whatever the survival wave is.
    piece.waveNum = 1;
    piece.naim = EnemyNameToString(row->naim);
    piece.numInPiece = engine::Random::Range(1, row->maxNum + 1);
    piece.pauseInPiece = engine::Random::Range(kFirstPause, kPauseEnd);
    // The fraction is cut off: an atv in wave 5 is worth 110 * 0.75 = 82.5, stored as 82.
    piece.cost = static_cast<int>(static_cast<float>(currWaveNum * row->cost) * kSurvivalCostFactor);
    piece.isArmor = level >= row->armorL && Chance(kArmourChance) ? 1 : 0;
    piece.isShiled = level >= row->shieldL && piece.isArmor && Chance(kShieldChance) ? 1 : 0;
    piece.isBoss = engine::Random::Range(0, kPerMille) < kSurvivalBossChancePerMille ? 1 : 0;
    pieces.push_back(piece);
  }
  return aWavesToString(pieces);
}

WavePiece WaveGenerator::GetRandomPiece() {
  // The rows are constant, so a table filled earlier by any call serves as well.
  if (aEInfo.empty()) SetEInfo();
  WavePiece piece;
  piece.naim = EnemyNameToString(RandomRow().naim);
  piece.isBoss = Chance(kRandomBossChance) ? 1 : 0;
  piece.isArmor = Chance(kRandomArmourChance) ? 1 : 0;
  // Rolled only for armoured pieces, so about 4 in 100 carry a shield.
  piece.isShiled = piece.isArmor && Chance(kRandomShieldChance) ? 1 : 0;
  return piece;
}
