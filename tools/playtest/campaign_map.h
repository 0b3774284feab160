#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/fight_mode.h"

class PlayDriver;
namespace engine {
class Object;
}

// The campaign's wall clock: a fixed first morning, moved on by every frame the game plays (a frame
// is a sixtieth of a second of the player's time, whatever the fight's speed) and by the time the
// player spends away from the game. The frames of the loading screen do not count: how long a load
// takes depends on what the process has loaded before, and a campaign resumed from a kept point
// must keep time as the run that kept it did.
class CampaignClock {
 public:
  // Puts this clock in the game's place, at `frames` played and `away` seconds away. With
  // `held`, it stands there (while a resumed game starts again) until GoOn.
  static void Install(int64_t frames = 0, int64_t away = 0, bool held = false);
  static void GoOn() { held_ = false; }
  static void Restore();
  // The player leaves the game for `seconds` and comes back: the game loses its focus, the clock
  // jumps, the game regains its focus (and counts the fuel refilled meanwhile).
  static void SpendAway(int64_t seconds);
  static int64_t SecondsAway() { return away_; }
  static int64_t FramesPlayed() { return frames_; }

 private:
  static void CountFrame();
  static inline int64_t away_ = 0;
  static inline int64_t frames_ = 0;
  static inline bool installed_ = false;
  static inline bool held_ = false;
};

// A fight the player can start from the map.
struct MapFight {
  int level = 0;
  FightMode mode = FightMode::Normal;
  // clang-tidy 14 takes the zero of its own defaulted comparison for a null pointer.
  auto operator<=>(const MapFight&) const = default;  // NOLINT(modernize-use-nullptr)
};

// What the campaign's player does on the global map, each through the map's own operations: closes
// the windows that greet it, buys research in the upgrade window, waits for fuel, and enters a
// level from its sector (and the sector's window of modes).
class MapPlayer {
 public:
  explicit MapPlayer(PlayDriver& driver) : driver_(driver) {}

  // The map's scene is up and its start (rewards flying in, a chapter opening) has settled.
  static bool OnMap();
  bool Settle();
  // Closes the greeting windows of the queue, as taps beside them would, and declines those that
  // want an answer. Returns how many.
  int CloseGreetings();
  // Opens the upgrade window, buys what the gold affords (with `onlyLessonNodes`, only the first
  // node of the siege house's and the minigun's trees, which the map's upgrade lesson buys) and
  // closes it again. Returns the nodes bought.
  int BuyResearch(bool onlyLessonNodes);
  // Waits away from the game until the tank holds a fight's fuel. Returns the seconds waited.
  int64_t WaitForFuel();
  // A fight of a won level on the chapter shown that still pays gold: normal mode again when it was
  // won with damage, else escape, or night once escape is won; the highest such level first, none of `avoid`.
  std::optional<MapFight> SideFight(const std::set<MapFight>& avoid) const;
  // Taps the fight's sector (twice for normal mode, else once and the mode's button). False with
  // the reason when the level has no sector on the chapter maps.
  bool Enter(const MapFight& fight, std::string& why);

 private:
  // Taps the window's button that says no; false when it shows none.
  bool Decline(const engine::Object& window);
  PlayDriver& driver_;
};

// The research nodes bought, over all trees.
int ResearchOwned();
