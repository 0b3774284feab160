#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"

class RoadPiece;

// A block lying on a plate at the level's start: the cell takes neither towers nor enemies until
// the block is cleared, wave by wave, with a blinking bulldozer.
class TemporaryPlateBlock : public engine::Component {
  ENGINE_COMPONENT(TemporaryPlateBlock)
 public:
  static constexpr float PAUSE = 0.2f;  // the blink's step in seconds
  static constexpr int kBlinks = 11;
  // In survival the blocks open over this many waves.
  static constexpr float kSurvivalWaves = 30;

  // The blocks still lying, in the order of the level text; the map construction starts a new list.
  static inline std::vector<engine::Ref<TemporaryPlateBlock>> aTempBlocksObjs;

  engine::Ref<engine::Object> buldozer;
  int mapX = 0;
  int mapY = 0;

  static void Describe(auto& type) { type.Field("buldozer", &TemporaryPlateBlock::buldozer); }

  // Frees the share of the remaining blocks that this wave's announcement opens.
  static void RemoveBlocks();
  // Frees the blocks lying on the given plates at once (night mode's lit plates).
  static void RemoveNightBlocks(const std::vector<RoadPiece*>& plates);
  // How many blocks the announcement of the current wave frees.
  static int BlocksToFree(int count);

  engine::Routine FlashBlock();

 private:
  // Opens the cell and starts the blink; the caller takes the block off the list.
  void Free();
};
