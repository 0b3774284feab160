#include <algorithm>

#include "battlefield/map.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/tutor_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

// The research lesson of the global map: the first time the player comes back from the first two
// wins, it opens the upgrade window, buys the first Siege House and the first Minigun research
// (topping the gold up to the price when it is short), closes the window and points at the next
// sector. Each step waits for a tap on the highlight; the lesson does what the tap asks.

namespace {

// The global map's lesson steps.
enum GlobalStep {
  kOpenWindow = 0,
  kBuyFirst = 1,
  kMinigunTab = 2,
  kBuySecond = 3,
  kCloseWindow = 4,
  kCameraMoving = 5,
  kEnterSector = 6,
};

// The levels before the lesson: both won, the next one not yet.
constexpr int kLessonAfterLevel = 2;
constexpr int kNextLevel = 3;
constexpr int kMinigunTabNum = 2;
// The layout the bubbles' places are given in.
constexpr glm::vec2 kLayout{1920, 1080};

// The upgrades button's highlight, in units of the menu's canvas: a little more than the button,
// which sits in the screen's corner, so that the highlight stays on the screen.
constexpr float kUpgradesHighlight = 196;
// The other highlights as shares of the screen.
constexpr glm::vec2 kBuyButtonHighlight{0.227f, 0.124f};
constexpr glm::vec2 kTabHighlight{0.2f, 0.2f};
constexpr glm::vec2 kCloseHighlight{0.1f, 0.1f};
// A sector's highlight, half-size in world units.
constexpr glm::vec2 kSectorHalfSize{GlobalManager::kSectorStep, 1.9f};
constexpr float kCameraSeconds = 1;
constexpr float kCameraSize = 4;
// The pulses that point at the control to tap: a scale there and back, many times.
constexpr int kPulseLoops = 50;
constexpr float kButtonPulse = 1.1f;
constexpr float kTabPulse = 1.2f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kClosePulseSeconds = 0.2f;

struct GlobalBubble {
  int step;
  glm::vec2 position;  // in the 1920 x 1080 layout
  const char* term;
};
constexpr GlobalBubble kBubbles[] = {
    {kOpenWindow, {768, 324}, "TutorText18"},   {kBuyFirst, {1152, 216}, "TutorText19"},
    {kMinigunTab, {576, 648}, "TutorText20"},   {kBuySecond, {1152, 216}, "TutorText21"},
    {kCloseWindow, {1152, 648}, "TutorText22"}, {kEnterSector, {1152, 216}, "TutorText23"},
};

bool Won(int level) {
  const auto index = static_cast<size_t>(level - 1);
  return index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

glm::vec3 ScreenCentre(const engine::Ref<engine::Object>& control) {
  auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return glm::vec3(0.0f);
  if (engine::Canvas* canvas = rect->canvas()) canvas->rootCanvas()->UpdateLayout();
  const glm::vec2 centre = rect->WorldRect().center();
  return {centre.x, centre.y, 0};
}

float OverlapArea(const engine::UiRect& a, const engine::UiRect& b) {
  const glm::vec2 low = glm::max(a.min, b.min);
  const glm::vec2 high = glm::min(a.max(), b.max());
  return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.0f;
}

// The bubble goes where it covers least of the highlight: its place mirrored across the screen's
// middle when it would hide what the player is to tap.
void KeepBubbleOffTheHighlight(DialogWindow& bubble, const engine::Ref<engine::Object>& highlight,
                               glm::vec2 share) {
  auto* bubbleRect = bubble.GetComponent<engine::RectTransform>();
  auto* maskRect = highlight ? highlight->GetComponent<engine::RectTransform>() : nullptr;
  if (!bubbleRect || !maskRect || !highlight->activeInHierarchy()) return;
  for (engine::RectTransform* rect : {bubbleRect, maskRect})
    if (engine::Canvas* canvas = rect->canvas()) canvas->rootCanvas()->UpdateLayout();
  const engine::UiRect avoid = maskRect->WorldRect();
  // The bubble is still growing in: it is taken at its full size about its centre.
  const float scale = bubble.object().transform().localScale().x;
  const auto fullSize = [&] {
    const engine::UiRect seen = bubbleRect->WorldRect();
    const glm::vec2 size = scale > 0 ? seen.size / scale : seen.size;
    return engine::UiRect{seen.center() - size / 2.0f, size};
  };
  const glm::vec2 tries[] = {
      share, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1 - share.x, 1 - share.y}};
  glm::vec2 best = share;
  float least = -1;
  for (const glm::vec2 place : tries) {
    bubble.PlaceAt(place);
    const float covered = OverlapArea(fullSize(), avoid);
    if (least < 0 || covered < least) {
      least = covered;
      best = place;
    }
    if (covered == 0) return;
  }
  bubble.PlaceAt(best);
}

void StopPulse(const engine::Ref<engine::Object>& target) {
  if (!target) return;
  engine::Tweens::Kill(*target);
  target->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

bool TutorManager::IsGlobalLessonDue() {
  const bool backFromLesson = GlobalVars::CurrLevel == kLessonAfterLevel || GlobalVars::CurrLevel == 0;
  const bool nothingResearched = GLU::updates.empty() || GLU::updates[0].empty() || GLU::updates[0][0] == 0;
  return backFromLesson && Won(1) && Won(kLessonAfterLevel) && !Won(kNextLevel) && nothingResearched;
}

void TutorManager::SetGlobalStartParams() {
  instance = this;
  stepNum = kOpenWindow;
  HideAll();
  isActive = true;
  isFlyLevel = false;
  SetShown(overlay, true);
  DoGlobal();
}

void TutorManager::DoGlobal() {
  if (!instance || stepNum != kOpenWindow) return;
  TutorManager& tutor = *instance;
  Map::IsLockMove = true;
  const float scale = tutor.mainMenuCanvas ? tutor.mainMenuCanvas->scaleFactor() : 1.0f;
  const glm::vec3 at = ScreenCentre(tutor.updBtn);
  engine::log::Debug("scaleFactor {} coords {} {}", scale, at.x, at.y);
  ShowOnScreen(at, glm::vec2(kUpgradesHighlight * scale), 0);
  SetShown(tutor.fingerTouchPlate, false);
  SetShown(tutor.fingerOnUpdateBtn, true);
  tutor.ShowGlobalBubble(kOpenWindow);
}

void TutorManager::OnGlobalMaskClick() {
  if (!instance) return;
  engine::log::Debug("OnGlobalMaskClick");
  const glm::vec2 screen = glm::vec2(engine::Screen::size());
  switch (stepNum) {
    case kOpenWindow:
      if (mainMenu) mainMenu->Select("update");
      SetShown(fingerOnUpdateBtn, false);
      HighlightControl(gluUpdBtn, kBuyButtonHighlight * screen);
      ShowGlobalBubble(kBuyFirst);
      PulseOnly(gluUpdBtn, kButtonPulse, kPulseSeconds);
      stepNum = kBuyFirst;
      break;
    case kBuyFirst:
      BuySelectedResearch();
      StopPulse(gluUpdBtn);
      PulseOnly(minigunTab, kTabPulse, kPulseSeconds);
      HighlightControl(minigunTab, kTabHighlight * screen);
      ShowGlobalBubble(kMinigunTab);
      stepNum = kMinigunTab;
      break;
    case kMinigunTab:
      if (glUpdate && glUpdate->GLUwindow) glUpdate->GLUwindow->OnUpButtons(kMinigunTabNum);
      StopPulse(minigunTab);
      StopPulse(gluUpdBtn);
      PulseOnly(gluUpdBtn, kButtonPulse, kPulseSeconds);
      HighlightControl(gluUpdBtn, kBuyButtonHighlight * screen);
      ShowGlobalBubble(kBuySecond);
      stepNum = kBuySecond;
      break;
    case kBuySecond:
      BuySelectedResearch();
      StopPulse(minigunTab);
      StopPulse(gluUpdBtn);
      PulseOnly(closeBtn, kTabPulse, kClosePulseSeconds);
      HighlightControl(closeBtn, kCloseHighlight * screen);
      ShowGlobalBubble(kCloseWindow);
      stepNum = kCloseWindow;
      break;
    case kCloseWindow: {
      StopPulse(closeBtn);
      if (mainMenu) mainMenu->Select("close");
      GLMainMenu::ShowMainButtons(false, false);
      if (!map && GM) map = GM->map.TryGet();
      if (!map) map = Map::instance;
      if (!camera1 && map) camera1 = map->camera1;
      if (!camera1) camera1 = engine::Camera::main();
      Map::IsLockMove = true;
      const GSector* next = GM ? GM->GetGSectorByLevel(kNextLevel) : nullptr;
      glm::vec3 to{0, 0, 0};
      if (next) to = next->transform().position();
      if (camera1) to.z = camera1->transform().position().z;
      ZoomCamera(kCameraSize, kCameraSeconds, false);
      if (camera1)
        engine::Tweens::Move(camera1->object().transform(), to, kCameraSeconds)
            .SetTarget(camera1->object())
            .OnUpdate([this] {
              if (map) map->OnUpdateCameraMove();
            })
            .OnComplete([] {
              if (instance) instance->OnCompleteCameraMoveGlobal();
            });
      HideAll();
      stepNum = kCameraMoving;
      break;
    }
    case kEnterSector:
      if (GM) GM->OnSector(iMapV);
      break;
    default: break;
  }
}

void TutorManager::OnCompleteCameraMoveGlobal() {
  if (!instance || stepNum != kCameraMoving) return;
  iMapV = NextSectorCell();
  glm::vec3 at =
      Map::iMapToStage(static_cast<float>(iMapV.x), static_cast<float>(iMapV.y), GlobalManager::kSectorStep);
  if (GM)
    if (const GSector* next = GM->GetGSectorByLevel(kNextLevel)) at = next->transform().position();
  at.z = 0;
  ShowOnStage(at, kSectorHalfSize, 0, false);
  ShowGlobalBubble(kEnterSector);
  Map::IsLockMove = true;
  stepNum = kEnterSector;
}

MapCell TutorManager::NextSectorCell() const {
  // The sector of the level after the lesson's, wherever the chapter's map lays it.
  if (GM)
    if (const GSector* next = GM->GetGSectorByLevel(kNextLevel)) return {next->coordX, next->coordY};
  return {1, 2};
}

void TutorManager::BuySelectedResearch() {
  if (!glUpdate) return;
  const int tab = std::clamp(GLUWindow::currTowerSelect, 1, GLUpdate::kTabCount);
  GLUPlayManager* tree = glUpdate->playManagers[static_cast<size_t>(tab - 1)];
  if (tree && tree->currSelected && GlobalVars::GoldNum < tree->currSelected->Price) {
    GlobalVars::GoldNum = tree->currSelected->Price;
    PrefsM::SaveResources();
  }
  // The lesson goes on whether or not the purchase went through.
  glUpdate->OnUpdBtn();
}

void TutorManager::PulseOnly(const engine::Ref<engine::Object>& target, float scale, float seconds) {
  if (!target) return;
  engine::Tweens::Scale(target->transform(), glm::vec3(scale, scale, 1), seconds)
      .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
      .SetTarget(*target);
}

void TutorManager::HighlightControl(const engine::Ref<engine::Object>& control, glm::vec2 size) {
  ShowOnScreen(ScreenCentre(control), size, 0);
}

void TutorManager::ShowGlobalBubble(int step) {
  const auto* bubble = std::ranges::find(kBubbles, step, &GlobalBubble::step);
  if (bubble == std::end(kBubbles)) return;
  ShowDialog(bubble->position, LessonSteps::Term(bubble->term), Hero::AzsHero, BubbleType::Tutor, false);
  if (dialogWindow) KeepBubbleOffTheHighlight(*dialogWindow, psevdoMask, bubble->position / kLayout);
}
