#pragma once

#include <optional>
#include <vector>

#include "battlefield/grid.h"
#include "layout.h"

// Finds a one-cell-wide road between two cells of a layout. The road keeps clear of everything
// already planned, so that it joins the network only at its two ends: no cell of it but the
// ends touches a plate, a base or another road along a side, and none touches another road at
// a corner (the editor's tiling would close such a corner into a block of road). It prefers
// straight runs, and the noise grid makes two layouts of the same shape wind differently.
class RoadRouter {
 public:
  RoadRouter(const Layout& layout, const Grid<int>& noise) : layout_(layout), noise_(noise) {}

  // The cells from `from` to the nearest of `to`, both ends included; nullopt when none is
  // reached. The ends may be planned road already (a junction) or free cells.
  std::optional<std::vector<MapCell>> Route(MapCell from, const std::vector<MapCell>& to) const;

 private:
  bool MayPass(MapCell cell, MapCell from, const std::vector<MapCell>& to) const;

  const Layout& layout_;
  const Grid<int>& noise_;
};
