#pragma once

struct Teleport;

// The tile codes of RoadPiece::version that the fight reads.
namespace TileCode {
inline constexpr int kPassThrough = 1;  // passable, but left out of the paths
inline constexpr int kPlate = 1001;
inline constexpr int kPlateWithPlus = 100000;
inline constexpr int kPlateWithMinus = -100000;
inline constexpr int kTurn = 2000;
inline constexpr int kFirstBridge = 1076;  // 1076 to 1079: crossed only straight on
inline constexpr int kLastBridge = 1079;
inline constexpr int kFirstUpperBridge = 1080;  // 1080 to 1083: the ramps
inline constexpr int kLastUpperBridge = 1083;
}  // namespace TileCode

enum class DirectionType { none = 0, Vertical, Horizontal };

// A road tile of the map: what the path finder, the enemies and the towers read of it.
struct RoadPiece {
  int x = 0;
  int y = 0;
  int version = 0;  // the tile code
  int type = 1;     // road kind: 1 village, 2 asphalt
  DirectionType direction = DirectionType::none;
  bool isAcc = false;         // enemies speed up here
  bool isRoadShield = false;  // enemies here take no hits
  bool isTeleport = false;
  Teleport* teleport = nullptr;  // the mouth's marker, when isTeleport
  int platePlusMinusKoef = 0;    // plate marker: 0 none, +1 plus, -1 minus

  bool IsPlate() const {
    return version == TileCode::kPlate || version == TileCode::kPlateWithPlus ||
           version == TileCode::kPlateWithMinus;
  }
};
