#pragma once

#include <optional>

#include "battlefield/grid.h"

// The marker of a road teleport mouth; `pairCoord` is the other mouth's cell, unset while the
// mouth has no partner.
struct Teleport {
  MapCell coord;
  std::optional<MapCell> pairCoord;
};
