#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

// One translation catalog in the gettext .po form: each entry's msgid is a term, its msgstr the
// term's text in the catalog's language.
namespace engine {

struct LocalizationCatalog {
  // The header entry's fields ("Language", "X-Language-Name", ...).
  std::map<std::string, std::string, std::less<>> header;
  std::unordered_map<std::string, std::string> texts;
};

// Reads a catalog; a malformed line is reported with the file name and line number and its entry
// skipped. Untranslated and fuzzy entries are left out, so that the term falls back. With
// headerOnly the reading stops after the header entry.
LocalizationCatalog ReadCatalog(std::string_view text, std::string_view fileName, bool headerOnly = false);

}  // namespace engine
