#include "editor/map_canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battlefield/calc_balance.h"
#include "battlefield/map.h"
#include "battlefield/name_families.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "editor/test_fight_return.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/services/app.h"
#include "platform/services/file_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

ENGINE_REGISTER(MapCanvas);

std::string MapCanvas::filename;
std::string MapCanvas::testFightLevel;
bool MapCanvas::isBigCellForDraw = false;
MapCanvas* MapCanvas::instance = nullptr;

namespace {

using engine::Input;
using engine::Key;

// The tabs, in the order of the scene's panel and tab lists.
const std::vector<std::string> kPanelNames = {"bg",        "relief", "roads",  "trees",  "rocks",
                                              "buildings", "other",  "global", "balance"};
constexpr int kMouseLeft = 0;
constexpr int kMouseRight = 1;
constexpr float kPercent = 100;
constexpr int kDefaultSectors = 6;
constexpr int kDefaultLevel = 1;

// Which name families each palette page shows.
struct PageFamilies {
  const char* page;
  std::vector<std::string_view> families;
};

const std::vector<PageFamilies> kReliefPages = {
    {"stone_wall", {"stone_wall", "ice_stone_wall"}},
    {"water", {"water", "icewater", "waterland", "waterplatform"}},
    {"sidewalk", {"sidewalk", "green", "scifiland"}},
    {"terra", {"earth", "sand", "ice", "lava", "rlava", "hole", "flyland"}},
};

const std::vector<PageFamilies> kSceneryPages = {
    {"simple_trees", {"tree", "ice_tree"}},
    {"broken_trees", {"tree_broken"}},
    {"palm_trees", {"tree_palm"}},
    {"small_trees", {"tree_small"}},
    {"sets_trees", {"tree_set", "forestmap"}},
    {"main_rocks", {"stone", "ice_stone", "volcano", "ice_obj"}},
    {"big_buildings", {"building_big"}},
    {"middle_buildings", {"building", "ice_building", "garage", "dvor"}},
    {"small_buildings", {"building_tent", "building_small"}},
    {"towers", {"tower", "lep", "generator", "gastank", "oiltank", "oil"}},
    {"billboards", {"billboard", "sport"}},
    {"trash", {"bones", "garbage"}},
    {"boxes", {"box"}},
    {"cars", {"car", "car_pack"}},
    {"street", {"street"}},
    {"fences", {"fence_iron", "fence_stone", "fence_hf", "wire"}},
    {"rails", {"rail"}},
    {"woods&tubes", {"wood", "tube"}},
    {"pilars", {"pilar", "bridge_dop"}},
    {"trains", {"train"}},
    {"voronki", {"voronka"}},
    {"water", {"waterob"}},
    {"cities", {"city"}},
    {"fields", {"field"}},
    {"lakes", {"lake"}},
    {"mounts", {"mount"}},
    {"small_roads", {"small_road"}},
};

std::vector<std::string> PageNames(const std::vector<PageFamilies>& pages, std::string_view page,
                                   std::span<const NameFamily> families) {
  std::vector<std::string> names;
  for (const PageFamilies& entry : pages) {
    if (entry.page != page) continue;
    for (std::string_view prefix : entry.families)
      for (const NameFamily& family : families)
        if (family.prefix == prefix)
          for (int n = 1; n <= family.count; ++n) names.push_back(fmt::format("{}{}", prefix, n));
  }
  return names;
}

// The first page of each object tab.
struct TabPage {
  const char* tab;
  const char* category;
  const char* page;
};
constexpr TabPage kObjectTabs[] = {
    {"trees", "trees", "simple_trees"},
    {"rocks", "rocks", "main_rocks"},
    {"buildings", "buildings", "big_buildings"},
    {"other", "other", "billboards"},
    {"global", "global", "cities"},
};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

int ParseField(const engine::Ref<engine::InputField>& field, int fallback) {
  return field ? ParseStrictInt(field->text()).value_or(fallback) : fallback;
}

bool CtrlHeld() { return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl); }

}  // namespace

void MapCanvas::Created() {
  engine::log::Debug("MapCanvas awake");
  instance = this;
  editor_ = std::make_unique<LevelEditor>();
  editor_->isBigCellForDraw = isBigCellForDraw;
  view_ =
      std::make_unique<EditorView>(*editor_, EditorLayers{layerBG.get(), layerRelief.get(), layerRoads.get(),
                                                          layerBuildings.get(), layerMarkers.get()});
  CalcBalance::KMapKoefCorrection = 1.0f;
  CalcBalance::KBudget = 1.0f;
  bool loaded = false;
  if (!testFightLevel.empty()) {
    // Back from a test fight: the level that was handed over, with its settings.
    loaded = editor_->ParseForMapEditor(testFightLevel);
    editor_->filename = filename;
    testFightLevel.clear();
    GlobalVars::MapStringEditor.clear();
  } else if (!filename.empty()) {
    loaded = editor_->Load(filename);
  }
  if (!loaded) {
    const int w = ParseField(inputW, kDefaultSectors);
    const int h = ParseField(inputH, kDefaultSectors);
    editor_->newMap(w, h);
  }
  filename = editor_->filename;
  if (inputW) inputW->SetText(std::to_string(editor_->level.WIDTH));
  if (inputH) inputH->SetText(std::to_string(editor_->level.HEIGHT));
  for (const auto& toggle : nColorsToggles)
    if (toggle) toggle->SetIsOnWithoutNotify(true);
  if (kMapSlider) kMapSlider->SetValueWithoutNotify(CalcBalance::KMapKoefCorrection);
  if (kBudgetSlider) kBudgetSlider->SetValueWithoutNotify(1.0f);
  OnKMapKoefSlider();
  OnKBudgetSlider();
  if (stormToggle) stormToggle->SetIsOnWithoutNotify(editor_->level.isStorm);
  selecter_ = engine::Templates::Instantiate("editor/cursor", layerMarkers.get());
  switchPanel("bg");
  CentreCamera();
  view_->Sync();
}

void MapCanvas::MoveCursor(glm::vec2 cell, bool isShown) {
  if (!selecter_) return;
  selecter_->SetActive(isShown);
  if (!isShown) return;
  glm::vec3 at = editor_->level.iMapToStage(cell.x, cell.y, mouseStep_);
  at.z = at.y - 1;
  selecter_->transform().SetPosition(at);
  const float scale = mouseStep_ / kRoadStep;
  selecter_->transform().SetLocalScale({scale, scale, 1});
  // Over relief or scenery the cursor is grey where the cell is taken.
  const ObjectBrush* brush = currMode_ == "relief"   ? &editor_->relief
                             : currMode_ == "builds" ? &editor_->scenery
                                                     : nullptr;
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  const bool taken = brush && brush->aMapStr.Contains(x, y) && !brush->aMapStr(x, y).empty();
  if (auto* sprite = selecter_->GetComponent<engine::SpriteRenderer>())
    sprite->color = taken ? engine::Color(0.55f, 0.55f, 0.55f, 0.9f) : engine::Color(1, 1, 1, 0.8f);
}

void MapCanvas::Destroyed() {
  view_.reset();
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
  camera1->orthographicSize = std::max(3.0f, static_cast<float>(level.WIDTH + level.HEIGHT) * kZoomPerSector);
  camera1->object().transform().SetPosition(
      {centre.x + kPanelShift * camera1->orthographicSize, centre.y - 0.3f, -10});
}

glm::vec2 MapCanvas::ScreenToCell(glm::vec2 screen) const {
  if (!camera1) return {-1, -1};
  const glm::vec3 world = camera1->ScreenToWorldPoint({screen, 0});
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

void MapCanvas::HandleKeys() {
  if (IsTyping()) return;
  if (Input::GetKeyDown(Key::F5)) refreshBGFromFields();
  const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
  for (int k = 0; k < 4; ++k) {
    if (!Input::GetKeyDown(digits[k])) continue;
    if (currMode_ == "bg") switchBGPen(k + 1);
    ObjectBrush* brush = currMode_ == "relief"   ? &editor_->relief
                         : currMode_ == "builds" ? &editor_->scenery
                                                 : nullptr;
    if (!brush || k == 3) continue;
    if (k == 0) brush->CursorFlipX();
    if (k == 1) brush->CursorFlipY();
    if (k == 2) brush->CursorScale05();
  }
  if (CtrlHeld() && Input::GetKeyDown(Key::S)) Save();
  if (CtrlHeld() && Input::GetKeyDown(Key::Z)) Undo();
  if (CtrlHeld() && Input::GetKeyDown(Key::X)) Redo();
  if (Input::GetKeyDown(Key::Backspace) && !IsTyping()) {
    isBigCellForDraw = !isBigCellForDraw;
    editor_->isBigCellForDraw = isBigCellForDraw;
  }
  if (Input::GetKeyDown(Key::Escape)) engine::App::RequestQuit();
}

void MapCanvas::HandlePointer() {
  const float wheel = Input::mouseWheel();
  const bool overInterface = engine::EventSystem::IsPointerOverInterface(Input::kMouseFinger);
  if (camera1 && wheel != 0 && !overInterface) {
    // The zoom stays positive however far the wheel turns.
    camera1->orthographicSize =
        std::max(kMinZoom, camera1->orthographicSize - (wheel > 0 ? kZoomStep : -kZoomStep));
  }
  const glm::vec2 mouse = Input::mousePosition();
  const bool space = Input::GetKey(Key::Space);
  if (Input::GetMouseButtonDown(kMouseLeft) && !overInterface) {
    isPressOnMap_ = true;
    oldMousePos_ = mouse;
    if (camera1) oldPos_ = camera1->object().transform().position();
    pressTime_ = engine::Time::time();
    if (space) MouseDraw(ScreenToCell(mouse));
  } else if (Input::GetMouseButton(kMouseLeft) && isPressOnMap_) {
    if (space) {
      MouseDraw(ScreenToCell(mouse));
    } else if (camera1) {
      const float k = static_cast<float>(engine::Screen::height()) / (2 * camera1->orthographicSize);
      camera1->object().transform().SetPosition(
          {oldPos_.x - (mouse.x - oldMousePos_.x) / k, oldPos_.y - (mouse.y - oldMousePos_.y) / k, -10});
    }
  }
  if (Input::GetMouseButtonUp(kMouseLeft) && isPressOnMap_) {
    isPressOnMap_ = false;
    if (!space && engine::Time::time() - pressTime_ < kClickSeconds) MouseDraw(ScreenToCell(mouse));
  }
  if (Input::GetMouseButton(kMouseRight) && !overInterface) EraseAt(ScreenToCell(mouse));
  const glm::vec2 cell = ScreenToCell(mouse);
  MoveCursor(cell, !overInterface);
  if (!overInterface)
    SetText(consoleXY, fmt::format("{}, {}", static_cast<int>(cell.x), static_cast<int>(cell.y)));
}

void MapCanvas::MouseDraw(glm::vec2 cell) {
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  const bool positive = cell.x >= 0 && cell.y >= 0;
  if (currMode_ == "bg") {
    if (!positive || !editor_->level.aBG.Contains(x, y)) return;
    if (editor_->background.currBGColor == BackgroundLayer::kHidePen)
      editor_->background.showHidePiece(x, y);
    else
      editor_->background.PenStroke(x, y);
  } else if (currMode_ == "roads" || currMode_ == "bridges") {
    if (positive && editor_->road.Inside(x, y))
      editor_->road.Click(x, y);
    else if (editor_->road.mode == "doomsday")
      editor_->road.DoomsdayDraw(static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y)));
  } else if (currMode_ == "relief") {
    if (positive) editor_->ReliefClick(x, y);
  } else if (currMode_ == "builds") {
    if (positive) editor_->SceneryClick(x, y);
  } else if (currMode_ == "balance") {
    if (positive) editor_->balance.Draw(x, y);
  }
}

void MapCanvas::EraseAt(glm::vec2 cell) {
  const int x = static_cast<int>(std::floor(cell.x));
  const int y = static_cast<int>(std::floor(cell.y));
  if (currMode_ == "relief") editor_->relief.Erase(x, y, true);
  if (currMode_ == "roads" || currMode_ == "bridges") editor_->road.Erase(x, y);
  if (currMode_ == "builds") editor_->scenery.Erase(x, y, true);
  if (currMode_ == "balance") editor_->balance.Erase(x, y);
}

void MapCanvas::switchPanel(const std::string& str) {
  editor_->balance.DeleteMarkers();
  const auto known = std::find(kPanelNames.begin(), kPanelNames.end(), str);
  if (known == kPanelNames.end()) return;
  const size_t index = static_cast<size_t>(known - kPanelNames.begin());
  for (size_t k = 0; k < panels.size(); ++k)
    if (panels[k]) panels[k]->SetActive(k == index);
  for (size_t k = 0; k < tabs.size(); ++k)
    if (tabs[k])
      if (auto* image = tabs[k]->GetComponent<engine::Image>())
        image->sprite = engine::SpriteRef::Named(k == index ? "ui/tab_active" : "ui/tab_idle");
  for (const TabPage& tab : kObjectTabs)
    if (str == tab.tab) {
      editor_->scenery.currCategory = tab.category;
      ActivateMode("builds");
      ObjectPage(tab.page);
      return;
    }
  if (str == "relief") {
    ActivateMode("relief");
    ReliefPage("stone_wall");
    return;
  }
  ActivateMode(str);
}

void MapCanvas::ActivateMode(const std::string& str) {
  if (str == "bg") {
    mouseStep_ = kSectorStep;
    switchBGPen(1);
  } else if (str == "relief" || str == "builds") {
    mouseStep_ = kHalfStep;
  } else if (str == "roads") {
    mouseStep_ = kRoadStep;
    editor_->road.changeRoadType(1);
  } else if (str == "bridges") {
    mouseStep_ = kRoadStep;
    editor_->road.mode = "arm_mode";
  } else if (str == "balance") {
    mouseStep_ = kRoadStep;
    if (levelNumInput) editor_->balance.levelNumInput = levelNumInput->text();
    if (startMoneyInput) startMoneyInput->SetText(std::to_string(CalcBalance::StartMoney));
    if (startPointsByWaveInput) startPointsByWaveInput->SetText(CalcBalance::startPointsByWaveStr);
    editor_->balance.ShowPathes();
  }
  currMode_ = str;
}

void MapCanvas::switchBGPen(int num) {
  if (num < 1 || num > BackgroundLayer::kHidePen) return;
  editor_->background.currBGColor = num;
  if (num <= 3 && static_cast<size_t>(num) <= nColorsToggles.size() &&
      nColorsToggles[static_cast<size_t>(num - 1)]) {
    nColorsToggles[static_cast<size_t>(num - 1)]->SetIsOnWithoutNotify(true);
    editor_->background.colorToggles[static_cast<size_t>(num - 1)] = true;
  }
}

void MapCanvas::toggleChange() {
  for (size_t k = 0; k < nColorsToggles.size() && k < 3; ++k)
    if (nColorsToggles[k]) editor_->background.colorToggles[k] = nColorsToggles[k]->isOn();
  editor_->background.toggleChange();
  for (size_t k = 0; k < nColorsToggles.size() && k < 3; ++k)
    if (nColorsToggles[k]) nColorsToggles[k]->SetIsOnWithoutNotify(editor_->background.colorToggles[k]);
}

void MapCanvas::showHideLayers(int num) {
  const engine::Ref<engine::Object>* layer = num == 1   ? &layerRelief
                                             : num == 2 ? &layerRoads
                                             : num == 3 ? &layerBuildings
                                                        : nullptr;
  if (layer && *layer) (*layer)->SetActive(!(*layer)->activeSelf());
}

void MapCanvas::refreshBGFromFields() {
  const int w = ParseField(inputW, 0);
  const int h = ParseField(inputH, 0);
  if (!BackgroundLayer::IsValidSize(w, h)) {
    SetConsole(fmt::format("a map is 1 to {} sectors a side", BackgroundLayer::kMaxSectors));
    return;
  }
  editor_->refreshBG(w, h);
}

void MapCanvas::NewMapGUI() {
  editor_->NewMapGUI();
  CentreCamera();
}

void MapCanvas::newMap() {
  const int w = ParseField(inputW, 0);
  const int h = ParseField(inputH, 0);
  if (!editor_->newMap(w, h)) {
    SetConsole(fmt::format("a map is 1 to {} sectors a side", BackgroundLayer::kMaxSectors));
    return;
  }
  filename.clear();
  for (auto layer : {layerRelief, layerRoads, layerBuildings})
    if (layer) layer->SetActive(true);
  CentreCamera();
}

void MapCanvas::ChangeWidthAndHeight() { refreshBGFromFields(); }

void MapCanvas::ClearBg() { editor_->background.ClearBg(); }

void MapCanvas::OnWinterBtn() { editor_->level.isWinter = !editor_->level.isWinter; }

void MapCanvas::OnLavaBtn() { editor_->level.isLava = !editor_->level.isLava; }

void MapCanvas::OnStormToggle() {
  if (stormToggle) editor_->level.isStorm = stormToggle->isOn();
}

void MapCanvas::SetBg(int num) { editor_->level.bgNum = num; }

void MapCanvas::SetBorderSprites(int num) { editor_->level.borderNum = num; }

void MapCanvas::StopCalc() { editor_->balance.StopAll(); }

void MapCanvas::OnKMapKoefSlider() {
  if (!kMapSlider) return;
  CalcBalance::KMapKoefCorrection =
      static_cast<float>(engine::Round(kMapSlider->value() * kPercent)) / kPercent;
  SetText(kMapSliderTxt, fmt::format("kMapKoef correction: {}", CalcBalance::KMapKoefCorrection));
}

void MapCanvas::OnKBudgetSlider() {
  if (!kBudgetSlider) return;
  CalcBalance::KBudget = static_cast<float>(engine::Round(kBudgetSlider->value() * kPercent)) / kPercent;
  SetText(kBudgetSliderTxt, fmt::format("Budget correction: {}", CalcBalance::KBudget));
}

void MapCanvas::RoadType(int num) {
  editor_->road.changeRoadType(num);
  ActivateMode(num == 3 ? "bridges" : "roads");
  editor_->road.changeRoadType(num);
  if (num == 3) {
    std::vector<std::string> arms;
    for (int n = 2; n <= static_cast<int>(EditorPieces::Shared().asphaltArms.size()); ++n)
      arms.push_back(fmt::format("{:02d}", n));
    ShowPalette(arms, "road/asphalt/arm_", false);
  } else {
    ShowPalette({}, "", false);
  }
}

void MapCanvas::ArmCursor(int variant) {
  if (currMode_ != "roads" && currMode_ != "bridges") ActivateMode("bridges");
  editor_->road.setCursor(variant);
}

void MapCanvas::RoadTool(const std::string& tool) {
  if (currMode_ != "roads" && currMode_ != "bridges") ActivateMode("roads");
  RoadBuild& road = editor_->road;
  if (tool == "generator") road.SwitchToGenerator();
  if (tool == "start") road.setCursor(RoadBuild::kStartTool);
  if (tool == "acc") road.setAccCursor();
  if (tool == "teleport") road.setTeleportCursor();
  if (tool == "weapon_teleport") road.setWeaponTeleportCursor();
  if (tool == "temporary_block") road.setTemporaryBlockCursor();
  if (tool == "agerichon") road.setAgerihonCursor();
  if (tool == "road_shield") road.setRoadShieldCursor();
}

void MapCanvas::Doomsday(int direction) {
  if (currMode_ != "roads" && currMode_ != "bridges") ActivateMode("roads");
  editor_->road.setDoomsday(direction);
}

void MapCanvas::BaseTool() {
  if (currMode_ != "roads" && currMode_ != "bridges") ActivateMode("bridges");
  editor_->road.IsBazaBuilding();
}

void MapCanvas::ShowPalette(const std::vector<std::string>& names, const std::string& prefix, bool isRelief) {
  if (!palette) return;
  for (size_t k = 0; k < palette->childCount(); ++k) engine::Object::Destroy(palette->child(k));
  for (const std::string& name : names) {
    engine::Object* item = engine::Templates::Instantiate(paletteItem.path, palette.get());
    if (!item) continue;
    if (item->childCount() > 0)
      if (auto* picture = item->child(0)->GetComponent<engine::Image>())
        picture->sprite = engine::SpriteRef::Named(prefix + name);
    auto* button = item->GetComponent<engine::Button>();
    if (!button) continue;
    if (prefix.starts_with("road/")) {
      const int arm = ParseStrictInt(name).value_or(1);
      button->onClick.AddListener([this, arm] { ArmCursor(arm); });
    } else if (isRelief) {
      button->onClick.AddListener([this, name] { editor_->relief.SetCursor(name); });
    } else {
      button->onClick.AddListener([this, name] { editor_->scenery.SetCursor(name); });
    }
  }
}

void MapCanvas::ReliefPage(const std::string& page) {
  if (!editor_->relief.SwitchPage(page)) return;
  ShowPalette(PageNames(kReliefPages, page, ReliefFamilies()), "relief/", true);
}

void MapCanvas::ObjectPage(const std::string& page) {
  if (!editor_->scenery.SwitchPage(page)) return;
  ShowPalette(PageNames(kSceneryPages, page, SceneryFamilies()), "scenery/", false);
}

void MapCanvas::FlipX() { (currMode_ == "relief" ? editor_->relief : editor_->scenery).CursorFlipX(); }

void MapCanvas::FlipY() { (currMode_ == "relief" ? editor_->relief : editor_->scenery).CursorFlipY(); }

void MapCanvas::Scale() { (currMode_ == "relief" ? editor_->relief : editor_->scenery).CursorScale05(); }

void MapCanvas::Undo() { editor_->history.undo(); }

void MapCanvas::Redo() { editor_->history.redo(); }

void MapCanvas::AutoFindPathes() { editor_->balance.AutoFindPathes(); }

void MapCanvas::CalcAllBalance() {
  if (levelNumInput) editor_->balance.levelNumInput = levelNumInput->text();
  editor_->balance.CalcAllBalance();
  if (startMoneyInput) startMoneyInput->SetText(std::to_string(CalcBalance::StartMoney));
  if (startPointsByWaveInput) startPointsByWaveInput->SetText(CalcBalance::startPointsByWaveStr);
}

void MapCanvas::ClearPathes() { editor_->balance.ClearPathes(); }

void MapCanvas::ReverseEscapeMode() { editor_->balance.ReverseEscapeMode(); }

void MapCanvas::OnToggle() {
  for (size_t k = 0; k < towerToggles.size() && k < editor_->balance.isToggles.size(); ++k)
    if (towerToggles[k]) editor_->balance.isToggles[k] = towerToggles[k]->isOn();
}

void MapCanvas::OnSliderChange() {
  if (!levelSlider) return;
  const int level = engine::Round(levelSlider->value());
  editor_->balance.weapLevels.fill(level);
  SetText(levelText, fmt::format("{} level", levelSlider->value()));
}

void MapCanvas::OnStartMoneyInputChange() {
  if (!startMoneyInput) return;
  if (const auto money = ParseStrictInt(startMoneyInput->text())) CalcBalance::StartMoney = *money;
}

void MapCanvas::Save() {
  if (editor_->filename.empty()) {
    SaveAs();
    return;
  }
  editor_->Save();
  filename = editor_->filename;
}

void MapCanvas::SaveAs() {
  const std::string proposed = LevelEditor::getFileName(editor_->filename);
  const bool shown =
      engine::FileDialog::Save("Save File", "", proposed, "txt", [this](const std::string& path) {
        if (path.empty() || !instance) return;
        editor_->SaveAs(path);
        filename = editor_->filename;
      });
  if (!shown) SetConsole("no file dialog could be shown");
}

void MapCanvas::Load() {
  const bool shown = engine::FileDialog::Open("Open File", "", "txt", [this](const std::string& path) {
    if (path.empty() || !instance) return;
    if (editor_->Load(path)) {
      filename = editor_->filename;
      CentreCamera();
    }
  });
  if (!shown) SetConsole("no file dialog could be shown");
}

void MapCanvas::MyAtvDamageOnRoad() {
  const auto& paths = editor_->balance.GlobalPathes;
  if (paths.empty() || !paths[0] || paths[0]->size() < 2) return;
  const Path& path = *paths[0];
  const EditorLevel& level = editor_->level;
  Map::OFFSETX = level.OFFSETX;
  Map::OFFSETY = level.OFFSETY;
  glm::vec3 from = level.iMapToStage(static_cast<float>(path[0].x), static_cast<float>(path[0].y), kRoadStep);
  const glm::vec3 to =
      level.iMapToStage(static_cast<float>(path[1].x), static_cast<float>(path[1].y), kRoadStep);
  from.z = from.y - 1;
  if (atv_) engine::Object::Destroy(atv_.get());
  atv_ = engine::Templates::Instantiate("editor/quad_bike", from, layerMarkers.get());
  // Eight body pictures, one for every three of the 24 directions.
  constexpr int kDirectionsPerPicture = 3;
  const int frame = (Logic::gradToFrameFlyXY(from, to) - 1) / kDirectionsPerPicture + 1;
  if (atv_)
    if (auto* sprite = atv_->GetComponent<engine::SpriteRenderer>())
      sprite->sprite = engine::SpriteRef::Named(fmt::format("enemy/atv/body_{:02d}", frame));
}

void MapCanvas::TestMapFromEditor() {
  if (!editor_->filename.empty()) editor_->Save();
  const int entries = static_cast<int>(editor_->level.aStartPoints.size());
  if (entries == 0 || editor_->level.aEndPoints.empty()) {
    SetConsole("a test fight needs an entry and a base");
    return;
  }
  filename = editor_->filename;
  testFightLevel = editor_->LevelText();
  GlobalVars::MapStringEditor = editor_->GetStringMap();
  // The hand-over string is the map alone: the entries by wave travel through the table.
  CalcBalance::StartPointsByWave =
      CalcBalance::ConvertSPBWfromString(CalcBalance::startPointsByWaveStr, entries);
  GlobalVars::CurrLevel = editor_->balance.LevelNumber().value_or(kDefaultLevel);
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::isFight = true;
  TestFightReturn::BeginTestFight();
  engine::SceneManager::Load("1");
}
