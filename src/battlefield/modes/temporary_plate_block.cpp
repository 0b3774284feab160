/*
 * Blocks are cleared either by share, wave by wave from the front of the list, or by cell for
 * night mode. Both ways call Free, which opens the cell at once and leaves the blink running, and
 * take the block off the shared list themselves. Paths are refreshed once, after all cells have
 * changed.
 */
#include "battlefield/modes/temporary_plate_block.h"

#include <cmath>

#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/road_piece.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "platform/scene/object.h"

ENGINE_REGISTER(TemporaryPlateBlock);

namespace {
bool IsSurvival() { return GlobalVars::FightMode == FightMode::Survival; }
}  // namespace

// The share is rounded up and worked out anew from what remains. Seven blocks with three waves
// left free 3, then 2 of 4, then the last 2. Survival divides by a fixed 30: 45 blocks free 2, 20
// free 1.
int TemporaryPlateBlock::BlocksToFree(int count) {
  float share = 0;
  if (IsSurvival()) {
    share = std::ceil(static_cast<float>(count) / kSurvivalWaves);
  } else {
    const int wavesLeft = static_cast<int>(WaveManager::aWaves.size()) - WaveManager::waveCount;
    // With no wave left to wait for, everything still lying goes.
    if (wavesLeft <= 0) return count;
    share = std::ceil(static_cast<float>(count) / static_cast<float>(wavesLeft));
  }
  return std::min(count, static_cast<int>(share));
}

void TemporaryPlateBlock::RemoveBlocks() {
  if (IsSurvival() ? WaveManager::surviveWaveNum == 1 : WaveManager::waveCount == 0) return;
  // Dead handles go first, so they don't swell the share and the loop below can dereference every
  // entry.
  std::erase_if(aTempBlocksObjs, [](const engine::Ref<TemporaryPlateBlock>& block) { return !block; });
  if (aTempBlocksObjs.empty()) return;
  const int freed = BlocksToFree(static_cast<int>(aTempBlocksObjs.size()));
  for (int i = 0; i < freed; ++i) aTempBlocksObjs[static_cast<size_t>(i)]->Free();
  aTempBlocksObjs.erase(aTempBlocksObjs.begin(), aTempBlocksObjs.begin() + freed);
  // Every enemy on the road may take the opened way.
  PathLogic::IsPossibleRefreshAllEnemyPath();
  AFX::PlayPos(SoundType::BuildBuldozer, {0, 0, 0});
}

void TemporaryPlateBlock::RemoveNightBlocks(const std::vector<RoadPiece*>& plates) {
  for (const RoadPiece* plate : plates) {
    if (!plate) continue;
    std::erase_if(aTempBlocksObjs, [&](const engine::Ref<TemporaryPlateBlock>& handle) {
      TemporaryPlateBlock* block = handle.TryGet();
      // A handle whose block is gone is dropped in passing; a live block on another cell stays.
      if (!block || block->mapX != plate->x || block->mapY != plate->y) return !block;
      block->Free();
      return true;
    });
  }
  PathLogic::IsPossibleRefreshAllEnemyPath();
}

void TemporaryPlateBlock::Free() {
  // Map type, road graph and tower slot change together, so the cell opens to enemies and towers
  // alike.
  if (Map::aMap.Contains(mapX, mapY)) {
    Map::aMap(mapX, mapY) = MapObjType::Plate;
    Map::roadGraph(mapX, mapY) = true;
    Map::aWeaponPlace(mapX, mapY) = nullptr;
  }
  StartRoutine(FlashBlock());
}

engine::Routine TemporaryPlateBlock::FlashBlock() {
  // Eleven steps of 0.2 seconds keep the block visible about 2.2 seconds after its cell has
  // opened.
  for (int i = 0; i < kBlinks; ++i) {
    if (buldozer) buldozer->SetActive(!buldozer->activeSelf());
    co_await engine::WaitSeconds{PAUSE};
  }
  object().SetActive(false);
}
