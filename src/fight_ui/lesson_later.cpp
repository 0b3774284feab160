// The lessons after the first level: the tank and free building on level 2, the flame tower on
// level 3, the hologram on level 4, each ending with a free booster; the doomsday gun on level 238.
#include <array>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "enemies/doomsday.h"
#include "fight_ui/boosters.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/ui_manager.h"

namespace {

using Hero = TutorManager::Hero;
using BubbleType = TutorManager::BubbleType;

constexpr float kCameraDepth = -50;
constexpr float kCameraSeconds = 1;
constexpr int kDoomsdayLevel = 238;
// While the building lesson of level 2 runs, the first wave's countdown waits.
constexpr float kHeldCountdown = 1000;
constexpr float kReleasedCountdown = 10;
constexpr float kEnergyLessonDelay = 12.5f;
constexpr float kRageLessonDelay = 5;

// The opening of one level's lesson. LaterDo reads the camera fields at step 0, and
// LaterAfterCamera reads the cell, highlight and bubble once the camera has arrived. The camera
// position is used only when movesCamera is true, so level 2 leaves it empty and just zooms.
struct LaterLesson {
  int level;
  float zoom;
  bool movesCamera;
  glm::vec3 camera;
  MapCell cell;
  glm::vec2 halfSize;
  glm::vec2 bubbleAt;
  const char* term;
};

// Level 3, for example, moves the camera to (-3, 0, -50) at zoom 3.5, then highlights cell (1, 8)
// and shows TutorText14.
constexpr std::array kLessons{
    LaterLesson{2, 3.5f, false, {}, {9, 9}, {0.7f, 0.35f}, {1152, 756}, "TutorText13"},
    LaterLesson{3, 3.5f, true, {-3, 0, kCameraDepth}, {1, 8}, {0.7f, 0.35f}, {1344, 756}, "TutorText14"},
    LaterLesson{4, 4, true, {0, 0, kCameraDepth}, {3, 8}, {0.7f, 0.35f}, {960, 216}, "TutorText15"},
    LaterLesson{
        kDoomsdayLevel, 6, true, {5, 5, kCameraDepth}, {6, 1}, {1.4f, 0.7f}, {1152, 270}, "tutor_agerichon1"},
};

// Returns null for a level without a row, such as 5, and the opening steps then do nothing. The
// rows are static, so the pointer stays valid.
const LaterLesson* LessonOf(int level) {
  for (const LaterLesson& lesson : kLessons)
    if (lesson.level == level) return &lesson;
  return nullptr;
}

// Empty handles in the list are skipped. Showing a point also calls ShowMain on its cursor, while
// hiding only switches the object off.
void ShowLaunchPoints(Map* map, bool isShown) {
  if (!map) return;
  for (const auto& point : map->aDoomsdayPointsObj) {
    if (!point) continue;
    point->SetActive(isShown);
    if (!isShown) continue;
    if (auto* cursor = point->GetComponent<DoomsdayTargetCursor>()) cursor->ShowMain();
  }
}

// Only the lesson's booster stays on screen, charged and free, so that the lesson never waits
// for a recharge that the paused fight would never finish.
void OfferFreeBooster() {
  if (Boosters::instance) Boosters::instance->PrepareForTutor();
}

}  // namespace

// Runs the action that belongs to the current level and step; a pair without a branch does
// nothing. Callers therefore set stepNum before they call Do.
void LessonSteps::LaterDo(TutorManager& tutor) {
  const int level = GlobalVars::CurrLevel;
  const int step = TutorManager::stepNum;
  const LaterLesson* lesson = LessonOf(level);
  // The step stays 0 while the camera travels. LaterAfterCamera moves it to 1 after the bubble is
  // up.
  if (lesson && step == 0) {
    PauseAndLock(tutor);
    if (lesson->movesCamera) tutor.MoveCamera(lesson->camera, kCameraSeconds, false);
    tutor.ZoomCamera(lesson->zoom, kCameraSeconds, true);
    if (level == kDoomsdayLevel) ShowLaunchPoints(tutor.map, true);
    return;
  }
  // The step names the words to show now, and is then advanced for the next build. Step 2 arrives
  // from OnWeaponBuilt, shows TutorText02 and leaves 3; the build made at step 3 ends the free
  // building.
  if (level == 2 && (step == 1 || step == 2)) {
    Map::IsLockMove = true;
    TutorManager::ShowDialog({576, 216}, Term(step == 1 ? "TutorText01" : "TutorText02"), Hero::AzsHero,
                             BubbleType::Cutscene, false);
    TutorManager::ShowHideFade(false);
    TutorManager::stepNum = step + 1;
    Map::IsLockMove = false;
    // The entries are hidden with a total of 1000. OnWeaponBuilt brings them back with 10 and
    // resumes the fight.
    ShowEntries(tutor, false, kHeldCountdown);
  } else if ((level == 2 || level == 3) && step == 22) {
    // NextWaveStart set this step. The pause, the bubble and the booster wait for LaterAfterDelay,
    // 12.5 on level 2 and 5 on level 3.
    tutor.Delay(level == 2 ? kEnergyLessonDelay : kRageLessonDelay);
  } else if (level == 4 && step == 2) {
    PauseAndLock(tutor);
    // The old overlay is cleared before the new bubble is shown; in the other order the new words
    // would be hidden too.
    TutorManager::HideAll();
    TutorManager::ShowDialog({576, 540}, Term("TutorText05"), Hero::AzsHero, BubbleType::Cutscene, false);
    TutorManager::ShowHideFade(false);
    if (tutor.map && tutor.map->SPManger) tutor.map->SPManger->OnUpdate();
    OfferFreeBooster();
    OpenBoosters(true, true, true);
  } else if (level == kDoomsdayLevel && step == 2) {
    // OnWeaponLevelUp locks the map just before it calls Do for this step, and step 0 paused the
    // fight. Both are undone here so that the player can use the activated gun.
    Map::IsLockMove = false;
    TutorManager::ShowHideFade(false);
    TutorManager::UnPause();
    if (tutor.fingerTouchPlate) tutor.fingerTouchPlate->SetActive(false);
    TutorManager::ShowDialog({1152, 270}, Term("tutor_agerichon2"), Hero::PvoHero, BubbleType::Cutscene,
                             true);
    TutorManager::stepNum = 3;
    ShowLaunchPoints(tutor.map, false);
  }
}

// Acts only at step 0 and leaves 1, so a repeated call changes nothing.
void LessonSteps::LaterAfterCamera(TutorManager& tutor) {
  const LaterLesson* lesson = LessonOf(GlobalVars::CurrLevel);
  if (!lesson || TutorManager::stepNum != 0) return;
  // ForwardMaskTap taps this stored cell at step 1, so it must match the cell highlighted below.
  TutorManager::iMapV = lesson->cell;
  tutor.HighlightCell(lesson->cell, lesson->halfSize, false);
  TutorManager::ShowDialog(lesson->bubbleAt, Term(lesson->term), Hero::AzsHero, BubbleType::Cutscene, false);
  TutorManager::stepNum = 1;
}

void LessonSteps::LaterAfterDelay(TutorManager& tutor) {
  const int level = GlobalVars::CurrLevel;
  // Level and step are checked again because the lesson may have moved on while the delay ran.
  if ((level != 2 && level != 3) || TutorManager::stepNum != 22) return;
  PauseAndLock(tutor);
  TutorManager::HideAll();
  if (level == 2)
    TutorManager::ShowDialog({672, 378}, Term("TutorText06"), Hero::AzsHero, BubbleType::Cutscene, false);
  else
    TutorManager::ShowDialog({960, 410.4f}, Term("TutorText07"), Hero::AzsHero, BubbleType::Cutscene, false);
  TutorManager::ShowHideFade(false);
  if (tutor.map && tutor.map->SPManger) tutor.map->SPManger->OnUpdate();
  OfferFreeBooster();
  if (level == 3) TutorManager::isActive = true;
  // Level 2 opens only the energy booster; level 3 opens rage and energy.
  OpenBoosters(false, level == 3, true);
}

// Starts the booster lesson once, on wave 7 of level 2 or wave 6 of level 3. Other levels get -1
// and leave early, and step 22 itself keeps a second call on the same wave from restarting it.
void TutorManager::NextWaveStart() {
  if (!instance || !isActive) return;
  const int level = GlobalVars::CurrLevel;
  constexpr int kEnergyLessonWave = 7;
  constexpr int kRageLessonWave = 6;
  constexpr int kMoneyForBlink = 200;
  constexpr int kBlinkLoopsBase = 27;
  const int lessonWave = level == 2 ? kEnergyLessonWave : level == 3 ? kRageLessonWave : -1;
  if (lessonWave < 0 || stepNum == 22 || WaveManager::waveCount != lessonWave) return;
  // With at least 200 money the plates flash 27 - 14 = 13 loops on level 2 and 27 - 12 = 15 on
  // level 3.
  if (Fight::money >= kMoneyForBlink) FlashPlates(true, kBlinkLoopsBase - 2 * lessonWave);
  // Set before Do, which picks its branch by this number.
  stepNum = 22;
  Do();
}
