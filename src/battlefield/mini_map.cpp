/*
 * Builds a small preview of a level from the templates of another map and fits a camera to it.
 * StartMiniMap reads the level's text and passes it to LoadConstruct, which clears the last
 * preview, fixes the offsets and bounds, and then places background, relief, roads and scenery.
 * iMapToStage turns cells of the level's grids into positions and depends on those offsets, so
 * they must be set before anything is placed. ShowIn uses the bounds and therefore belongs after a
 * build.
 */
#include "battlefield/mini_map.h"

#include <algorithm>

#include "battlefield/bg_border.h"
#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/me_piece.h"
#include "battlefield/relief_object.h"
#include "battlefield/text_fields.h"
#include "core/logic.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

ENGINE_REGISTER(MiniMap);

namespace {

// Road codes above this are arms, numbered from 1: code 1003 is arm 3, found at index 2 of its
// set.
constexpr int kArmOffset = 1000;
// With either sign this code is drawn as arm number 1.
constexpr int kPlateMarker = 100000;
constexpr int kPlateArm = 1;
constexpr int kAsphalt = 2;
constexpr float kBoundMargin = 2;
// The bounds carry a margin for the camera's glide; the preview's view leaves most of it out.
constexpr float kViewSlack = 0.66f;

// The flip code works as two flags: "1" flips X, "2" flips Y and "3" flips both. Other text, the
// empty string included, flips nothing.
bool FlipX(std::string_view code) { return code == "1" || code == "3"; }
bool FlipY(std::string_view code) { return code == "2" || code == "3"; }

void ClearChildren(engine::Object* layer) {
  if (!layer) return;
  for (size_t i = 0; i < layer->childCount(); ++i) engine::Object::Destroy(layer->child(i));
}

}  // namespace

// The subtraction of half a step moves from the top corner of the cell's diamond to its middle,
// which lets grids of different steps share one origin. With a step of 0.56, cell (2, 1) lies at
// OFFSETX + 0.56 and OFFSETY - 0.84 - 0.28 = OFFSETY - 1.12. The height is repeated as z, so cells
// lower in the picture lie nearer the viewer.
glm::vec3 MiniMap::iMapToStage(float mapX, float mapY, float step) const {
  const float y = OFFSETY - step * (mapX + mapY) / 2 - step / 2;
  return {OFFSETX + step * (mapX - mapY), y, y};
}

// Without a layer the object hangs on the preview itself. A template that cannot be made gives
// null and is not counted, so callers test the result.
engine::Object* MiniMap::Place(const engine::TemplateRef& original, engine::Object* layer, glm::vec3 local) {
  engine::Object* made = engine::Templates::Instantiate(original.path, layer ? layer : &object());
  if (!made) return nullptr;
  made->transform().SetLocalPosition(local);
  ++placedObjectCount;
  return made;
}

void MiniMap::Clear() {
  for (const auto* layer : {&layerBG, &layerRelief, &layerRoads, &layerMapObjShow})
    ClearChildren(layer->TryGet());
  placedObjectCount = 0;
}

bool MiniMap::StartMiniMap(int levelNum, const Map& mapLayer) {
  // Read before anything is cleared, so a level that fails to load leaves the earlier preview
  // standing.
  const auto level = LoadLevelResource(LevelResourceName(levelNum));
  if (!level) {
    engine::log::Error("no preview of level {}: {}", levelNum, level.error);
    return false;
  }
  return LoadConstruct(*level.value, mapLayer);
}

bool MiniMap::LoadConstruct(const LevelText& level, const Map& mapLayer) {
  Clear();
  const int width = level.RoadWidth();
  const int height = level.RoadHeight();
  const glm::vec2 origin = Map::CentredOrigin(width, height);
  OFFSETX = origin.x;
  OFFSETY = origin.y;
  // Both bounds are taken from cells one step outside the grid. For a width of 10 the right bound
  // is OFFSETX + 0.56 * 11 + 2 = OFFSETX + 8.16, and the top bound is OFFSETY + 0.28 + 2.
  rightBound = iMapToStage(static_cast<float>(width), -1, ST).x + kBoundMargin;
  topBound = iMapToStage(-1, -1, ST).y + kBoundMargin;
  engine::log::Debug("Right bound: {}, head bound: {}", rightBound, topBound);
  PlaceBackground(level, mapLayer);
  for (int x = 0; x < level.aReliefStr.Width(); ++x)
    for (int y = 0; y < level.aReliefStr.Height(); ++y) {
      const std::string& token = level.aReliefStr(x, y);
      if (token.empty()) continue;
      // A token holds the object, the flip code and the scale, of which the last two may be
      // absent: "7|2" is object 7 flipped in Y at scale 1. The scenery below uses the same form.
      const auto fields = SplitKeepEmpty(token, "|");
      engine::Object* made = Place(mapLayer.originalReliefObj, layerRelief.TryGet(),
                                   iMapToStage(static_cast<float>(x), static_cast<float>(y), kHalfStep));
      auto* relief = made ? made->GetComponent<ReliefObject>() : nullptr;
      if (!relief) continue;
      relief->setObject(fields[0]);
      const std::string_view flip = fields.size() > 1 ? fields[1] : std::string_view();
      relief->Flip(FlipX(flip), FlipY(flip));
      relief->Scale05(fields.size() > 2 ? Logic::scaleFromStr(fields[2]) : 1.0f);
    }
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (!level.aRoadStr(x, y).empty()) PlaceRoadCell(mapLayer, x, y, level.aRoadStr(x, y));
  for (int x = 0; x < level.aMapObjStr.Width(); ++x)
    for (int y = 0; y < level.aMapObjStr.Height(); ++y) {
      const std::string& token = level.aMapObjStr(x, y);
      if (token.empty()) continue;
      const auto fields = SplitKeepEmpty(token, "|");
      // Tall scenery would hide the roads of so small a picture.
      if (Map::IsTall(fields[0])) continue;
      engine::Object* made = Place(mapLayer.originalMapObj, layerMapObjShow.TryGet(),
                                   iMapToStage(static_cast<float>(x), static_cast<float>(y), kHalfStep));
      auto* scenery = made ? made->GetComponent<MapObject>() : nullptr;
      if (!scenery) continue;
      scenery->setObject(fields[0]);
      const std::string_view flip = fields.size() > 1 ? fields[1] : std::string_view();
      scenery->Flip(FlipX(flip), FlipY(flip));
      scenery->Scale05(fields.size() > 2 ? Logic::scaleFromStr(fields[2]) : 1.0f);
    }
  return true;
}

// Draws one road cell from its token, whose fields are the code, the kind and, for bridges, the
// road beneath. A code that is no number becomes 0, which fits neither the arms nor the pieces, so
// nothing is drawn for it.
void MiniMap::PlaceRoadCell(const Map& mapLayer, int x, int y, std::string_view token) {
  const auto fields = SplitKeepEmpty(token, "|");
  const int kind = fields.size() > 1 ? ParseStrictInt(fields[1]).value_or(0) : 0;
  const glm::vec3 at = iMapToStage(static_cast<float>(x), static_cast<float>(y), ST);
  // Base cells leave here in either case, since their first field is a word and not a code. Only
  // kind 1 gets a picture.
  if (fields[0] == "baza") {
    if (kind == 1 && !bazaOriginal.empty()) Place(bazaOriginal, layerMapObjShow.TryGet(), at);
    return;
  }
  const int v = ParseStrictInt(fields[0]).value_or(0);
  // The negative marker needs its own test because it is not above the offset.
  const bool isArm = v > kArmOffset || v == -kPlateMarker;
  if (!isArm) {
    const auto& set = kind == kAsphalt ? mapLayer.AsphaltPieces : mapLayer.VilagePieces;
    // Codes count from 1, so code 5 takes index 4. Testing v >= 1 before the cast keeps a negative
    // code from turning into a huge index.
    if (v >= 1 && static_cast<size_t>(v) <= set.size())
      Place(set[static_cast<size_t>(v) - 1], layerRoads.TryGet(), at);
    return;
  }
  const auto& arms = kind == kAsphalt ? mapLayer.AsphaltArmPrefabs : mapLayer.VilageArmPrefabs;
  // The marker is singled out before the subtraction, which would otherwise make it arm 99000. An
  // ordinary code such as 1007 gives arm 7.
  const int n = (v == kPlateMarker || v == -kPlateMarker) ? kPlateArm : v - kArmOffset;
  if (n < 1 || static_cast<size_t>(n) > arms.size()) return;
  engine::Object* tile = Place(arms[static_cast<size_t>(n) - 1], layerRoads.TryGet(), at);
  // A bridge over a crossing road carries that road under it, as on the map.
  int bridgeCode = 0;
  // The call needs bridgeCode as an argument, but nothing here reads it afterwards.
  const engine::TemplateRef* under = tile && fields.size() > 2 && (Map::IsBridge(n) || Map::IsUpBridge(n))
                                         ? mapLayer.UnderBridgePiece(fields[2], bridgeCode)
                                         : nullptr;
  if (!under) return;
  // Made as a child of the bridge at zero offset, so the two coincide and are removed together. It
  // bypasses Place and so is left out of placedObjectCount.
  if (engine::Object* road = engine::Templates::Instantiate(under->path, tile)) {
    road->transform().SetLocalPosition({0, 0, 0});
    auto* below = road->GetComponent<engine::SpriteRenderer>();
    auto* bridge = tile->GetComponent<engine::SpriteRenderer>();
    // One below the bridge's order, so the bridge is drawn over the road.
    if (below && bridge) below->sortingOrder = bridge->sortingOrder - 1;
  }
}

void MiniMap::PlaceBackground(const LevelText& level, const Map& mapLayer) {
  // Starts out as null in every cell. Cells that are not shown, or whose number has no template,
  // stay null, so the framing step below receives just the pieces that were made.
  Grid<MEPiece*> pieces(level.aBGStr.Width(), level.aBGStr.Height(), nullptr);
  for (int i = 0; i < pieces.Width(); ++i)
    for (int j = 0; j < pieces.Height(); ++j) {
      const int piece = ParseStrictInt(level.aBGStr(i, j)).value_or(0);
      if (!level.BGGraph(i, j) || piece < 1 || static_cast<size_t>(piece) > mapLayer.BGPieces.size())
        continue;
      engine::Object* made =
          Place(mapLayer.BGPieces[static_cast<size_t>(piece) - 1], layerBG.TryGet(),
                iMapToStage(static_cast<float>(i), static_cast<float>(j), kBackgroundStep));
      pieces(i, j) = made ? made->GetComponent<MEPiece>() : nullptr;
      // The level's own weather, not the chapter's the preview is shown on.
      if (pieces(i, j)) mapLayer.ApplyGroundLooks(*pieces(i, j), level.isWinter, level.isLava);
    }
  // The border template keeps its own pictures: the preview picks no border set.
  if (mapLayer.borderOr.empty()) return;
  // Called back for a piece that needs a border. The border goes into the background layer, so
  // Clear removes it along with the pieces, but it does not add to placedObjectCount.
  Map::FrameShownPieces(pieces, [&](const MEPiece& piece) -> BgBorder* {
    glm::vec3 local = piece.transform().localPosition();
    local.z -= 1;  // in front of its piece
    engine::Object* made = engine::Templates::Instantiate(mapLayer.borderOr.path, layerBG.TryGet());
    if (!made) return nullptr;
    made->transform().SetLocalPosition(local);
    return made->GetComponent<BgBorder>();
  });
}

void MiniMap::ShowIn(glm::vec4 screenRect, glm::vec2 screenSize) {
  engine::Camera* camera = previewCamera.TryGet();
  // The screen size and the rectangle's height are divisors below, so zero or less ends the call
  // with the camera untouched.
  if (!camera || screenSize.x <= 0 || screenSize.y <= 0 || screenRect.w <= 0) return;
  // The camera takes its rectangle as fractions of the screen: 480, 270, 960, 540 on a 1920 x 1080
  // screen becomes 0.25, 0.25, 0.5, 0.5.
  camera->rect = {screenRect.x / screenSize.x, screenRect.y / screenSize.y, screenRect.z / screenSize.x,
                  screenRect.w / screenSize.y};
  const float aspect = screenRect.z / screenRect.w;
  // The orthographic size is half the view's height, so the half width is divided by the aspect to
  // compare the two. With bounds of 6 right and 3 up and an aspect of 1.5, the larger of 3 and 4
  // is taken, giving 4 * 0.66 = 2.64.
  camera->orthographicSize = std::max(topBound, rightBound / aspect) * kViewSlack;
  const glm::vec3 middle = transform().position();
  // The camera keeps its own z, so centring it does not change its distance from the picture.
  camera->transform().SetPosition({middle.x, middle.y, camera->transform().position().z});
  camera->object().SetActive(true);
}
