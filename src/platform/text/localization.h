#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/number_text.h"

// The game's texts in the player's language. Every text is a term translated through the catalog
// data/locale/<code>.po of the current language; the catalog's header field "X-Language-Name"
// gives the language's name ("English", "Chinese (Simplified)"), by which the game chooses it.
// A term missing from the current language falls back to English ("en.po"), then to the term.
namespace engine {

class Localization {
 public:
  // The names of the languages that have a catalog, in the order of their codes.
  static std::vector<std::string> AvailableLanguages();
  // Switches the language at once, without the system's locales; false for an unknown name.
  static bool SetCurrentLanguage(std::string_view name);
  // The current language's name; English until another is set.
  static const std::string& CurrentLanguage();
  // The current language's code, the catalog's file name ("en", "zh_TW").
  static const std::string& CurrentCode();

  // The term in the current language. A term missing there is logged once.
  static std::string Get(std::string_view term);
  // Get with the right-to-left fix.
  static std::string GetFixed(std::string_view term);
  static bool HasTerm(std::string_view term);
  // The terms asked for that the language they were asked in lacks, as "code:term", sorted.
  static std::vector<std::string> MissingTerms();

  static bool IsRightToLeft();
  // Prepares a text of a right-to-left language for display; other languages' texts pass as they
  // are. The renderer orders and shapes the letters itself, but takes a line's direction from its
  // first strong letter, so a line opening with a digit or a Latin word would be set left to
  // right: every line is marked right-to-left. With maxCharsPerLine above 0 the text is first
  // wrapped at spaces into lines of at most that many characters.
  static std::string FixRightToLeft(std::string_view text, int maxCharsPerLine = 0);

  // A label and what it names, punctuated as the current language writes it: "Wave: 3",
  // "Vague\u00A0: 3", "波次：3". Texts, not terms: the caller translates the label.
  static std::string LabelValue(std::string_view label, std::string_view value);
  // A label ended by the current language's colon, for a value that stands elsewhere: "Price:".
  static std::string WithColon(std::string_view label);

  // A text with a number in the place its "{0}" marks, so that each language orders the two as it
  // reads them: "Day {0}" gives "Day 3", "{0}日目" gives "3日目". A text without the mark (a term
  // missing from every catalogue comes back as its key) is followed by a space and the number.
  static std::string WithNumber(std::string_view text, long long number);

  // A decimal and a percentage as the current language writes them: "2.5" and "+20%" in English,
  // "2,5" and "+20\u00A0%" in French, "%20" in Turkish. At most maxFractionDigits digits follow
  // the decimal mark, trailing zeros dropped.
  static std::string Decimal(double value, int maxFractionDigits, PlusSign plus = PlusSign::Hidden);
  static std::string Percent(double value, int maxFractionDigits = 0, PlusSign plus = PlusSign::Hidden);

  // Upper case by the rules of the current language: a Turkish or Azeri i becomes a dotted
  // capital, German ß becomes SS.
  static std::string ToUpper(std::string_view text);
  static std::string ToUpper(std::string_view text, std::string_view languageCode);

  // Forgets the loaded catalogs and returns to English; for tests that change the data folder.
  static void Reset();
};

}  // namespace engine
