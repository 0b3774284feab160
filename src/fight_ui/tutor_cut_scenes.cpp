// The story scenes before the fights of some levels, while they are not won.
#include <algorithm>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "core/global_vars.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "store/ads_before_fight.h"

namespace {

using Hero = TutorManager::Hero;

// Two levels share the fifth scene; winning either ends it for both.
constexpr int kSharedSceneLevel = 149;
// Counted from 1, so the level table and the scenes are both read at index 4.
constexpr int kSharedSceneNumber = 5;
// The story's black bars, each this share of the screen's height: tall enough that the money panel,
// which stays up through a cut scene, hides under the upper one.
constexpr float kBarShare = 0.12f;
constexpr float kGrowSeconds = 0.5f;

// Holds the key of a phrase, not its words: SetDialogs looks the words up when a scene starts.
struct ScenePhrase {
  Hero hero;
  const char* term;
};

// The scenes by number - 1, each its phrases in order.
const std::vector<std::vector<ScenePhrase>> kScenes = {
    {{Hero::antiHero, "cut_scene_02_01"}, {Hero::GhouseHero, "cut_scene_02_02"}},
    {{Hero::antiHero, "cut_scene_03_01"},
     {Hero::MinigunHero, "cut_scene_03_02"},
     {Hero::AzsHero, "cut_scene_03_03"}},
    {{Hero::HologramHero, "cut_scene_06_01"}},
    {{Hero::MinigunHero, "cut_scene_08_01"}, {Hero::TankHero, "cut_scene_08_02"}},
    {{Hero::MinigunHero, "cut_scene_10_01"}},
    {{Hero::AzsHero, "cut_scene_dop_159_01"}, {Hero::PvoHero, "cut_scene_dop_159_02"}},
    {{Hero::AzsHero, "cut_scene_11_01"}, {Hero::GhouseHero, "cut_scene_11_02"}},
    {{Hero::AzsHero, "cut_scene_16_01"}, {Hero::GhouseHero, "cut_scene_16_02"}},
    {{Hero::MinigunHero, "cut_scene_18_01"}, {Hero::TankHero, "cut_scene_18_02"}},
    {{Hero::TankHero, "cut_scene_20_01"}},
};

}  // namespace

// Numbers start at 1 so that 0 can mean no scene: a level at index 2 of the table gives 3.
// SetStartParams starts a scene only for a number above 0.
int TutorManager::GetNumOfCutScene() const {
  const int level = GlobalVars::CurrLevel;
  const int shared = NUM_LEVEL_FOR_CUT_SCENE[kSharedSceneNumber - 1];
  // The pair is settled before the search below, which asks only whether the current level itself
  // is won.
  if (level == shared || level == kSharedSceneLevel)
    return !LessonSteps::LevelWon(shared) && !LessonSteps::LevelWon(kSharedSceneLevel) ? kSharedSceneNumber
                                                                                       : 0;
  const auto* found = std::find(NUM_LEVEL_FOR_CUT_SCENE.begin(), NUM_LEVEL_FOR_CUT_SCENE.end(), level);
  if (found == NUM_LEVEL_FOR_CUT_SCENE.end() || LessonSteps::LevelWon(level)) return 0;
  return static_cast<int>(found - NUM_LEVEL_FOR_CUT_SCENE.begin()) + 1;
}

// Call only when GetNumOfCutScene is above 0, as SetStartParams does: with 0 the index into
// aDialogs would wrap round to a huge value. The scene keeps the map locked and the fight paused
// until EndDialog.
void TutorManager::ActivateDialogs() {
  Map::IsLockMove = true;
  PrepareCutScene();
  isCutscene = true;
  SetDialogs();
  if (dialogWindow) dialogWindow->object().SetActive(false);
  dialogNum = GetNumOfCutScene();
  // The scene's number is one more than its index, so kScenes must keep the order of the level
  // table.
  currDialog = aDialogs[static_cast<size_t>(dialogNum - 1)];
  phraseIndex = 0;
  if (overlay) overlay->SetActive(true);
  StartPhrase();
}

void TutorManager::PrepareCutScene() {
  if (!instance) return;
  if (UIManager::instance) UIManager::instance->ShowHideMainUI(false);
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  // Measured from the bottom left. On a screen 1080 high each bar is 129.6 high and the upper one
  // starts at 950.4.
  const glm::vec2 at[2] = {{0, 0}, {0, H - kBarShare * H}};
  // These are the pieces that SetFadeRect lays round a lesson's highlight. Here the first two
  // become the bars and the rest are hidden.
  for (size_t i = 0; i < 2 && i < bgs.size(); ++i) {
    if (!bgs[i]) continue;
    bgs[i]->object().SetActive(true);
    bgs[i]->color = engine::Color(0, 0, 0, 1);
    if (auto* rect = bgs[i]->GetComponent<engine::RectTransform>()) {
      // A tween still running on the bar could move it off the place it is given next.
      engine::Tweens::Kill(rect->object());
      rect->SetAnchors({0, 0}, {0, 0});
      rect->SetPivot({0, 0});
      rect->SetAnchoredPosition(at[i]);
      rect->SetSizeDelta({W, kBarShare * H});
    }
  }
  for (size_t i = 2; i < bgs.size(); ++i)
    if (bgs[i]) bgs[i]->object().SetActive(false);
  if (psevdoMask) psevdoMask->SetActive(false);
  if (arrow) arrow->SetActive(false);
  if (map && map->SPManger) map->SPManger->object().SetActive(false);
  if (fight) fight->SetPause(true);
}

void TutorManager::SetDialogs() {
  // Built anew for each scene; without the clearing, a second scene would add its list behind the
  // first.
  aDialogs.clear();
  for (const auto& scene : kScenes) {
    DialogObj dialog;
    for (const ScenePhrase& phrase : scene)
      dialog.aPhrases.push_back({phrase.hero, LessonSteps::Term(phrase.term)});
    aDialogs.push_back(std::move(dialog));
  }
}

void TutorManager::StartPhrase() {
  // A scene of two phrases shows indices 0 and 1 and ends at 2; one without phrases ends at once.
  if (phraseIndex >= static_cast<int>(currDialog.aPhrases.size())) {
    EndDialog();
    return;
  }
  if (!dialogWindow) return;
  const PhraseObj& phrase = currDialog.aPhrases[static_cast<size_t>(phraseIndex)];
  DialogWindow& bubble = *dialogWindow;
  bubble.SetParams(phrase.text, phrase.hero, BubbleType::Cutscene, true);
  bubble.object().SetActive(true);
  // The villain speaks from up and to the left of the centre, everyone else from down and right.
  const glm::vec2 share = phrase.hero == Hero::antiHero ? glm::vec2(0.4f, 0.6f) : glm::vec2(0.6f, 0.4f);
  bubble.PlaceAt(share);
  engine::Transform& transform = bubble.object().transform();
  // The next phrase can come while the last bubble is still growing, and two tweens would then
  // pull at the same scale.
  engine::Tweens::Kill(transform.object());
  transform.SetLocalScale(glm::vec3(0.0f));
  engine::Tweens::Scale(transform, glm::vec3(1.0f), kGrowSeconds);
}

void TutorManager::NextPhrase() {
  if (!instance) return;
  // The index moves first, so StartPhrase either shows the following phrase or, past the last one,
  // ends the scene.
  ++instance->phraseIndex;
  instance->StartPhrase();
}

// Gives the map, the fight and the main UI back to the player. The offer comes last because
// SetStartParams skips it when a scene plays.
void TutorManager::EndDialog() {
  if (overlay) overlay->SetActive(false);
  isCutscene = false;
  Map::IsLockMove = false;
  if (fight) fight->SetPause(false);
  if (UIManager::instance) UIManager::instance->ShowHideMainUI(true);
  AdsBeforeFight::OfferInFight();
}
