#pragma once

// What occupies a road cell. A built tower of kind k (1 to 10) marks its cell with k + 1.
enum class MapObjType {
  nul = 0,
  Plate,
  GHouse,
  Minigun,
  Hologram,
  Tank,
  Pvo,
  Azs,
  Buldozer,
  Radar,
  Oil,
  Katana,
  BigOil,  // two merged oil pumps
  Topol,   // two merged rocket batteries
  TempBlock,
};
