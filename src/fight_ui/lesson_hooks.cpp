// Where the build menu, the tower panel, the waves and the win hand a lesson its next step.
#include <vector>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

namespace {

using Hero = TutorManager::Hero;
using BubbleType = TutorManager::BubbleType;

constexpr int kAirTowerKind = 5;
constexpr float kAirPulseScale = 1.1f;
constexpr float kAirPulseSeconds = 0.3f;
constexpr int kAirPulseLoops = 12;
constexpr int kAirHintStep = 11;
constexpr float kReleasedCountdown = 10;
constexpr int kMoneyForUpgradePrompt = 700;
constexpr int kMoneyForBlink = 200;
constexpr int kBlinkLoopsBase = 25;
constexpr int kUpgradePromptFromWave = 5;
constexpr int kZoomHintWave = 3;
constexpr float kFingerShift = -0.22f;

// One row of the build menu's lesson view: the kind shown alone, its arrow and its bubble.
struct MenuRow {
  int level;
  int step;
  int parity;  // of tempNum: 0 even, 1 odd, -1 either
  int kind;
  bool arrow;
  const char* term;  // null: the overlay is hidden instead
  glm::vec2 bubbleAt;
};

constexpr MenuRow kMenuRows[] = {
    {1, 1, -1, 1, true, "TutorText26", {1344, 756}},
    {1, 3, -1, 2, false, "TutorText27", {1152, 756}},
    {1, 5, 1, 2, false, "TutorText28", {672, 216}},
    {1, 5, 0, 1, true, "TutorText29", {672, 216}},
    {2, 1, -1, 4, false, nullptr, {}},
    {3, 1, -1, 6, false, nullptr, {}},
    {4, 1, -1, 3, false, nullptr, {}},
};

void ShowOnly(UIManager& ui, int kind) {
  for (size_t i = 0; i < ui.weaponBtns.size(); ++i)
    if (CircleMenuBtn* button = ui.weaponBtns[i].TryGet(); button && static_cast<int>(i) != kind - 1)
      button->Block();
}

bool Is(int level, int step) { return GlobalVars::CurrLevel == level && TutorManager::stepNum == step; }

void EndAirLesson() {
  TutorManager::HideAll();
  TutorManager::isActive = false;
  TutorManager::isFlyLevel = false;
}

}  // namespace

void TutorManager::OnBuildMenuOpen(UIManager& ui) {
  if (!isActive) return;
  CircleMenu* menu = ui.weaponPanel.TryGet();
  for (const MenuRow& row : kMenuRows) {
    if (!Is(row.level, row.step) || (row.parity >= 0 && tempNum % 2 != row.parity)) continue;
    ShowOnly(ui, row.kind);
    if (menu) {
      if (menu->helpArrow) menu->helpArrow->SetActive(row.arrow);
      if (menu->tumbler) menu->tumbler->object().SetActive(false);
    }
    if (row.level == 1 && row.step == 3 && ui.tutorSettingsCanvas) ui.tutorSettingsCanvas->SetActive(false);
    if (row.term) {
      ShowHideFade(false);
      ShowDialog(row.bubbleAt, LessonSteps::Term(row.term), Hero::AzsHero, BubbleType::Cutscene, false);
    } else {
      HideAll();
    }
  }
  // The second level's free building: its bubble has been read and would cover the lower half of
  // a menu opened low on the screen, so it goes while the menu is up; the next build brings the
  // next words.
  if (Is(2, 2) || Is(2, 3)) HideAll();
  if (isFlyLevel && WaveManager::waveCount >= 1) {
    if (kAirTowerKind - 1 < static_cast<int>(ui.weaponBtns.size()))
      if (CircleMenuBtn* air = ui.weaponBtns[kAirTowerKind - 1].TryGet()) {
        engine::Transform& transform = air->object().transform();
        engine::Tweens::Kill(transform.object());
        transform.SetLocalScale(glm::vec3(1.0f));
        engine::Tweens::Scale(transform, {kAirPulseScale, kAirPulseScale, 1}, kAirPulseSeconds)
            .SetLoops(kAirPulseLoops, engine::LoopType::Yoyo);
      }
    ShowHideFade(false);
    ShowDialog({576, 972}, LessonSteps::Term("TutorText30"), Hero::TankHero, BubbleType::Tutor, true);
    stepNum = kAirHintStep;
  }
}

void TutorManager::OnWeaponBuilt() {
  if (!isActive || !instance) return;
  TutorManager& tutor = *instance;
  if (Is(1, 1)) {
    HideAll();
    stepNum = 2;
    Do();
  } else if (Is(1, 3)) {
    HideAll();
    stepNum = 4;
  } else if (Is(1, 5)) {
    HideAll();
    stepNum = 6;
  } else if (Is(2, 1)) {
    FlashPlates(true, -1);
  } else if (Is(2, 2)) {
    FlashPlates(true, -1);
    Do();
  } else if (Is(2, 3)) {
    FlashPlates(false, -1);
    HideAll();
    LessonSteps::ShowEntries(tutor, true, kReleasedCountdown);
    if (tutor.fight) tutor.fight->SetPause(false);
  } else if (Is(3, 1)) {
    HideAll();
    stepNum = 2;
  } else if (Is(4, 1)) {
    HideAll();
    stepNum = 2;
    Do();
  } else if (stepNum == kAirHintStep && isFlyLevel) {
    EndAirLesson();
  }
}

bool TutorManager::OnUpdatePanelOpen() {
  if (!isActive) return false;
  // The doomsday gun's panel opens away from the highlighted cell, so the dimming would cover its
  // activation button: clear the overlay as for the other upgrade steps.
  if (Is(1, 7) || Is(1, 55) || Is(2, 10) || Is(238, 1)) {
    // Level 2's finger points from a layer of its own, over the panels: it goes home to the hidden
    // overlay so that it does not cover the panel, whose upgrade button pulses in its place. The
    // next wave's check points it out again if the tower is still not upgraded.
    if (Is(2, 10)) ReplaceFingerBackParent();
    HideAll();
    return true;
  }
  return false;
}

void TutorManager::OnWeaponLevelUp(bool wasActivation) {
  if (!isActive) return;
  if (wasActivation) {
    if (!Is(238, 1)) return;
    Map::IsLockMove = true;
    HideAll();
    stepNum = 2;
    Do();
    return;
  }
  if (Is(1, 7)) {
    HideAll();
    Map::IsLockMove = false;
    stepNum = 8;
    Do();
  } else if (Is(1, 55)) {
    HideAll();
    Map::IsLockMove = false;
    stepNum = 56;
  } else if (Is(2, 10)) {
    ReplaceFingerBackParent();
    HideAll();
    Map::IsLockMove = false;
    stepNum = 11;
  }
}

void TutorManager::CheckTutor() {
  if (!isActive || !instance) return;
  const int wave = WaveManager::waveCount;
  if (GlobalVars::CurrLevel == 1) LessonSteps::FirstWaveRules(wave);
  if (GlobalVars::CurrLevel != 2) return;
  if (wave >= kUpgradePromptFromWave) CheckUpLevelWeapons();
  if (Fight::money >= kMoneyForBlink) FlashPlates(true, kBlinkLoopsBase - 2 * wave);
}

void TutorManager::CheckUpLevelWeapons() {
  if (!instance || !instance->fight || Fight::money < kMoneyForUpgradePrompt) return;
  int atSecondLevel = 0;
  std::vector<Weapon*> idle;
  for (const auto& handle : *instance->fight->aWeap) {
    Weapon* tower = handle.TryGet();
    if (!tower) continue;
    if (tower->level == 2) ++atSecondLevel;
    if (tower->level == 1 && !tower->isBuilding && !tower->isRemoving) idle.push_back(tower);
  }
  if (atSecondLevel > 1 || idle.empty()) return;
  const Weapon& chosen = *idle[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(idle.size())))];
  TutorManager& tutor = *instance;
  if (tutor.fingerTouchPlate) {
    if (tutor.fingerLayer) tutor.fingerTouchPlate->SetParent(tutor.fingerLayer.TryGet(), false);
    glm::vec3 at =
        Map::iMapToStage(static_cast<float>(chosen.mapX), static_cast<float>(chosen.mapY), Map::ST);
    at.z = 0;
    tutor.PointFingerAt(at, 0, false);
    if (auto* pin = tutor.fingerTouchPlate->GetComponent<LessonFinger>()) pin->shift = {kFingerShift, 0, 0};
    // The fight goes on meanwhile and no bubble speaks, so the finger says what it wants.
    if (engine::Object* caption = tutor.fingerTouchPlate->Find("Caption")) caption->SetActive(true);
  }
  stepNum = 10;
}

void TutorManager::CheckZoomTutor() {
  if (IsZoomShow) ShowHideZoom(false);
  if (GlobalVars::CurrLevel == 1 && WaveManager::waveCount == kZoomHintWave && !IsZoomUserActivate &&
      !LessonSteps::LevelWon(1))
    ShowHideZoom(true);
}

void TutorManager::OnPlayerZoom() {
  if (!IsZoomShow) return;
  ShowHideZoom(false);
  IsZoomUserActivate = true;
}

bool TutorManager::OnFightWon() {
  if (GlobalVars::CurrLevel != 1 || !isActive) return false;
  if (stepNum == 777) return true;
  stepNum = 777;
  Do();
  return true;
}
