/*
 * Makes a level's waves keep the rule tied to its achievement. The level number picks the rule,
 * the rule judges each piece's kind, and a kind that fails is redrawn at random from the wave
 * generator's enemy table. Pieces that already fit stay untouched, as does the whole list on a
 * level without a rule.
 */
#include "achievement_waves.h"

#include <algorithm>

#include "battlefield/wave_generator.h"
#include "collections/achiv.h"
#include "enemies/enemy_kinds.h"
#include "platform/base/random.h"

namespace {

bool IsFlyer(EnemyName kind) {
  const Movement movement = KindOf(kind).movement;
  return movement == Movement::RoadFlyer || movement == Movement::Aircraft;
}

// Flyers that put soldiers on the road, dive down to it, or raid the towers.
bool IsTrickyFlyer(EnemyName kind) {
  return kind == EnemyName::galaxy || kind == EnemyName::rotorcraft || kind == EnemyName::tribola ||
         kind == EnemyName::barracuda || kind == EnemyName::rat;
}

}  // namespace

WaveRule WaveRuleOfLevel(int level) {
  if (level == Achiv::LEVEL_NUM_FOR_PVO) return WaveRule::PlainFlyersOnly;
  if (level == Achiv::LEVEL_NUM_FOR_MINIGUN || level == Achiv::LEVEL_NUM_FOR_TANK ||
      level == Achiv::LEVEL_NUM_FOR_AZS)
    return WaveRule::NoFlyers;
  return WaveRule::Any;
}

bool KindFitsRule(WaveRule rule, EnemyName kind) {
  switch (rule) {
    case WaveRule::Any: return true;
    case WaveRule::NoFlyers: return !IsFlyer(kind);
    case WaveRule::PlainFlyersOnly: return IsFlyer(kind) && !IsTrickyFlyer(kind);
  }
  return true;
}

std::vector<WavePiece> ApplyWaveRule(int level, std::vector<WavePiece> pieces) {
  const WaveRule rule = WaveRuleOfLevel(level);
  if (rule == WaveRule::Any) return pieces;
  WaveGenerator::SetEInfo();
  const auto& table = WaveGenerator::aEInfo;
  for (WavePiece& piece : pieces) {
    const auto kind = EnemyNameFromString(piece.naim);
    // A name that matches no known kind is replaced too.
    if (kind && KindFitsRule(rule, *kind)) continue;
    // Kinds the level may hold, those that may come this early in the level first.
    std::vector<const EInfo*> allowed;
    std::vector<const EInfo*> early;
    for (const EInfo& row : table) {
      if (row.levelFrom > level || row.naim == EnemyName::solder2 || !KindFitsRule(rule, row.naim)) continue;
      allowed.push_back(&row);
      if (row.waveFrom <= piece.waveNum) early.push_back(&row);
    }
    // For waveNum 3, a row with waveFrom 4 can be drawn only if no allowed row starts by wave 3.
    const auto& choice = early.empty() ? allowed : early;
    if (choice.empty()) continue;
    const EInfo& row =
        *choice[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choice.size())))];
    piece.naim = EnemyNameToString(row.naim);
    // A boss keeps its count. For the rest maxNum must be at least 1, since clamp needs ordered
    // bounds.
    if (!piece.isBoss) piece.numInPiece = std::clamp(piece.numInPiece, 1, row.maxNum);
    piece.cost = piece.waveNum * row.cost;
    // Armour and shield can be lost here but never gained. The shield test reads the new isArmor,
    // so this line must come first.
    piece.isArmor = piece.isArmor != 0 && level >= row.armorL ? 1 : 0;
    piece.isShiled = piece.isArmor != 0 && piece.isShiled != 0 && level >= row.shieldL ? 1 : 0;
  }
  return pieces;
}
