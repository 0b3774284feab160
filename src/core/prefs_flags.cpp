/*
 * Keeps the start flags and the help steps as strings with one character per flag, numbered from
 * 1. Strings are padded before they are indexed, so a short stored text cannot lead to a read past
 * its end. Each setter saves at once.
 */
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "platform/base/log.h"

using namespace pref_keys;

namespace {

// A flag string read from storage may be short or empty; it is padded with "not set" flags.
void Pad(std::string& flags, size_t length) {
  // Only ever lengthens: surplus characters stay.
  if (flags.size() < length) flags.resize(length, '0');
}

}  // namespace

void PrefsM::LoadINIT() {
  GlobalVars::StartFlags = ExtPrefs::GetString(kStartFlags, kNoFlags);
  Pad(GlobalVars::StartFlags, kFlagCount);
  engine::log::Debug("Start flags: {}", GlobalVars::StartFlags);
}

void PrefsM::SaveINIT() {
  engine::log::Debug("SaveINIT : start_flags");
  ExtPrefs::SetString(kStartFlags, GlobalVars::StartFlags);
  engine::log::Debug("SaveINIT2 : start_flags");
}

int PrefsM::GetINIT(int num) {
  Pad(GlobalVars::StartFlags, kFlagCount);
  if (num < 1 || static_cast<size_t>(num) > GlobalVars::StartFlags.size()) return 0;
  const char flag = GlobalVars::StartFlags[num - 1];
  return flag >= '0' && flag <= '9' ? flag - '0' : 0;
}

void PrefsM::SetINIT(int num, char value) {
  if (num < 1) return;
  // A number above ten makes the string grow: flag 12 pads it to 12 characters and is written at
  // index 11.
  Pad(GlobalVars::StartFlags, std::max<size_t>(kFlagCount, num));
  GlobalVars::StartFlags[num - 1] = value;
  SaveINIT();
}

bool PrefsM::CheckHelpStep(int num) {
  if (num < 1) return false;
  Pad(GlobalVars::HelpSteps, std::max<size_t>(kFlagCount, num));
  // Any character but '0' counts as done.
  return GlobalVars::HelpSteps[num - 1] != '0';
}

void PrefsM::SetHelpStep(int num) {
  // CheckHelpStep has already padded HelpSteps to at least num characters, which makes the write
  // below valid. It returns false for num below 1, hence the second test.
  if (CheckHelpStep(num) || num < 1) return;
  GlobalVars::HelpSteps[num - 1] = '1';
  SaveResources();
}
