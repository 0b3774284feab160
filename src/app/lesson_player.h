#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/grid.h"

class PlayDriver;

// A new player who does what the lessons say, by taps alone: taps a bubble that invites a tap,
// the highlighted frame when there is one, the one tower the build menu offers (twice, to choose
// and to build), and a blinking plate; otherwise it waits. What it did is kept for messages. The
// play tests follow the lessons with it, and the playtest bot when a lesson runs in its fight.
class LessonPlayer {
 public:
  explicit LessonPlayer(PlayDriver& driver) : driver_(driver) {}

  // A control of the lesson or the build menu shown now, by the end of its path.
  bool Shows(std::string_view tail) const;
  // The build buttons the menu shows now.
  std::vector<std::string> BuildButtons() const;
  // Whether the lesson asks something of the player now (a bubble to tap, a highlight, a menu
  // with its kinds, blinking plates).
  bool HasRequest() const;
  // One move of the player, or a short wait when the lesson asks for none. False with the driver's
  // error when a tap failed.
  bool Step();
  // Follows the lessons until the fight is over (its win or lose window is open), or fails after
  // `limit` frames of game time.
  bool PlayToTheEnd(int limit);

  std::vector<std::string> log;

 private:
  static constexpr int kWaitFrames = 15;
  static constexpr int kSettleFrames = 4;

  bool TapAndSettle(const std::string& control);
  bool Build(const std::string& button);
  static bool CameraMoving();
  static std::optional<MapCell> FreePlateNear(MapCell near);
  static bool OnScreen(int x, int y);
  bool BubbleWaitsForTap() const;

  PlayDriver& driver_;
};
