#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "fight_ui/dialog_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

// The game links a lesson follower of its own for the bot under the same name; this one lives in
// a namespace of its own so that the two never mix in one program.
namespace play_tests {

// A new player who does what the lessons say, by taps alone: taps a bubble that invites a tap,
// the highlighted frame, the one tower the build menu offers (twice: to choose it and to build it)
// the upgrade the tower panel offers and the free booster. While no lesson asks for anything the player
// builds minigun towers beside the enemies' road with the money it has. What it did is kept for the test's
// messages.
class LessonPlayer {
 public:
  explicit LessonPlayer(PlayDriver& driver) : driver_(driver) {}

  // Controls shown now whose path ends so.
  std::vector<std::string> Shown(std::string_view tail) const {
    std::vector<std::string> found;
    for (const auto& control : driver_.Layout().controls)
      if (control.path.ends_with(tail) && control.interactable && control.onScreen)
        found.push_back(control.path);
    return found;
  }
  bool Shows(std::string_view tail) const { return !Shown(tail).empty(); }

  // The build buttons the menu shows now, by the end of their path ("Attack/Build2").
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

  // One move of the player, or a short wait. False with the driver's error when a tap failed.
  bool Step() {
    if (BubbleInvitesTap()) return Note("bubble") && Tap("Talk/Bubble");
    if (const auto upgrade = Shown("updatePanel/Upgrade"); !upgrade.empty()) {
      if (LessonAsksForUpgrade()) return Note("upgrade") && Tap(upgrade.front());
      return Note("panel closed") &&
             Tap(Shown("UpdateWindow/Close").empty() ? upgrade.front() : Shown("UpdateWindow/Close").front());
    }
    if (const char* booster = BoosterTheLessonOffers(); booster && Shows(booster))
      return Note("booster") && Tap(booster) && Tap(booster);
    const std::vector<std::string> builds = BuildButtons();
    if (builds.size() == 1) return Build(builds.front());
    // A menu of several kinds lets the player choose: a minigun, or a siege house when short.
    if (builds.size() > 1) {
      const bool minigun = std::find(builds.begin(), builds.end(), "Attack/Build2") != builds.end() &&
                           Fight::money >= Weapon::aCurrPrices[1];
      return Build(minigun ? "Attack/Build2" : "Attack/Build1");
    }
    if (Shows("Dim/Mask") && !CameraMoving()) return Note("highlight") && Tap("Dim/Mask");
    // Blinking plates, or spare money while no lesson shows: a tower beside the road.
    const bool overlayShown = TutorManager::instance && TutorManager::instance->overlay &&
                              TutorManager::instance->overlay->activeInHierarchy() && Shows("Dim/Mask");
    if (!overlayShown && !Fight::isGlobalPause &&
        (!TutorManager::aPlates.empty() || Fight::money >= kSpareMoney))
      if (const auto plate = PlateBesideTheRoad()) {
        Note("plate " + std::to_string(plate->x) + "," + std::to_string(plate->y));
        if (!driver_.TapCell(plate->x, plate->y)) return false;
        driver_.RunFrames(kSettleFrames);
        lastPlate_ = plate;
        return true;
      }
    driver_.RunFrames(kWaitFrames);
    return true;
  }

  // Follows the lessons until the fight ends (an end window opens), or fails after `limit` frames.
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
  static constexpr int kSettleFrames = 4;
  static constexpr int kSpareMoney = 450;

  bool Note(const std::string& what) {
    log.push_back(what + " at step " + std::to_string(TutorManager::stepNum));
    return true;
  }

  bool Tap(const std::string& control) {
    if (!driver_.Tap(control)) return false;
    driver_.RunFrames(kSettleFrames);
    return true;
  }

  // A menu that closed under the player's finger (the fight ended, a lesson moved on) is no fault.
  bool Build(const std::string& button) {
    Note(button);
    if (!driver_.Tap(button)) return true;
    driver_.RunFrames(kSettleFrames);
    if (!driver_.Tap(button)) return true;
    driver_.RunFrames(kSettleFrames);
    // A tower that would close the road is refused: that plate is not tried again.
    if (lastPlate_ && Map::aMap(lastPlate_->x, lastPlate_->y) == MapObjType::Plate)
      refused_.push_back(*lastPlate_);
    lastPlate_.reset();
    return true;
  }

  static bool BubbleInvitesTap() {
    const DialogWindow* bubble =
        TutorManager::instance ? TutorManager::instance->dialogWindow.TryGet() : nullptr;
    return bubble && bubble->object().activeInHierarchy() && bubble->IsTapClose &&
           !engine::Tweens::IsTweening(bubble->object());
  }

  // The steps at which the lessons ask for an upgrade in the tower panel.
  static bool LessonAsksForUpgrade() {
    const int level = GlobalVars::CurrLevel;
    const int step = TutorManager::stepNum;
    return TutorManager::isActive && ((level == 1 && (step == 7 || step == 55)) ||
                                      (level == 2 && step == 10) || (level == 238 && step == 1));
  }

  // The booster button a lesson waits for, once its words are on screen: chosen, then used.
  static const char* BoosterTheLessonOffers() {
    const DialogWindow* bubble =
        TutorManager::instance ? TutorManager::instance->dialogWindow.TryGet() : nullptr;
    if (!TutorManager::isActive || !bubble || !bubble->object().activeInHierarchy()) return nullptr;
    const int level = GlobalVars::CurrLevel;
    const int step = TutorManager::stepNum;
    if (level == 2 && step == 22) return "Hud/BoostImpulse";
    if (level == 3 && step == 22) return "Hud/BoostRage";
    if (level == 4 && step == 2) return "Hud/BoostMoney";
    return nullptr;
  }

  static bool CameraMoving() {
    return Map::instance && Map::instance->camera1 &&
           engine::Tweens::IsTweening(Map::instance->camera1->object());
  }

  static bool OnScreen(int x, int y) {
    constexpr float kMargin = 80;
    if (!Map::instance || !Map::instance->camera1) return false;
    const glm::vec3 at = Map::instance->camera1->WorldToScreenPoint(
        Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
    const glm::vec2 size = glm::vec2(engine::Screen::size());
    return at.x > kMargin && at.y > 2 * kMargin && at.x < size.x - kMargin && at.y < size.y - 2 * kMargin;
  }

  // A free plate on screen next to a cell of some enemy's road, the one nearest the road's end.
  std::optional<MapCell> PlateBesideTheRoad() const {
    if (!Fight::instance) return std::nullopt;
    for (const Path& path : Fight::instance->aPathes)
      for (auto node = path.rbegin(); node != path.rend(); ++node)
        for (const MapCell side : {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}}) {
          const int x = node->x + side.x, y = node->y + side.y;
          if (Map::aMap.Contains(x, y) && Map::aMap(x, y) == MapObjType::Plate && OnScreen(x, y) &&
              !(TutorManager::isActive && IsLessonCell(x, y)) &&
              std::find(refused_.begin(), refused_.end(), MapCell{x, y}) == refused_.end())
            return MapCell{x, y};
        }
    return std::nullopt;
  }

  // The first level's lesson keeps its plates for its own steps.
  static bool IsLessonCell(int x, int y) {
    if (GlobalVars::CurrLevel != 1) return false;
    const MapCell kept[] = {{2, 12}, {4, 12}, {4, 9}, {5, 9}, {6, 6}, {1, 8}};
    return std::find(std::begin(kept), std::end(kept), MapCell{x, y}) != std::end(kept);
  }

  PlayDriver& driver_;
  std::optional<MapCell> lastPlate_;
  std::vector<MapCell> refused_;
};

}  // namespace play_tests

using play_tests::LessonPlayer;
