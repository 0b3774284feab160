#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// A background piece: a ground diamond of 4 x 4 road cells. Its edge colour codes are read by the
// editor's background generator only; the map places pieces by number.
class MEPiece : public engine::Component {
  ENGINE_COMPONENT(MEPiece)
 public:
  std::vector<int> tiles;  // toward x - 1, x + 1, y - 1, y + 1

  static void Describe(auto& type) { type.Field("tiles", &MEPiece::tiles); }
};
