/*
 * Holds the key texts under which progress and settings are stored, and the default texts for
 * lists that have no stored value. The load and save methods of PrefsM use the same constants,
 * which keeps the two sides of a pair on one key. The key text is what finds a player's existing
 * data, so changing it leaves the old value unread. The list defaults have the same layout as the
 * stored texts, because they pass through the same parsing.
 */
#pragma once

#include <string_view>

// The preference keys of the game's persisted state.
namespace pref_keys {

inline constexpr std::string_view kCrystals = "crystals";
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kFuel = "fuel";
inline constexpr std::string_view kCardChance = "card_chance";
inline constexpr std::string_view kRewarded = "rewarded";
inline constexpr std::string_view kLastBanerLevel = "last_baner_level";
inline constexpr std::string_view kOpenChapter = "open_chapter";
inline constexpr std::string_view kHelpSteps = "help_steps";
// Entries the enemy encyclopedia listed when the player last opened it.
inline constexpr std::string_view kEnemyInfoCount = "enemy_info_count";
inline constexpr std::string_view kGetGroupBonus = "get_group_bonus";
inline constexpr std::string_view kGCount = "gcount";
inline constexpr std::string_view kLastPayDate = "last_pay_date_utc";
inline constexpr std::string_view kPayNum = "pay_num";
inline constexpr std::string_view kInfLifeEndTime = "inf_life_end_time_utc";
inline constexpr std::string_view kEveryDayLastDay = "every_day_last_day";
inline constexpr std::string_view kEveryDayLastDate = "every_day_last_date_utc";
inline constexpr std::string_view kLastTime = "last_time_utc";
// The stored text differs from the constant's name here; existing data depends on the text alone.
inline constexpr std::string_view kSoundOn = "afx_on";
inline constexpr std::string_view kMusicOn = "music_on";
inline constexpr std::string_view kSoundVolume = "sound_volume";
inline constexpr std::string_view kMusicVolume = "music_volume";
inline constexpr std::string_view kAttackLevel = "attack_level";
// One character per flag with no separator. Flags are numbered from 1, so flag 3 is the character
// at index 2.
inline constexpr std::string_view kStartFlags = "start_flags";
inline constexpr std::string_view kUncompleteSector = "uncomplete_sector";
inline constexpr std::string_view kConnectId = "connect_id";
inline constexpr std::string_view kCarePercent = "care_percent";
inline constexpr std::string_view kCurrCapsule = "curr_capsule_save";

// The four level lists hold whole numbers joined by ",". The length of the normal list also limits
// how many items are read from the other three, see PrefsM::LoadLevels.
inline constexpr std::string_view kLevelsNormal = "levels_normal";
inline constexpr std::string_view kLevelsEscape = "levels_escape";
inline constexpr std::string_view kLevelsNight = "levels_night";
inline constexpr std::string_view kLevelsSurvive = "levels_survive";
// The upgrade flag strings, in GLU::GLUType order.
inline constexpr std::string_view kUpgradeFlags[] = {"glu_ghouse", "glu_minigun", "glu_holo", "glu_tank",
                                                     "glu_pvo",    "glu_azs",     "glu_baza", "glu_other"};
inline constexpr std::string_view kMyCards = "my_cards";
// One item per cell of the install grid, joined by "," and written row by row, so a cell is found
// at row * slots per row + slot. An empty cell must keep its place.
inline constexpr std::string_view kInstalledCards = "installed_cards";
// Levels and experience are parallel lists joined by ",", with the item at one index in both
// belonging to the same hero.
inline constexpr std::string_view kHeroLevels = "hero_levels";
inline constexpr std::string_view kHeroExps = "hero_exps";
// Two separators are nested: "," between the "1"/"0" perk flags of one hero and "|" between
// heroes.
inline constexpr std::string_view kHeroPerks = "hero_perks";
inline constexpr std::string_view kOpenBoosters = "open_boosters";
inline constexpr std::string_view kOpenWeapons = "open_weapons";
inline constexpr std::string_view kWeaponCurrLevel = "curr_weap_level";
// Grades and progress of the in-game achievements, one decimal each joined by ",".
inline constexpr std::string_view kAchivLevels = "achiv_levels";
inline constexpr std::string_view kAchivProgress = "achiv_progress";
// Progress of the platform achievements, joined by ",".
inline constexpr std::string_view kGpgsAchivProgress = "gpgs_achiv_progress";
// The quest: a "1"/"0" installed flag per machine detail joined by ","; and a record per placed
// drive (detail number|level number|level depth|found flag) joined by ",".
inline constexpr std::string_view kInolaDetails = "inola_details";
inline constexpr std::string_view kInolaUsbParts = "inola_usb_parts";

// Ten flags, the same number as PrefsM::kFlagCount; a change to one needs the other.
inline constexpr std::string_view kNoFlags = "0000000000";
// Only separators, so each cell's text is empty. It works because Logic::Split keeps empty pieces.
inline constexpr std::string_view kInstalledCardsDefault = ",,,,,,,,,,,,,,,";
// One "0" for each of the six heroes, used for both levels and experience.
inline constexpr std::string_view kHeroListDefault = "0,0,0,0,0,0";
inline constexpr std::string_view kOpenBoostersDefault = "0,0,0";
// The first two entries are "1", so these two are open from the start.
inline constexpr std::string_view kOpenWeaponsDefault = "1,1,0,0,0,0,0,0,0,0";
inline constexpr int kWeaponCurrLevelDefault = 2;

}  // namespace pref_keys
