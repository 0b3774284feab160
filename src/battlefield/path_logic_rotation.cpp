/*
 * Each call moves the entry index stored in the fight one turn on, so enemies sent one after
 * another come from changing entries; asking for a path is therefore never without effect.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"

Path PathLogic::SetCurrPath() {
  Fight& fight = *map->fight;
  const int entryCount = static_cast<int>(map->aStartNodes.size());
  const bool everyEntry = GlobalVars::FightMode == FightMode::Escape ||
                          GlobalVars::FightMode == FightMode::Survival || PseudoFight::isPseudoFightEnebled;
  fight.currStartPointIndx =
      NextEntryIndex(fight.currStartPointIndx, entryCount,
                     everyEntry ? nullptr : &CalcBalance::StartPointsByWave, WaveManager::waveCount);
  const auto index = static_cast<size_t>(fight.currStartPointIndx);
  // Fewer paths than start nodes yields an empty path.
  if (index >= fight.aPathes.size()) return {};
  return fight.aPathes[index];
}
