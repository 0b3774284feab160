/*
 * Translates between language names, window buttons and system locales, and keeps the chosen
 * language across starts. Set stores the name under the key that RestoreSaved reads at a later
 * start.
 */
#include "core/languages.h"

#include "core/ext_prefs.h"
#include "platform/base/log.h"
#include "platform/text/localization.h"

namespace languages {
namespace {

constexpr std::string_view kLanguageKey = "language";

struct LocaleRule {
  std::string_view prefix;
  std::string_view language;
};

// First match wins: the traditional Chinese regions before the plain "zh".
constexpr std::array<LocaleRule, 15> kLocaleRules = {{
    {"be", "Russian"},
    {"ru", "Russian"},
    {"uk", "Russian"},
    {"fr", "French"},
    {"de", "German"},
    {"es", "Spanish"},
    {"ar", "Arabic"},
    {"tr", "Turkish"},
    {"ja", "Japanese"},
    {"zh_TW", "Chinese (Traditional)"},
    {"zh_HK", "Chinese (Traditional)"},
    {"zh_MO", "Chinese (Traditional)"},
    {"zh_Hant", "Chinese (Traditional)"},
    {"zh", "Chinese (Simplified)"},
    {"", "English"},
}};

// Compares whole parts of a locale code, and case matters. "zh_TW.UTF-8" matches "zh_TW" because a
// '.' follows, while "zh_CN" fails the four longer Chinese prefixes and ends at "zh".
bool MatchesPrefix(std::string_view locale, std::string_view prefix) {
  if (!locale.starts_with(prefix)) return false;
  // "uk" must not match "ukr..."-like longer language codes: the prefix ends at a separator.
  if (locale.size() == prefix.size() || prefix.empty()) return true;
  // In range, because the locale is longer than the prefix here.
  const char next = locale[prefix.size()];
  return next == '_' || next == '-' || next == '.' || next == '@';
}

}  // namespace

std::string_view ForSystemLocale(std::string_view locale) {
  for (const LocaleRule& rule : kLocaleRules)
    if (MatchesPrefix(locale, rule.prefix)) return rule.language;
  return "English";
}

// Empty for a number that no language has, such as 10.
std::optional<std::string_view> ByLanguageWindowButton(int button) {
  for (const Language& language : kAll)
    if (language.languageWindowButton == button) return language.name;
  return std::nullopt;
}

// Not interchangeable with the language window's numbers: button 6 is Turkish here and Japanese
// there.
std::optional<std::string_view> ByPrivacyWindowButton(int button) {
  for (const Language& language : kAll)
    if (language.privacyWindowButton == button) return language.name;
  return std::nullopt;
}

std::optional<int> LanguageWindowButtonOf(std::string_view name) {
  for (const Language& language : kAll)
    if (language.name == name) return language.languageWindowButton;
  return std::nullopt;
}

std::optional<int> PrivacyWindowButtonOf(std::string_view name) {
  for (const Language& language : kAll)
    if (language.name == name) return language.privacyWindowButton;
  return std::nullopt;
}

bool Set(std::string_view name) {
  if (!engine::Localization::SetCurrentLanguage(name)) {
    engine::log::Warning("No translations for the language '{}'", name);
    return false;
  }
  // Stored only after the switch succeeded, so a refused name never replaces the remembered one.
  ExtPrefs::SetString(kLanguageKey, name);
  return true;
}

void ReReadTranslatedTables(bool achievementsOnly) {
  // Calling an empty std::function throws, hence the test for programs that install nothing.
  if (reReadTranslatedTables) reReadTranslatedTables(achievementsOnly);
}

void RestoreSaved() {
  if (!ExtPrefs::HasKey(kLanguageKey)) return;
  const std::string saved = ExtPrefs::GetString(kLanguageKey, "");
  // On failure the current language stays, and the stored name is kept as well.
  if (!engine::Localization::SetCurrentLanguage(saved))
    engine::log::Warning("The saved language '{}' has no translations", saved);
}

}  // namespace languages
