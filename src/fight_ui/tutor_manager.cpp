#include "fight_ui/tutor_manager.h"

#include <algorithm>
#include <string_view>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "core/global_vars.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "store/ads_before_fight.h"

ENGINE_REGISTER(TutorManager);

namespace {

constexpr float kBubbleGrowFrom = 0.7f;
constexpr float kBubbleGrowSeconds = 0.5f;
constexpr float kPlateBlinkSeconds = 0.2f;
constexpr float kCameraDepth = -50;
// Without the plate mark the finger points at the cell from a little to its left.
constexpr float kFingerShiftWithoutPlate = -0.22f;
// The layout the bubbles' positions are given in.
constexpr glm::vec2 kLayout{1920, 1080};
constexpr float kLeastFingerScale = 0.55f;
// A road cell's diamond in world units.
constexpr glm::vec2 kCellOnScreen{2 * Map::ST, Map::ST};

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

engine::RectTransform* RectOf(const engine::Ref<engine::Object>& object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// A piece of the overlay laid in screen pixels from the bottom left.
void Lay(engine::RectTransform* rect, glm::vec2 at, glm::vec2 size) {
  if (!rect) return;
  // A story's bars may still be sliding away.
  engine::Tweens::Kill(rect->object());
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

glm::vec2 ScreenSize() { return glm::vec2(engine::Screen::size()); }

float OverlapArea(const engine::UiRect& a, const engine::UiRect& b) {
  const glm::vec2 low = glm::max(a.min, b.min);
  const glm::vec2 high = glm::min(a.max(), b.max());
  return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.0f;
}

// The build menu's card of what the chosen kind is good against.
constexpr std::string_view kMenuCard = "Centre";
// The bubble looks for a clear place among this many steps across each axis.
constexpr int kBubbleGridSteps = 8;
// What is to be tapped weighs this much more than what is to be read.
constexpr float kMenuButtonWeight = 100;

struct Avoided {
  engine::UiRect rect;
  float weight;
};

// What the player reads or taps on the open build menu: the buttons with their prices, and the
// card. The ring behind them and the pages that hold them cover the whole menu and would make every
// place look alike. Where no place leaves all of them clear, a button to tap weighs more than the
// card. The menu may still be growing in: its parts are taken at their full size about its centre.
void AvoidTheMenu(std::vector<Avoided>& avoid) {
  const UIManager* ui = UIManager::instance;
  const engine::Object* menu = ui && ui->weaponPanel ? &ui->weaponPanel->object() : nullptr;
  if (!menu || !menu->activeInHierarchy()) return;
  auto* menuRect = menu->GetComponent<engine::RectTransform>();
  if (engine::Canvas* canvas = menuRect ? menuRect->canvas() : nullptr) canvas->rootCanvas()->UpdateLayout();
  const float scale = menu->transform().localScale().x;
  const float grow = scale > 0 ? 1 / scale : 1;
  const glm::vec2 centre = menuRect ? menuRect->WorldRect().center() : glm::vec2(0.0f);
  const auto weight = [menu](const engine::Object& part) {
    for (const engine::Object* at = &part; at && at != menu; at = at->parent()) {
      if (at->GetComponent<engine::Button>()) return kMenuButtonWeight;
      if (at->name() == kMenuCard) return 1.0f;
    }
    return 0.0f;
  };
  for (const auto* part : menu->GetComponentsInChildren<engine::RectTransform>()) {
    const float matters = weight(part->object());
    if (matters == 0) continue;
    const engine::UiRect seen = part->WorldRect();
    avoid.push_back({{centre + (seen.min - centre) * grow, seen.size * grow}, matters});
  }
  // The money stays in sight over the menu, for the prices are paid from it: it is read as the
  // card is.
  if (const engine::Object* money = ui->moneyTxt ? ui->moneyTxt->object().parent() : nullptr)
    if (const auto* panel = money->GetComponent<engine::RectTransform>(); panel && money->activeInHierarchy())
      avoid.push_back({panel->WorldRect(), 1.0f});
}

// A bubble that would cover the open build menu or the frame the lesson asks the player to tap
// moves to where it covers least of them, so that what it speaks of shows and can be tapped.
void KeepBubbleOffWhatItShows(DialogWindow& bubble, glm::vec2 share, const engine::Object* frame) {
  auto* bubbleRect = bubble.GetComponent<engine::RectTransform>();
  if (!bubbleRect) return;
  std::vector<Avoided> avoid;
  AvoidTheMenu(avoid);
  if (frame && frame->activeInHierarchy())
    if (const auto* rect = frame->GetComponent<engine::RectTransform>()) {
      if (engine::Canvas* canvas = rect->canvas()) canvas->rootCanvas()->UpdateLayout();
      avoid.push_back({rect->WorldRect(), kMenuButtonWeight});
    }
  if (avoid.empty()) return;
  // The bubble grows in too, and a new place shows in its rectangle only once laid out again.
  engine::Canvas* bubbleCanvas = bubbleRect->canvas() ? bubbleRect->canvas()->rootCanvas() : nullptr;
  const auto covered = [&] {
    if (bubbleCanvas) bubbleCanvas->UpdateLayout();
    const float bubbleScale = bubble.object().transform().localScale().x;
    const float bubbleGrow = bubbleScale > 0 ? 1 / bubbleScale : 1;
    const engine::UiRect seen = bubble.SeenRect();
    const engine::UiRect full{seen.center() - seen.size * bubbleGrow / 2.0f, seen.size * bubbleGrow};
    float area = 0;
    for (const Avoided& part : avoid) area += part.weight * OverlapArea(full, part.rect);
    return area;
  };
  // The planned place first, then its mirror images, then a grid over the whole screen (PlaceAt keeps
  // the bubble inside): a menu opened at a side often leaves room only near the far edge.
  std::vector<glm::vec2> tries{
      share, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1 - share.x, 1 - share.y}};
  for (int row = 0; row <= kBubbleGridSteps; ++row)
    for (int column = 0; column <= kBubbleGridSteps; ++column)
      tries.emplace_back(static_cast<float>(column) / kBubbleGridSteps,
                         static_cast<float>(row) / kBubbleGridSteps);
  glm::vec2 best = share;
  float least = -1;
  for (const glm::vec2 other : tries) {
    bubble.PlaceAt(other);
    const float area = covered();
    if (least < 0 || area < least) {
      least = area;
      best = other;
    }
    if (area == 0) return;
  }
  bubble.PlaceAt(best);
}

bool LevelWon(int level) {
  const auto index = static_cast<size_t>(level - 1);
  return level >= 1 && index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}

}  // namespace

void TutorManager::LateFrame() {
  if (!bubbleAwaitsMenu) return;
  bubbleAwaitsMenu = false;
  if (dialogWindow && dialogWindow->object().activeInHierarchy())
    KeepBubbleOffWhatItShows(*dialogWindow, bubbleShare, psevdoMask.TryGet());
}

void TutorManager::Destroyed() {
  if (instance == this) instance = nullptr;
}

void TutorManager::SetStartParams() {
  engine::log::Debug("TutorM SetStart");
  IsZoomShow = false;
  IsZoomUserActivate = false;
  SetShown(fingerZoom, false);
  currScreenSize = engine::Screen::size();
  if (!map) map = Map::instance;
  if (!fight) fight = Fight::instance;
  if (!camera1 && map) camera1 = map->camera1;
  instance = this;
  stepNum = 0;
  HideAll();
  isActive = false;
  // Armed only by the choice below, so that an earlier fight's air lesson cannot end a later one.
  isFlyLevel = false;
  isCutscene = false;
  phraseIndex = 0;
  ReplaceFingerBackParent();
  // A fight without a lesson offers the money video before its first wave.
  if (!LessonSteps::ChooseLesson(*this)) return AdsBeforeFight::OfferInFight();
  SetShown(fingerTouchPlate, false);
  if (GetNumOfCutScene() > 0) {
    ActivateDialogs();
  } else if (!isActive) {
    SetShown(overlay, false);
    AdsBeforeFight::OfferInFight();
  }
}

void TutorManager::Do() {
  if (instance) LessonSteps::Do(*instance);
}

void TutorManager::OnCompleteCameraMove() {
  if (instance) LessonSteps::AfterCamera(*instance);
}

void TutorManager::OnCompleteDelay() {
  if (instance) LessonSteps::AfterDelay(*instance);
}

void TutorManager::OnMaskClick() {
  // The global map's overlay has no fight: its frame takes the research lesson's taps.
  if (!fight && GM) {
    OnGlobalMaskClick();
    return;
  }
  engine::log::Debug("OnMaskClick level {} stepNum={}", GlobalVars::CurrLevel, stepNum);
  LessonSteps::ForwardMaskTap(*this);
}

void TutorManager::HideAll() {
  if (instance) SetShown(instance->overlay, false);
}

void TutorManager::UnPause() {
  if (instance && instance->fight) instance->fight->SetPause(false);
}

void TutorManager::ShowHideFade(bool isShow) {
  if (!instance) return;
  TutorManager& tutor = *instance;
  SetShown(tutor.overlay, true);
  for (const auto& piece : tutor.bgs)
    if (piece) piece->object().SetActive(isShow);
  SetShown(tutor.psevdoMask, isShow);
  SetShown(tutor.arrow, isShow);
  SetShown(tutor.fingerTouchPlate, isShow);
}

void TutorManager::SetFadeRect(glm::vec4 rect) {
  ShowHideFade(true);
  // A lesson's highlight pauses the fight: a wave banner would stand frozen over it.
  UIManager::EndWaveBanner();
  const glm::vec2 screen = ScreenSize();
  const float x = rect.x, y = rect.y, w = rect.z, h = rect.w;
  const glm::vec2 at[4] = {{0, 0}, {x + w, 0}, {x, y + h}, {x, 0}};
  const glm::vec2 size[4] = {{x, screen.y}, {screen.x - (x + w), screen.y}, {w, screen.y - (y + h)}, {w, y}};
  for (size_t i = 0; i < bgs.size() && i < 4; ++i)
    if (bgs[i]) Lay(bgs[i]->GetComponent<engine::RectTransform>(), at[i], size[i]);
  Lay(RectOf(psevdoMask), {x, y}, {w, h});
}

void TutorManager::ShowOnStage(glm::vec3 point, glm::vec2 halfSize, float fingerAngle, bool isWithPlate) {
  if (!instance || !instance->camera1) return;
  TutorManager& tutor = *instance;
  SetShown(tutor.overlay, true);
  const glm::vec3 q = tutor.camera1->WorldToScreenPoint(point);
  const float pixelsPerUnit =
      static_cast<float>(engine::Screen::height()) / 2 / tutor.camera1->orthographicSize;
  const glm::vec2 size = 2.0f * halfSize * pixelsPerUnit;
  tutor.SetFadeRect({q.x - size.x / 2, q.y - size.y / 2, size.x, size.y});
  tutor.PointFingerAt(point, fingerAngle, isWithPlate);
  SetShown(tutor.arrow, false);
}

void TutorManager::ShowOnScreen(glm::vec3 point, glm::vec2 size, float fingerAngle) {
  if (!instance) return;
  TutorManager& tutor = *instance;
  SetShown(tutor.overlay, true);
  tutor.SetFadeRect({point.x - size.x / 2, point.y - size.y / 2, size.x, size.y});
  if (tutor.fingerTouchPlate && tutor.camera1) {
    const glm::vec3 corner =
        tutor.camera1->ScreenToWorldPoint({point.x - size.x / 2, point.y - size.y / 2, point.z});
    tutor.PointFingerAt(corner, fingerAngle, false);
    if (auto* pin = tutor.fingerTouchPlate->GetComponent<LessonFinger>()) pin->shift = {0, 0, 0};
  }
  SetShown(tutor.arrow, false);
}

void TutorManager::PointFingerAt(glm::vec3 world, float angle, bool isWithPlate) {
  if (!fingerTouchPlate) return;
  fingerTouchPlate->SetActive(true);
  if (auto* pin = fingerTouchPlate->GetComponent<LessonFinger>()) {
    pin->camera = camera1.TryGet();
    pin->worldPoint = world;
    pin->shift = isWithPlate ? glm::vec3(0.0f) : glm::vec3(kFingerShiftWithoutPlate, 0, 0);
    pin->Follow();
  }
  fingerTouchPlate->transform().SetLocalEulerAngles({0, 0, angle});
  if (engine::Object* plate = fingerTouchPlate->Find("Plate")) plate->SetActive(isWithPlate);
  // Only the fight's upgrade prompt puts words under the finger.
  if (engine::Object* caption = fingerTouchPlate->Find("Caption")) caption->SetActive(false);
}

void TutorManager::ShowDialog(glm::vec2 position, const std::string& text, Hero heroType, BubbleType type,
                              bool isTapToContinue) {
  if (!instance || !instance->dialogWindow) return;
  SetShown(instance->overlay, true);
  UIManager::EndWaveBanner();
  DialogWindow& bubble = *instance->dialogWindow;
  bubble.object().SetActive(true);
  bubble.SetParams(text, heroType, type, isTapToContinue);
  bubble.PlaceAt(position / kLayout);
  // The build menu that opens with the bubble is placed after it, so the bubble looks at it then.
  instance->bubbleShare = position / kLayout;
  instance->bubbleAwaitsMenu = true;
  engine::Transform& transform = bubble.object().transform();
  engine::Tweens::Kill(transform.object());
  transform.SetLocalScale({kBubbleGrowFrom, kBubbleGrowFrom, 1});
  engine::Tweens::Scale(transform, glm::vec3(1.0f), kBubbleGrowSeconds);
}

void TutorManager::ShowHideZoom(bool isShow) {
  if (!instance || !instance->fingerZoom) return;
  instance->fingerZoom->SetActive(isShow);
  IsZoomShow = isShow;
}

void TutorManager::FlashPlates(bool isEnable, int loops) {
  if (!instance) return;
  if (GlobalVars::CurrLevel == 2 && stepNum == 1) Do();
  if (!isEnable) {
    for (const auto& marker : aPlates) {
      if (!marker) continue;
      engine::Tweens::Kill(marker->object());
      marker->object().SetActive(false);
    }
    aPlates.clear();
    return;
  }
  FlashPlates(false, -1);
  TutorManager& tutor = *instance;
  engine::Object* parent = &tutor.object();
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate) continue;
      const glm::vec3 at = Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST);
      engine::Object* copy = engine::Templates::Instantiate(tutor.plateOr.path, at, parent);
      auto* marker = copy ? copy->GetComponent<engine::SpriteRenderer>() : nullptr;
      if (!marker) continue;
      engine::SpriteRenderer& sprite = *marker;
      engine::Tweens::To([&sprite] { return sprite.color.rgba.a; },
                         [&sprite](float a) { sprite.color.rgba.a = a; }, 0.0f, kPlateBlinkSeconds)
          .SetLoops(loops, engine::LoopType::Yoyo)
          .SetTarget(copy->transform().object());
      aPlates.emplace_back(marker);
    }
}

void TutorManager::CheckScreenSize() {
  const glm::ivec2 now = engine::Screen::size();
  if (now == currScreenSize || currScreenSize.x == 0 || currScreenSize.y == 0) return;
  engine::log::Debug("CheckScreenSize");
  const glm::vec2 factor = glm::vec2(now) / glm::vec2(currScreenSize);
  auto rescale = [factor](engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetSizeDelta(rect->sizeDelta() * factor);
    rect->SetAnchoredPosition(rect->anchoredPosition() * factor);
  };
  for (const auto& piece : bgs)
    if (piece) rescale(piece->GetComponent<engine::RectTransform>());
  rescale(RectOf(psevdoMask));
  rescale(RectOf(arrow));
  currScreenSize = now;
}

void TutorManager::ShowArrowOnSP() { StartRoutine(ShowArrowLater()); }

engine::Routine TutorManager::ShowArrowLater() {
  constexpr float kArrowDelay = 0.1f;
  co_await engine::WaitSeconds{kArrowDelay};
  if (map && map->SPManger) map->SPManger->ShowArrow();
}

void TutorManager::ZoomCamera(float size, float seconds, bool notify) {
  if (!camera1) return;
  engine::Camera& camera = *camera1;
  auto tween = engine::Tweens::To([&camera] { return camera.orthographicSize; },
                                  [&camera](float s) { camera.orthographicSize = s; }, size, seconds)
                   .SetTarget(camera.object())
                   .OnUpdate([this] {
                     if (map) map->OnUpdateCameraMove();
                   });
  if (notify) tween.OnComplete([] { OnCompleteCameraMove(); });
}

void TutorManager::MoveCamera(glm::vec3 to, float seconds, bool notify) {
  if (!camera1) return;
  auto tween = engine::Tweens::Move(camera1->object().transform(), to, seconds)
                   .SetTarget(camera1->object())
                   .OnUpdate([this] {
                     if (map) map->OnUpdateCameraMove();
                   });
  if (notify) tween.OnComplete([] { OnCompleteCameraMove(); });
}

void TutorManager::CentreCamera() {
  constexpr float kSeconds = 0.5f;
  constexpr float kSize = 3.5f;
  Map::IsLockMove = true;
  MoveCamera({0, 0, kCameraDepth}, kSeconds, true);
  ZoomCamera(kSize, kSeconds, false);
}

void TutorManager::Delay(float seconds) {
  engine::Tweens::DelayedCall(seconds, [] { OnCompleteDelay(); }).SetTarget(object());
}

void TutorManager::HighlightCell(MapCell cell, glm::vec2 halfSize, bool isWithPlate) {
  glm::vec3 at = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
  at.z = 0;
  ShowOnStage(at, halfSize, 0, isWithPlate);
}

void TutorManager::ReplaceFingerBackParent() {
  if (!instance || !instance->fingerTouchPlate || !instance->overlay) return;
  engine::Object* home = instance->overlay->Find("Dim");
  if (!home) home = instance->overlay.TryGet();
  if (instance->fingerTouchPlate->parent() != home) instance->fingerTouchPlate->SetParent(home, false);
}

void LessonFinger::Follow() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!camera || !rect) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint + shift);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition({screen.x, screen.y});
  // The hand is drawn for 1080 lines and grows and shrinks with the screen; the plate mark under
  // it covers the cell as the camera shows it.
  const float scale = std::max(kLeastFingerScale, static_cast<float>(engine::Screen::height()) / kLayout.y);
  object().transform().SetLocalScale({scale, scale, 1});
  if (engine::Object* plate = object().Find("Plate"))
    if (auto* plateRect = plate->GetComponent<engine::RectTransform>();
        plateRect && camera->orthographicSize > 0) {
      const float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / 2 / camera->orthographicSize;
      plateRect->SetSizeDelta(kCellOnScreen * pixelsPerUnit / scale);
    }
}

void LessonFinger::LateFrame() { Follow(); }

ENGINE_REGISTER(LessonFinger);

bool LessonSteps::LevelWon(int level) { return ::LevelWon(level); }
