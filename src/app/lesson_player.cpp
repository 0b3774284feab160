#include "app/lesson_player.h"

#include <algorithm>
#include <cstdlib>

#include "app/driver.h"
#include "battlefield/map.h"
#include "fight_ui/dialog_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"

namespace {

constexpr std::string_view kHighlight = "Dim/Mask";
constexpr std::string_view kBubble = "Talk/Bubble";
// A menu of several kinds lets the player choose: a minigun is a good choice.
constexpr std::string_view kChosenKind = "Build2";

}  // namespace

bool LessonPlayer::Shows(std::string_view tail) const {
  for (const auto& control : driver_.Layout().controls)
    if (control.path.ends_with(tail) && control.interactable && control.onScreen) return true;
  return false;
}

std::vector<std::string> LessonPlayer::BuildButtons() const {
  std::vector<std::string> found;
  for (const auto& control : driver_.Layout().controls) {
    const auto at = control.path.rfind("/Build");
    if (control.path.find("BuildMenu/") != std::string::npos && at != std::string::npos &&
        control.interactable)
      found.push_back(control.path.substr(control.path.rfind('/', at - 1) + 1));
  }
  return found;
}

bool LessonPlayer::BubbleWaitsForTap() const {
  DialogWindow* bubble = TutorManager::instance ? TutorManager::instance->dialogWindow.TryGet() : nullptr;
  return bubble && bubble->object().activeInHierarchy() && bubble->IsTapClose &&
         !engine::Tweens::IsTweening(bubble->object());
}

bool LessonPlayer::HasRequest() const {
  return BubbleWaitsForTap() || !BuildButtons().empty() || Shows(kHighlight) ||
         (!TutorManager::aPlates.empty() && FreePlateNear(TutorManager::iMapV));
}

bool LessonPlayer::Step() {
  if (BubbleWaitsForTap()) {
    log.push_back("bubble at step " + std::to_string(TutorManager::stepNum));
    return TapAndSettle(std::string(kBubble));
  }
  const std::vector<std::string> builds = BuildButtons();
  if (builds.size() == 1) return Build(builds.front());
  if (builds.size() > 1)
    return Build(std::find(builds.begin(), builds.end(), kChosenKind) != builds.end()
                     ? std::string(kChosenKind)
                     : builds.front());
  // Blinking plates ask for a tower anywhere: the one nearest the lesson's last cell.
  if (!TutorManager::aPlates.empty() && !Shows(kHighlight)) {
    if (const auto plate = FreePlateNear(TutorManager::iMapV)) {
      log.push_back("blinking plate at step " + std::to_string(TutorManager::stepNum));
      if (!driver_.TapCell(plate->x, plate->y)) return false;
      driver_.RunFrames(kSettleFrames);
      return true;
    }
  }
  if (Shows(kHighlight) && !CameraMoving()) {
    log.push_back("highlight at step " + std::to_string(TutorManager::stepNum));
    return TapAndSettle(std::string(kHighlight));
  }
  driver_.RunFrames(kWaitFrames);
  return true;
}

bool LessonPlayer::PlayToTheEnd(int limit) {
  for (int frames = 0; frames < limit; frames += kWaitFrames) {
    if (UIManager::instance && !UIManager::instance->openWindow.empty()) return true;
    if (!Step()) return false;
  }
  return driver_.Fail("the fight did not end; the lesson stands at step " +
                      std::to_string(TutorManager::stepNum));
}

bool LessonPlayer::TapAndSettle(const std::string& control) {
  if (!driver_.Tap(control)) return false;
  driver_.RunFrames(kSettleFrames);
  return true;
}

bool LessonPlayer::CameraMoving() {
  return Map::instance && Map::instance->camera1 &&
         engine::Tweens::IsTweening(Map::instance->camera1->object());
}

bool LessonPlayer::Build(const std::string& button) {
  log.push_back(button + " at step " + std::to_string(TutorManager::stepNum));
  return TapAndSettle(button) && TapAndSettle(button);
}

std::optional<MapCell> LessonPlayer::FreePlateNear(MapCell near) {
  std::optional<MapCell> best;
  int bestDistance = 0;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate || !OnScreen(x, y)) continue;
      const int distance = std::abs(x - near.x) + std::abs(y - near.y);
      if (!best || distance < bestDistance) {
        best = MapCell{x, y};
        bestDistance = distance;
      }
    }
  return best;
}

bool LessonPlayer::OnScreen(int x, int y) {
  constexpr float kMargin = 60;
  if (!Map::instance || !Map::instance->camera1) return false;
  const glm::vec3 at = Map::instance->camera1->WorldToScreenPoint(
      Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
  const glm::vec2 size = glm::vec2(engine::Screen::size());
  return at.x > kMargin && at.y > kMargin && at.x < size.x - kMargin && at.y < size.y - 2 * kMargin;
}
