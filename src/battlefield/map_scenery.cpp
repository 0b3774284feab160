/*
 * Builds one item of relief or scenery from a level token. ConstructObject splits the token,
 * places the matching template on a layer and lets the new component dress itself by name, then
 * flips and scales it. Tall scenery takes a separate layer and also shades the grid. AssignBySheet
 * runs last and, outside a fight, may replace the sorting chosen earlier.
 */
#include <algorithm>
#include <string>

#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/relief_object.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "platform/scene/layers.h"

namespace {

// The scenery that units pass behind: it stays live above the baked map and shades its half cells.
constexpr std::string_view kTallNames[] = {
    "gastank1",       "gastank2",       "lep1",           "lep2",           "lep3",
    "lep4",           "oiltank1",       "oiltank2",       "oiltank3",       "stone1",
    "stone2",         "stone3",         "stone4",         "stone5",         "stone6",
    "stone7",         "tower5",         "tree2",          "tree4",          "tree15",
    "tree18",         "tree21",         "tree_broken1",   "tree_broken4",   "tree_broken10",
    "tree_broken11",  "bridge_dop4",    "tree_palm2",     "billboard1",     "billboard2",
    "bridge_dop2",    "building_big1",  "building_big2",  "building_big3",  "building_big4",
    "building_big5",  "building_big6",  "building_big7",  "building_big8",  "building_big10",
    "building_big11", "building_big13", "building_big15", "building_big16", "building_big17",
    "building_big18", "building_big19", "building_big20", "building_big23", "building_big25",
    "building_big26", "building_big27", "building_big28", "building_big29", "fence_hf12",
    "ice_stone1",     "ice_stone2",     "ice_stone3",     "ice_stone4",     "ice_stone5",
    "ice_tree1",      "ice_tree2",      "ice_tree3",      "ice_tree4",      "ice_tree5",
};

struct Flip {
  bool x = false;
  bool y = false;
};

// Any code other than "1", "2" or "3", an empty one included, means no flip.
Flip FlipOf(std::string_view code) {
  if (code == "1") return {true, false};
  if (code == "2") return {false, true};
  if (code == "3") return {true, true};
  return {};
}

// Outside a fight scenery is sorted by the picture sheet it comes from.
struct SheetLayer {
  std::string_view sheet;
  std::string_view layer;
  int order;
  bool setsOrder;
};
constexpr SheetLayer kSheetLayers[] = {
    {"DopList", "Default", 1, true},
    {"main", "buildingLayer", 0, false},
    {"objectsAll", "azsFire", 0, false},
};

// Needs the picture to be set already, because it looks up the picture's atlas. A picture from a
// sheet not in the table keeps its sorting, and so does the layer if the scene lacks the named
// one.
void AssignBySheet(engine::Object& object) {
  if (GlobalVars::isFight) return;
  auto* renderer = object.GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  for (const SheetLayer& sheet : kSheetLayers) {
    if (renderer->sprite->atlas() != sheet.sheet) continue;
    const int index = engine::Layers::SortingIndexOf(sheet.layer);
    if (index >= 0) renderer->sortingLayer.index = index;
    // Only rows that ask for it touch the order; for the others the 0 in the table is never
    // applied.
    if (sheet.setsOrder) renderer->sortingOrder = sheet.order;
  }
}

}  // namespace

// Matches the full name, not the family: "tree2" is tall, "tree20" is not.
bool Map::IsTall(std::string_view name) {
  return std::find(std::begin(kTallNames), std::end(kTallNames), name) != std::end(kTallNames);
}

// Fields are name, flip and scale, split by "|". For "tree2|3" the name is tree2, the flip is on
// both axes and the scale stays 1, since there is no third field. As tree2 is tall, it goes to
// layerMapObjShow.
void Map::ConstructObject(std::string_view source, std::string_view token, int x, int y) {
  const std::vector<std::string_view> fields = SplitKeepEmpty(token, "|");
  const std::string_view name = fields[0];
  const Flip flip = FlipOf(fields.size() > 1 ? fields[1] : std::string_view());
  const float scale = fields.size() > 2 ? Logic::scaleFromStr(fields[2]) : 1.0f;
  const glm::vec3 position = iMapToStage(static_cast<float>(x), static_cast<float>(y), kHalfStep);
  if (source == "relief") {
    engine::Object* made = Place(originalReliefObj, layerRelief.TryGet(), position);
    auto* relief = made ? made->GetComponent<ReliefObject>() : nullptr;
    if (!relief) return;
    // Counted only once the component is found, so a failed placement does not raise the total.
    ++placedObjectCount;
    relief->setObject(name);
    relief->Flip(flip.x, flip.y);
    relief->Scale05(scale);
    AssignBySheet(*made);
    return;
  }
  const bool tall = IsTall(name);
  engine::Object* made = Place(originalMapObj, (tall ? layerMapObjShow : layerMapObjHide).TryGet(), position);
  auto* scenery = made ? made->GetComponent<MapObject>() : nullptr;
  if (!scenery) return;
  ++placedObjectCount;
  scenery->setObject(name);
  // Has to follow setObject, which sets isAnimation while creating the overlay.
  if (scenery->isAnimation) aAnimatedObjects.push_back(scenery);
  scenery->Flip(flip.x, flip.y);
  scenery->Scale05(scale);
  if (tall) CheckObjShadowGrid(*scenery);
  // Comes after setObject, which supplies the picture to look up and a layer that this call may
  // override.
  AssignBySheet(*made);
}
