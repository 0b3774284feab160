#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "fight_ui/dialog_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween.h"

// A new player who does what the lessons say, by taps alone: taps a bubble that invites a tap,
// the highlighted frame when there is one, the one tower the build menu offers (twice, to choose
// and to build), and waits otherwise. What it did is kept for the test's messages.
class LessonPlayer {
 public:
  explicit LessonPlayer(PlayDriver& driver) : driver_(driver) {}

  // A control of the lesson or the build menu shown now, by the end of its path.
  bool Shows(std::string_view tail) const {
    for (const auto& control : driver_.Layout().controls)
      if (control.path.ends_with(tail) && control.interactable && control.onScreen) return true;
    return false;
  }

  // The build buttons the menu shows now.
  std::vector<std::string> BuildButtons() const {
    std::vector<std::string> found;
    for (const auto& control : driver_.Layout().controls) {
      const auto at = control.path.rfind("/Build");
      if (control.path.find("BuildMenu/") != std::string::npos && at != std::string::npos &&
          control.interactable)
        found.push_back(control.path.substr(control.path.rfind('/', at - 1) + 1));
    }
    return found;
  }

  // One move of the player, or a short wait when the lesson asks for none. False with the driver's
  // error when a tap failed.
  bool Step() {
    DialogWindow* bubble = TutorManager::instance ? TutorManager::instance->dialogWindow.TryGet() : nullptr;
    if (bubble && bubble->object().activeInHierarchy() && bubble->IsTapClose &&
        !engine::Tweens::IsTweening(bubble->object())) {
      log.push_back("bubble at step " + std::to_string(TutorManager::stepNum));
      return Tap("Talk/Bubble");
    }
    const std::vector<std::string> builds = BuildButtons();
    if (builds.size() == 1) return Build(builds.front());
    // A menu of several kinds: the lesson lets the player choose, and a minigun is a good choice.
    if (builds.size() > 1)
      return Build(std::find(builds.begin(), builds.end(), "Build2") != builds.end() ? "Build2"
                                                                                     : builds.front());
    // Blinking plates ask for a tower anywhere: the one nearest the lesson's last cell.
    if (!TutorManager::aPlates.empty() && !Shows("Dim/Mask")) {
      if (const auto plate = FreePlateNear(TutorManager::iMapV)) {
        log.push_back("blinking plate at step " + std::to_string(TutorManager::stepNum));
        if (!driver_.TapCell(plate->x, plate->y)) return false;
        driver_.RunFrames(kSettleFrames);
        return true;
      }
    }
    if (Shows("Dim/Mask") && !CameraMoving()) {
      log.push_back("highlight at step " + std::to_string(TutorManager::stepNum));
      return Tap("Dim/Mask");
    }
    driver_.RunFrames(kWaitFrames);
    return true;
  }

  // Follows the lessons until the fight is over (won: the win window is open), or fails after
  // `limit` frames of game time.
  bool PlayToTheEnd(int limit) {
    for (int frames = 0; frames < limit; frames += kWaitFrames) {
      if (UIManager::instance && !UIManager::instance->openWindow.empty()) return true;
      if (!Step()) return false;
    }
    return driver_.Fail("the fight did not end; the lesson stands at step " +
                        std::to_string(TutorManager::stepNum));
  }

  std::vector<std::string> log;

 private:
  static constexpr int kWaitFrames = 15;

  bool Tap(const std::string& control) {
    if (!driver_.Tap(control)) return false;
    driver_.RunFrames(kSettleFrames);
    return true;
  }

  static bool CameraMoving() {
    return Map::instance && Map::instance->camera1 &&
           engine::Tweens::IsTweening(Map::instance->camera1->object());
  }

  bool Build(const std::string& button) {
    log.push_back(button + " at step " + std::to_string(TutorManager::stepNum));
    return Tap(button) && Tap(button);
  }

  static std::optional<MapCell> FreePlateNear(MapCell near) {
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

  static bool OnScreen(int x, int y) {
    constexpr float kMargin = 60;
    if (!Map::instance || !Map::instance->camera1) return false;
    const glm::vec3 at = Map::instance->camera1->WorldToScreenPoint(
        Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
    const glm::vec2 size = glm::vec2(engine::Screen::size());
    return at.x > kMargin && at.y > kMargin && at.x < size.x - kMargin && at.y < size.y - 2 * kMargin;
  }

  static constexpr int kSettleFrames = 4;
  PlayDriver& driver_;
};
