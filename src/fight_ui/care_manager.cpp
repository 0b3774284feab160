#include "fight_ui/care_manager.h"

#include "core/ext_prefs.h"

namespace {

constexpr const char* kCarePercentKey = "care_percent";

}  // namespace

void CareManager::LoadCarePercent() { CarePercent = ExtPrefs::GetInt(kCarePercentKey, 0); }

int CareManager::GetIntCareIndex() { return CarePercent; }
