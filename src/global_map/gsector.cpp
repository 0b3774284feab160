/*
 * Draws one sector of the map, reacts to its selection and enters its fight. A look method sets
 * colouring, number and panels and records the look in currState; the attack look may then be laid
 * over it. Selection reads currState and the normal result to choose between the sector's own
 * panel and the modes window. The mode entries meet in InFigth, which checks and charges fuel,
 * saves and changes the scene.
 */
#include "global_map/gsector.h"

#include "collections/achiv.h"
#include "collections/inola.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "fight_ui/continue_window.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/attack_manager.h"
#include "global_map/booms_animation_under_attack.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/gsector_mode_window.h"
#include "global_map/levels_utils.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(GSector);

namespace {

constexpr int kFullNormal = 100;
constexpr int kFullEscape = 10;
constexpr int kFullNight = 100;
// What the quest answers for a level without a drive to find.
constexpr int kNoDrive = -1;
// Won neighbours on every side of the entered sector.
constexpr int kAllSides = 4;
// The colourings' depth follows the sector's row, so that lower sectors draw in front.
constexpr float kDepthPerWorldY = 1;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// For a Ref to an Object the plain overload above wins over this template, so one call form serves
// objects and components. Empty references are skipped.
template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->object().SetActive(shown);
}

}  // namespace

// The scale of arrow1 is kept as the size that SetArrowExtendedProcent puts all four arrows back
// to; without arrow1 it stays 1.
void GSector::Created() {
  if (arrow1) arrowScale = arrow1->transform().localScale();
  SetShown(underConstructSelecter, false);
  SetShown(numRedTxt, false);
  HideArrows();
}

engine::Object* GSector::Arrow(int n) const {
  const engine::Ref<engine::Object>* all[] = {&arrow1, &arrow2, &arrow3, &arrow4};
  return n >= 1 && n <= 4 ? all[n - 1]->TryGet() : nullptr;
}

engine::Text* GSector::ArrowText(int n) const {
  const engine::Ref<engine::Text>* all[] = {&arrow1txt, &arrow2txt, &arrow3txt, &arrow4txt};
  return n >= 1 && n <= 4 ? all[n - 1]->TryGet() : nullptr;
}

// Compares addresses, so the argument has to be one of the three members itself; a copy of the Ref
// would match none and hide them all.
void GSector::ShowOnly(const engine::Ref<engine::SpriteRenderer>& colouring) {
  for (const auto* one : {&redSelecter, &greenSelecter, &fogSelecter}) SetShown(*one, one == &colouring);
}

void GSector::ShowNumbers(bool green, bool red) {
  const std::string number = std::to_string(levelNum);
  if (numGreenTxt) numGreenTxt->SetText(number);
  if (numRedTxt) numRedTxt->SetText(number);
  SetShown(numGreenTxt, green);
  SetShown(numRedTxt, red);
}

void GSector::SetSelectersCoordZ(float z) {
  for (const auto* one : {&redSelecter, &greenSelecter, &fogSelecter})
    if (*one) {
      glm::vec3 at = (*one)->transform().position();
      at.z = z * kDepthPerWorldY;
      (*one)->transform().SetPosition(at);
    }
}

// A result of 100 gets the badge and gems, a partial one such as 60 the mini panel with what is
// left. SetUnderConstruct comes last because it hides the colouring and panel switched on before
// it.
void GSector::SetGreen() {
  ShowOnly(greenSelecter);
  if (LevelsUtils::NormalResult(levelNum) == kFullNormal) {
    SetShown(winBadge, true);
    SetDiamondIndicator();
    ShowHideMiniPanel(false);
  } else {
    SetShown(winBadge, false);
    ShowHideMiniPanel(true);
    if (miniPanel) miniPanel->SetParams(levelNum);
  }
  ShowNumbers(true, false);
  currState = SectorState::Green;
  HideArrows();
  ShowSelection(false);
  SetUSB();
  SetUnderConstruct();
}

void GSector::SetRed() {
  ShowOnly(redSelecter);
  ShowNumbers(false, true);
  currState = SectorState::Red;
  ShowSelection(false);
  SetShown(winBadge, false);
  ShowHideMiniPanel(true);
  if (miniPanel) miniPanel->SetParams(levelNum);
  // The pulse loops endlessly, so a repeated call must not start a second one. SetTarget ties it
  // to the tile, which is how IsTweening here and Kill in AfterWin find it.
  if (redSelecter && !engine::Tweens::IsTweening(*redSelecter)) {
    engine::Ref<engine::SpriteRenderer> red = redSelecter;
    engine::Tweens::To([red] { return red ? red->color.rgba : glm::vec4(1); },
                       [red](glm::vec4 c) {
                         if (red) red->color.rgba = c;
                       },
                       kRedPulseColor, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*redSelecter);
  }
  SetUSB();
  SetUnderConstruct();
}

void GSector::SetFog() {
  ShowOnly(fogSelecter);
  SetShown(winBadge, false);
  currState = SectorState::Fog;
  HideArrows();
  ShowNumbers(false, false);
  ShowSelection(false);
  ShowHideMiniPanel(false);
  if (miniPanel) miniPanel->SetParams(levelNum);
}

// Belongs after the normal look: a sector that is not attacked loses the icon and keeps the rest
// as it was. For the attacked one it sets currState, which a later SetGreen or SetRed would
// overwrite.
void GSector::SetUnderAttack() {
  if (!AttackManager::ThisSectorIsUnderAttack(levelNum)) {
    SetShown(underAttackIco, false);
    return;
  }
  SetShown(underAttackIco, true);
  if (auto* booms = underAttackIco->GetComponent<BoomsAnimationUnderAttack>()) booms->SetStart(*this);
  SetShown(winBadge, false);
  SetShown(greenSelecter, false);
  SetShown(redSelecter, true);
  currState = SectorState::UnderAttack;
  ShowHideMiniPanel(true);
  if (miniPanel) miniPanel->SetParams(levelNum);
}

// With CURR_END_LEVEL at 40, level 39 keeps its look and level 40 gets the construction tile.
void GSector::SetUnderConstruct() {
  if (levelNum < GlobalVars::CURR_END_LEVEL) return;
  for (const auto* one : {&redSelecter, &greenSelecter, &fogSelecter}) SetShown(*one, false);
  ShowHideMiniPanel(false);
  ShowSelection(false);
  SetShown(underConstructSelecter, true);
}

void GSector::SetUSB() {
  const bool hasDrive = Inola::IsUSBExistOnLevel(levelNum) != kNoDrive;
  SetShown(usbOnMiniPanel, hasDrive);
  SetShown(usbOnWinBadge, hasDrive);
}

// Two gems mean that both extra modes are full. With one full, the escape gem lights whichever
// mode it was: escape 0 and night 100 still show escapeDiamondInd.
void GSector::SetDiamondIndicator() {
  const bool escapeDone = LevelsUtils::EscapeResult(levelNum) >= kFullEscape;
  const bool nightDone = LevelsUtils::NightResult(levelNum) >= kFullNight;
  if (escapeDone && nightDone) {
    SetShown(escapeDiamondInd, true);
    SetShown(nightDiamondInd, true);
    const bool pending = WinBoxesManager::GetGoldNum != 0 || WinBoxesManager::GetCrysNum != 0;
    // The flag is raised at once, except on the current level while gold or crystals still wait to
    // be paid out; there it keeps its value.
    if (!(levelNum == GlobalVars::CurrLevel && (pending || isOneAnimated))) isOneAnimated = true;
    return;
  }
  SetShown(nightDiamondInd, false);
  SetShown(escapeDiamondInd, escapeDone || nightDone);
}

void GSector::HideArrows() {
  for (int n = 1; n <= 4; ++n)
    if (engine::Object* arrow = Arrow(n)) arrow->SetActive(false);
}

// The cast comes before the division to keep the fraction: 250 gives 2.5, where integer division
// would give 2.
std::string GSector::PercentText(int hundredths) {
  constexpr int kHundredthDigits = 2;
  return engine::Localization::Percent(static_cast<double>(hundredths) / 100, kHundredthDigits,
                                       engine::PlusSign::Shown);
}

// Call it after the arrows are switched, because a text is shown where its arrow is active at that
// moment.
void GSector::SetArrowExtendedProcent(int num) {
  for (int n = 1; n <= 4; ++n) {
    engine::Object* arrow = Arrow(n);
    engine::Text* text = ArrowText(n);
    if (arrow) arrow->transform().SetLocalScale(arrowScale);
    if (!text) continue;
    if (num <= 0) {
      text->object().SetActive(false);
      continue;
    }
    text->SetText(PercentText(num));
    text->object().SetActive(arrow && arrow->activeSelf());
  }
}

void GSector::ShowSelection(bool isShown) {
  SetShown(selecter, isShown);
  SetShown(dopPanel, isShown);
  if (!isShown || !fightPriceTxt) return;
  // Unlimited fuel enters for nothing: the price is not shown then.
  const bool pays = !GlobalManager::IsInfinityLife();
  fightPriceTxt->SetText(std::to_string(GlobalVars::FUEL_ON_LEVEL));
  if (engine::Object* price = fightPriceTxt->object().parent()) price->SetActive(pays);
}

void GSector::ShowHideMiniPanel(bool isShow) {
  if (miniPanel) miniPanel->object().SetActive(isShow);
}

void GSector::Select() {
  IsSelected = true;
  ShowSelection(true);
  ShowHideMiniPanel(false);
  SetShown(redOverLight, currState != SectorState::Green);
  SetShown(greenOverLight, currState == SectorState::Green);
  // A full level offers a choice of modes, so the frame and panel switched on above are taken back
  // and the modes window opens. An attacked sector keeps its own panel even at 100, since its
  // entry button is there.
  if (LevelsUtils::NormalResult(levelNum) == kFullNormal && currState != SectorState::UnderAttack) {
    SetShown(winBadge, false);
    ShowSelection(false);
    SetShown(greenOverLight, true);
    if (GM && GM->modesWindow) {
      GM->modesWindow->object().SetActive(true);
      GM->modesWindow->SetParams(levelNum);
    }
  }
}

// Puts back what Select hid: the mini panel below 100, the badge on a full level that is not
// attacked. The preview is destroyed while the modes window is still active.
void GSector::UnSelect() {
  IsSelected = false;
  ShowSelection(false);
  SetShown(redOverLight, false);
  SetShown(greenOverLight, false);
  const bool full = LevelsUtils::NormalResult(levelNum) == kFullNormal;
  if (GM && GM->modesWindow) {
    GM->modesWindow->DestroyPreview();
    GM->modesWindow->object().SetActive(false);
  }
  if (!full) {
    ShowHideMiniPanel(true);
  } else if (currState != SectorState::UnderAttack) {
    SetShown(winBadge, true);
  }
}

// The mode is stored before InFigth runs and stays stored if InFigth turns back. The three entries
// below work the same way.
void GSector::InNormalMode() {
  AFX::Play(SoundType::Click);
  GlobalVars::FightMode = FightMode::Normal;
  InFigth();
}

void GSector::InEscapeMode() {
  AFX::Play(SoundType::Click);
  GlobalVars::FightMode = FightMode::Escape;
  InFigth();
}

void GSector::InNightMode() {
  AFX::Play(SoundType::Click);
  GlobalVars::FightMode = FightMode::Night;
  InFigth();
}

void GSector::InSurviveMode() {
  AFX::Play(SoundType::Click);
  GlobalVars::FightMode = FightMode::Survival;
  InFigth();
}

// Both early returns come before the level, the fight flag or the fuel change. At a price of 5, a
// player with 4 fuel is sent to the shop and one with 5 goes in with 0 left; unlimited fuel skips
// both check and charge. If the continue window does not open, the entry goes on.
void GSector::InFigth() {
  // While a fight left in the middle is stored, the map first asks what to do with it.
  if (!PrefsM::UncompleteStr.empty() && ContinueWindow::Open()) return;
  const bool unlimited = GlobalManager::IsInfinityLife();
  if (GlobalVars::FuelNum < GlobalVars::FUEL_ON_LEVEL && !unlimited) {
    GLMainMenu::GoTo("shop_fuel", true);
    return;
  }
  GlobalVars::CurrLevel = levelNum;
  engine::Tweens::KillAll();
  GlobalVars::isFight = true;
  // The neighbours' bonus of this sector's selection acts in its fight.
  GLU::enteredSectorDamage = GLU::other_Sector_damage;
  CountEntryFromAllSides();
  // Reset first, so that an unlimited entry records 0 and not the price of an earlier one.
  GlobalManager::paidFuel = 0;
  if (!unlimited) {
    GlobalVars::FuelNum -= GlobalVars::FUEL_ON_LEVEL;
    GlobalManager::paidFuel = GlobalVars::FUEL_ON_LEVEL;
    PrefsM::SaveResources();
    PrefsM::SaveLastTime(0);
    GlobalSaveManager::SaveGame(false);
  }
  GlobalManager::GoToScene(SceneName::Figth);
}

// Four won neighbours are not enough on their own: the damage factor must also be above 1.
void GSector::CountEntryFromAllSides() {
  if (GlobalManager::arrowCounter >= kAllSides && GLU::other_Sector_damage > 1)
    Achiv::Collect(AA::Enter4Sides, 1);
}

// Enters a fight without a sector object: no fuel check, no charge, no achievement, and a damage
// factor of 1. FightMode is left as it is, so it has to be right before the call.
void GSector::ConfirmInFight(int lvlTo) {
  GlobalVars::CurrLevel = lvlTo;
  GLU::enteredSectorDamage = 1;
  GlobalManager::paidFuel = 0;
  engine::Tweens::KillAll();
  GlobalVars::isFight = true;
  GlobalManager::GoToScene(SceneName::Figth);
}
