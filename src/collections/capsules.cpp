#include "collections/capsules.h"

#include "core/ext_prefs.h"

namespace {

constexpr const char* kCurrCapsuleKey = "curr_capsule_save";

}  // namespace

int Capsules::GetCurrCapsule() { return ExtPrefs::GetInt(kCurrCapsuleKey, 0); }

void Capsules::SetCurrCapsule(int num) { ExtPrefs::SetInt(kCurrCapsuleKey, num); }
