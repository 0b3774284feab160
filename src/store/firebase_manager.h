#pragma once

#include <string>
#include <string_view>

#include "collections/card_obj.h"
#include "core/fight_mode.h"
#include "store/items.h"

struct AchiveType;

enum class DailyBonusState { Shown = 0, Declined = 1, AdsAccepted = 2 };
enum class RemoteConfigState { Cloud = 0, Local = 1 };
enum class RateGameState {
  PositiveWithRating = 0,
  PositiveWithoutRating,
  NegativeWithReport,
  NegativeWithoutReport
};
enum class AdsTypes { Rewarded = 0, Interstitial = 1 };
enum class AdsShownStates { Shown = 0, Finished = 1, Skipped = 2 };
enum class GetCapsulePlacement { OnSector = 0, Shop = 1 };

// The game's gateway to analytics. At start it checks that the service can run and then starts
// remote configuration; afterwards every subsystem calls its static senders at fixed points. The
// senders never fail towards their callers and never wait. Enumerations travel by member name.
// (The name is the established one of this gateway.)
class FirebaseManager {
 public:
  static inline bool FirebaseReady = false;

  // Starts the service check; on success, on the main thread, remote configuration starts.
  static void Init();

  static void SendLevelStart();
  static void SendWin();
  static void SendLose(bool isExit);
  static void SendBoosterUse(std::string_view name, int price);
  // `tab` is the upgrade window's tower tab (1 to 8); `upgradeId` the bought node's id.
  static void SendTowerUpgrade(int tab, int upgradeId);
  static void SendAnalyticsGetCard(const CardObj& card, std::string_view placement);
  static void SendAnalyticsUseCard(const CardObj& card);
  // `hero` is the tower kind, 1 to 6.
  static void SendHeroPerk(int hero, int perkButton);
  static void SendHeroLevelUp(int hero, int level);
  // `state` is the main menu's state name; states without a screen send nothing.
  static void SendOpenScreen(std::string_view state);
  static void SendDailyBonus(int day, DailyBonusState state, Items item, int amount);
  // `type` is the capsule type 0 to 2.
  static void SendDropCapsule(int type);
  static void SendGetCapsule(int type, GetCapsulePlacement placement);
  static void SendAdsAttemt(std::string_view placement, bool isAvailable);
  static void SendAdsShown(AdsTypes type, std::string_view placement, AdsShownStates state);
  static void SendFirebaseConfigInit(RemoteConfigState state);
  static void SendRateGame(RateGameState state);
  // "Achievement_Get" with "Passed" for every achievement grade whose target is newly reached;
  // each grade is reported once per installation (the list under "analyitics_passed_achivs").
  static void CheckPassedAchiveAndSend();
  // "Achievement_Get" with "Accepted" for the grade whose reward was just taken (the achievement's
  // grade already raised past it), then the passed-grade scan.
  static void SendAcceptAchive(const AchiveType& achievement);

  // The "Screen" value of a main-menu state; "" for a state that sends none.
  static std::string ScreenOfMenuState(std::string_view state);
  // The card's id in events: its icon number followed by its level, read as one number.
  static int CardAnalyticsId(const CardObj& card);
  // "Enabled" when the network can be reached now, else "Disabled".
  static std::string ConnectionState();
};
