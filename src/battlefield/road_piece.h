#pragma once

#include <vector>

#include "platform/render/named_enum.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Teleport;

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

// How a template's road runs; markers on Horizontal tiles are mirrored.
enum class DirectionType { none = 0, Vertical, Horizontal };

// A road tile of the map: what the path finder, the enemies and the towers read of it. Made from
// the road and arm templates, whose `version` is the code the tile keeps unless the map gives it
// one (plates, pass-through tiles, turns, bridges).
class RoadPiece : public engine::Component {
  ENGINE_COMPONENT(RoadPiece)
 public:
  std::vector<int> tiles;  // edge codes (x - 1, x + 1, y - 1, y + 1), for the editor's road generator
  // Plate pictures: [0] plain, [1] minus marker, [2] plus marker.
  std::vector<engine::SpriteRef> plusMinusSprites;
  int x = 0;
  int y = 0;
  int version = 0;  // the tile code
  bool isLock = false;
  int type = 1;  // road kind: 1 village, 2 asphalt
  bool ignore = false;
  DirectionType direction = DirectionType::none;
  bool isAcc = false;         // enemies speed up here
  bool isRoadShield = false;  // enemies here take no hits
  bool isTeleport = false;
  Teleport* teleport = nullptr;  // the mouth's marker, when isTeleport
  int platePlusMinusKoef = 0;    // plate marker: 0 none, +1 plus, -1 minus

  static void Describe(auto& type) {
    type.Field("tiles", &RoadPiece::tiles)
        .Field("plusMinusSprites", &RoadPiece::plusMinusSprites)
        .Field("version", &RoadPiece::version)
        .Field("type", &RoadPiece::type)
        .Field("direction", &RoadPiece::direction);
  }

  bool IsPlate() const {
    return version == TileCode::kPlate || version == TileCode::kPlateWithPlus ||
           version == TileCode::kPlateWithMinus;
  }
  // Toggles the plate marker: a set marker is cleared; otherwise +1 shows the plus, -1 the minus.
  void SetPlatePlusMinus(int koef);
};

ENGINE_NAMED_ENUM(DirectionType, {"none", DirectionType::none}, {"vertical", DirectionType::Vertical},
                  {"horizontal", DirectionType::Horizontal});
