/*
 * Moves the player's counters, dates, sound options and the text of an interrupted fight between
 * variables in memory and the key-value store ExtPrefs. The loaders overwrite memory with the
 * stored values or with defaults, so they have to run before the game changes those variables. The
 * savers are of two kinds: some write memory as it stands, others first advance a counter or a
 * date and then store the result. Dates travel as decimal stamps made by TimeManager.
 * SaveResources alone also calls ExtPrefs::Save; the other savers just set their keys.
 */
#include <algorithm>

#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "global_map/attack_manager.h"
#include "platform/base/log.h"

using namespace pref_keys;

namespace {

constexpr int kFuelDefault = 100;
constexpr int kCardChanceDefault = 5;
// A date that was never stored loads as 100 days before now, so a last payment or daily bonus
// seems long past and infinite life seems to have run out.
constexpr auto kDateDefaultAge = std::chrono::days(100);
constexpr auto kInfiniteFuelExtension = std::chrono::hours(24);

std::string StampText(Moment moment) { return std::to_string(TimeManager::TimeToStamp(moment)); }

// A stored date: the decimal stamp; a text that is not plain digits reads as 1970-01-01.
Moment LoadDate(std::string_view key, Moment fallback) {
  // The fallback makes the same trip through text as a stored date, so it comes back only as
  // finely as a stamp can express it.
  return TimeManager::FromStamp(Logic::LongParse(ExtPrefs::GetString(key, StampText(fallback))));
}

// A stored value outside the range is pulled to the nearer end: 1.7 loads as 1 and -0.2 as 0. A
// missing key means full volume.
float LoadVolume(std::string_view key) { return std::clamp(ExtPrefs::GetFloat(key, 1.0f), 0.0f, 1.0f); }

}  // namespace

void PrefsM::LoadResources() {
  // Taken once, so the three dates that fall back to it get the same moment.
  const Moment longAgo = TimeManager::Now() - kDateDefaultAge;
  GlobalVars::CrystalNum = ExtPrefs::GetInt(kCrystals, 0);
  GlobalVars::GoldNum = ExtPrefs::GetInt(kGold, 0);
  GlobalVars::FuelNum = ExtPrefs::GetInt(kFuel, kFuelDefault);
  GlobalVars::CardChance = ExtPrefs::GetInt(kCardChance, kCardChanceDefault);
  GlobalVars::Rewarded = ExtPrefs::GetInt(kRewarded, 0);
  GlobalVars::LastBanerLevel = ExtPrefs::GetInt(kLastBanerLevel, 0);
  GlobalVars::OpenChapter = ExtPrefs::GetInt(kOpenChapter, 1);
  GlobalVars::HelpSteps = ExtPrefs::GetString(kHelpSteps, kNoFlags);
  // A shorter stored text is filled up with '0', so that each position below kFlagCount exists; a
  // longer one is kept whole.
  if (GlobalVars::HelpSteps.size() < kFlagCount) GlobalVars::HelpSteps.resize(kFlagCount, '0');
  GlobalVars::GCount = Logic::TryParseLong(ExtPrefs::GetString(kGCount, "0"), 0);
  GlobalVars::LastPayDate = LoadDate(kLastPayDate, longAgo);
  GlobalVars::PayNum = ExtPrefs::GetInt(kPayNum, 0);
  GlobalVars::InfLifeEndTime = LoadDate(kInfLifeEndTime, longAgo);
  GlobalVars::EveryDayLastDay = ExtPrefs::GetInt(kEveryDayLastDay, 0);
  GlobalVars::EveryDayLastDate = LoadDate(kEveryDayLastDate, longAgo);
  GlobalVars::GetGroupBonus = ExtPrefs::GetInt(kGetGroupBonus, 0);
  engine::log::Debug("Res loaded!");
}

// Leaves out GCount, the payment fields, the end of infinite life and the daily bonus fields,
// which have their own savers below. A field added here needs a line with the same key in
// LoadResources.
void PrefsM::SaveResources() {
  engine::log::Debug("SaveResources()");
  ExtPrefs::SetInt(kCrystals, GlobalVars::CrystalNum);
  ExtPrefs::SetInt(kGold, GlobalVars::GoldNum);
  ExtPrefs::SetInt(kFuel, GlobalVars::FuelNum);
  ExtPrefs::SetInt(kCardChance, GlobalVars::CardChance);
  ExtPrefs::SetInt(kRewarded, GlobalVars::Rewarded);
  ExtPrefs::SetInt(kLastBanerLevel, GlobalVars::LastBanerLevel);
  ExtPrefs::SetInt(kOpenChapter, GlobalVars::OpenChapter);
  ExtPrefs::SetString(kHelpSteps, GlobalVars::HelpSteps);
  ExtPrefs::SetInt(kGetGroupBonus, GlobalVars::GetGroupBonus);
  ExtPrefs::Save();
}

void PrefsM::SaveFuel() { ExtPrefs::SetInt(kFuel, GlobalVars::FuelNum); }

// Counts as well as stores, so a second call for the same event would count it twice.
void PrefsM::SaveGCount() {
  ++GlobalVars::GCount;
  ExtPrefs::SetString(kGCount, std::to_string(GlobalVars::GCount));
}

// Records one payment. Date and number both change in memory before either is stored.
void PrefsM::SavePay() {
  GlobalVars::LastPayDate = TimeManager::Now();
  ++GlobalVars::PayNum;
  ExtPrefs::SetString(kLastPayDate, StampText(GlobalVars::LastPayDate));
  ExtPrefs::SetInt(kPayNum, GlobalVars::PayNum);
}

void PrefsM::SaveAddInfLife() {
  // The extension starts at the later of now and the current end. With 5 hours left the new end is
  // 29 hours away; once the old end has passed it is 24 hours away.
  GlobalVars::InfLifeEndTime =
      std::max(TimeManager::Now(), GlobalVars::InfLifeEndTime) + kInfiniteFuelExtension;
  ExtPrefs::SetString(kInfLifeEndTime, StampText(GlobalVars::InfLifeEndTime));
}

void PrefsM::SaveGetEveryDay() {
  ++GlobalVars::EveryDayLastDay;
  GlobalVars::EveryDayLastDate = TimeManager::Now();
  ExtPrefs::SetString(kEveryDayLastDate, StampText(GlobalVars::EveryDayLastDate));
  ExtPrefs::SetInt(kEveryDayLastDay, GlobalVars::EveryDayLastDay);
}

// The fallback is now, unlike the dates in LoadResources, so without a stored value hardly any
// time seems to have passed.
void PrefsM::LoadLastTime() { GlobalVars::LastTime = LoadDate(kLastTime, TimeManager::Now()); }

// A positive offset, in seconds, stores a moment in the past: 3600 stores one hour ago.
// GlobalVars::LastTime is not changed here; LoadLastTime brings the stored value into it.
void PrefsM::SaveLastTime(int offset) {
  ExtPrefs::SetString(kLastTime, StampText(TimeManager::Now() - std::chrono::seconds(offset)));
  engine::log::Debug("currOffset {}", offset);
}

void PrefsM::LoadAFXAndMusic() {
  AFX::SoundOn = ExtPrefs::GetInt(kSoundOn, 1);
  AFX::MusicOn = ExtPrefs::GetInt(kMusicOn, 1);
  AFX::SoundVolume = LoadVolume(kSoundVolume);
  AFX::MusicVolume = LoadVolume(kMusicVolume);
}

// Volumes are written as they are; LoadAFXAndMusic brings them into range when it reads them back.
void PrefsM::SaveSoundAndMusic() {
  ExtPrefs::SetInt(kSoundOn, AFX::SoundOn);
  ExtPrefs::SetInt(kMusicOn, AFX::MusicOn);
  ExtPrefs::SetFloat(kSoundVolume, AFX::SoundVolume);
  ExtPrefs::SetFloat(kMusicVolume, AFX::MusicVolume);
}

void PrefsM::LoadAttackLevel() { AttackManager::AttackLevelNum = ExtPrefs::GetInt(kAttackLevel, 0); }

void PrefsM::SaveAttackLevel() { ExtPrefs::SetInt(kAttackLevel, AttackManager::AttackLevelNum); }

// The fight stores its text at every wave (UncompleteLevel) so that one cut off in the middle can
// be taken up again.
void PrefsM::LoadUncompleteSector() { UncompleteStr = ExtPrefs::GetString(kUncompleteSector, ""); }

void PrefsM::SaveUncompleteSector() { ExtPrefs::SetString(kUncompleteSector, UncompleteStr); }

// Memory and store are emptied together, since a copy left in either would return with the next
// load or save.
void PrefsM::ClearUncompleteSector() {
  UncompleteStr.clear();
  ExtPrefs::SetString(kUncompleteSector, "");
}

// The separator stands between items, not after the last: 3, "0" and "," give "0,0,0". A count of
// zero or less gives an empty text.
std::string PrefsM::GetManySymbols(int n, std::string_view symbol, std::string_view separator) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    if (i > 0) text += separator;
    text += symbol;
  }
  return text;
}
