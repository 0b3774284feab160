#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One achievement of the platform's game service: counted here, unlocked there by its name.
struct AchiveGPGSType {
  std::string alias;  // the name the game service knows it by
  int64_t targetNum = 1;
  int currProgress = 0;  // -1 once the game service has confirmed the unlock
  bool isUnlock = false;
  bool IsWinOnly = false;
  int VKid = 0;  // the achievement's number, table index + 3
  // An unlock request is on its way; no second one goes out meanwhile.
  bool requestPending = false;

  bool IsUnlocked() const { return currProgress == -1; }
  // Adds to the count unless already unlocked.
  void AddProgress(int num);
  // Replaces the count unless already unlocked.
  void SetProgress(float num);
};

// The fight events that feed a family of platform achievements directly, each +1 on every member.
enum class PlatformEvent { AirStrikeStarted, EnergyStrike, TopolLaunched, SlowedEnemyKilled };

// The platform achievements ("gpgs"): fed by copying in-game progress, by fight events and by
// checks over the heroes and chapters; one whose count reaches its target is asked of the game
// service and counts as unlocked only once the service confirms it.
class AchivGPGS {
 public:
  static constexpr int kCount = 91;
  static constexpr int kFirstVKid = 3;

  static inline std::vector<AchiveGPGSType> achivs;
  // The build for the alternative store has no game-service achievements.
  static inline bool isAmazon = false;

  // Builds the table with no progress; unlike the in-game table it rebuilds when it exists.
  static void SetAchivs();
  static AchiveGPGSType* FindAchivByAlias(std::string_view alias);
  // Adds 1 to the named achievement if it exists (the direct feeds of fight events).
  static void AddProgressByAlias(std::string_view alias);
  // Adds 1 to every achievement the event feeds; the unlock waits for the next check.
  static void Count(PlatformEvent event);
  // Copies the progress of the in-game achievements that mirror into platform ones, then checks.
  static void GetProgressFromSimpleAchives();
  static void CheckHeroes();
  static void CheckChapters();
  // Asks the game service to unlock every achievement whose count reached its target.
  static void CheckAllAchivs();

  // The counters in table order joined by ",", -1 for unlocked ones.
  static std::string ProgressText();
  // Takes stored counters when the text holds at least two; stops at the first bad number.
  static void LoadProgress(std::string_view text);
};
