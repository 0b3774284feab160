#include "fight_ui/care_manager.h"

#include "core/ext_prefs.h"
#include "core/pref_keys.h"

void CareManager::LoadCarePercent() { CarePercent = ExtPrefs::GetInt(pref_keys::kCarePercent, 0); }

int CareManager::GetIntCareIndex() { return CarePercent; }
