/*
 * Small independent components that look after the window, the main camera, interface texts and
 * presses. The two screen controllers poll on repeating timers begun in Start instead of waiting
 * for a resize event: one corrects the window's size, the other switches the main camera off and
 * on again after a change. The rest act when enabled or called and share no state with the timers.
 */
#include "core/screen_utilities.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(ScreenSizeController);
ENGINE_REGISTER(ChangeResolutionController);
ENGINE_REGISTER(ArabAutoWrapText);
ENGINE_REGISTER(AutoReplacer);
ENGINE_REGISTER(PressHandler);

namespace {

constexpr float kSizeCheckPeriod = 0.5f;
constexpr float kResolutionCheckPeriod = 2.0f;
// Shorter than the 2 s between resolution checks, so the camera is normally back before another
// change can hide it.
constexpr float kCameraPause = 1.0f;
constexpr float kNarrowestAspect = 1.2f;
constexpr float kWidestAspect = 2.4f;
constexpr glm::ivec2 kSmallest{640, 480};
// Units of an Arabic line per character.
constexpr int kUnitsPerArabicChar = 35;

}  // namespace

void ScreenSizeController::Start() {
  // A second copy destroys its own object and leaves `instance` with the first.
  if (instance && instance != this) {
    engine::Object::Destroy(&object());
    return;
  }
  instance = this;
  if (!object().parent()) engine::World::KeepAcrossScenes(&object());
  InvokeRepeating([this] { CheckSize(); }, kSizeCheckPeriod, kSizeCheckPeriod);
}

void ScreenSizeController::Destroyed() {
  // The duplicate rejected in Start also ends here; without the comparison it would clear the
  // pointer to the surviving controller.
  if (instance == this) instance = nullptr;
}

// Narrow windows keep their width and take the height of the narrowest aspect; too wide windows
// keep their height; then a window below the smallest size in both directions is enlarged.
glm::ivec2 ScreenSizeController::LimitedSize(glm::ivec2 size) {
  // 1000x1000 is too narrow, as 1000 * 1.2 exceeds 1000: the height becomes 1000 / 1.2, rounded to
  // 833.
  if (static_cast<float>(size.y) * kNarrowestAspect > static_cast<float>(size.x))
    size.y = engine::Round(static_cast<float>(size.x) / kNarrowestAspect);
  // 3000x1000 is too wide, as 1000 * 2.4 is 2400: the width becomes 2400.
  if (static_cast<float>(size.y) * kWidestAspect < static_cast<float>(size.x))
    size.x = engine::Round(static_cast<float>(size.y) * kWidestAspect);
  // Both sides must fall short: 620x500 stays, since only its width is below the limit.
  if (size.x < kSmallest.x && size.y < kSmallest.y) size = kSmallest;
  return size;
}

void ScreenSizeController::CheckSize() {
  if (engine::Screen::fullscreen()) return;
  const glm::ivec2 now = engine::Screen::size();
  const glm::ivec2 wanted = LimitedSize(now);
  if (wanted != now) engine::Screen::SetResolution(wanted.x, wanted.y, false);
}

void ChangeResolutionController::Start() {
  engine::log::Debug("ChangeResolutionController start");
  currSize = engine::Screen::size();
  InvokeRepeating([this] { CheckRes(); }, kResolutionCheckPeriod, kResolutionCheckPeriod);
}

void ChangeResolutionController::CheckRes() {
  const glm::ivec2 now = engine::Screen::size();
  if (now == currSize) return;
  currSize = now;
  engine::log::Debug("change resolution: {}x{}", now.x, now.y);
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Kept so that CameraOn wakes this very camera, whichever one is the main camera by then.
  hiddenCamera = engine::Ref<engine::Object>(&camera->object());
  camera->object().SetActive(false);
  StartRoutine(CameraOn());
}

engine::Routine ChangeResolutionController::CameraOn() {
  co_await engine::WaitSeconds{kCameraPause};
  if (engine::Object* camera = hiddenCamera.TryGet()) camera->SetActive(true);
  hiddenCamera.Reset();
}

// A width of 700 gives 700 / 35 = 20 characters; the division rounds down, so a width under 35
// gives 0.
int ArabAutoWrapText::CharsPerLine(float width) { return static_cast<int>(width) / kUnitsPerArabicChar; }

void ArabAutoWrapText::Enabled() {
  if (engine::Localization::CurrentLanguage() != "Arabic") return;
  auto* text = GetComponent<engine::Text>();
  auto* rect = GetComponent<engine::RectTransform>();
  if (!text || !rect) return;
  text->SetText(engine::Localization::FixRightToLeft(text->text(), CharsPerLine(rect->rect().size.x)));
}

void AutoReplacer::Replace() {
  for (engine::Text* text : engine::World::FindComponents<engine::Text>(true)) {
    text->bestFit = false;
    text->raycastTarget = false;
    text->richText = false;
  }
  engine::log::Debug("AutoReplacer: texts done");
  // The button must sit on the image's own object: an image on a child of a button stops catching
  // taps.
  for (engine::Image* image : engine::World::FindComponents<engine::Image>(true))
    image->raycastTarget = image->GetComponent<engine::Button>() != nullptr;
  engine::log::Debug("AutoReplacer: images done");
}

void PressHandler::OnPointerDown(engine::PointerEvent&) { OnPress.Invoke(); }
