/*
 * Turns a catalog language code into what text drawing needs: a font list, label and list
 * punctuation, and a shaper tag. The Han table drives the font region and the tag through its
 * first matching row, while direction and punctuation look only at the part of the code before its
 * first "_" or "-". Codes are compared case-sensitively, and one that no rule knows gets the Latin
 * defaults. Nothing is kept between calls.
 */
#include "platform/text/text_language.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

struct HanRegion {
  std::string_view code;
  std::string_view familySuffix;
  std::string_view tag;
};

// Codes as the catalogs and the system's locales name them; a script subtag wins over a region.
constexpr std::array<HanRegion, 11> kHanRegions = {{
    {"ja", "JP", "ja"},
    {"ko", "KR", "ko"},
    {"zh_Hant", "TC", "zh-TW"},
    {"zh_Hans", "SC", "zh-CN"},
    {"zh_TW", "TC", "zh-TW"},
    {"zh_HK", "HK", "zh-HK"},
    {"zh_MO", "HK", "zh-HK"},
    {"zh_CN", "SC", "zh-CN"},
    {"zh_SG", "SC", "zh-CN"},
    {"zh", "SC", "zh-CN"},
    {"yue", "HK", "zh-HK"},
}};

// Written right to left: Arabic, Persian, Hebrew, Urdu, Pashto, Yiddish.
constexpr std::string_view kRightToLeftCodes[] = {"ar", "fa", "he", "ur", "ps", "yi"};
constexpr LabelPunctuation kPlainColon = {":", " "};
// NO-BREAK SPACE before the colon, as the French catalogue writes it before ':', ';', '!', '?'.
constexpr LabelPunctuation kFrenchColon = {"\u00A0:", " "};
constexpr LabelPunctuation kFullWidthColon = {"\uFF1A", ""};
constexpr std::string_view kLatinFamily = "Play";
constexpr std::string_view kRightToLeftLatinFamily = "Noto Sans";

// The family prefixes whose last word names the region.
constexpr std::string_view kCjkFamilies[] = {"Noto Sans CJK ", "Noto Serif CJK ", "Noto Sans Mono CJK "};

// Rows are tried in order and the first match wins, so the bare "zh" row must stay below the
// longer "zh_" rows: above them it would take "zh_TW" and answer SC. Null means the language has
// no regional Han form here.
const HanRegion* RegionOf(std::string_view code) {
  for (const HanRegion& region : kHanRegions) {
    if (!code.starts_with(region.code)) continue;
    // The match must end where a subtag ends, so "ja_JP" matches "ja" but "jav" does not. The size
    // is tested first, which keeps the index inside the view.
    if (code.size() == region.code.size() || code[region.code.size()] == '_' ||
        code[region.code.size()] == '-')
      return &region;
  }
  return nullptr;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Replaces only the word after a known prefix: "Noto Serif CJK JP Bold" with "TC" becomes "Noto
// Serif CJK TC Bold". Other families come back unchanged.
std::string WithRegion(std::string_view family, std::string_view suffix) {
  for (std::string_view prefix : kCjkFamilies) {
    if (!family.starts_with(prefix)) continue;
    const std::string_view rest = family.substr(prefix.size());
    // "Noto Sans CJK JP Bold" keeps its style words after the region.
    const size_t end = rest.find(' ');
    return std::string(prefix) + std::string(suffix) +
           std::string(end == std::string_view::npos ? "" : rest.substr(end));
  }
  return std::string(family);
}

// Without a separator the search gives npos, and substr then keeps the whole code.
std::string_view LanguageOf(std::string_view code) { return code.substr(0, code.find_first_of("_-")); }

}  // namespace

bool IsRightToLeftLanguage(std::string_view languageCode) {
  const std::string_view language = LanguageOf(languageCode);
  return std::find(std::begin(kRightToLeftCodes), std::end(kRightToLeftCodes), language) !=
         std::end(kRightToLeftCodes);
}

std::string FontsForLanguage(std::string_view families, std::string_view languageCode) {
  const HanRegion* region = RegionOf(languageCode);
  const bool rightToLeft = IsRightToLeftLanguage(languageCode);
  // Returned exactly as given, without the trimming and duplicate removal done below.
  if (!region && !rightToLeft) return std::string(families);
  std::vector<std::string> list;
  while (true) {
    const size_t comma = families.find(',');
    std::string family(Trim(families.substr(0, comma)));
    if (region) family = WithRegion(family, region->familySuffix);
    if (rightToLeft && family == kLatinFamily) family = kRightToLeftLatinFamily;
    // Switching can make two entries equal: "Noto Sans CJK JP, Noto Sans CJK SC" both become JP
    // for "ja". Keeping the first preserves the order in which families are tried.
    if (std::find(list.begin(), list.end(), family) == list.end()) list.push_back(std::move(family));
    if (comma == std::string_view::npos) break;
    families.remove_prefix(comma + 1);
  }
  std::string out;
  for (const std::string& family : list) out += (out.empty() ? "" : ", ") + family;
  return out;
}

LabelPunctuation LabelPunctuationOf(std::string_view languageCode) {
  const std::string_view language = LanguageOf(languageCode);
  if (language == "fr") return kFrenchColon;
  // Korean is in the Han table for its fonts but takes the plain colon and comma.
  if (language == "ja" || language == "zh" || language == "yue") return kFullWidthColon;
  return kPlainColon;
}

std::string_view ListSeparatorOf(std::string_view languageCode) {
  const std::string_view language = LanguageOf(languageCode);
  if (language == "ja" || language == "zh" || language == "yue") return "\u3001";
  // Narrower than the right-to-left list: Hebrew, for one, falls through to the plain comma.
  if (language == "ar" || language == "fa" || language == "ur") return "\u060C ";
  return ", ";
}

std::string JoinList(const std::vector<std::string>& items, std::string_view languageCode) {
  const std::string_view separator = ListSeparatorOf(languageCode);
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

// The table goes first because its tags name a place rather than a script, so "zh_Hant" gives
// "zh-TW". Other codes only change separators: "pt_BR" gives "pt-BR".
std::string ShaperLanguageTag(std::string_view languageCode) {
  if (const HanRegion* region = RegionOf(languageCode)) return std::string(region->tag);
  std::string tag(languageCode);
  for (char& c : tag)
    if (c == '_') c = '-';
  return tag;
}

}  // namespace engine
