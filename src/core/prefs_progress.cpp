/*
 * Loads and saves the level lists of the four modes and the upgrade flags. Level lists are numbers
 * joined by ",", while upgrades are one digit per flag without a separator, so a flag's position
 * is its identity. Loading always resets the global lists first, and whatever the stored text
 * lacks stays 0.
 */
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/saved_list.h"
#include "platform/base/log.h"

using namespace pref_keys;

namespace {

// Pairs a key with a reference to the global list, so resizing or filling through it changes the
// global itself, even through a const LevelList.
struct LevelList {
  std::string_view key;
  std::vector<int>& levels;
};

std::array<LevelList, 4> LevelLists() {
  // The normal mode has to stay first: LoadLevels takes texts[0] as its text.
  return {{{kLevelsNormal, GlobalVars::levels_normal},
           {kLevelsEscape, GlobalVars::levels_escape},
           {kLevelsNight, GlobalVars::levels_night},
           {kLevelsSurvive, GlobalVars::levels_survive}}};
}

}  // namespace

void PrefsM::LoadLevels() {
  auto lists = LevelLists();
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < lists.size(); ++i) {
    lists[i].levels.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    texts[i] = ExtPrefs::GetString(lists[i].key, "");
  }
  // All four lists are zeros of full length by now, so this stores zero lists for every mode.
  if (texts[0].empty()) SaveLevels();
  // The other modes are read only as far as the normal-mode list reaches.
  const size_t reach = Logic::SplitDropEmpty(texts[0], ',').size();
  for (size_t i = 0; i < lists.size(); ++i) {
    // Capped at the list length, as first(count) must not exceed it. If the normal text has 30
    // items, no mode is read past its 30th.
    const size_t count = std::min<size_t>(reach, GlobalVars::ALL_LEVEL_NUM);
    saved_list::ReadInts(texts[i], std::span<int>(lists[i].levels).first(count));
  }
}

void PrefsM::SaveLevels() {
  engine::log::Debug("SaveLevels()");
  for (const auto& list : LevelLists()) {
    if (list.levels.size() < GlobalVars::ALL_LEVEL_NUM) list.levels.resize(GlobalVars::ALL_LEVEL_NUM, 0);
    ExtPrefs::SetString(list.key, Logic::aIntJoin(list.levels, ","));
  }
}

void PrefsM::LoadUpdates() {
  const std::string noUpgrades = GetManySymbols(kUpgradeFlagLength, "0", "");
  GLU::updates.clear();
  for (const auto key : kUpgradeFlags) {
    std::string text = ExtPrefs::GetString(key, noUpgrades);
    // Only short texts are padded; a longer one keeps all its flags.
    if (text.size() < static_cast<size_t>(kUpgradeFlagLength)) text.resize(kUpgradeFlagLength, '0');
    // Starts as zeros, so a character that is not a digit reads as 0.
    std::vector<int> flags(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] >= '0' && text[i] <= '9') flags[i] = text[i] - '0';
    GLU::updates.push_back(std::move(flags));
  }
}

void PrefsM::SaveUpdates() {
  for (size_t category = 0; category < std::size(kUpgradeFlags); ++category) {
    // Stays empty for a category that GLU::updates lacks, which LoadUpdates later pads to all
    // zeros. A flag outside 0..9 is written as '0', so it still takes one character and the later
    // flags keep their positions.
    std::string text;
    if (category < GLU::updates.size())
      for (const int flag : GLU::updates[category])
        text += flag >= 0 && flag <= 9 ? static_cast<char>('0' + flag) : '0';
    ExtPrefs::SetString(kUpgradeFlags[category], text);
  }
}
