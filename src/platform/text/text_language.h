#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the language of a text changes in how it is drawn. Han characters have regional forms:
// the same code point is drawn differently in Japan, mainland China and Taiwan, and the CJK font
// families come one per region. A language is given as a catalog code ("ja", "zh_Hant", "ar").
namespace engine {

// Whether the language is written right to left ("ar", "fa_IR", "he").
bool IsRightToLeftLanguage(std::string_view languageCode);

// The family list with every CJK family ("Noto Sans CJK JP", "Noto Serif CJK SC", ...) switched
// to the region of the language. A right-to-left language's list has Noto Sans in place of Play:
// Play's brackets are not mirrored in right-to-left lines, so "(1 - 9)" came out as ")1 - 9(".
// Other lists stay as they are.
std::string FontsForLanguage(std::string_view families, std::string_view languageCode);

// How a label is joined to what it names ("Wave: 3"). French sets a no-break space before the
// colon, so that the colon never starts a line; Chinese and Japanese write the full-width colon,
// which carries its own space.
struct LabelPunctuation {
  std::string_view colon;
  std::string_view spaceAfter;
};
LabelPunctuation LabelPunctuationOf(std::string_view languageCode);

// What stands between the items of a list: ", ", the Japanese and Chinese enumeration comma "、",
// the Arabic comma "، ".
std::string_view ListSeparatorOf(std::string_view languageCode);
// Texts joined into a list with that separator: "a, b", "a、b", "a، b".
std::string JoinList(const std::vector<std::string>& items, std::string_view languageCode);

// The language tag the shaper takes ("zh-TW" for "zh_Hant"); empty for an empty code.
std::string ShaperLanguageTag(std::string_view languageCode);

}  // namespace engine
