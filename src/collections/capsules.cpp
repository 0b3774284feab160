#include "collections/capsules.h"

#include "core/ext_prefs.h"
#include "core/pref_keys.h"

int Capsules::GetCurrCapsule() { return ExtPrefs::GetInt(pref_keys::kCurrCapsule, 0); }

void Capsules::SetCurrCapsule(int num) { ExtPrefs::SetInt(pref_keys::kCurrCapsule, num); }
