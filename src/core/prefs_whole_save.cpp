/*
 * Packs the player's progress into one text joined by '!' and unpacks such a text again. Both
 * directions run over the same ordered table, where a field is known only by its position. Packing
 * takes some fields from memory and others from the store, so the latter must have been saved
 * beforehand. Unpacking writes to the store, except for the capsule, which goes to Capsules; the
 * global variables show the new values only after they are loaded again.
 */
#include <functional>

#include "collections/capsules.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "fight_ui/care_manager.h"
#include "global_map/attack_manager.h"
#include "platform/base/log.h"

using namespace pref_keys;

namespace {

// How a field of the whole-save string is written back into the store.
enum class WriteBack { Text, Number, Capsule };

// One position in the string. The key is a view, so the characters behind it must live as long as
// the table.
struct Field {
  std::string_view key;
  WriteBack writeBack;
  // The field's text when the string is built: read from memory, or from the store.
  std::function<std::string()> read;
};

// The fallback is captured by value because the table outlives this call. With the key absent, the
// fallback is packed in its place.
Field Stored(std::string_view key, std::string fallback) {
  return {key, WriteBack::Text,
          [key, fallback = std::move(fallback)] { return ExtPrefs::GetString(key, fallback); }};
}

// Holds a reference, so the number is read at the time of packing. Pass a variable that lives as
// long as the table, never a temporary.
Field Number(std::string_view key, const int& value) {
  return {key, WriteBack::Number, [&value] { return std::to_string(value); }};
}

// The order is the format: inserting, removing or moving a field in the middle would send the
// items of texts already written to the wrong keys. A field appended at the end is simply not
// reached by older, shorter texts. The capsule has an empty key because it is not written through
// ExtPrefs here.
const std::vector<Field>& Fields() {
  static const std::string noUpgrades = PrefsM::GetManySymbols(PrefsM::kUpgradeFlagLength, "0", "");
  static const std::string noHeroPerks = PrefsM::NoHeroPerks();
  static const std::vector<Field> fields = {
      {kGCount, WriteBack::Text, [] { return std::to_string(GlobalVars::GCount); }},
      Number(kCrystals, GlobalVars::CrystalNum),
      Number(kGold, GlobalVars::GoldNum),
      Number(kFuel, GlobalVars::FuelNum),
      Stored(kLevelsNormal, ""),
      Stored(kLevelsEscape, ""),
      Stored(kLevelsNight, ""),
      Stored(kLevelsSurvive, ""),
      Stored(kUpgradeFlags[0], noUpgrades),
      Stored(kUpgradeFlags[1], noUpgrades),
      Stored(kUpgradeFlags[2], noUpgrades),
      Stored(kUpgradeFlags[3], noUpgrades),
      Stored(kUpgradeFlags[4], noUpgrades),
      Stored(kUpgradeFlags[5], noUpgrades),
      Stored(kUpgradeFlags[6], noUpgrades),
      Stored(kUpgradeFlags[7], noUpgrades),
      Stored(kMyCards, ""),
      Stored(kInstalledCards, std::string(kInstalledCardsDefault)),
      Stored(kHeroLevels, std::string(kHeroListDefault)),
      Stored(kHeroExps, std::string(kHeroListDefault)),
      Stored(kOpenBoosters, std::string(kOpenBoostersDefault)),
      Stored(kOpenWeapons, std::string(kOpenWeaponsDefault)),
      Number(kWeaponCurrLevel, GlobalVars::WeaponCurrLevel),
      Stored(kAchivLevels, ""),
      Stored(kAchivProgress, ""),
      Number(kRewarded, GlobalVars::Rewarded),
      Number(kLastBanerLevel, GlobalVars::LastBanerLevel),
      Number(kOpenChapter, GlobalVars::OpenChapter),
      {kHelpSteps, WriteBack::Text, [] { return GlobalVars::HelpSteps; }},
      Stored(kInolaDetails, ""),
      Stored(kInolaUsbParts, ""),
      Number(kEveryDayLastDay, GlobalVars::EveryDayLastDay),
      {kEveryDayLastDate, WriteBack::Text,
       [] { return std::to_string(TimeManager::TimeToStamp(GlobalVars::EveryDayLastDate)); }},
      Number(kGetGroupBonus, GlobalVars::GetGroupBonus),
      Stored(kHeroPerks, noHeroPerks),
      Number(kAttackLevel, AttackManager::AttackLevelNum),
      {kCarePercent, WriteBack::Number, [] { return std::to_string(CareManager::GetIntCareIndex()); }},
      {"", WriteBack::Capsule, [] { return std::to_string(Capsules::GetCurrCapsule()); }},
  };
  return fields;
}

}  // namespace

std::string PrefsM::AllVarsToString() {
  std::vector<std::string> items;
  // No field's text may contain '!', or the items after it would move one position on when the
  // text is split.
  for (const Field& field : Fields()) items.push_back(field.read());
  std::string text = Logic::aStringListJoin(items, "!");
  engine::log::Debug("{}", text);
  return text;
}

void PrefsM::SaveStringToVars(const std::string& text) {
  // An error text is turned away before the first write, so the stored progress stays as it was.
  if (Logic::IsErrorGPGSStr(text)) return;
  const auto items = Logic::Split(text, '!');
  const auto& fields = Fields();
  for (size_t i = 0; i < items.size(); ++i) {
    // Items beyond the table are only logged; a text with too few items leaves the remaining keys
    // untouched.
    if (i < fields.size()) {
      const Field& field = fields[i];
      switch (field.writeBack) {
        case WriteBack::Text: ExtPrefs::SetString(field.key, items[i]); break;
        case WriteBack::Number: ExtPrefs::SetInt(field.key, Logic::TryParseInt(items[i], 0)); break;
        case WriteBack::Capsule: Capsules::SetCurrCapsule(Logic::TryParseInt(items[i], 0)); break;
      }
    }
    engine::log::Debug("read param: {}", i);
  }
  engine::log::Debug("End SaveStringToVars");
}
