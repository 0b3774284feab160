/*
 * Starts a fight on the start nodes the map already holds: it looks up the enemy pool and the
 * start point manager, hands the nodes over and puts pause, waves and time back to their opening
 * state.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/enemy_pool.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

void Map::StartFight() {
  engine::log::Debug("Map Start Fight");
  if (!PseudoFight::isPseudoFightEnebled) GLU::StartGLU(GLU::_gluINI);
  if (!enemyPool) enemyPool = engine::World::FindComponent<EnemyPool>(true);
  if (!SPManger) SPManger = engine::World::FindComponent<StartPointManager>(true);
  if (enemyPool) enemyPool->SetStartParams();
  Fight::isGlobalPause = false;
  if (SPManger) {
    // Set first, so the two calls below can already use the map.
    SPManger->map = this;
    SPManger->SetStart(aStartNodes);
    SPManger->ShowHide(false);
  }
  if (!fight) fight = object().GetComponentInChildren<Fight>(true);
  if (GlobalVars::isFight) WaveManager::StrToWave();
  engine::Tweens::SetTimeScale(1);
  Fight::kTime = 1;
}
