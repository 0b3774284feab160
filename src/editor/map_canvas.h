#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "editor/editor_view.h"
#include "editor/level_editor.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The level editor's scene component: it owns the edited level and its tools, shows them through
// the editor view, and turns the mouse, the keys and the panels' controls into the tools' edits.
// The current mode decides which grid the pointer addresses and which tool a click reaches:
// "bg", "relief", "roads", "bridges", "builds" or "balance".
class MapCanvas : public engine::Component {
  ENGINE_COMPONENT(MapCanvas)
 public:
  static constexpr float kClickSeconds = 0.2f;  // a longer press pans
  static constexpr float kZoomStep = 0.3f;
  static constexpr float kMinZoom = 0.6f;
  static constexpr std::string_view kScene = "Editor";

  // The file being edited and the level handed to a test fight; they outlive the scene.
  static std::string filename;
  static std::string testFightLevel;
  static bool isBigCellForDraw;

  engine::Ref<engine::Camera> camera1;
  engine::Ref<engine::Object> layerBG;
  engine::Ref<engine::Object> layerRelief;
  engine::Ref<engine::Object> layerRoads;
  engine::Ref<engine::Object> layerBuildings;
  engine::Ref<engine::Object> layerMarkers;
  std::vector<engine::Ref<engine::Object>> panels;  // in the order of kPanelNames
  std::vector<engine::Ref<engine::Object>> tabs;    // the tab buttons, same order
  engine::Ref<engine::Object> palette;              // the grid the object pages fill
  engine::TemplateRef paletteItem;
  engine::Ref<engine::Text> console;
  engine::Ref<engine::Text> consoleXY;
  engine::Ref<engine::Text> objNumTxt;
  engine::Ref<engine::Text> toolTxt;
  engine::Ref<engine::InputField> inputW;
  engine::Ref<engine::InputField> inputH;
  engine::Ref<engine::InputField> levelNumInput;
  engine::Ref<engine::InputField> startMoneyInput;
  engine::Ref<engine::InputField> startPointsByWaveInput;
  engine::Ref<engine::Slider> kMapSlider;
  engine::Ref<engine::Text> kMapSliderTxt;
  engine::Ref<engine::Slider> kBudgetSlider;
  engine::Ref<engine::Text> kBudgetSliderTxt;
  engine::Ref<engine::Slider> levelSlider;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Toggle> stormToggle;
  std::vector<engine::Ref<engine::Toggle>> nColorsToggles;
  std::vector<engine::Ref<engine::Toggle>> towerToggles;
  engine::Ref<engine::Text> roadLengthTxt;
  engine::Ref<engine::Text> consoleLine;
  engine::Ref<engine::Text> budgetTxt;
  engine::Ref<engine::Text> waveNumTxt;
  engine::Ref<engine::Text> damageTilesTxt;

  static void Describe(auto& type) {
    type.Field("camera1", &MapCanvas::camera1)
        .Field("layerBG", &MapCanvas::layerBG)
        .Field("layerRelief", &MapCanvas::layerRelief)
        .Field("layerRoads", &MapCanvas::layerRoads)
        .Field("layerBuildings", &MapCanvas::layerBuildings)
        .Field("layerMarkers", &MapCanvas::layerMarkers)
        .Field("panels", &MapCanvas::panels)
        .Field("tabs", &MapCanvas::tabs)
        .Field("palette", &MapCanvas::palette)
        .Field("paletteItem", &MapCanvas::paletteItem)
        .Field("console", &MapCanvas::console)
        .Field("consoleXY", &MapCanvas::consoleXY)
        .Field("objNumTxt", &MapCanvas::objNumTxt)
        .Field("toolTxt", &MapCanvas::toolTxt)
        .Field("inputW", &MapCanvas::inputW)
        .Field("inputH", &MapCanvas::inputH)
        .Field("levelNumInput", &MapCanvas::levelNumInput)
        .Field("startMoneyInput", &MapCanvas::startMoneyInput)
        .Field("startPointsByWaveInput", &MapCanvas::startPointsByWaveInput)
        .Field("kMapSlider", &MapCanvas::kMapSlider)
        .Field("kMapSliderTxt", &MapCanvas::kMapSliderTxt)
        .Field("kBudgetSlider", &MapCanvas::kBudgetSlider)
        .Field("kBudgetSliderTxt", &MapCanvas::kBudgetSliderTxt)
        .Field("levelSlider", &MapCanvas::levelSlider)
        .Field("levelText", &MapCanvas::levelText)
        .Field("stormToggle", &MapCanvas::stormToggle)
        .Field("nColorsToggles", &MapCanvas::nColorsToggles)
        .Field("towerToggles", &MapCanvas::towerToggles)
        .Field("roadLengthTxt", &MapCanvas::roadLengthTxt)
        .Field("consoleLine", &MapCanvas::consoleLine)
        .Field("budgetTxt", &MapCanvas::budgetTxt)
        .Field("waveNumTxt", &MapCanvas::waveNumTxt)
        .Field("damageTilesTxt", &MapCanvas::damageTilesTxt)
        .Handler("switchPanel", &MapCanvas::switchPanel)
        .Handler("ActivateMode", &MapCanvas::ActivateMode)
        .Handler("switchBGPen", &MapCanvas::switchBGPen)
        .Handler("toggleChange", &MapCanvas::toggleChange)
        .Handler("showHideLayers", &MapCanvas::showHideLayers)
        .Handler("NewMapGUI", &MapCanvas::NewMapGUI)
        .Handler("newMap", &MapCanvas::newMap)
        .Handler("ChangeWidthAndHeight", &MapCanvas::ChangeWidthAndHeight)
        .Handler("ClearBg", &MapCanvas::ClearBg)
        .Handler("OnWinterBtn", &MapCanvas::OnWinterBtn)
        .Handler("OnLavaBtn", &MapCanvas::OnLavaBtn)
        .Handler("OnStormToggle", &MapCanvas::OnStormToggle)
        .Handler("SetBg", &MapCanvas::SetBg)
        .Handler("SetBorderSprites", &MapCanvas::SetBorderSprites)
        .Handler("StopCalc", &MapCanvas::StopCalc)
        .Handler("OnKMapKoefSlider", &MapCanvas::OnKMapKoefSlider)
        .Handler("OnKBudgetSlider", &MapCanvas::OnKBudgetSlider)
        .Handler("RoadType", &MapCanvas::RoadType)
        .Handler("ArmCursor", &MapCanvas::ArmCursor)
        .Handler("RoadTool", &MapCanvas::RoadTool)
        .Handler("Doomsday", &MapCanvas::Doomsday)
        .Handler("BaseTool", &MapCanvas::BaseTool)
        .Handler("ReliefPage", &MapCanvas::ReliefPage)
        .Handler("ObjectPage", &MapCanvas::ObjectPage)
        .Handler("FlipX", &MapCanvas::FlipX)
        .Handler("FlipY", &MapCanvas::FlipY)
        .Handler("Scale", &MapCanvas::Scale)
        .Handler("Undo", &MapCanvas::Undo)
        .Handler("Redo", &MapCanvas::Redo)
        .Handler("AutoFindPathes", &MapCanvas::AutoFindPathes)
        .Handler("CalcAllBalance", &MapCanvas::CalcAllBalance)
        .Handler("ClearPathes", &MapCanvas::ClearPathes)
        .Handler("ReverseEscapeMode", &MapCanvas::ReverseEscapeMode)
        .Handler("OnToggle", &MapCanvas::OnToggle)
        .Handler("OnSliderChange", &MapCanvas::OnSliderChange)
        .Handler("OnStartMoneyInputChange", &MapCanvas::OnStartMoneyInputChange)
        .Handler("Save", &MapCanvas::Save)
        .Handler("SaveAs", &MapCanvas::SaveAs)
        .Handler("Load", &MapCanvas::Load)
        .Handler("TestMapFromEditor", &MapCanvas::TestMapFromEditor)
        .Handler("MyAtvDamageOnRoad", &MapCanvas::MyAtvDamageOnRoad);
  }

  static MapCanvas* instance;
  LevelEditor& editor() { return *editor_; }
  const std::string& currMode() const { return currMode_; }
  // The cell under a screen point at the current mode's grid step.
  glm::vec2 ScreenToCell(glm::vec2 screen) const;
  glm::vec2 CellToScreen(float x, float y, float step) const;
  float mouseStep() const { return mouseStep_; }

  void switchPanel(const std::string& str);
  void ActivateMode(const std::string& str);
  void switchBGPen(int num);
  void toggleChange();
  void showHideLayers(int num);
  void NewMapGUI();
  void newMap();
  void ChangeWidthAndHeight();
  void ClearBg();
  void OnWinterBtn();
  void OnLavaBtn();
  void OnStormToggle();
  void SetBg(int num);
  void SetBorderSprites(int num);
  void StopCalc();
  void OnKMapKoefSlider();
  void OnKBudgetSlider();
  void RoadType(int num);
  void ArmCursor(int variant);
  void RoadTool(const std::string& tool);
  void Doomsday(int direction);
  void BaseTool();
  void ReliefPage(const std::string& page);
  void ObjectPage(const std::string& page);
  void FlipX();
  void FlipY();
  void Scale();
  void Undo();
  void Redo();
  void AutoFindPathes();
  void CalcAllBalance();
  void ClearPathes();
  void ReverseEscapeMode();
  void OnToggle();
  void OnSliderChange();
  void OnStartMoneyInputChange();
  void Save();
  void SaveAs();
  void Load();
  // Saves the level (asking for a name when it has none) and fights it.
  void TestMapFromEditor();
  // An unfinished tool kept as it is: a quad bike put on the first entry, facing along its path,
  // with the fight's map origin set to the editor's. Nothing moves it; what it was to measure
  // along the road is open.
  void MyAtvDamageOnRoad();
  // A click on a cell of the current mode's grid, as the mouse makes it.
  void MouseDraw(glm::vec2 cell);
  void EraseAt(glm::vec2 cell);

  void Created() override;
  void Destroyed() override;
  void Frame() override;

 private:
  static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
  static int ParseField(const engine::Ref<engine::InputField>& field, int fallback);
  void HandleKeys();
  void HandlePointer();
  void ShowPalette(const std::vector<std::string>& names, const std::string& prefix, bool isRelief);
  void RefreshTexts();
  void CentreCamera();
  void SetConsole(const std::string& text);
  void refreshBGFromFields();
  // Hands the level to a fight in normal mode; a level without an entry or a base stays here.
  void StartTestFight();
  bool IsTyping() const;

  void MoveCursor(glm::vec2 cell, bool isShown);

  std::unique_ptr<LevelEditor> editor_;
  engine::Ref<engine::Object> selecter_;  // the cursor over the cell under the pointer
  engine::Ref<engine::Object> atv_;
  std::unique_ptr<EditorView> view_;
  std::string currMode_;
  float mouseStep_ = kSectorStep;
  float pressTime_ = 0;
  bool isPressOnMap_ = false;
  glm::vec2 oldMousePos_{0.0f};
  glm::vec3 oldPos_{0.0f};
  std::string shownConsole_;
};
