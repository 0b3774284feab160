/*
 * Decides whether a fight gets a lesson and routes its steps to the level's own script.
 * ChooseLesson switches the lesson on, then Do, AfterCamera and AfterDelay send level 1 to the
 * First functions and other levels to the Later ones. The position in a lesson is kept in the
 * static TutorManager::stepNum, which those scripts and the hooks advance, so a step's number must
 * agree in all of them. The remaining functions are shared tools for pausing, tapping cells,
 * finding towers or plates and opening boosters.
 */
#include "fight_ui/lesson_steps.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "fight_ui/ui_manager.h"
#include "global_map/attack_manager.h"
#include "platform/text/localization.h"
#include "store/ads_before_fight.h"
#include "towers/building_manager.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"

namespace {

constexpr MapCell kLevel2Minigun{6, 9};
constexpr MapCell kLevel2House{3, 6};
constexpr int kLevel2MinigunLevel = 2;
constexpr int kLevel2HouseLevel = 1;
constexpr int kFirstAirLevel = 5;
constexpr int kLastAirLevel = 7;
constexpr int kDoomsdayLevel = 238;

// Build is given no cell: the place goes through currIMapClick, which must be set first.
void PreBuild(MapCell cell, Weapon::WName kind, int level) {
  if (!Map::instance) return;
  Map::instance->currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
  BuildingManager::Build(static_cast<int>(kind), "", nullptr, level, false, true);
}

}  // namespace

// False means the fight must run without a lesson or story scene. True does not promise a lesson:
// an ordinary level, or one already won, also returns true with isActive left as it was.
bool LessonSteps::ChooseLesson(TutorManager& tutor) {
  // The day's attacked sector is fought without a lesson or a story scene.
  const bool attackFight = AttackManager::AttackLevelNum > 0 &&
                           AttackManager::AttackLevelNum == GlobalVars::CurrLevel &&
                           GlobalVars::FightMode == FightMode::Normal;
  // A test fight from the level editor plays the edited map as it stands, without a lesson.
  if (attackFight || !GlobalVars::MapStringEditor.empty()) return false;
  const int level = GlobalVars::CurrLevel;
  auto& isActive = TutorManager::isActive;
  if (level == 1 && !LevelWon(1)) {
    if (tutor.overlay) tutor.overlay->SetActive(true);
    // Only level 1 sets its starting step here. The later lessons open at step 0, so stepNum must
    // already be 0 for them.
    TutorManager::stepNum = -2;
    isActive = true;
  } else if (level == 2 && !LevelWon(2)) {
    isActive = true;
    PreBuild(kLevel2Minigun, Weapon::WName::Minigun, kLevel2MinigunLevel);
    PreBuild(kLevel2House, Weapon::WName::GHouse, kLevel2HouseLevel);
    // Comes after both builds, so that a range circle shown by them does not stay on screen.
    if (tutor.map && tutor.map->rangeRadius) tutor.map->rangeRadius->Hide();
  } else if ((level == 3 && !LevelWon(3)) || (level == 4 && !LevelWon(4))) {
    isActive = true;
  } else if (level >= kFirstAirLevel && level <= kLastAirLevel && !LevelWon(5) && !LevelWon(6) &&
             !LevelWon(7)) {
    isActive = true;
    TutorManager::isFlyLevel = true;
    AdsBeforeFight::OfferInFight();
  } else if (level == kDoomsdayLevel && !LevelWon(kDoomsdayLevel)) {
    isActive = true;
  }
  return true;
}

// Repeats the level conditions of ChooseLesson without its side effects, and without the attacked
// sector and editor checks. A change to the taught levels has to be made in both.
bool LessonSteps::TeachesLevel(int level) {
  if (level >= 1 && level <= 4) return !LevelWon(level);
  if (level >= kFirstAirLevel && level <= kLastAirLevel) return !LevelWon(5) && !LevelWon(6) && !LevelWon(7);
  return level == kDoomsdayLevel && !LevelWon(kDoomsdayLevel);
}

void LessonSteps::Do(TutorManager& tutor) {
  if (GlobalVars::CurrLevel == 1)
    FirstDo(tutor);
  else
    LaterDo(tutor);
}

void LessonSteps::AfterCamera(TutorManager& tutor) {
  if (GlobalVars::CurrLevel == 1)
    FirstAfterCamera(tutor);
  else
    LaterAfterCamera(tutor);
}

void LessonSteps::AfterDelay(TutorManager& tutor) {
  if (GlobalVars::CurrLevel != 1) LaterAfterDelay(tutor);
}

// Turns a tap on the highlight into a tap on the map cell beneath it. Steps not listed ignore the
// tap.
void LessonSteps::ForwardMaskTap(TutorManager& tutor) {
  const int level = GlobalVars::CurrLevel;
  const int step = TutorManager::stepNum;
  if (level == kDoomsdayLevel && step == 1) {
    TapCell(tutor, TutorManager::iMapV);
  } else if (level == 1 && step == 1) {
    TapCell(tutor, {2, 12});
    // TapCell lifts the lock, so it is set again after the tap, not before.
    Map::IsLockMove = true;
  } else if (level == 1 && step == 3) {
    TapCell(tutor, {4, 12});
    if (tutor.map && tutor.map->SPManger) tutor.map->SPManger->ShowArrow();
  } else if (level == 1 && (step == 5 || step == 55 || step == 7)) {
    TapCell(tutor, TutorManager::iMapV);
  } else if (level >= 2 && level <= 4 && step == 1) {
    TapCell(tutor, TutorManager::iMapV);
  }
}

void LessonSteps::PauseAndLock(TutorManager& tutor) {
  if (tutor.fight) tutor.fight->SetPause(true);
  Map::IsLockMove = true;
}

// Leaves the map unlocked, even when there is no map to tap.
void LessonSteps::TapCell(TutorManager& tutor, MapCell cell) {
  Map::IsLockMove = false;
  if (tutor.map) tutor.map->onMap(cell.x, cell.y);
}

// The bound is inclusive: with bound 100 and target 200, 100 becomes 200 and 101 stays. SetMoney
// is called in either case.
void LessonSteps::TopUpMoney(int bound, int target) {
  if (Fight::money <= bound) Fight::money = target;
  UIManager::SetMoney(0);
}

std::string LessonSteps::Term(const char* term) { return engine::Localization::Get(term); }

std::string LessonSteps::TwoTerms(const char* first, const char* second) {
  return Term(first) + "\n" + Term(second);
}

// The order of the cells is the priority. A tower counts only if it is of the given kind, at level
// 1 and neither being built nor removed; cells outside the grid are skipped before they are read.
std::optional<MapCell> LessonSteps::FirstIdleTower(std::initializer_list<MapCell> cells, int kind) {
  for (const MapCell cell : cells) {
    if (!Map::aWeaponPlace.Contains(cell.x, cell.y)) continue;
    const Weapon* tower = Map::aWeaponPlace(cell.x, cell.y);
    if (tower && static_cast<int>(tower->buildName) == kind && tower->level == 1 && !tower->isBuilding &&
        !tower->isRemoving)
      return cell;
  }
  return std::nullopt;
}

// Returns the first listed cell that still holds a bare plate, or nothing when none does.
std::optional<MapCell> LessonSteps::FirstFreePlate(std::initializer_list<MapCell> cells) {
  for (const MapCell cell : cells)
    if (Map::aMap.Contains(cell.x, cell.y) && Map::aMap(cell.x, cell.y) == MapObjType::Plate) return cell;
  return std::nullopt;
}

// Flags are only ever switched on: passing false keeps a booster that is already open. The result
// is saved each time, even if nothing changed.
void LessonSteps::OpenBoosters(bool money, bool rage, bool energy) {
  auto& open = GlobalVars::aOpenBoosters;
  open[0] = open[0] || money;
  open[1] = open[1] || rage;
  open[2] = open[2] || energy;
  PrefsM::SaveWeaponAndBoosters();
}

// The total is written when hiding as well as when showing, so each caller must pass the value it
// wants to hold from then on.
void LessonSteps::ShowEntries(TutorManager& tutor, bool isShow, float countdownTotal) {
  StartPointManager* entries = tutor.map ? tutor.map->SPManger : nullptr;
  if (!entries) return;
  entries->totalCounter = countdownTotal;
  entries->object().SetActive(isShow);
}
