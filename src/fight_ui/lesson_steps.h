#pragma once

#include <optional>
#include <string>

#include "battlefield/grid.h"
#include "fight_ui/tutor_manager.h"

// The lessons' scripts: what each level's steps do when the framework enters them. Kept apart
// from the overlay's drawing so that each lesson reads as its own table of steps.
struct LessonSteps {
  static bool LevelWon(int level);
  // The choice at a fight's start; sets isActive (and isFlyLevel) for the level's lesson. False
  // for the day's attacked sector, which has neither a lesson nor a story scene.
  static bool ChooseLesson(TutorManager& tutor);
  // Whether a new start of the level runs its lesson (attacked sectors and test fights aside).
  static bool TeachesLevel(int level);
  static void Do(TutorManager& tutor);
  static void AfterCamera(TutorManager& tutor);
  static void AfterDelay(TutorManager& tutor);
  static void ForwardMaskTap(TutorManager& tutor);

  // The first level.
  static void FirstDo(TutorManager& tutor);
  static void FirstAfterCamera(TutorManager& tutor);
  static void FirstDialogTap(TutorManager& tutor);
  static void FirstWaveRules(int waveIndex);
  // Levels 2 to 4 and 238.
  static void LaterDo(TutorManager& tutor);
  static void LaterAfterCamera(TutorManager& tutor);
  static void LaterAfterDelay(TutorManager& tutor);

  // Shared pieces.
  static void PauseAndLock(TutorManager& tutor);
  // A tap on the highlight passed to the map as a tap on the cell.
  static void TapCell(TutorManager& tutor, MapCell cell);
  static void TopUpMoney(int bound, int target);
  static std::string Term(const char* term);
  static std::string TwoTerms(const char* first, const char* second);
  // The first idle level-1 tower of the kind on the cells, in their order.
  static std::optional<MapCell> FirstIdleTower(std::initializer_list<MapCell> cells, int kind);
  static std::optional<MapCell> FirstFreePlate(std::initializer_list<MapCell> cells);
  // Opens boosters for good (money, rage, energy strike), saved at once.
  static void OpenBoosters(bool money, bool rage, bool energy);
  static void ShowEntries(TutorManager& tutor, bool isShow, float countdownTotal);
};
