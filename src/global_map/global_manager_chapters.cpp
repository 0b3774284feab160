/*
 * Shows one chapter of the map at a time and moves between chapters. SlideChapter slides a
 * neighbouring map in, while GoToChapter, used by the drop-down, swaps maps at once. Both change
 * CurrChapter before NewMapInstatiate, because the sectors are numbered from it, and then call
 * SetChapterParams for the buttons, title and camera. Two flags keep order: isGMMove blocks
 * chapter changes from the buttons and the drop-down during a slide, and isChangesDrop tells a
 * player's choice in the drop-down from a value set by code.
 */
#include <fmt/format.h>

#include "battlefield/map.h"
#include "battlefield/pinch_zoom.h"
#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "global_map/attack_manager.h"
#include "global_map/chapter_map.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

namespace {

// A level counts as finished only when it has the full result in all three modes.
constexpr int kFullNormal = 100;
constexpr int kFullEscape = 10;
constexpr int kFullNight = 100;

// Needs a chapter from 1 up, as the level counts are indexed by chapter - 1. With first level 10
// and 14 levels it checks 10 to 23 and stops at the first one that falls short in some mode.
bool ChapterIsUnfinished(int chapter) {
  const int first = LevelsUtils::GetStartNumCounter(chapter);
  const int count = GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter) - 1];
  for (int level = first; level < first + count; ++level)
    if (LevelsUtils::NormalResult(level) < kFullNormal || LevelsUtils::EscapeResult(level) < kFullEscape ||
        LevelsUtils::NightResult(level) < kFullNight)
      return true;
  return false;
}

void MoveCamera(glm::vec2 to, float seconds) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // An earlier camera tween would pull against the new one. Kill finds it by the target given with
  // SetTarget, so a camera tween must name the camera there.
  engine::Tweens::Kill(*camera);
  const glm::vec3 at = camera->transform().position();
  engine::Tweens::Move(camera->transform(), {to.x, to.y, at.z}, seconds).SetTarget(*camera);
}

}  // namespace

void GlobalManager::NewMapInstatiate() {
  engine::Object* made = engine::Templates::Instantiate(mapOriginal.path, object().parent());
  Map* built = made ? made->GetComponent<Map>() : nullptr;
  if (!built) {
    engine::log::Error("the chapter map cannot be made: {}", engine::Templates::LastError());
    return;
  }
  // Set before AfterConstructMap, because SetLevels takes the map from this field as the parent of
  // the sectors.
  map = engine::Ref<Map>(built);
  built->camera1 = engine::Ref<engine::Camera>(engine::Camera::main());
  if (!built->StartGlobalMap()) engine::log::Error("chapter {} has no usable map", GlobalVars::CurrChapter);
  AfterConstructMap(built->startSectors);
}

std::string GlobalManager::ChapterOptionText(int chapter) {
  const int first = LevelsUtils::GetStartNumCounter(chapter);
  const int last = first + GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter) - 1] - 1;
  std::string text = fmt::format("{} {} ({} - {})", engine::Localization::Get("Глава"), chapter, first, last);
  if (ChapterIsUnfinished(chapter)) text += " *";
  return text;
}

void GlobalManager::SetDropNavigationMenu(int lastChapter) {
  if (lastChapter <= 0 || !dropNavigationMenu) return;
  std::vector<std::string> options;
  // Stops at the first chapter without a map instead of skipping it, so index n is chapter n + 1;
  // SetChapterParams and OnDropNavigationMenu convert by that rule.
  for (int chapter = 1;
       chapter <= lastChapter && chapter <= GlobalVars::CHAPTER_NUM && ChapterMap::Exists(chapter); ++chapter)
    options.push_back(ChapterOptionText(chapter));
  dropNavigationMenu->AddOptions(options);
}

void GlobalManager::SetChapterParams() {
  MoveCamera({0, 0}, kCameraMoveSeconds);
  if (prevChapterBtn) prevChapterBtn->SetActive(GlobalVars::CurrChapter > 1);
  if (nextChapterBtn)
    nextChapterBtn->SetActive(GlobalVars::CurrChapter < GlobalVars::EndChapter &&
                              ChapterMap::Exists(GlobalVars::CurrChapter + 1));
  if (chapterNumTxt)
    chapterNumTxt->SetText(fmt::format("{} {}", engine::Localization::Get("Глава"), GlobalVars::CurrChapter));
  isChangesDrop = false;
  // The drop-down reports this setting too; the cleared flag makes that report go nowhere.
  if (dropNavigationMenu) dropNavigationMenu->SetValue(GlobalVars::CurrChapter - 1);
  // Comes last, because its camera move replaces the move to the centre started above.
  CheckAttackSectorCameraTarget();
}

void GlobalManager::CheckAttackSectorCameraTarget() {
  if (!AttackManager::IsMoveFromBtn) return;
  AttackManager::IsMoveFromBtn = false;
  MoveCameraToSector(AttackManager::AttackLevelNum);
}

void GlobalManager::MoveCameraToSector(int sectorNum) {
  if (!instance) return;
  GSector* sector = instance->GetGSectorByLevel(sectorNum);
  if (!sector) return;
  const glm::vec3 at = sector->transform().position();
  MoveCamera({at.x, at.y}, kCameraMoveSeconds);
}

void GlobalManager::KillAllTweenButRes() {
  // The old chapter's tweens end with its objects and the camera's are stopped here; the reward
  // flight and the top panel's counts go on across the change of chapter.
  if (engine::Camera* camera = engine::Camera::main()) engine::Tweens::Kill(*camera);
  if (Map* old = map.TryGet()) engine::Tweens::Kill(old->object());
}

// The step is 1 or -1. The new map starts 40 units to the right for 1, or to the left for -1, and
// slides home in half a second; OnCompleteGlobalMapMove then lifts the locks.
void GlobalManager::SlideChapter(int step) {
  Map::IsLockMove = true;
  GlobalVars::CurrChapter += step;
  ExtPrefs::SetInt(kCurrChapterKey, GlobalVars::CurrChapter);
  KillAllTweenButRes();
  DisableCurrSelect();
  if (Map* old = map.TryGet()) {
    old->object().SetActive(false);
    engine::Ref<engine::Object> oldObject(&old->object());
    // The old map is hidden at once but destroyed after 2 seconds, well past the half-second
    // slide. The handle is tested because the object may be gone by then.
    engine::Tweens::DelayedCall(kOldMapLifeSeconds, [oldObject] {
      if (oldObject) engine::Object::Destroy(oldObject.TryGet());
    });
  }
  NewMapInstatiate();
  if (Map* fresh = map.TryGet()) {
    engine::Transform& place = fresh->transform();
    const glm::vec3 home = place.position();
    place.SetPosition(home + glm::vec3(kSlideDistance * static_cast<float>(step), 0, 0));
    engine::Ref<GlobalManager> self(this);
    engine::Tweens::Move(place, home, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(fresh->object())
        .OnComplete([self] {
          if (self) self->OnCompleteGlobalMapMove();
        });
  }
  isChangesDrop = false;
  SetChapterParams();
  AFX::Play(SoundType::Click);
  // Set after SetChapterParams: while it is true, OnDropNavigationMenu returns early and would not
  // set isChangesDrop back.
  isGMMove = true;
}

void GlobalManager::NextChapter() {
  if (GlobalVars::CurrChapter >= GlobalVars::CHAPTER_NUM || isGMMove) return;
  // A chapter whose map is not drawn yet would slide in as empty sky.
  if (!ChapterMap::Exists(GlobalVars::CurrChapter + 1)) return;
  SlideChapter(1);
}

void GlobalManager::PrevChapter() {
  if (GlobalVars::CurrChapter < 2 || isGMMove) return;
  SlideChapter(-1);
}

void GlobalManager::OnCompleteGlobalMapMove() {
  isGMMove = false;
  Map::IsLockMove = false;
}

// Rebuilds the map even when chapterNum is already the current chapter; a chapter without a map
// changes nothing.
void GlobalManager::GoToChapter(int chapterNum) {
  if (!ChapterMap::Exists(chapterNum)) return;
  GlobalVars::CurrChapter = chapterNum;
  ExtPrefs::SetInt(kCurrChapterKey, chapterNum);
  KillAllTweenButRes();
  DisableCurrSelect();
  if (Map* old = map.TryGet()) engine::Object::Destroy(&old->object());
  NewMapInstatiate();
  SetChapterParams();
}

void GlobalManager::GoToChapterStatic(int num) {
  if (instance) instance->GoToChapter(num);
}

// Index 2 in the list means chapter 3. A report that finds isChangesDrop cleared is used up
// without a move, and the flag is set again for the player's next choice.
void GlobalManager::OnDropNavigationMenu() {
  if (isGMMove) return;
  if (isChangesDrop && dropNavigationMenu) {
    GoToChapter(dropNavigationMenu->value() + 1);
    AFX::Play(SoundType::Click);
  }
  isChangesDrop = true;
}
