#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The ten languages of the game, by the names the translation catalogues carry, with their
// button numbers in the language window and in the privacy window (Japanese and Turkish are
// swapped between the two windows, as their layouts have them).
namespace languages {

struct Language {
  std::string_view name;
  int languageWindowButton;
  int privacyWindowButton;
};

inline constexpr std::array<Language, 10> kAll = {{
    {"Russian", 0, 0},
    {"English", 1, 1},
    {"French", 2, 2},
    {"German", 3, 3},
    {"Spanish", 4, 4},
    {"Arabic", 5, 5},
    {"Japanese", 6, 7},
    {"Turkish", 7, 6},
    {"Chinese (Simplified)", 8, 8},
    {"Chinese (Traditional)", 9, 9},
}};

// The language for a system locale code ("ru_RU", "zh_TW", "be"); English for any other.
std::string_view ForSystemLocale(std::string_view locale);

std::optional<std::string_view> ByLanguageWindowButton(int button);
std::optional<std::string_view> ByPrivacyWindowButton(int button);
std::optional<int> LanguageWindowButtonOf(std::string_view name);
std::optional<int> PrivacyWindowButtonOf(std::string_view name);

// Makes a language current and remembers it for the next start. False, with a log line, when
// the game has no catalogue for it; the language then stays as it was.
bool Set(std::string_view name);
// Re-reads the names and texts that later folders translate once into tables of their own: the
// achievements' and, unless only those are asked for, the quest details' and the heroes'. Core
// cannot call those folders: they install this; programs without them leave it empty.
inline std::function<void(bool achievementsOnly)> reReadTranslatedTables;
void ReReadTranslatedTables(bool achievementsOnly = false);

// Makes the remembered language current, if there is one.
void RestoreSaved();

}  // namespace languages
