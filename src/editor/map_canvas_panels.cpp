// The editor's tabs and tool panels: which grid and tool each tab reaches, the background pens,
// the road tools, the picture palettes and the balance panel's controls.
#include <fmt/format.h>

#include <algorithm>

#include "battlefield/calc_balance.h"
#include "battlefield/name_families.h"
#include "battlefield/text_fields.h"
#include "editor/map_canvas.h"
#include "platform/base/numbers.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

// The tabs, in the order of the scene's panel and tab lists.
const std::vector<std::string> kPanelNames = {"bg",        "relief", "roads",  "trees",  "rocks",
                                              "buildings", "other",  "global", "balance"};
constexpr float kPercent = 100;

// Which name families each palette page shows.
struct PageFamilies {
  // The page string is the key that the page handlers receive, and it must match exactly. The
  // families are name prefixes, shown in the order they are listed.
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

// Builds the picture names of one page, numbering each family from 1: the prefix "tree" with a
// count of 3 gives tree1, tree2 and tree3. Prefixes are compared whole, so "tree" does not pull in
// "tree_small". An unknown page, or a prefix missing from families, adds no names.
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
// These five tabs share the "builds" mode and differ only in the scenery category and in the page
// they open first. Their names must also stand in kPanelNames, or switchPanel returns before it
// reaches this table.
constexpr TabPage kObjectTabs[] = {
    {"trees", "trees", "simple_trees"},
    {"rocks", "rocks", "main_rocks"},
    {"buildings", "buildings", "big_buildings"},
    {"other", "other", "billboards"},
    {"global", "global", "cities"},
};

}  // namespace

// The balance markers are removed on every call, even for an unknown name, which otherwise changes
// nothing. Opening the "balance" tab brings its paths back through ActivateMode.
void MapCanvas::switchPanel(const std::string& str) {
  editor_->balance.DeleteMarkers();
  const auto known = std::find(kPanelNames.begin(), kPanelNames.end(), str);
  if (known == kPanelNames.end()) return;
  const size_t index = static_cast<size_t>(known - kPanelNames.begin());
  // The position in kPanelNames picks both the panel and the tab button, so the scene's two lists
  // must keep that order. Empty entries are skipped.
  for (size_t k = 0; k < panels.size(); ++k)
    if (panels[k]) panels[k]->SetActive(k == index);
  for (size_t k = 0; k < tabs.size(); ++k)
    if (tabs[k])
      if (auto* image = tabs[k]->GetComponent<engine::Image>())
        image->sprite = engine::SpriteRef::Named(k == index ? "ui/tab_active" : "ui/tab_idle");
  for (const TabPage& tab : kObjectTabs)
    if (str == tab.tab) {
      // ActivateMode("builds") opens no page itself, so the tab's first page is opened explicitly
      // afterwards. The return matters: passing "trees" on to ActivateMode would store a mode that
      // no click handler knows.
      editor_->scenery.currCategory = tab.category;
      ActivateMode("builds");
      ObjectPage(tab.page);
      return;
    }
  ActivateMode(str);
}

// Sets the grid step that pointer positions are measured in and puts the mode's default tool in
// hand. Entering a mode therefore resets the earlier choice, and callers that want another tool
// must select it after this call. currMode_ changes last, so the calls made in the branches still
// run under the previous mode.
void MapCanvas::ActivateMode(const std::string& str) {
  if (str == "bg") {
    mouseStep_ = kSectorStep;
    switchBGPen(1);
  } else if (str == "relief") {
    mouseStep_ = kHalfStep;
    ReliefPage("stone_wall");
  } else if (str == "builds") {
    mouseStep_ = kHalfStep;  // the page comes with the tab
  } else if (str == "roads") {
    mouseStep_ = kRoadStep;
    editor_->road.changeRoadType(1);
  } else if (str == "bridges") {
    mouseStep_ = kRoadStep;
    editor_->road.mode = "arm_mode";
  } else if (str == "balance") {
    mouseStep_ = kRoadStep;
    // The level number goes from the field to the tool, while the start money and the entries by
    // wave go the other way, from CalcBalance to their fields.
    if (levelNumInput) editor_->balance.levelNumInput = levelNumInput->text();
    if (startMoneyInput) startMoneyInput->SetText(std::to_string(CalcBalance::StartMoney));
    if (startPointsByWaveInput) startPointsByWaveInput->SetText(CalcBalance::startPointsByWaveStr);
    editor_->balance.ShowPathes();
  }
  currMode_ = str;
}

// Numbers outside 1 to kHidePen are ignored. Pens 1 to 3 are colours with a toggle each, and
// choosing one also switches that colour on: pen 2 sets colorToggles[1]. The toggle is set without
// notifying, so toggleChange does not run in the middle of the switch.
void MapCanvas::switchBGPen(int num) {
  if (num < 1 || num > BackgroundLayer::kHidePen) return;
  editor_->background.currBGColor = num;
  if (num <= 3 && static_cast<size_t>(num) <= nColorsToggles.size() &&
      nColorsToggles[static_cast<size_t>(num - 1)]) {
    nColorsToggles[static_cast<size_t>(num - 1)]->SetIsOnWithoutNotify(true);
    editor_->background.colorToggles[static_cast<size_t>(num - 1)] = true;
  }
}

// The flags travel both ways: the toggles are copied to the background, which may alter them in
// its own toggleChange, and the result is copied back. Writing back without notifying keeps this
// handler from calling itself.
void MapCanvas::toggleChange() {
  for (size_t k = 0; k < nColorsToggles.size() && k < 3; ++k)
    if (nColorsToggles[k]) editor_->background.colorToggles[k] = nColorsToggles[k]->isOn();
  editor_->background.toggleChange();
  for (size_t k = 0; k < nColorsToggles.size() && k < 3; ++k)
    if (nColorsToggles[k]) nColorsToggles[k]->SetIsOnWithoutNotify(editor_->background.colorToggles[k]);
}

// Flips the layer's own active flag: 1 is relief, 2 roads and 3 buildings. Other numbers do
// nothing.
void MapCanvas::showHideLayers(int num) {
  const engine::Ref<engine::Object>* layer = num == 1   ? &layerRelief
                                             : num == 2 ? &layerRoads
                                             : num == 3 ? &layerBuildings
                                                        : nullptr;
  if (layer && *layer) (*layer)->SetActive(!(*layer)->activeSelf());
}

// Reached from the F5 key and from the size button. The fallback of 0 is below the smallest side,
// so a field without a usable number ends in the console message and the map stays as it was.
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
  // The sliders are moved silently and their handlers are then called once each, so the two
  // corrections in CalcBalance and their labels return to 1 together with the sliders.
  for (const auto* slider : {&kMapSlider, &kBudgetSlider})
    if (*slider) (*slider)->SetValueWithoutNotify(1.0f);
  OnKMapKoefSlider();
  OnKBudgetSlider();
}

void MapCanvas::newMap() {
  const int w = ParseField(inputW, 0);
  const int h = ParseField(inputH, 0);
  // The editor checks the size itself. The name is cleared only after it accepts, so a refused
  // size leaves the open level tied to its file, while an accepted one makes the next Save ask for
  // a name.
  if (!editor_->newMap(w, h)) {
    SetConsole(fmt::format("a map is 1 to {} sectors a side", BackgroundLayer::kMaxSectors));
    return;
  }
  filename.clear();
  // showHideLayers may have hidden any of these, and a new map must not start with an invisible
  // layer.
  for (const auto& layer : {layerRelief, layerRoads, layerBuildings})
    if (layer) layer->SetActive(true);
  CentreCamera();
}

void MapCanvas::ChangeWidthAndHeight() { refreshBGFromFields(); }

void MapCanvas::ClearBg() { editor_->background.ClearBg(); }

void MapCanvas::OnWinterBtn() { editor_->level.isWinter = !editor_->level.isWinter; }

void MapCanvas::OnLavaBtn() { editor_->level.isLava = !editor_->level.isLava; }

// Winter and lava flip on each press, but the storm flag copies the toggle's state, so the two
// cannot drift apart.
void MapCanvas::OnStormToggle() {
  if (stormToggle) editor_->level.isStorm = stormToggle->isOn();
}

void MapCanvas::SetBg(int num) { editor_->level.bgNum = num; }

void MapCanvas::SetBorderSprites(int num) { editor_->level.borderNum = num; }

void MapCanvas::StopCalc() { editor_->balance.StopAll(); }

void MapCanvas::OnKMapKoefSlider() {
  if (!kMapSlider) return;
  // Rounds the slider to hundredths, so that the label and the calculation use the same short
  // number: 1.237 becomes 123.7, then 124, then 1.24.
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
  // The type is set again because ActivateMode("roads") resets it to 1. For type 2, the call above
  // would otherwise be lost.
  editor_->road.changeRoadType(num);
  if (num == 3) {
    // The palette offers arms from number 2 up, with two-digit names that match the picture files:
    // a size of 4 gives 02, 03 and 04.
    std::vector<std::string> arms;
    for (int n = 2; n <= static_cast<int>(EditorPieces::Shared().asphaltArms.size()); ++n)
      arms.push_back(fmt::format("{:02d}", n));
    ShowPalette(arms, "road/asphalt/arm_", false);
  } else {
    // An empty list just clears the palette, so no arms stay on offer for the other road types.
    ShowPalette({}, "", false);
  }
}

// Both road modes keep their place here. From any other mode "bridges" is entered first, because
// entering it sets the road mode and would override a cursor chosen earlier.
void MapCanvas::ArmCursor(int variant) {
  if (currMode_ != "roads" && currMode_ != "bridges") ActivateMode("bridges");
  editor_->road.setCursor(variant);
}

// The mode is switched before the tool is chosen, since entering "roads" resets the road type. A
// name that matches no tool leaves the current tool alone, apart from that possible switch.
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

// Replaces the palette's contents with one button per name. What a click does follows from the
// prefix first: "road/" picks an arm, and isRelief matters only for the other prefixes.
void MapCanvas::ShowPalette(const std::vector<std::string>& names, const std::string& prefix, bool isRelief) {
  if (!palette) return;
  for (size_t k = 0; k < palette->childCount(); ++k) engine::Object::Destroy(palette->child(k));
  for (const std::string& name : names) {
    engine::Object* item = engine::Templates::Instantiate(paletteItem.path, palette.get());
    if (!item) continue;
    // The picture belongs on the template's first child. An item without one still gets its click
    // handler.
    if (item->childCount() > 0)
      if (auto* picture = item->child(0)->GetComponent<engine::Image>())
        picture->sprite = engine::SpriteRef::Named(prefix + name);
    auto* button = item->GetComponent<engine::Button>();
    if (!button) continue;
    if (prefix.starts_with("road/")) {
      // Turns a padded name back into its arm number, "02" into 2.
      const int arm = ParseStrictInt(name).value_or(1);
      button->onClick.AddListener([this, arm] { ArmCursor(arm); });
    } else if (isRelief) {
      // The name is captured by copy, because the list it comes from is gone by the time the
      // button is clicked.
      button->onClick.AddListener([this, name] { editor_->relief.SetCursor(name); });
    } else {
      button->onClick.AddListener([this, name] { editor_->scenery.SetCursor(name); });
    }
  }
}

// The brush decides whether the page exists. If it refuses, the palette keeps showing the previous
// page.
void MapCanvas::ReliefPage(const std::string& page) {
  if (!editor_->relief.SwitchPage(page)) return;
  ShowPalette(PageNames(kReliefPages, page, ReliefFamilies()), "relief/", true);
}

// Works like ReliefPage but with the scenery's own tables, so "water" here lists the "waterob"
// family and not the relief's water pieces.
void MapCanvas::ObjectPage(const std::string& page) {
  if (!editor_->scenery.SwitchPage(page)) return;
  ShowPalette(PageNames(kSceneryPages, page, SceneryFamilies()), "scenery/", false);
}

// Outside "relief" the flip and scale buttons act on the scenery brush, whatever the mode, whereas
// the digit keys need "relief" or "builds".
void MapCanvas::FlipX() { (currMode_ == "relief" ? editor_->relief : editor_->scenery).CursorFlipX(); }

void MapCanvas::FlipY() { (currMode_ == "relief" ? editor_->relief : editor_->scenery).CursorFlipY(); }

void MapCanvas::Scale() { (currMode_ == "relief" ? editor_->relief : editor_->scenery).CursorScale05(); }

void MapCanvas::Undo() { editor_->history.undo(); }

void MapCanvas::Redo() { editor_->history.redo(); }

void MapCanvas::AutoFindPathes() { editor_->balance.AutoFindPathes(); }

void MapCanvas::CalcAllBalance() {
  // The level number must reach the tool before the calculation runs. The money and entries fields
  // are refilled afterwards, since the calculation may change both values.
  if (levelNumInput) editor_->balance.levelNumInput = levelNumInput->text();
  editor_->balance.CalcAllBalance();
  if (startMoneyInput) startMoneyInput->SetText(std::to_string(CalcBalance::StartMoney));
  if (startPointsByWaveInput) startPointsByWaveInput->SetText(CalcBalance::startPointsByWaveStr);
}

void MapCanvas::ClearPathes() { editor_->balance.ClearPathes(); }

void MapCanvas::ReverseEscapeMode() { editor_->balance.ReverseEscapeMode(); }

// Toggles and flags are paired by position, up to the shorter list. A missing toggle leaves its
// flag as it was.
void MapCanvas::OnToggle() {
  for (size_t k = 0; k < towerToggles.size() && k < editor_->balance.isToggles.size(); ++k)
    if (towerToggles[k]) editor_->balance.isToggles[k] = towerToggles[k]->isOn();
}

void MapCanvas::OnSliderChange() {
  if (!levelSlider) return;
  const int level = engine::Round(levelSlider->value());
  // One slider sets the level of every weapon at once.
  editor_->balance.weapLevels.fill(level);
  SetText(levelText, fmt::format("{} level", levelSlider->value()));
}

void MapCanvas::OnStartMoneyInputChange() {
  if (!startMoneyInput) return;
  // Text that does not parse as a whole number, such as an emptied field, leaves the last start
  // money in force.
  if (const auto money = ParseStrictInt(startMoneyInput->text())) CalcBalance::StartMoney = *money;
}
