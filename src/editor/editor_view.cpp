/*
 * Keeps the scene objects of the editor in line with the edited level. Sync goes through ground,
 * borders, road, relief, scenery, markers and paths; each part describes what should be visible as
 * a text key and compares it with the key of what it last built. Grid layers rebuild just the
 * cells whose key changed, while borders, markers and paths are rebuilt as whole lists. Anything
 * new that affects how an object is built must therefore go into its key, or the change won't
 * show.
 */
#include "editor/editor_view.h"

#include <fmt/format.h>

#include "battlefield/bg_border.h"
#include "battlefield/map_object.h"
#include "battlefield/relief_object.h"
#include "battlefield/text_fields.h"
#include "core/logic.h"
#include "editor/level_editor.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/ui/text.h"

namespace {

constexpr float kMarkerLift = 0.5f;  // markers are drawn in front of the road they stand on
constexpr float kPathShift = 0.03f;  // each further path is shifted so that overlapping ones show
constexpr float kBorderLift = 1.0f;

// The first path colours of a drawing; later ones take a colour from their number.
const engine::Color kPathColors[] = {
    {0.2f, 0.85f, 0.3f, 1}, {0.95f, 0.25f, 0.2f, 1}, {0.25f, 0.45f, 1, 1},  {1, 0.9f, 0.2f, 1},
    {0.2f, 0.9f, 0.95f, 1}, {0.95f, 0.3f, 0.9f, 1},  {0.6f, 0.6f, 0.6f, 1},
};
const engine::Color kTeleportColors[] = {
    {0.31f, 0.76f, 1, 1}, {1, 0.54f, 0.24f, 1}, {0.7f, 0.42f, 1, 1}, {0.42f, 1, 0.54f, 1}, {1, 1, 1, 1}};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlocked{1, 0.35f, 0.3f, 1};
const engine::Color kIdle{0.45f, 1, 0.45f, 1};

// Past the fixed colours the hue picks one of six sectors of the colour wheel, with x as the
// rising or falling channel. Index 7 gives hue 1.96, sector 1 and x 0.04, so almost pure green.
engine::Color PathColor(size_t index) {
  constexpr size_t kFixed = std::size(kPathColors);
  if (index < kFixed) return kPathColors[index];
  // A steady colour from the number: the hue steps by the golden angle.
  const float hue = std::fmod(static_cast<float>(index) * 0.618034f, 1.0f) * 6.0f;
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  const int sector = static_cast<int>(hue);
  const float r[] = {1, x, 0, 0, x, 1};
  const float g[] = {x, 1, 1, x, 0, 0};
  const float b[] = {0, 0, x, 1, 1, x};
  return {r[sector % 6], g[sector % 6], b[sector % 6], 1};
}

std::string KindName(int type) { return type == 2 ? "asphalt" : "village"; }

template <typename T>
T* Find(engine::Object* object) {
  return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// The view owns the objects it placed, so it destroys them with itself.
EditorView::~EditorView() {
  for (CellLayer* layer : {&background_, &road_, &relief_, &scenery_})
    for (Cell& cell : layer->cells.Cells()) Drop(cell.object);
  for (auto* list : {&borders_, &markers_, &paths_})
    for (auto& object : *list) Drop(object);
}

// Clears the handle after destroying, so dropping the same cell twice is harmless.
void EditorView::Drop(engine::Ref<engine::Object>& object) {
  if (object) engine::Object::Destroy(object.get());
  object = nullptr;
}

engine::Object* EditorView::Place(const std::string& templatePath, engine::Object* parent,
                                  glm::vec3 position) {
  return engine::Templates::Instantiate(templatePath, position, parent);
}

// Counts one object per filled cell; a road piece placed under a bridge hangs on the bridge's
// object and isn't counted apart.
int EditorView::ObjectCount() const {
  int count = 0;
  for (const CellLayer* layer : {&background_, &road_, &relief_, &scenery_})
    for (const Cell& cell : layer->cells.Cells()) count += cell.object ? 1 : 0;
  return count + static_cast<int>(borders_.size() + markers_.size() + paths_.size());
}

void EditorView::Sync() {
  SyncBackground();
  SyncBorders();
  SyncRoad();
  SyncObjects(relief_, editor_.relief.aMapStr, true);
  SyncObjects(scenery_, editor_.scenery.aMapStr, false);
  SyncMarkers();
  SyncPaths();
}

void EditorView::SyncBackground() {
  const EditorLevel& level = editor_.level;
  // A new size discards all cells, because the old keys would otherwise be compared with different
  // positions.
  if (background_.cells.Width() != level.aBG.Width() || background_.cells.Height() != level.aBG.Height()) {
    for (Cell& cell : background_.cells.Cells()) Drop(cell.object);
    background_.cells = Grid<Cell>(level.aBG.Width(), level.aBG.Height());
  }
  // Lava wins when both flags are set. The set name is part of the key, so changing the season
  // rebuilds the ground.
  const char* set = level.isLava ? "lava" : level.isWinter ? "winter" : "summer";
  for (int x = 0; x < level.aBG.Width(); ++x)
    for (int y = 0; y < level.aBG.Height(); ++y) {
      const int piece = level.aBG(x, y);
      Cell& cell = background_.cells(x, y);
      const std::string shown = piece == 0 ? std::string() : fmt::format("{}|{}", piece, set);
      if (cell.shown != shown) {
        Drop(cell.object);
        cell.shown = shown;
        if (piece != 0) {
          glm::vec3 at = level.iMapToStage(static_cast<float>(x), static_cast<float>(y), kSectorStep);
          at.z = at.y;
          engine::Object* made = Place(fmt::format("map/ground/piece_{:03d}", piece), layers_.background, at);
          // The template is chosen by piece number alone; the season comes in here, as in
          // "ground/winter_007".
          if (auto* sprite = Find<engine::SpriteRenderer>(made))
            sprite->sprite = engine::SpriteRef::Named(fmt::format("ground/{}_{:03d}", set, piece));
          cell.object = made;
        }
      }
      // Visibility is applied on every sync and kept out of the key, so hiding a sector doesn't
      // rebuild it.
      if (cell.object) cell.object->SetActive(level.graph(x, y));
    }
}

void EditorView::SyncBorders() {
  const auto borders = editor_.background.Borders();
  // The border number belongs in the key because it selects the sprites, even when no edge has
  // changed.
  std::string shown = std::to_string(editor_.level.borderNum);
  for (const SectorBorder& b : borders)
    shown += fmt::format(";{},{},{}{}{}{}{}{}", b.x, b.y, b.edges[0], b.edges[1], b.edges[2], b.edges[3],
                         b.externalCorner, b.internalCorner);
  if (shown == bordersShown_) return;
  bordersShown_ = shown;
  for (auto& object : borders_) Drop(object);
  borders_.clear();
  for (const SectorBorder& b : borders) {
    glm::vec3 at = editor_.level.iMapToStage(static_cast<float>(b.x), static_cast<float>(b.y), kSectorStep);
    at.z = at.y - kBorderLift;
    engine::Object* made = Place("map/border", layers_.background, at);
    auto* border = Find<BgBorder>(made);
    if (!border) continue;
    border->Clear();
    for (int edge = 0; edge < 4; ++edge)
      if (b.edges[static_cast<size_t>(edge)]) border->SetViewRegion(edge + 1);
    if (b.externalCorner) border->ShowPieces(BgBorder::kExternal);
    if (b.internalCorner) border->ShowPieces(BgBorder::kInternal);
    border->SetSprites(editor_.level.borderNum);
    borders_.push_back(made);
  }
}

// The loop takes its size from the road tokens but reads aRoad at the same cells, so both grids
// must have the same size when this runs.
void EditorView::SyncRoad() {
  const EditorLevel& level = editor_.level;
  const BalanceCalculator& balance = editor_.balance;
  if (road_.cells.Width() != level.RoadWidth() || road_.cells.Height() != level.RoadHeight()) {
    for (Cell& cell : road_.cells.Cells()) Drop(cell.object);
    road_.cells = Grid<Cell>(level.RoadWidth(), level.RoadHeight());
  }
  for (int x = 0; x < level.RoadWidth(); ++x)
    for (int y = 0; y < level.RoadHeight(); ++y) {
      const auto& tile = level.aRoad(x, y);
      const PlateTint tint = balance.plateTints.Contains(x, y) ? balance.plateTints(x, y) : PlateTint::White;
      std::string shown;
      if (tile)
        shown =
            fmt::format("{}|{}|{}|{}", tile->version, tile->type, tile->underBridge, static_cast<int>(tint));
      Cell& cell = road_.cells(x, y);
      if (cell.shown == shown) continue;
      Drop(cell.object);
      // Stored before anything is placed: a tile whose template gives no object isn't tried again
      // until its key changes.
      cell.shown = shown;
      if (!tile) continue;
      glm::vec3 at = level.iMapToStage(static_cast<float>(x), static_cast<float>(y), kRoadStep);
      at.z = at.y;
      const std::string kind = KindName(tile->type);
      std::string path;
      // The order of these tests matters. 777 and 778 would otherwise pass for generator pieces,
      // and 100000 for an arm. Of the rest, 1012 gives arm_12 and 7 gives piece_07.
      if (tile->version == EditorCode::kBase)
        path = "editor/base";
      else if (tile->version == EditorCode::kBaseRoad)
        path = fmt::format("map/road/{}/piece_{:02d}", kind, RoadBuild::kCursorPiece);
      else if (tile->IsPlate())
        path = fmt::format("map/road/{}/arm_01", kind);
      else if (tile->version > EditorCode::kArmOffset)
        path = fmt::format("map/road/{}/arm_{:02d}", kind, tile->version - EditorCode::kArmOffset);
      else
        path = fmt::format("map/road/{}/piece_{:02d}", kind, tile->version);
      engine::Object* made =
          Place(path, tile->version == EditorCode::kBase ? layers_.buildings : layers_.roads, at);
      if (!made) continue;
      if (auto* piece = made->GetComponent<RoadPiece>(); piece && tile->platePlusMinusKoef != 0)
        piece->SetPlatePlusMinus(tile->platePlusMinusKoef);
      if (tile->underBridge != 0) {
        // The road under a span: arm 2 runs along y, arm 3 along x.
        const int arm = tile->underBridge % 10 == 1 ? 2 : 3;
        // Subtracting a negative z moves the lower road 0.01 back, behind the span.
        Place(fmt::format("map/road/{}/arm_{:02d}", KindName(tile->underBridge / 10), arm), made,
              at - glm::vec3(0, 0, -0.01f));
      }
      if (auto* sprite = made->GetComponent<engine::SpriteRenderer>(); sprite && tile->IsPlate())
        sprite->color = tint == PlateTint::Red ? kBlocked : tint == PlateTint::Green ? kIdle : kWhite;
      cell.object = made;
    }
}

// Serves both half-step grids. The token is its own key and reads "name|flip|scale"; a missing or
// malformed flip means 0 and a missing scale 1.
void EditorView::SyncObjects(CellLayer& layer, const Grid<std::string>& tokens, bool isRelief) {
  if (layer.cells.Width() != tokens.Width() || layer.cells.Height() != tokens.Height()) {
    for (Cell& cell : layer.cells.Cells()) Drop(cell.object);
    layer.cells = Grid<Cell>(tokens.Width(), tokens.Height());
  }
  for (int x = 0; x < tokens.Width(); ++x)
    for (int y = 0; y < tokens.Height(); ++y) {
      Cell& cell = layer.cells(x, y);
      const std::string& token = tokens(x, y);
      if (cell.shown == token) continue;
      Drop(cell.object);
      cell.shown = token;
      if (token.empty()) continue;
      const auto parts = SplitKeepEmpty(token, "|");
      const int flip = parts.size() > 1 ? ParseStrictInt(parts[1]).value_or(0) : 0;
      const float scale = parts.size() > 2 ? Logic::scaleFromStr(parts[2]) : 1.0f;
      glm::vec3 at = editor_.level.iMapToStage(static_cast<float>(x), static_cast<float>(y), kHalfStep);
      at.z = at.y;
      engine::Object* made = Place(isRelief ? "map/relief_object" : "map/map_object",
                                   isRelief ? layers_.relief : layers_.buildings, at);
      if (!made) continue;
      const std::string name(parts[0]);
      if (auto* relief = made->GetComponent<ReliefObject>()) {
        relief->setObject(name);
        // Flip is a pair of bits: 1 sets the first argument, 2 the second, 3 both.
        relief->Flip((flip & 1) != 0, (flip & 2) != 0);
        relief->Scale05(scale);
      } else if (auto* object = made->GetComponent<MapObject>()) {
        object->setObject(name);
        object->Flip((flip & 1) != 0, (flip & 2) != 0);
        object->Scale05(scale);
      }
      cell.object = made;
    }
}

void EditorView::SyncMarkers() {
  const EditorLevel& level = editor_.level;
  struct Kind {
    const MarkerList* list;
    const char* path;
    bool mirrorsOnHorizontal;
  };
  // Base anchors have no row here, since SyncRoad draws the base from its tile.
  const Kind kinds[] = {
      {&level.aStartPoints, "editor/marker_start", false},
      {&level.aAccCells, "map/markers/acc_cell", true},
      {&level.aTeleports, "editor/marker_teleport", true},
      {&level.aWeaponTeleports, "editor/marker_hatch", false},
      {&level.aAgerichon, "editor/marker_fixed_tower", false},
      {&level.aDoomsdayPoints, "editor/marker_doomsday", false},
      {&level.aTemporaryBlockPoints, "editor/marker_temp_block", false},
      {&level.aRoadShields, "map/markers/road_shield", false},
  };
  std::string shown;
  for (const Kind& kind : kinds) {
    // The separator keeps the lists apart in the key, so a point that moves from one list to
    // another still changes it.
    shown += ';';
    for (const MarkerPoint& p : *kind.list) shown += fmt::format("{},{},{} ", p.x, p.y, p.dir);
  }
  // Teleport colours are added separately because they can change while the points stay put.
  for (const auto& marker : level.aTeleportObj) shown += std::to_string(marker->colorIndex);
  if (shown == markersShown_) return;
  markersShown_ = shown;
  for (auto& object : markers_) Drop(object);
  markers_.clear();
  for (const Kind& kind : kinds)
    for (size_t i = 0; i < kind.list->size(); ++i) {
      const MarkerPoint& p = (*kind.list)[i];
      glm::vec3 at = level.iMapToStage(static_cast<float>(p.x), static_cast<float>(p.y), kRoadStep);
      // Smaller z is nearer to the viewer, so subtracting the lift brings the marker forward.
      at.z = at.y - kMarkerLift;
      engine::Object* made = Place(kind.path, layers_.markers, at);
      if (!made) continue;
      const bool onHorizontal = level.aRoad.Contains(p.x, p.y) && level.aRoad(p.x, p.y) &&
                                level.aRoad(p.x, p.y)->direction == DirectionType::Horizontal;
      if (kind.mirrorsOnHorizontal && onHorizontal) made->transform().SetLocalScale({-1, 1, 1});
      if (kind.list == &level.aStartPoints)
        if (auto* number = Find<engine::Text>(made)) number->SetText(std::to_string(i + 1));
      // Markers match teleport points by index, and a point beyond the marker list keeps the
      // template's colour. Indexes past the five colours wrap round: 6 takes colour 1.
      if (kind.list == &level.aTeleports && i < level.aTeleportObj.size())
        if (auto* sprite = Find<engine::SpriteRenderer>(made))
          sprite->color = kTeleportColors[static_cast<size_t>(level.aTeleportObj[i]->colorIndex) %
                                          std::size(kTeleportColors)];
      if (kind.list == &level.aDoomsdayPoints && (p.dir == 2 || p.dir == 4 || p.dir == 0))
        made->transform().SetLocalScale({-1, 1, 1});
      markers_.push_back(made);
    }
}

void EditorView::SyncPaths() {
  const auto& paths = editor_.balance.drawnPaths;
  std::string shown;
  for (const Path& path : paths) {
    shown += ';';
    for (const GraphNode& node : path) shown += fmt::format("{},{} ", node.x, node.y);
  }
  if (shown == pathsShown_) return;
  pathsShown_ = shown;
  for (auto& object : paths_) Drop(object);
  paths_.clear();
  // The number c is a position among the drawn paths, not a start number: when the first start has
  // no path, the second one's path takes the first colour.
  for (size_t c = 0; c < paths.size(); ++c) {
    const float shift = static_cast<float>(c) * kPathShift;
    for (const GraphNode& node : paths[c]) {
      glm::vec3 at =
          editor_.level.iMapToStage(static_cast<float>(node.x), static_cast<float>(node.y), kRoadStep);
      // The third path has c = 2 and moves by 0.06 along both axes. The shift comes before z is
      // set, so depth follows the shifted y.
      at += glm::vec3(shift, shift, 0);
      at.z = at.y - kMarkerLift;
      engine::Object* made = Place("editor/path_marker", layers_.markers, at);
      if (!made) continue;
      if (auto* sprite = made->GetComponent<engine::SpriteRenderer>()) sprite->color = PathColor(c);
      paths_.push_back(made);
    }
  }
}
