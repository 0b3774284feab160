/*
 * Puts the windowless level editor on screen: it owns the editor and its view, feeds them input
 * and copies their state into the panel's texts. Created picks the level to open and sets the
 * widgets to match, then Frame repeats input, one balance step, view sync and text refresh in that
 * order. Static fields carry the file name and the test-fight level from one canvas to the next.
 * The other methods convert between screen and cells and place the cursor and camera.
 */
#include "editor/map_canvas.h"

#include <fmt/format.h>

#include <algorithm>

#include "battlefield/calc_balance.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

ENGINE_REGISTER(MapCanvas);

std::string MapCanvas::filename;
std::string MapCanvas::testFightLevel;
bool MapCanvas::isBigCellForDraw = false;
MapCanvas* MapCanvas::instance = nullptr;

namespace {

// A new editor opens on a map of this many sectors a side when its fields say nothing usable.
constexpr int kDefaultSectors = 6;

}  // namespace

// RefreshTexts calls this for every label in every frame, so text that has not changed is not set
// again.
void MapCanvas::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

// A missing field and text that is not a whole number both give the fallback.
int MapCanvas::ParseField(const engine::Ref<engine::InputField>& field, int fallback) {
  return field ? ParseStrictInt(field->text()).value_or(fallback) : fallback;
}

void MapCanvas::Created() {
  engine::log::Debug("MapCanvas awake");
  instance = this;
  editor_ = std::make_unique<LevelEditor>();
  // The brush setting is static, so the choice survives the canvas and is handed to each new
  // editor here.
  editor_->isBigCellForDraw = isBigCellForDraw;
  view_ =
      std::make_unique<EditorView>(*editor_, EditorLayers{layerBG.get(), layerRelief.get(), layerRoads.get(),
                                                          layerBuildings.get(), layerMarkers.get()});
  CalcBalance::KMapKoefCorrection = 1.0f;
  CalcBalance::KBudget = 1.0f;
  bool loaded = false;
  // The test-fight text wins over the file name, because it can hold edits that were never saved.
  // It is cleared after use, so the next canvas opens by file name again.
  if (!testFightLevel.empty()) {
    // Back from a test fight: the level that was handed over, with its settings.
    loaded = editor_->ParseForMapEditor(testFightLevel);
    editor_->filename = filename;
    testFightLevel.clear();
    GlobalVars::MapStringEditor.clear();
  } else if (!filename.empty()) {
    loaded = editor_->Load(filename);
  }
  // Reached when there was nothing to open and also when opening failed.
  if (!loaded) {
    const int w = ParseField(inputW, kDefaultSectors);
    const int h = ParseField(inputH, kDefaultSectors);
    editor_->newMap(w, h);
  }
  // The editor has the last word on the name: after newMap it is empty, so a file that failed to
  // load is not kept as the current one.
  filename = editor_->filename;
  if (inputW) inputW->SetText(std::to_string(editor_->level.WIDTH));
  if (inputH) inputH->SetText(std::to_string(editor_->level.HEIGHT));
  for (const auto& toggle : nColorsToggles)
    if (toggle) toggle->SetIsOnWithoutNotify(true);
  // Both sliders are set silently and their handlers are then called by hand, so neither handler
  // runs while the other slider still has its old value.
  if (kMapSlider) kMapSlider->SetValueWithoutNotify(CalcBalance::KMapKoefCorrection);
  if (kBudgetSlider) kBudgetSlider->SetValueWithoutNotify(1.0f);
  OnKMapKoefSlider();
  OnKBudgetSlider();
  if (stormToggle) stormToggle->SetIsOnWithoutNotify(editor_->level.isStorm);
  selecter_ = engine::Templates::Instantiate("editor/cursor", layerMarkers.get());
  switchPanel("bg");
  CentreCamera();
  // One sync here gives the level its objects before the first Frame.
  view_->Sync();
}

void MapCanvas::MoveCursor(glm::vec2 cell, bool isShown) {
  if (!selecter_) return;
  selecter_->SetActive(isShown);
  if (!isShown) return;
  glm::vec3 at = editor_->level.iMapToStage(cell.x, cell.y, mouseStep_);
  at.z = at.y - 1;
  selecter_->transform().SetPosition(at);
  // The cursor has its natural size at the road step; at half that step it is drawn at half size.
  const float scale = mouseStep_ / kRoadStep;
  selecter_->transform().SetLocalScale({scale, scale, 1});
  // Over relief or scenery the cursor is grey where the cell is taken.
  const ObjectBrush* brush = currMode_ == "relief"   ? &editor_->relief
                             : currMode_ == "builds" ? &editor_->scenery
                                                     : nullptr;
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  // Contains must come before the lookup, since the pointer may be off the map. In modes other
  // than relief and builds brush is null, so the cursor stays white.
  const bool taken = brush && brush->aMapStr.Contains(x, y) && !brush->aMapStr(x, y).empty();
  if (auto* sprite = selecter_->GetComponent<engine::SpriteRenderer>())
    sprite->color = taken ? engine::Color(0.55f, 0.55f, 0.55f, 0.9f) : engine::Color(1, 1, 1, 0.8f);
}

void MapCanvas::Destroyed() {
  // The view holds a reference to the editor, so it goes first, while the editor still exists.
  view_.reset();
  // A newer canvas may already have taken over instance; only the canvas it points to may clear
  // it.
  if (instance == this) instance = nullptr;
}

void MapCanvas::CentreCamera() {
  if (!camera1) return;
  const EditorLevel& level = editor_->level;
  const glm::vec3 centre = level.iMapToStage(static_cast<float>(level.RoadWidth()) / 2,
                                             static_cast<float>(level.RoadHeight()) / 2, kRoadStep);
  // The tool panel on the right is wider than the palette on the left: the map's centre is put in
  // the middle of the space between them.
  constexpr float kPanelShift = 0.3f;
  constexpr float kZoomPerSector = 0.8f;
  // A 6 x 4 map gives 10 * 0.8 = 8, and the camera then moves 0.3 * 8 = 2.4 to the right. A 1 x 1
  // map would give 1.6 and is held at 3.
  camera1->orthographicSize = std::max(3.0f, static_cast<float>(level.WIDTH + level.HEIGHT) * kZoomPerSector);
  camera1->object().transform().SetPosition(
      {centre.x + kPanelShift * camera1->orthographicSize, centre.y - 0.3f, -10});
}

glm::vec2 MapCanvas::ScreenToCell(glm::vec2 screen) const {
  // With no camera the answer is a cell left of and above the first one, not cell (0, 0), which
  // would be a real place on the map.
  if (!camera1) return {-1, -1};
  const glm::vec3 world = camera1->ScreenToWorldPoint({screen, 0});
  // The result depends on mouseStep_, so the same point gives different cell numbers for road
  // cells and half cells.
  return editor_->level.stageToIMap(world.x, world.y, mouseStep_);
}

bool MapCanvas::IsTyping() const {
  for (const auto* field : {&inputW, &inputH, &levelNumInput, &startMoneyInput, &startPointsByWaveInput})
    if (*field && (*field)->isFocused()) return true;
  return false;
}

glm::vec2 MapCanvas::CellToScreen(float x, float y, float step) const {
  if (!camera1) return {0, 0};
  return glm::vec2(camera1->WorldToScreenPoint(editor_->level.iMapToStage(x, y, step)));
}

void MapCanvas::SetConsole(const std::string& text) { editor_->console = text; }

void MapCanvas::Frame() {
  HandleKeys();
  HandlePointer();
  if (editor_->balance.IsEditLock) editor_->balance.FireworkStep();
  // The view syncs after input and the balance step, so this frame's changes are shown at once,
  // and the texts come last because they read the view's object count.
  view_->Sync();
  RefreshTexts();
}

void MapCanvas::RefreshTexts() {
  SetText(console, editor_->console);
  SetText(objNumTxt, fmt::format("Num of Obj: {} / {}", view_->ObjectCount(),
                                 editor_->background.CalculateSectorsNum()));
  const BalancePanelState& panel = editor_->balance.panel;
  SetText(roadLengthTxt, std::to_string(panel.roadLength));
  SetText(consoleLine, panel.consoleLine);
  SetText(budgetTxt, std::to_string(panel.budget));
  SetText(waveNumTxt, std::to_string(panel.waveNum));
  // The guard avoids dividing by zero before any plate is useful. Damage 90 over 3 plates shows as
  // "90 from 3(30)".
  const int perPlate = panel.usefulPlates == 0 ? 0 : engine::Round(panel.damageTiles / panel.usefulPlates);
  SetText(damageTilesTxt, fmt::format("{} from {}({})", panel.damageTiles, panel.usefulPlates, perPlate));
  std::string tool = currMode_;
  if (currMode_ == "roads" || currMode_ == "bridges")
    tool += ": " + editor_->road.mode + (editor_->road.isBaza ? " (base)" : "");
  if (currMode_ == "relief") tool += ": " + editor_->relief.CurrentToken();
  if (currMode_ == "builds") tool += ": " + editor_->scenery.CurrentToken();
  if (currMode_ == "bg") tool += fmt::format(": pen {}", editor_->background.currBGColor);
  SetText(toolTxt, tool);
}
