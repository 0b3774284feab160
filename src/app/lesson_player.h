#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/grid.h"

class PlayDriver;

// A new player who does what the lessons say, by taps alone: taps a bubble that invites a tap,
// the highlighted frame, the one tower the build menu offers (twice: to choose it and to build it),
// the upgrade the tower panel offers when the lesson asks for it, and the free booster. While no
// lesson asks for anything it builds towers beside the enemies' road with the money it has. What
// it did is kept for messages. The play tests follow the lessons with it, and the playtest bot
// hands it the fight whenever a lesson asks something of the player.
class LessonPlayer {
 public:
  explicit LessonPlayer(PlayDriver& driver) : driver_(driver) {}

  // Controls shown now whose path ends so.
  std::vector<std::string> Shown(std::string_view tail) const;
  bool Shows(std::string_view tail) const { return !Shown(tail).empty(); }
  // The build buttons the menu shows now, by the end of their path ("Attack/Build2").
  std::vector<std::string> BuildButtons() const;
  // Whether the lesson, or a panel it opened, waits for the player now: a bubble to tap, a
  // highlight, a build menu, the tower panel, the free booster.
  bool HasRequest() const;
  // One move of the player, or a short wait. False with the driver's error when a tap failed.
  bool Step();
  // Follows the lessons until the fight ends (an end window opens), or fails after `limit` frames.
  bool PlayToTheEnd(int limit);

  std::vector<std::string> log;

 private:
  static constexpr int kWaitFrames = 15;
  static constexpr int kSettleFrames = 4;
  // Money a player spends on a tower of its own choice while no lesson asks for anything: the
  // price of a siege house, the cheapest kind.
  static constexpr int kSpareMoney = 200;

  bool Note(const std::string& what);
  bool Tap(const std::string& control);
  bool Build(const std::string& button);
  bool PanelMove(const std::string& upgrade);
  bool OverlayShown() const;
  std::optional<MapCell> PlateBesideTheRoad() const;

  static bool BubbleInvitesTap();
  static bool LessonAsksForUpgrade();
  static const char* BoosterTheLessonOffers();
  static bool CameraMoving();
  static bool OnScreen(int x, int y);
  static bool IsLessonCell(int x, int y);

  PlayDriver& driver_;
  std::optional<MapCell> lastPlate_;
  // Plates whose tower was refused (it would have closed the road): not tried again.
  std::vector<MapCell> refused_;
};
