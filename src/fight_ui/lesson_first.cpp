// The first level's lesson: a story opening, a siege house and a minigun on fixed plates, an extra
// tower and two upgrades after the early waves, a look at the top of the screen, the pinch-zoom
// hint, and closing words before the win window.
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "towers/weapon.h"

namespace {

using Hero = TutorManager::Hero;
using BubbleType = TutorManager::BubbleType;
using W = Weapon::WName;

// This plate is also the last candidate for the house upgrade in FirstAfterCamera, written out
// there as {2, 12}; the two have to change together.
constexpr MapCell kFirstTower{2, 12};
constexpr MapCell kSecondTower{4, 12};
constexpr glm::vec2 kCellHalf{0.7f, 0.35f};
constexpr glm::vec2 kUpgradeHalf{0.7f, 0.45f};
constexpr glm::vec2 kHouseUpgradeHalf{0.75f, 0.55f};
constexpr glm::vec3 kHouseUpgradeLift{0, 0.15f, 0};
constexpr float kCameraDepth = -50;
constexpr glm::vec3 kEnemyArrives{-2, 1, 0};
constexpr glm::vec3 kEnemyLeaves{-20, 10, 0};
constexpr float kEnemyArrivesSeconds = 2;
constexpr float kEnemyLeavesSeconds = 1;
constexpr glm::vec3 kLessonCamera{-0.5f, -0.5f, kCameraDepth};
constexpr float kLessonZoom = 3.5f;
constexpr float kCameraSeconds = 1;
constexpr float kBarsAway = 500;
constexpr float kBaseBlinkSeconds = 0.3f;
constexpr float kArrowRiseSeconds = 0.9f;
// The wave lesson's highlight is this much larger than the wave panel it frames.
constexpr float kWavePanelMargin = 1.2f;

struct TopUp {
  int bound;
  int target;
};
constexpr TopUp kHouseLessonMoney{449, 450};
constexpr TopUp kMinigunLessonMoney{249, 250};
constexpr TopUp kUpgradeMoney{799, 800};

// The wave indices at which the first level adds a lesson, and the tower counts above which the
// extra ones are skipped.
constexpr int kExtraBuildWave = 1;
constexpr int kUpgradeWave = 2;
constexpr int kSecondBuildWave = 3;
constexpr int kSecondBuildMostTowers = 4;
constexpr int kHouseUpgradeWave = 4;
constexpr int kHouseUpgradeMostTowers = 6;

// Where the wave counter stands on the screen, in pixels; the top middle without a HUD to ask.
engine::UiRect WavePanelOnScreen(float W, float H) {
  if (const UIManager* ui = UIManager::instance; ui && ui->wavePanel)
    if (const auto* rect = ui->wavePanel->GetComponent<engine::RectTransform>()) return rect->WorldRect();
  return {{0.4f * W, 0.93f * H}, {0.2f * W, 0.1f * H}};
}

// Looks at the first base only, on the object itself and then among its children. Null without a
// map, a base or a sprite, which callers have to test.
engine::SpriteRenderer* BaseSprite(Map* map) {
  if (!map || map->aBazaObj.empty()) return nullptr;
  engine::Object& base = map->aBazaObj.front()->object();
  if (auto* own = base.GetComponent<engine::SpriteRenderer>()) return own;
  return base.GetComponentInChildren<engine::SpriteRenderer>(true);
}

void ShowBase(Map* map, bool isShown) {
  if (map && !map->aBazaObj.empty()) map->aBazaObj.front()->object().SetActive(isShown);
}

void BlinkBase(Map* map, glm::vec4 colour) {
  engine::SpriteRenderer* sprite = BaseSprite(map);
  if (!sprite) return;
  // An older blink on this sprite would go on writing the same colour, so it ends first. The new
  // one loops without end between the current colour and the given one. StopBaseBlink has to end
  // it, and the lambdas hold the bare sprite pointer, so the sprite must outlive the tween.
  engine::Tweens::Kill(sprite->object());
  engine::Tweens::To([sprite] { return sprite->color.rgba; },
                     [sprite](glm::vec4 c) { sprite->color = engine::Color(c); }, colour, kBaseBlinkSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(sprite->object());
}

void StopBaseBlink(Map* map) {
  if (engine::SpriteRenderer* sprite = BaseSprite(map)) {
    engine::Tweens::Kill(sprite->object());
    // A killed blink stops at whatever mix it had reached, so white is put back by hand.
    sprite->color = engine::Color(1, 1, 1, 1);
  }
}

int TowerCount() { return Fight::instance ? static_cast<int>(Fight::instance->aWeap->size()) : 0; }

}  // namespace

// Plays step -2. With no enemy object in the scene the flight is skipped and the first bubble
// comes at once, so the lesson does not wait for a tween that never starts.
void TutorManager::StartCutScene() {
  PrepareCutScene();
  Map::IsLockMove = true;
  if (!enemyForCutScene) {
    OnCompleteEnemiesMove();
    return;
  }
  enemyForCutScene->SetActive(true);
  engine::Tweens::Move(enemyForCutScene->transform(), kEnemyArrives, kEnemyArrivesSeconds)
      .SetTarget(*enemyForCutScene)
      .OnComplete([this] { OnCompleteEnemiesMove(); });
}

// stepNum is still -2 here. The bubble may be tapped away, and DialogWindow::Close then hands the
// tap to OnDialogTap, which moves the lesson on.
void TutorManager::OnCompleteEnemiesMove() {
  if (fadeForCutScene) fadeForCutScene->SetActive(true);
  ShowDialog({576, 324}, LessonSteps::Term("TutorText16"), Hero::antiHero, BubbleType::Cutscene, true);
}

void TutorManager::OnCompleteEnemiesMoveEnd() {
  if (enemyForCutScene) enemyForCutScene->SetActive(false);
  for (size_t i = 0; i < 2 && i < bgs.size(); ++i)
    if (bgs[i]) bgs[i]->color = maskFadeColor;
  if (map && map->SPManger) map->SPManger->object().SetActive(true);
}

void TutorManager::OnDialogTap() {
  if (!instance || GlobalVars::CurrLevel != 1) return;
  LessonSteps::FirstDialogTap(*instance);
}

// One tap moves one step: -2 leads to -1, -1 to 0, and 777 ends in the win window. The else chain
// matters, as the first branch sets the very value the second one tests. At other steps a tap
// changes nothing.
void LessonSteps::FirstDialogTap(TutorManager& tutor) {
  if (TutorManager::stepNum == -2) {
    TutorManager::ShowDialog({576, 648}, Term("TutorText17"), Hero::AzsHero, BubbleType::Cutscene, true);
    ShowBase(tutor.map, true);
    BlinkBase(tutor.map, {1, 0, 0, 1});
    TutorManager::stepNum = -1;
  } else if (TutorManager::stepNum == -1) {
    // Set before Do, since FirstDo picks its branch by stepNum.
    TutorManager::stepNum = 0;
    StopBaseBlink(tutor.map);
    ShowBase(tutor.map, false);
    if (tutor.fadeForCutScene) tutor.fadeForCutScene->SetActive(false);
    TutorManager::Do();
  } else if (TutorManager::stepNum == 777) {
    TutorManager::HideAll();
    StopBaseBlink(tutor.map);
    ShowBase(tutor.map, false);
    if (tutor.fadeForCutScene) tutor.fadeForCutScene->SetActive(false);
    if (tutor.fight) tutor.fight->SetPause(false);
    if (UIManager::instance) UIManager::instance->StartWinWindow();
  }
}

// Starts the step that stepNum names. Steps 0, 5, 55 and 7 begin with a camera move here, and
// FirstAfterCamera adds their highlight and bubble; 2 and 8 show theirs at once and move stepNum
// on to 3 and 9. Values without a case, such as 999, do nothing.
void LessonSteps::FirstDo(TutorManager& tutor) {
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  switch (TutorManager::stepNum) {
    case -2: tutor.StartCutScene(); break;
    case 0: {
      if (tutor.fight) tutor.fight->SetPause(true);
      Map::IsLockMove = true;
      if (tutor.enemyForCutScene)
        engine::Tweens::Move(tutor.enemyForCutScene->transform(), kEnemyLeaves, kEnemyLeavesSeconds)
            .SetTarget(*tutor.enemyForCutScene)
            .OnComplete([&tutor] { tutor.OnCompleteEnemiesMoveEnd(); });
      else
        tutor.OnCompleteEnemiesMoveEnd();
      // Target heights of the two bars: on a screen 1080 high the first goes to -500 and the
      // second to 1580, each keeping its x.
      const float slideTo[2] = {-kBarsAway, H + kBarsAway};
      for (size_t i = 0; i < 2 && i < tutor.bgs.size(); ++i) {
        if (!tutor.bgs[i]) continue;
        auto* rect = tutor.bgs[i]->GetComponent<engine::RectTransform>();
        if (rect)
          engine::UiTweens::AnchoredPosition(*rect, {rect->anchoredPosition().x, slideTo[i]}, kCameraSeconds)
              .SetTarget(rect->object());
      }
      if (tutor.bgs.size() > 1 && tutor.bgs[1]) tutor.bgs[1]->color = tutor.maskFadeColor;
      tutor.MoveCamera(kLessonCamera, kCameraSeconds, false);
      tutor.ZoomCamera(kLessonZoom, kCameraSeconds, true);
      break;
    }
    case 2:
      if (tutor.fight) tutor.fight->SetPause(true);
      tutor.HighlightCell(kSecondTower, kCellHalf, true);
      // The closing false keeps the bubble from being tapped away: DialogWindow::Close returns at
      // once, so the lesson stays at step 3 until something other than that tap moves it.
      TutorManager::ShowDialog({1344, 702}, Term("TutorText25"), Hero::AzsHero, BubbleType::Cutscene, false);
      if (tutor.map && tutor.map->SPManger) tutor.map->SPManger->OnUpdate();
      TutorManager::stepNum = 3;
      break;
    case 5:
    case 55:
    case 7: tutor.CentreCamera(); break;
    case 8: {
      if (tutor.fight) tutor.fight->SetPause(true);
      const engine::UiRect wave = WavePanelOnScreen(W, H);
      const glm::vec2 centre = wave.min + wave.size / 2.0f;
      TutorManager::ShowOnScreen({centre, 0}, wave.size * kWavePanelMargin, 0);
      // The counter is only to be read (the bubble takes the tap): the arrow points it out, and a
      // finger would ask for a tap on it.
      if (tutor.fingerTouchPlate) tutor.fingerTouchPlate->SetActive(false);
      TutorManager::ShowDialog({1152, 648}, TwoTerms("TutorText03", "TutorText04"), Hero::AzsHero,
                               BubbleType::Tutor, true);
      if (tutor.arrow) {
        engine::Tweens::Kill(*tutor.arrow);
        tutor.arrow->transform().SetLocalEulerAngles({0, 0, 0});
        if (auto* rect = tutor.arrow->GetComponent<engine::RectTransform>()) {
          // Anchored to the lower left corner, the arrow starts at height 0 in line with the panel
          // and rises. For a panel 100 high centred at 1000 it stops at 1000 - 100 * 1.2 / 2 =
          // 940.
          rect->SetAnchors({0, 0}, {0, 0});
          rect->SetAnchoredPosition({centre.x, 0});
          // The arrow's top stops just under the highlighted panel.
          const float under = centre.y - wave.size.y * kWavePanelMargin / 2;
          engine::UiTweens::AnchoredPosition(*rect, {centre.x, under}, kArrowRiseSeconds)
              .SetTarget(*tutor.arrow);
        }
        tutor.arrow->SetActive(true);
      }
      // The tap that closes this bubble is handled in DialogWindow::Close, which at step 9 hides
      // the lesson, lifts the pause and calls up the zoom hint.
      TutorManager::stepNum = 9;
      break;
    }
    case 777:
      if (tutor.fadeForCutScene) tutor.fadeForCutScene->SetActive(true);
      TutorManager::ShowDialog({960, 540}, TwoTerms("TutorText24_1", "TutorText24_2"), Hero::AzsHero,
                               BubbleType::Tutor, true);
      ShowBase(tutor.map, true);
      // BlinkBase swings between the colour it finds and the given one, so the sprite is made
      // white first; a leftover tint would otherwise be one end of the green blink.
      if (engine::SpriteRenderer* sprite = BaseSprite(tutor.map)) sprite->color = engine::Color(1, 1, 1, 1);
      BlinkBase(tutor.map, {0, 1, 0, 1});
      TutorManager::ShowHideFade(false);
      break;
    default: break;
  }
}

void LessonSteps::FirstAfterCamera(TutorManager& tutor) {
  const int step = TutorManager::stepNum;
  if (step == 0) {
    tutor.HighlightCell(kFirstTower, kCellHalf, true);
    TutorManager::ShowDialog({1152, 648}, Term("TutorText08"), Hero::AzsHero, BubbleType::Cutscene, false);
    TutorManager::stepNum = 1;
  } else if (step == 5) {
    const auto plate = FirstFreePlate({{4, 9}, {5, 9}, {6, 6}, {1, 8}});
    // With none of these plates free the lesson is given up: 999 fits no branch here, and the map
    // may be moved again. The rules for waves 3 and 4 do not test the step, so they can still
    // start a lesson later.
    if (!plate) {
      TutorManager::stepNum = 999;
      Map::IsLockMove = false;
      return;
    }
    TutorManager::iMapV = *plate;
    if (tutor.fight) tutor.fight->SetPause(true);
    // An even tempNum asks for the house with 450, an odd one for the minigun with 250. The count
    // goes up below, so the next run of this step takes the other kind.
    const bool even = TutorManager::tempNum % 2 == 0;
    const TopUp money = even ? kHouseLessonMoney : kMinigunLessonMoney;
    TopUpMoney(money.bound, money.target);
    tutor.HighlightCell(*plate, kCellHalf, true);
    TutorManager::ShowDialog({960, 216}, Term(even ? "TutorText09" : "TutorText10"), Hero::AzsHero,
                             BubbleType::Cutscene, false);
    ++TutorManager::tempNum;
  } else if (step == 7) {
    const auto minigun = FirstIdleTower({{4, 9}, {5, 9}, {6, 6}}, static_cast<int>(W::Minigun));
    if (!minigun) {
      Map::IsLockMove = false;
      TutorManager::stepNum = 999;
      return;
    }
    TutorManager::iMapV = *minigun;
    if (tutor.fight) tutor.fight->SetPause(true);
    TopUpMoney(kUpgradeMoney.bound, kUpgradeMoney.target);
    tutor.HighlightCell(*minigun, kUpgradeHalf, false);
    TutorManager::ShowDialog({960, 216}, Term("TutorText12"), Hero::AzsHero, BubbleType::Cutscene, false);
  } else if (step == 55) {
    const auto house = FirstIdleTower({{4, 9}, {5, 9}, {6, 6}, {1, 8}, {2, 12}}, static_cast<int>(W::GHouse));
    if (!house) {
      // With no house to upgrade the step turns into the build lesson. It is called directly and
      // not through Do, as the camera was already centred for step 55; the branch for step 5 never
      // calls back, so this goes one level deep.
      TutorManager::stepNum = 5;
      FirstAfterCamera(tutor);
      return;
    }
    TutorManager::iMapV = *house;
    if (tutor.fight) tutor.fight->SetPause(true);
    TopUpMoney(kUpgradeMoney.bound, kUpgradeMoney.target);
    // This highlight is placed by hand and not by HighlightCell, because it sits 0.15 above the
    // cell's own point.
    glm::vec3 at = Map::iMapToStage(static_cast<float>(house->x), static_cast<float>(house->y), Map::ST);
    at.z = 0;
    TutorManager::ShowOnStage(at + kHouseUpgradeLift, kHouseUpgradeHalf, 0, false);
    TutorManager::ShowDialog({960, 216}, Term("TutorText11"), Hero::AzsHero, BubbleType::Cutscene, false);
    TutorManager::ShowHideZoom(false);
  }
}

// The four rules ask for waves 1, 2, 3 and 4, so at most one runs per call. The first two also
// need the lesson to stand at step 4 or 6; the last two go by the tower count, whatever the step,
// and overwrite it.
void LessonSteps::FirstWaveRules(int waveIndex) {
  const int step = TutorManager::stepNum;
  if (step == 4 && waveIndex == kExtraBuildWave) {
    TutorManager::stepNum = 5;
    TutorManager::Do();
  }
  if (TutorManager::stepNum == 6 && waveIndex == kUpgradeWave) {
    TutorManager::stepNum = 7;
    TutorManager::Do();
  }
  if (waveIndex == kSecondBuildWave && TowerCount() <= kSecondBuildMostTowers) {
    TutorManager::stepNum = 5;
    TutorManager::Do();
  }
  if (waveIndex == kHouseUpgradeWave && TowerCount() <= kHouseUpgradeMostTowers) {
    TutorManager::stepNum = 55;
    TutorManager::Do();
  }
}
