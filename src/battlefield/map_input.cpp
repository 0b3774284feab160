/*
 * Turns a short, still touch into an action on the map. TapDetection judges the touch and hands
 * its cell to onMap, which acts on the current `mode`: it fires a strike, lays mines or, in
 * "main", passes the cell to CheckForSelect. The strike and mines buttons change `mode` through
 * switchMode, which also pauses the fight and trims the interface. Selection is shared state:
 * currSelectedObj has to be assigned before EnableSelecter(...) and
 * CurrSelectedWeaponOnFront(true), because both read it. Fading and layer changes are recorded
 * when made, so that the next selection can undo them.
 */
#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/modes/night_mode.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "collections/capsule_in_fight.h"
#include "collections/usb_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "fight_ui/boosters.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "global_map/air_help.h"
#include "global_map/global_manager.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/tap_collider.h"
#include "towers/building_manager.h"
#include "towers/kinds/support.h"
#include "towers/range_radius.h"
#include "towers/strikes/free_boosters.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"

namespace {

// A touch held this long is a press, not a tap.
constexpr float kTapSeconds = 0.2f;
// A cell outside every map: the tower panel's close button taps it.
constexpr int kOutsideX = 100000;
constexpr int kOutsideY = 1000000;
constexpr float kTowerFrameScale = 0.5f;
constexpr std::string_view kStrikeFade = "0x11000055";
constexpr std::string_view kMinesRoadTint = "0xEE5555FF";
constexpr std::string_view kWhite = "0xFFFFFFFF";
// Towers in front of a selected cell are drawn see-through so that the selection shows.
constexpr std::string_view kInFrontTint = "0xFFFFFF77";
// The field's topmost sorting layer: a selected tower is drawn on it, over the scenery before it.
constexpr std::string_view kFrontLayer = "UIScreen";
constexpr std::string_view kTowerLayer = "buildingLayer";

// Has to pass before aMap, aRoad or aWeaponPlace is read with a tapped cell, because taps and
// neighbour offsets can fall outside the grid.
bool InsideGrid(int x, int y) { return x >= 0 && y >= 0 && x < Map::WIDTH && y < Map::HEIGHT; }

// One row ties a lesson step to its cell: {1, 3, 4, 12} means that on level 1, step 3, only cell
// (4, 12) is accepted.
struct TutorCell {
  int level;
  int step;
  // The fixed cell of the step; negative: the cell the lesson names in TutorManager::iMapV.
  int x;
  int y;
};

// The lesson steps that accept one cell only.
constexpr TutorCell kTutorCells[] = {
    {1, 1, 2, 12},  {1, 3, 4, 12},  {1, 5, -1, -1}, {1, 55, -1, -1},  {1, 7, -1, -1},
    {2, 1, -1, -1}, {3, 1, -1, -1}, {4, 1, -1, -1}, {238, 1, -1, -1},
};

}  // namespace

// Works across frames: Began records where and when the touch started, and Ended compares against
// that record. Frames with no touch or with several return at once, so the record survives them
// unchanged.
void Map::TapDetection() {
  if (PseudoFight::isPseudoFightEnebled || engine::Input::touchCount() != 1) return;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    // A touch that starts on the interface, or on the dropped capsule, the quest drive or the
    // map's supply crate, which take their own taps, belongs to it until it ends.
    const engine::Object* onWorld = engine::EventSystem::WorldAt(touch.position);
    tapStartedOnField_ = !engine::EventSystem::IsPointerOverInterface(touch.fingerId) &&
                         !engine::EventSystem::InterfaceAt(touch.position) &&
                         !(onWorld && (onWorld->GetComponentInParent<CapsuleInFight>() ||
                                       onWorld->GetComponentInParent<USBInFight>() ||
                                       onWorld->GetComponentInParent<AirHelp>()));
    timePerMouseUp = engine::Time::time();
    startTouchPosition = touch.position;
    return;
  }
  // The flag is cleared as soon as the touch ends, whatever the later checks decide, so each start
  // yields at most one tap.
  if (touch.phase != engine::TouchPhase::Ended || !tapStartedOnField_) return;
  tapStartedOnField_ = false;
  // A touch that began on the field but was lifted over the interface is dropped as well.
  if (engine::EventSystem::InterfaceAt(touch.position)) return;
  const bool isQuick = engine::Time::time() - timePerMouseUp < kTapSeconds;
  // Each axis is compared on its own, so the tolerated area is a square. With deltaForMouseClick
  // at 10, a drift of (9, 9) is still a tap, while (10, 0) is not.
  const bool isStill =
      std::abs(touch.position.x - startTouchPosition.x) < static_cast<float>(deltaForMouseClick) &&
      std::abs(touch.position.y - startTouchPosition.y) < static_cast<float>(deltaForMouseClick);
  if (!isQuick || !isStill) return;
  // Outside a fight the same tap picks a sector of the global map, and the cell logic below is not
  // reached.
  if (!GlobalVars::isFight) {
    if (GlobalManager::instance && !IsLockMove)
      GlobalManager::instance->OnSector(touchToSector(touch.position.x, touch.position.y));
    return;
  }
  const MapCell cell = touchToIMap(touch.position.x, touch.position.y);
  // Kept only while onMap runs, so that TapWorldPoint can use the exact finger position. Without
  // the reset, a later call made by cell would aim at this old touch.
  lastTapScreen_ = touch.position;
  onMap(cell.x, cell.y);
  lastTapScreen_.reset();
}

// The first row matching both level and step decides. A step without a row accepts every cell: on
// level 1, step 1 demands (2, 12), while step 2 has no row and returns true.
bool Map::IsAcceptedByTutor(int x, int y) const {
  for (const TutorCell& rule : kTutorCells) {
    if (rule.level != GlobalVars::CurrLevel || rule.step != TutorManager::stepNum) continue;
    // Only x is tested for the negative marker, so a row that uses iMapV needs a negative x.
    const MapCell expected = rule.x < 0 ? TutorManager::iMapV : MapCell{rule.x, rule.y};
    return expected == MapCell{x, y};
  }
  return true;
}

// Entry point for a tap given as a cell, from a touch or from other code. A selected booster is
// cancelled before the lesson check, so even a tap the lesson refuses cancels it. The lesson check
// in turn comes before the modes, so it limits strikes and mines too.
void Map::onMap(int x, int y) {
  if (!GlobalVars::isFight || IsLockMove) return;
  if (Boosters::currSelected != Boosters::BoostType::none && Boosters::instance)
    Boosters::instance->CancelAll();
  if (TutorManager::isActive && !IsAcceptedByTutor(x, y)) return;
  if (mode == "katana") {
    if (UIM) UIM->OpenPanel("close_all");
    FreeBoosters::KatanaShoot(TapWorldPoint(x, y));
    mode = "main";
    return;
  }
  if (mode == "air_strike") {
    if (UIM) UIM->OpenPanel("close_all");
    glm::vec3 at = TapWorldPoint(x, y);
    // TapWorldPoint may return a depth taken from the camera, so the strike is always given z = 0.
    at.z = 0;
    FreeBoosters::AirStrikeShoot(at);
    mode = "main";
    return;
  }
  if (mode == "mines") {
    // The order matters: the grid check guards the array reads, and StandMines comes last because
    // it does the placing. A refused cell falls through to the return with the mode still "mines",
    // so the player can tap another one.
    if (InsideGrid(x, y) && IsRoad(x, y) && aRoad(x, y) &&
        BuildingManager::StandMines(x, y, 0, 1.0f, false)) {
      switchMode("main");
      if (layerRoads) layerRoads->SetActive(false);
      if (layerBridges) FillColor(hexToColor(kWhite), *layerBridges);
      if (fight) fight->SetPause(false);
      AFX::PlayPos(SoundType::MinesStand, iMapToStage(static_cast<float>(x), static_cast<float>(y), ST));
      if (UIM && UIM->minesCancel) UIM->minesCancel->SetActive(false);
    }
    return;
  }
  if (mode != "main") return;
  // At night only the plates the light has reached take taps; the fog is as off the map.
  const bool inFog = GlobalVars::FightMode == FightMode::Night && NightMode::instance &&
                     !NightMode::instance->IsBuildingPossible(x, y);
  // The grid test also catches the far cell sent by OnCloseBtnUpdWindow, which is how that button
  // closes the panel and lets the fight go on.
  if (!InsideGrid(x, y) || inFog) {
    if (UIM) UIM->OpenPanel("close_all");
    if (fight) fight->SetPause(false);
    return;
  }
  CheckForSelect({static_cast<float>(x), static_cast<float>(y)});
}

// Goes through onMap and is therefore bound by its checks: nothing closes while IsLockMove is set,
// or during a lesson step that expects another cell.
void Map::OnCloseBtnUpdWindow() { onMap(kOutsideX, kOutsideY); }

// Undoes the previous selection first, then tries in order: a free plate, a tower standing on the
// cell, a neighbouring tower whose collider covers the tap, and finally empty ground.
void Map::CheckForSelect(glm::vec2 cell) {
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  if (selecter) selecter->SetActive(false);
  HideNeighbors(x, y, false);
  CurrSelectedWeaponOnFront(false);
  if (InsideGrid(x, y) && aMap(x, y) == MapObjType::Plate) {
    // In craft mode a plate is built on at once, with no weapon menu, pause or selection frame.
    if (GlobalVars::FightMode == FightMode::Craft && craft) {
      craft->BuildWeapon({x, y});
      return;
    }
    // Assigned before EnableSelecter, which takes the frame's position from it.
    currSelectedObj = aRoad(x, y);
    EnableSelecter(true);
    HideNeighbors(x, y, true);
    if (fight) fight->SetPause(true);
    // Set before the menu opens: the menu is placed over this cell, also for a touch, which moves
    // no mouse pointer.
    currIMapClick = cell;
    if (UIM) UIM->OpenPanel("weapon");
    return;
  }
  if (InsideGrid(x, y) && aWeaponPlace(x, y)) {
    WeaponSelect(x, y);
    return;
  }
  // A tall tower drawn over this cell from a neighbour's takes the tap inside its collider.
  const glm::vec3 tapped = TapWorldPoint(x, y);
  const MapCell neighbours[] = {{x + 1, y + 1}, {x - 1, y - 1}, {x + 1, y},
                                {x, y + 1},     {x - 1, y},     {x, y - 1}};
  // The first hit wins. For a tap on (5, 5), the tower on (6, 6) is tried before the one on (4,
  // 4), and the four side cells come last.
  for (const MapCell near : neighbours) {
    if (!InsideGrid(near.x, near.y) || !aWeaponPlace(near.x, near.y)) continue;
    if (!CheckWeaponEnterCollider(near.x, near.y, tapped)) continue;
    WeaponSelect(near.x, near.y);
    return;
  }
  if (UIM) UIM->OpenPanel("close_all");
  // Lifts the pause only if one is in force, unlike the off-map branch of onMap, which calls
  // SetPause(false) regardless.
  if (fight && Fight::isGlobalPause) fight->SetPause(false);
}

// Uses the screen position for a real touch or for a cell off the grid, which has no middle to aim
// at. With no touch recorded, that position is the mouse pointer's. Without a camera, the result
// falls back to the cell's own position.
glm::vec3 Map::TapWorldPoint(int x, int y) const {
  const glm::vec2 screen = lastTapScreen_ ? *lastTapScreen_ : engine::Input::mousePosition();
  if (const engine::Camera* camera = camera1.TryGet(); camera && (lastTapScreen_ || !InsideGrid(x, y)))
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // A tap handed in by cell (a lesson, a test) aims at the cell's middle.
  return iMapToStage(static_cast<float>(x), static_cast<float>(y), ST);
}

// A cell without a tower, or a tower without a collider, counts as a miss. Only x and y of the
// point are compared.
bool Map::CheckWeaponEnterCollider(int x, int y, glm::vec3 point) const {
  const Weapon* tower = aWeaponPlace(x, y);
  const engine::TapCollider* collider =
      tower ? tower->object().GetComponentInChildren<engine::TapCollider>() : nullptr;
  if (!collider) return false;
  return collider->ContainsWorldPoint({point.x, point.y});
}

// Expects a cell inside the grid, since it reads aWeaponPlace unchecked; CheckForSelect tests that
// before both of its calls. A tap on a base tower is ignored without touching panels or pause.
void Map::WeaponSelect(int x, int y) {
  Weapon* tower = aWeaponPlace(x, y);
  if (!tower || tower->isBase) return;
  // A tower that is going up, being removed or has no collider cannot be selected, so the tap acts
  // like one on empty ground.
  if (!tower->object().GetComponentInChildren<engine::TapCollider>() || tower->isBuilding ||
      tower->isRemoving) {
    if (UIM) UIM->OpenPanel("close_all");
    if (fight) fight->SetPause(false);
    CurrSelectedWeaponOnFront(false);
    return;
  }
  if (GlobalVars::FightMode == FightMode::Craft && craft) {
    craft->SetLines(*tower);
    // A tap on a second tower of the same kind and level moves the selected one onto it.
    if (Weapon* selected = dynamic_cast<Weapon*>(currSelectedObj.TryGet());
        selected && craft->CheckMatch(*tower, *selected)) {
      if (rangeRadius) rangeRadius->Show(*tower);
      // Leaves before the assignment below, so this method does not make the tapped tower the new
      // selection.
      return;
    }
  }
  // A double battery or pump covers two cells; fading its neighbours would fade itself.
  const auto* battery = dynamic_cast<const Katana*>(tower);
  const auto* pump = dynamic_cast<const Oilpump*>(tower);
  if (!(battery && battery->isBig) && !(pump && pump->isBig)) HideNeighbors(x, y, true);
  // Has to precede the two calls that read it: EnableSelecter for the frame's position, and
  // CurrSelectedWeaponOnFront(true) for the pictures to raise.
  currSelectedObj = tower;
  EnableSelecter(false);
  if (fight) fight->SetPause(true);
  if (UIM) UIM->OpenPanel("update");
  if (rangeRadius) rangeRadius->Show(*tower);
  CurrSelectedWeaponOnFront(true);
}

// Restores the saved layers first, even when enabling. Two enabling calls in a row therefore never
// record the front layer as a picture's original one.
void Map::CurrSelectedWeaponOnFront(bool isEnable) {
  for (const auto& [renderer, layer] : frontLayers_)
    if (renderer) renderer->sortingLayer.index = layer;
  frontLayers_.clear();
  const auto* tower = dynamic_cast<const Weapon*>(currSelectedObj.TryGet());
  if (!isEnable || !tower || tower->buildName == Weapon::WName::Agerichon) return;
  const int front = engine::Layers::SortingIndexOf(kFrontLayer);
  const int body = engine::Layers::SortingIndexOf(kTowerLayer);
  // If the scene has no such layer, nothing is raised and nothing needs restoring.
  if (front < 0) return;
  // The tower's own pictures; its marks on the ground (a battery's aim circle) stay below.
  for (engine::SpriteRenderer* renderer :
       tower->object().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (renderer->sortingLayer.index != body) continue;
    // The old layer is saved before the next line overwrites it.
    frontLayers_.emplace_back(renderer, renderer->sortingLayer.index);
    renderer->sortingLayer.index = front;
  }
}

// With isHide false the cell is ignored and every tower faded so far turns white again. With
// isHide true, for (4, 7), it fades towers on (5, 8), (5, 7) and (4, 8) and adds them to the list.
void Map::HideNeighbors(int x, int y, bool isHide) {
  if (!isHide) {
    // A tower may be gone by now, so each reference is resolved again and an empty one is skipped.
    for (const engine::Ref<Weapon>& faded : aCurrAlphaBuilds)
      if (Weapon* tower = faded.TryGet()) FillColor(hexToColor(kWhite), tower->object());
    aCurrAlphaBuilds.clear();
    return;
  }
  if (!InsideGrid(x, y) || (!aWeaponPlace(x, y) && aMap(x, y) != MapObjType::Plate)) return;
  // The cells drawn in front of (x, y), towards the viewer.
  const MapCell inFront[] = {{x + 1, y + 1}, {x + 1, y}, {x, y + 1}};
  for (const MapCell near : inFront) {
    if (!InsideGrid(near.x, near.y)) continue;
    Weapon* tower = aWeaponPlace(near.x, near.y);
    // A tower covering two cells can be its own neighbour and must not be faded. A different
    // double tower may be listed twice, which only paints it white twice on restore.
    if (!tower || tower == aWeaponPlace(x, y)) continue;
    FillColor(hexToColor(kInFrontTint), tower->object());
    aCurrAlphaBuilds.emplace_back(tower);
  }
}

// A toggle: the first press arms the strike, the second calls it off and resumes the fight.
// Nothing happens, not even the click sound, unless the strike is ready.
void Map::OnKatanaSuperHitBtn() {
  if (!FreeBoosters::IsKatanaReady()) return;
  if (mode == "katana") {
    switchMode("main");
    if (UIM && UIM->katanaCancel) UIM->katanaCancel->SetActive(false);
    if (fight) fight->SetPause(false);
  } else {
    switchMode("katana");
    if (UIM && UIM->katanaCancel) UIM->katanaCancel->SetActive(true);
  }
  AFX::Play(SoundType::Click);
}

void Map::OnAirStrikeBtn() {
  if (mode == "air_strike") {
    switchMode("main");
    if (UIM && UIM->AirStrikeCancel) UIM->AirStrikeCancel->SetActive(false);
    if (fight) fight->SetPause(false);
  } else {
    switchMode("air_strike");
    if (UIM && UIM->AirStrikeCancel) UIM->AirStrikeCancel->SetActive(true);
  }
  AFX::Play(SoundType::Click);
}

// Entering needs at least the price: with a cost of 50, having 50 is enough and 49 only plays the
// click. Nothing is paid here, and leaving the mode needs no money.
void Map::OnMinesBtn() {
  if (mode == "mines") {
    // Takes back the tint that switchMode gave to roads and bridges. Only the road layer is hidden
    // afterwards; the bridges stay visible.
    if (layerRoads) FillColor(hexToColor(kWhite), *layerRoads);
    if (layerBridges) FillColor(hexToColor(kWhite), *layerBridges);
    switchMode("main");
    if (UIM && UIM->minesCancel) UIM->minesCancel->SetActive(false);
    if (fight) fight->SetPause(false);
    if (layerRoads) layerRoads->SetActive(false);
  } else if (Fight::money >= Mines::cost) {
    switchMode("mines");
    if (UIM && UIM->minesCancel) UIM->minesCancel->SetActive(true);
  }
  AFX::Play(SoundType::Click);
}

// Does nothing without a current selection. The frame is moved, scaled and given its picture
// before it is activated, and its own z scale is kept.
void Map::EnableSelecter(bool isPlate) {
  if (!selecter || !currSelectedObj) return;
  const glm::vec3 at = currSelectedObj->object().transform().position();
  selecter->transform().SetPosition({at.x, at.y, 0});
  const float scale = isPlate ? 1.0f : kTowerFrameScale;
  const glm::vec3 old = selecter->transform().localScale();
  selecter->transform().SetLocalScale({scale, scale, old.z});
  if (auto* frame = selecter->GetComponent<engine::SpriteRenderer>())
    frame->sprite = isPlate ? plateSelect : towerSelect;
  selecter->SetActive(true);
}

// Entering a strike or mines mode pauses the fight; returning to "main" does not resume it, so the
// callers lift the pause and hide the cancel button themselves.
void Map::switchMode(const std::string& v) {
  mode = v;
  const bool isStrike = v == "katana" || v == "air_strike";
  if (v == "main") {
    if (SPManger && SPManger->isActive) SPManger->ShowHide(true);
    return;
  }
  // Any other name is stored as the mode but changes nothing on screen, and onMap then ignores
  // taps.
  if (!isStrike && v != "mines") return;
  if (fight) fight->SetPause(true);
  if (UIM) {
    UIM->OpenPanel("close_all");
    UIM->ShowHideMainUI(false);
    auto show = [](const engine::Ref<engine::Button>& button, bool isShow) {
      if (button) button->object().SetActive(isShow);
    };
    // Only the active mode's own button stays visible, so pressing it again can leave the mode.
    show(UIM->katanaBtn, v == "katana");
    show(UIM->AirStrikeBtn, v == "air_strike");
    show(UIM->minesBtn, v == "mines");
    if (isStrike) UIM->SetFade(true, hexToColor(kStrikeFade));
  }
  if (v == "mines") {
    if (layerRoads) {
      FillColor(hexToColor(kMinesRoadTint), *layerRoads);
      layerRoads->SetActive(true);
    }
    if (layerBridges) FillColor(hexToColor(kMinesRoadTint), *layerBridges);
  }
  if (SPManger) SPManger->ShowHide(false);
}
