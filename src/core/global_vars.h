#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fight_mode.h"
#include "core/moment.h"
#include "core/settings.h"

// The game-wide state of the running game: where the player is, what the player owns and has
// unlocked, the server identity and the dates of timed offers. Static only; the persistence
// operations of PrefsM write it to the preference store and read it back.
class GlobalVars {
 public:
  static constexpr int ALL_LEVEL_NUM = 1000;
  static constexpr int FUEL_ON_LEVEL = 10;
  static constexpr int MAX_FUEL = 100;
  static constexpr int CHAPTER_NUM = 23;
  static constexpr int WEAPON_KIND_NUM = 10;
  static constexpr int BOOSTER_NUM = 3;

  // Sectors whose level is at least this one are shown as under construction.
  static inline int CURR_END_LEVEL = 412;
  // "111" and "" both mean that the player has no server id.
  static inline std::string UserID = "111";
  static inline SocType CurrSocialWeb = SocType::VK;
  // The game server's request address; set once per process at boot from the settings.
  static inline std::string CurrServer;
  // Key characters that the save-text scrambler mixes in; a setting (data/settings.json).
  static inline std::string AuthKey = std::string(Settings::kDefaultAuthKey);
  static inline bool isSale = false;
  static inline int GoldNum = 11;
  static inline int CrystalNum = 0;
  // Save counter: of two whole saves, the one with the larger counter is the newer.
  static inline int64_t GCount = 0;
  static inline int FuelNum = 0;
  // Base time of the fuel refill timer.
  static inline Moment LastTime = kUnsetMoment;
  static inline bool isABTest = true;
  static inline int CardChance = 0;
  static inline int Rewarded = 0;
  // MaxLastLevel at the player's last rewarded video in the shop.
  static inline int LastBanerLevel = 0;
  static inline int PayNum = 0;
  static inline Moment LastPayDate = kUnsetMoment;
  // Fuel is not spent before this moment.
  static inline Moment InfLifeEndTime = kUnsetMoment;
  // Ten start-up flags, one digit each; flag 2 is the accepted privacy terms.
  static inline std::string StartFlags = "0000000000";
  // Results by level - 1; empty until the boot load. Greater than 0 means won (survival: best wave).
  static inline std::vector<int> levels_normal;
  static inline std::vector<int> levels_escape;
  static inline std::vector<int> levels_night;
  static inline std::vector<int> levels_survive;
  static inline ::FightMode FightMode = ::FightMode::Normal;
  static inline int EveryDayLastDay = 0;
  static inline Moment EveryDayLastDate = kUnsetMoment;
  static inline int CurrLevel = 0;
  static inline int MaxLastLevel = 1;
  static inline int CurrChapter = 0;
  static inline int EndChapter = 0;
  static inline int OpenChapter = 1;
  // Ten one-time-hint flags: "1" once hint n has been shown.
  static inline std::string HelpSteps = "0000000000";
  static inline int GetGroupBonus = 0;
  // True while the fight scene is wanted or running.
  static inline bool isFight = false;
  // A level text handed from the level editor to a test fight; "" = none.
  static inline std::string MapStringEditor;
  // Unlocked tower kinds, index = Weapon::WName - 1.
  static inline std::array<bool, WEAPON_KIND_NUM> aOpenWeapon = {true, true, true, true, true,
                                                                 true, true, true, true, true};
  // Unlocked boosters: money boom, rage, energy strike.
  static inline std::array<bool, BOOSTER_NUM> aOpenBoosters = {true, true, true};
  // Highest tower upgrade level on sale (2 to 5).
  static inline int WeaponCurrLevel = 2;
  static constexpr std::array<int, CHAPTER_NUM> LEVELS_ON_CHAPTER = {
      9, 14, 17, 13, 16, 22, 18, 18, 20, 14, 25, 24, 27, 24, 19, 19, 26, 31, 27, 28, 38, 20, 31};

  // After a won fight: unlocks the tower kind that the level introduces and stores the flags.
  static void OpenWeaponAndBoosters();
  // 1234567 -> "1 234 567".
  static std::string NumberSplit(int num);
  // 59 -> "00:59", 3600 -> "01:00:00"; the fraction of a second is cut off.
  static std::string secToTime(double seconds);
  // The plural form of a counted word among three endings (one, few, many).
  static std::string getNumEnding(int n, const std::array<std::string, 3>& endings);
};
