/*
 * Forwards each call unchanged to engine::Preferences and keeps no state of its own. The setters
 * do not call Save, so a caller that needs its values flushed at a certain moment must follow them
 * with Save itself.
 */
#include "core/ext_prefs.h"

#include "platform/storage/preferences.h"

void ExtPrefs::SetString(std::string_view key, std::string_view value) {
  engine::Preferences::SetString(key, value);
}
void ExtPrefs::SetInt(std::string_view key, int value) { engine::Preferences::SetInt(key, value); }
void ExtPrefs::SetFloat(std::string_view key, float value) { engine::Preferences::SetFloat(key, value); }

// Returns an owned std::string, so the result does not depend on the lifetime of `key` or
// `fallback`.
std::string ExtPrefs::GetString(std::string_view key, std::string_view fallback) {
  return engine::Preferences::GetString(key, fallback);
}
int ExtPrefs::GetInt(std::string_view key, int fallback) {
  return engine::Preferences::GetInt(key, fallback);
}
float ExtPrefs::GetFloat(std::string_view key, float fallback) {
  return engine::Preferences::GetFloat(key, fallback);
}
bool ExtPrefs::HasKey(std::string_view key) { return engine::Preferences::HasKey(key); }
void ExtPrefs::Save() { engine::Preferences::Save(); }
