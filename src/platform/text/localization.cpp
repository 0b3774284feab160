/*
 * Looks up game texts by term in .po catalogues, first in the current language, then in English,
 * and at last returns the term itself. The list of languages and the catalogues are read on first
 * use and kept in one shared state. SetCurrentLanguage switches the name and code and drops the
 * current catalogue; the next lookup loads the new one. The state has no lock, so calls must not
 * overlap between threads.
 */
#include "platform/text/localization.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/text/localization_catalog.h"
#include "platform/text/text_language.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocaleFolder = "locale";
constexpr const char* kCatalogExtension = ".po";
constexpr const char* kFallbackCode = "en";
constexpr const char* kFallbackName = "English";
constexpr const char* kNameField = "X-Language-Name";

// The code is the file's name without ".po"; the name comes from its header and is what
// SetCurrentLanguage matches.
struct LanguageFile {
  std::string code;
  std::string name;
};

// An empty optional means not loaded yet. The current name and code change together.
struct State {
  std::optional<std::vector<LanguageFile>> languages;
  std::string currentName = kFallbackName;
  std::string currentCode = kFallbackCode;
  std::optional<LocalizationCatalog> current;
  std::optional<LocalizationCatalog> fallback;
  // Terms already reported missing, with the language they were missing in.
  std::set<std::string, std::less<>> reported;
};

State& TheState() {
  static State state;
  return state;
}

fs::path CatalogPath(std::string_view code) {
  return Paths::Data() / kLocaleFolder / (std::string(code) + kCatalogExtension);
}

// An unreadable file yields an empty catalogue, which Current and Fallback keep, so its terms fall
// through to the next source and the file is not read again at each lookup.
LocalizationCatalog LoadCatalog(std::string_view code, bool headerOnly) {
  const fs::path file = CatalogPath(code);
  const std::optional<std::string> text =
      Paths::ReadData((fs::path(kLocaleFolder) / file.filename()).string());
  if (!text) {
    log::Warning("Translations {} cannot be read", file.string());
    return {};
  }
  return ReadCatalog(*text, file.string(), headerOnly);
}

const std::vector<LanguageFile>& Languages() {
  State& state = TheState();
  if (state.languages) return *state.languages;
  std::vector<LanguageFile> found;
  std::error_code error;
  // With the error argument a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(Paths::Data() / kLocaleFolder, error)) {
    if (entry.path().extension() != kCatalogExtension) continue;
    const std::string code = entry.path().stem().string();
    const LocalizationCatalog header = LoadCatalog(code, true);
    const auto name = header.header.find(kNameField);
    if (name == header.header.end() || name->second.empty()) {
      log::Warning("{}: the header names no language ({})", entry.path().string(), kNameField);
      continue;
    }
    found.push_back({code, name->second});
  }
  // Directory order is unspecified; sorting by code gives the same list on each run.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
  state.languages = std::move(found);
  return *state.languages;
}

const LocalizationCatalog& Fallback() {
  State& state = TheState();
  if (!state.fallback) state.fallback = LoadCatalog(kFallbackCode, false);
  return *state.fallback;
}

const LocalizationCatalog& Current() {
  State& state = TheState();
  // English uses the fallback's catalogue, so it is not loaded twice.
  if (state.currentCode == kFallbackCode) return Fallback();
  if (!state.current) state.current = LoadCatalog(state.currentCode, false);
  return *state.current;
}

// The pointer leads into the catalogue and is valid only as long as that is kept, so Get returns a
// copy.
const std::string* Find(const LocalizationCatalog& catalog, std::string_view term) {
  const auto found = catalog.texts.find(std::string(term));
  return found == catalog.texts.end() ? nullptr : &found->second;
}

}  // namespace

std::vector<std::string> Localization::AvailableLanguages() {
  std::vector<std::string> names;
  for (const LanguageFile& language : Languages()) names.push_back(language.name);
  return names;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  const auto& languages = Languages();
  const auto found = std::find_if(languages.begin(), languages.end(),
                                  [&](const auto& language) { return language.name == name; });
  if (found == languages.end()) {
    log::Warning("No translations for the language \"{}\"", name);
    return false;
  }
  State& state = TheState();
  if (state.currentCode == found->code) return true;
  state.currentName = found->name;
  state.currentCode = found->code;
  state.current.reset();
  return true;
}

// Refers to the shared state, so a held reference shows the new name after the language changes;
// copy it to keep the old one.
const std::string& Localization::CurrentLanguage() { return TheState().currentName; }
const std::string& Localization::CurrentCode() { return TheState().currentCode; }

std::string Localization::Get(std::string_view term) {
  if (const std::string* text = Find(Current(), term)) return *text;
  State& state = TheState();
  // The insert tells whether the entry is new, so a term is logged once per language: "de:play"
  // and "fr:play" are two entries.
  if (state.reported.insert(state.currentCode + ':' + std::string(term)).second)
    log::Warning("The term \"{}\" has no {} text", term, state.currentName);
  if (const std::string* text = Find(Fallback(), term)) return *text;
  return std::string(term);
}

std::string Localization::GetFixed(std::string_view term) { return FixRightToLeft(Get(term)); }

// Entries have the form "code:term" and are recorded by Get; HasTerm adds none.
std::vector<std::string> Localization::MissingTerms() {
  const auto& reported = TheState().reported;
  return {reported.begin(), reported.end()};
}

bool Localization::HasTerm(std::string_view term) { return Find(Current(), term) || Find(Fallback(), term); }

bool Localization::IsRightToLeft() { return IsRightToLeftLanguage(TheState().currentCode); }

// Goes back to English; the next use reads the folder and catalogues from disk again.
void Localization::Reset() {
  State& state = TheState();
  state = State();
}

}  // namespace engine
