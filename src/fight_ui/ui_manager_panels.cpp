/*
 * Opens, fills, places and closes the build menu and the tower panel, and handles what the player
 * buys in them. OpenPanel switches between them by keyword and hides the HUD, the countdown and
 * the capsules until "close_all" brings them back. Near an edge the build menu is pushed off its
 * plate, and the camera pans to bring the plate back under it; the old view waits in
 * cameraBeforeMenu until the menu closes. The purchases act on the map's current selection and
 * check or spend Fight::money, the balance they share with the price colours.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/start_point_manager.h"
#include "collections/capsule_in_fight.h"
#include "collections/hero_plant_module.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "towers/building_manager.h"
#include "towers/kinds/hologram.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"

namespace {

constexpr std::string_view kPriceAffordable = "FFEB04FF";
constexpr std::string_view kPriceRefused = "646464FF";
// The build menu's width as a share of the screen's shorter side.
constexpr float kMenuShareOfScreen = 0.7f;
constexpr float kMenuGrowFrom = 0.5f;
constexpr float kMenuGrowSeconds = 0.1f;
constexpr float kCameraPanSeconds = 0.5f;
// Closer than this (in world units) to where the menu's pan aimed, the view counts as not moved.
constexpr float kSameCameraSpot = 1e-3f;
// The camera's way back after the build menu closed; a menu opened before it ends finishes it first.
constexpr std::string_view kCameraReturnTween = "build_menu_camera_return";
// How close to each edge the menu's centre may come, in menu heights and widths.
constexpr float kTopRoom = 0.56f;
// Added to kTopRoom this makes 1.02 menu heights, the least space between the bottom edge and the
// top limit in which both can be respected.
constexpr float kBottomRoom = 0.46f;

engine::Color Hex(std::string_view hex) { return Map::hexToColor(hex); }

}  // namespace

// Hides the panels and nothing more: the fade, the HUD, the camera and isCircleMenuEnabled are
// left to the "close_all" branch of OpenPanel.
void UIManager::closeAllPanel() {
  if (HeroPlantModule::instance) HeroPlantModule::instance->Hide();
  if (weaponPanel) weaponPanel->object().SetActive(false);
  if (updateWindow) {
    updateWindow->SetUpdatePanelSize();
    updateWindow->object().SetActive(false);
  }
}

// Each part is switched only while its own flag is set, so closing a panel does not bring up a
// capsule that is not on the field, or the icon of one that was not taken.
void UIManager::ShowCapsules(bool isShow) {
  CapsuleInFight* capsule = CapsuleInFight::instance;
  if (!capsule) return;
  if (CapsuleInFight::isActive)
    if (engine::Object* field = capsule->capsule.TryGet()) field->SetActive(isShow);
  if (CapsuleInFight::isGet)
    if (engine::Object* icon = capsule->capsuleInUI.TryGet()) icon->SetActive(isShow);
}

void UIManager::OpenPanel(const std::string& keyword) {
  if (keyword == "weapon") {
    isCircleMenuEnabled = true;
    SetFade(true, Map::hexToColor(kPanelFade));
    // The menu is filled and placed before it is switched on, so it does not appear with old
    // prices or over the previous plate.
    RefreshWeaponPanel();
    SetWeaponPanelSize();
    if (weaponPanel) weaponPanel->object().SetActive(true);
    if (updateWindow) updateWindow->object().SetActive(false);
    if (HeroPlantModule::instance) HeroPlantModule::instance->Hide();
    ShowHideMainUI(false);
    ShowCountdown(false);
    ShowCapsules(false);
    AFX::Play(SoundType::Tab);
  } else if (keyword == "update") {
    SetFade(true, Map::hexToColor(kPanelFade));
    // The cast gives null both for an empty selection and for an object that is not a Weapon; the
    // refresh is then skipped.
    Weapon* tower = map ? dynamic_cast<Weapon*>(map->currSelectedObj.TryGet()) : nullptr;
    if (updateWindow && tower) updateWindow->RefreshUpdPanel(*tower);
    if (weaponPanel) weaponPanel->object().SetActive(false);
    // In craft mode the window stays hidden, while the fade and the hidden HUD apply all the same.
    if (updateWindow) updateWindow->object().SetActive(GlobalVars::FightMode != FightMode::Craft);
    // The tower's hero waits over the panel to be planted or taken off.
    if (HeroPlantModule::instance && GlobalVars::FightMode != FightMode::Craft)
      HeroPlantModule::instance->CheckHero(tower);
    ShowHideMainUI(false);
    if (updateWindow) updateWindow->SetUpdatePanelSize();
    ShowCountdown(false);
    ShowCapsules(false);
    AFX::Play(SoundType::Tab);
    // Cleared first, so the state from an earlier opening does not linger when the tutorial has
    // nothing to show this time.
    if (updateWindow) updateWindow->SetTutoreState(false);
    if (updateWindow && TutorManager::OnUpdatePanelOpen()) updateWindow->SetTutoreState(true);
  } else if (keyword == "close_all") {
    // Must run before the flag is cleared: the flag tells a closing build menu, which may have
    // panned the camera, from a closing tower panel.
    if (isCircleMenuEnabled) ReturnCameraAfterMenu();
    isCircleMenuEnabled = false;
    closeAllPanel();
    if (map && map->rangeRadius) map->rangeRadius->HideDelayed();
    ShowHideMainUI(true);
    SetFade(false, Map::hexToColor(kPanelFade));
    StartPointManager* countdown =
        map ? map->SPManger : (Fight::instance ? Fight::instance->map->SPManger : nullptr);
    // Opening a panel hides the countdown unconditionally; it returns only if the wave is still
    // not ready.
    if (countdown && !countdown->IsReadyToWave()) countdown->ShowHide(true);
    ShowCapsules(true);
    if (map && map->selecter) map->selecter->SetActive(false);
    if (map) map->CurrSelectedWeaponOnFront(false);
    if (GlobalVars::FightMode == FightMode::Craft) {
      if (map) map->currSelectedObj = nullptr;
      if (CraftMode::instance) CraftMode::instance->HideLines();
    }
  }
}

// Walks the price list by index, tower kind minus one. Missing labels or buttons are skipped, but
// aOpenWeapon is read without a bounds check and must be at least as long as aCurrPrices.
void UIManager::RefreshWeaponPanel() {
  const int kinds = static_cast<int>(Weapon::aCurrPrices.size());
  for (int i = 0; i < kinds; ++i) {
    const int price = Weapon::aCurrPrices[i];
    engine::Text* label = i < static_cast<int>(prices.size()) ? prices[i].TryGet() : nullptr;
    CircleMenuBtn* button = i < static_cast<int>(weaponBtns.size()) ? weaponBtns[i].TryGet() : nullptr;
    if (label) label->SetText(std::to_string(price));
    if (!GlobalVars::aOpenWeapon[i]) {
      if (button) button->Block();
      continue;
    }
    if (button) {
      button->Unblock();
      FillButton(button->object(), engine::Color(1, 1, 1, 1));
    }
    // Money equal to the price is enough: with 100 in hand, a price of 100 is affordable and 101
    // is refused. Only the label's colour tells them apart here; the button stays unblocked.
    if (label) label->color = Hex(Fight::money < price ? kPriceRefused : kPriceAffordable);
  }
}

void UIManager::SetWeaponPanelSize() {
  if (!weaponPanel) return;
  CircleMenu& menu = *weaponPanel;
  menu.UIM = this;
  menu.SetStartParams();
  TutorManager::OnBuildMenuOpen(*this);
  engine::Camera* camera = camera1 ? camera1.TryGet() : (map ? map->camera1.TryGet() : nullptr);
  // A player tapping plate after plate opens the menu while the view still glides back from the
  // last one: the view is put where it was going, so that the menu is placed against a camera that
  // stands still and the next close brings it back to the same spot.
  engine::Tweens::Kill(kCameraReturnTween, /*complete=*/true);
  glm::vec2 at{0.0f};
  const std::optional<glm::vec2> shift = PlaceWeaponPanel(at);
  if (!shift || !camera) return;

  engine::Transform& transform = menu.object().transform();
  // Ends a growth still running from the last opening, so two tweens do not drive the same scale.
  engine::Tweens::Kill(transform.object());
  transform.SetLocalScale({kMenuGrowFrom, kMenuGrowFrom, 1});
  engine::Tweens::Scale(transform, glm::vec3(1.0f), kMenuGrowSeconds);

  // Exact comparison works because the shift starts at zero and changes only when an edge is
  // overstepped.
  if (*shift == glm::vec2(0.0f)) return;
  // The camera follows so that the selected cell is under the menu's centre again.
  const glm::vec3 stage = Map::iMapToStage(map->currIMapClick.x, map->currIMapClick.y, Map::ST);
  engine::Transform& cameraTransform = camera->object().transform();
  engine::Tweens::Kill(cameraTransform.object());
  const glm::vec3 underMenu = camera->ScreenToWorldPoint({at.x, at.y, 0});
  // If the plate is at world x 10 and the menu's centre lies over x 8, the camera moves by +2, and
  // the centre then lies over 10.
  const glm::vec3 move = stage - underMenu;
  const glm::vec3 from = cameraTransform.position();
  // A second plate tapped before the menu closes keeps the first stored view, so closing returns
  // to where the player began, not to an earlier pan.
  if (!cameraBeforeMenu) cameraBeforeMenu = from;
  cameraForMenu = {from.x + move.x, from.y + move.y, from.z};
  engine::Tweens::Move(cameraTransform, cameraForMenu, kCameraPanSeconds);
}

void UIManager::ReturnCameraAfterMenu() {
  const std::optional<glm::vec3> before = cameraBeforeMenu;
  // Cleared before the early returns, so a view that is not restored now cannot be restored by a
  // later menu.
  cameraBeforeMenu.reset();
  engine::Camera* camera = camera1 ? camera1.TryGet() : (map ? map->camera1.TryGet() : nullptr);
  if (!before || !camera) return;
  engine::Transform& cameraTransform = camera->object().transform();
  const bool panning = engine::Tweens::IsTweening(cameraTransform.object());
  const bool leftAsPanned = glm::distance(cameraTransform.position(), cameraForMenu) < kSameCameraSpot;
  // The camera goes back only if it is still moving or rests where the pan aimed; otherwise the
  // player has moved it.
  if (!panning && !leftAsPanned) return;
  engine::Tweens::Kill(cameraTransform.object());
  engine::Tweens::Move(cameraTransform, *before, kCameraPanSeconds).SetId(std::string(kCameraReturnTween));
}

void UIManager::FollowSelectedPlate() {
  if (!isCircleMenuEnabled || !weaponPanel || !weaponPanel->object().activeSelf()) return;
  glm::vec2 at{0.0f};
  // The returned shift is ignored on purpose: following moves only the menu, and panning here
  // would chase the camera's own movement.
  PlaceWeaponPanel(at);
}

// The caller must have checked weaponPanel, which is dereferenced at once. When the result is
// empty, `at` is left untouched.
std::optional<glm::vec2> UIManager::PlaceWeaponPanel(glm::vec2& at) {
  CircleMenu& menu = *weaponPanel;
  auto* rect = menu.GetComponent<engine::RectTransform>();
  auto* parent = rect ? menu.object().parent()->GetComponent<engine::RectTransform>() : nullptr;
  engine::Camera* camera = camera1 ? camera1.TryGet() : (map ? map->camera1.TryGet() : nullptr);
  if (!rect || !parent || !camera || !map) return std::nullopt;

  const glm::vec3 stage = Map::iMapToStage(map->currIMapClick.x, map->currIMapClick.y, Map::ST);
  const glm::vec3 screen = camera->WorldToScreenPoint(stage);
  circleMenuPos = {screen.x, screen.y, 0};

  // The menu is laid out in canvas units; its side follows the screen's shorter side.
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  const float side = std::min(W, H);
  const float w = kMenuShareOfScreen * side;
  // Both sides are rewritten in this same ratio, so repeated calls every frame do not distort the
  // menu. A zero height counts as square.
  const float aspect = rect->size().y > 0 ? rect->size().x / rect->size().y : 1.0f;
  const float h = w / aspect;
  // On a 1920 by 1080 screen the width is 0.7 * 1080 = 756 pixels; with a canvas scale factor of 2
  // that is 378 units.
  const float unitsPerPixel = circleMenuCanvas ? 1.0f / circleMenuCanvas->scaleFactor() : 1.0f;
  rect->SetSizeWithCurrentAnchors(0, w * unitsPerPixel);
  rect->SetSizeWithCurrentAnchors(1, h * unitsPerPixel);

  at = {screen.x, screen.y};
  glm::vec2 shift{0.0f};
  // The money stays in sight over the menu: the menu keeps below it as below the screen's top.
  float top = H;
  if (const engine::Object* money = moneyTxt ? moneyTxt->object().parent() : nullptr)
    if (const auto* panel = money->GetComponent<engine::RectTransform>(); panel && money->activeInHierarchy())
      top = std::min(top, panel->WorldRect().min.y);
  // With a square menu of 756 pixels and a top of 1080, the centre may rise to 1080 - 423.36 =
  // 656.64, so a plate at 900 gives a shift of -243.36. All four tests read the unshifted
  // position.
  if (const float over = at.y - (top - kTopRoom * h); over > 0) shift.y -= over;
  if (const float over = kBottomRoom * h - at.y; over > 0) shift.y += over;
  if (const float over = at.x - (W - w / 2); over > 0) shift.x -= over;
  if (const float over = w / 2 - at.x; over > 0) shift.x += over;
  at += shift;
  // The menu is anchored at its parent's middle.
  rect->SetAnchoredPosition(parent->WorldToLocal(at) - parent->rect().center());
  return shift;
}

// Kinds count from one, so kind 3 costs aCurrPrices[2]; num must lie between 1 and the list's
// size.
void UIManager::BuildWeapon(int num) {
  closeAllPanel();
  Fight::money -= Weapon::aCurrPrices[num - 1];
  SetMoney(0);
  BuildingManager::Build(num, "", nullptr, 0, false, false);
  TutorManager::OnWeaponBuilt();
}

void UIManager::LevelUp() {
  Weapon* tower = map ? dynamic_cast<Weapon*>(map->currSelectedObj.TryGet()) : nullptr;
  if (!tower) return;
  const bool isActivation = tower->buildName == Weapon::WName::Agerichon && tower->level == 0;
  // Level 1 reads the first cost and level 2 the second; level 0 is held at the first as well.
  const size_t step = isActivation ? 0 : static_cast<size_t>(std::max(tower->level - 1, 0));
  // Past the end of the list the price is 0. The price is only compared here; this method does not
  // deduct it.
  const int price = step < tower->updCost.size() ? tower->updCost[step] : 0;
  if (Fight::money < price) {
    WrongMoney();
    return;
  }
  BuildingManager::LevelUp();
  TutorManager::OnWeaponLevelUp(isActivation);
  if (!isActivation) AFX::Play(SoundType::Update);
}

void UIManager::HoloSetMode(int num) {
  auto* holo = map ? dynamic_cast<Hologram*>(map->currSelectedObj.TryGet()) : nullptr;
  if (!holo) return;
  const bool known = num == 1 || num == 2;
  const int price = num == 1 ? GLU::holo_Dollar_cost : GLU::holo_Tesla_cost;
  // Any number but 1 picks the Tesla cost, so an unknown mode has to be refused before anything is
  // spent.
  if (!known || Fight::money < price) {
    WrongMoney();
    return;
  }
  Fight::money -= price;
  SetMoney(0);
  holo->SetMode(num == 1 ? Hologram::HoloMode::Dollar : Hologram::HoloMode::Tesla);
  holo->StartBuilding();
  AFX::Play(SoundType::Click);
  if (fight) fight->SetPause(false);
}
