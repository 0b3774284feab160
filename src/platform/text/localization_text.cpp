/*
 * Shapes texts for display by the rules of the current language: right-to-left marks and wrapping,
 * label punctuation, numbers placed in texts, and capitals. The methods keep no state of their own
 * and ask for the current language at each call, so a language switch shows in the next result but
 * not in strings already built. Lengths are counted in Unicode code points through GLib, whose
 * UTF-8 functions need valid input; the methods that walk letters therefore check the text first
 * and return an invalid one unchanged.
 */
#include <glib.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/text/localization.h"
#include "platform/text/text_language.h"

namespace engine {
namespace {

// RIGHT-TO-LEFT MARK: an invisible strong right-to-left letter.
constexpr std::string_view kRightToLeftMark = "\u200F";
// Where WithNumber puts its number.
constexpr std::string_view kNumberMark = "{0}";

// Letters whose capital is more than one letter; the one-to-one mappings come from the Unicode
// tables.
struct FullCapital {
  gunichar letter;
  std::string_view capital;
};
// g_unichar_toupper returns one code point for one code point, so it cannot give these capitals;
// ToUpper looks here before asking it.
constexpr FullCapital kFullCapitals[] = {
    {0x00DF, "SS"},  {0xFB00, "FF"}, {0xFB01, "FI"}, {0xFB02, "FL"},      {0xFB03, "FFI"},
    {0xFB04, "FFL"}, {0xFB05, "ST"}, {0xFB06, "ST"}, {0x0149, "\u02BCN"}, {0x01F0, "J\u030C"},
};
constexpr gunichar kDottedCapitalI = 0x0130;

// Counts code points, so a combining accent counts as a letter of its own. The text must be valid
// UTF-8.
size_t CountLetters(std::string_view text) {
  return static_cast<size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

// The first n letters of a text, as bytes.
size_t BytesOfLetters(std::string_view text, size_t letters) {
  // The walk does not stop at the end of the view, so the text must hold at least that many
  // letters.
  const char* end = g_utf8_offset_to_pointer(text.data(), static_cast<glong>(letters));
  return static_cast<size_t>(end - text.data());
}

// Drops every mark in the text, including any that its author wrote. In valid UTF-8 a match cannot
// begin in the middle of a letter, so stepping by bytes is enough.
std::string WithoutMarks(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text.substr(at, kRightToLeftMark.size()) == kRightToLeftMark) {
      at += kRightToLeftMark.size();
      continue;
    }
    out += text[at++];
  }
  return out;
}

// Breaks one paragraph at spaces into lines of at most maxLetters letters; a longer word is cut.
std::vector<std::string> WrapParagraph(std::string_view paragraph, size_t maxLetters) {
  std::vector<std::string> lines;
  std::string line;
  size_t lineLetters = 0;
  // With maxLetters 5, "ab cd efghijkl" goes as follows: "cd" needs 2 + 1 + 2 = 5 and joins "ab";
  // the last word needs 5 + 1 + 8 = 14, so "ab cd" is finished, "efghi" is cut off as a line, and
  // "jkl" stays open with 3 letters.
  auto place = [&](std::string_view word) {
    size_t letters = CountLetters(word);
    const size_t needed = lineLetters == 0 ? letters : lineLetters + 1 + letters;
    if (needed <= maxLetters) {
      if (lineLetters > 0) line += ' ';
      line += word;
      lineLetters = needed;
      return;
    }
    if (lineLetters > 0) lines.push_back(std::move(line));
    line.clear();
    lineLetters = 0;
    // Cutting only while more than maxLetters remain leaves at least one letter for the open line.
    // maxLetters must be above 0, or the loop would never end; FixRightToLeft wraps only with such
    // a width.
    while (letters > maxLetters) {
      const size_t cut = BytesOfLetters(word, maxLetters);
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
      letters -= maxLetters;
    }
    line = std::string(word);
    lineLetters = letters;
  };
  while (!paragraph.empty()) {
    const size_t space = paragraph.find(' ');
    const std::string_view word = paragraph.substr(0, space);
    // Empty words come from leading, trailing or repeated spaces; skipping them reduces each run
    // within a line to one space.
    if (!word.empty()) place(word);
    if (space == std::string_view::npos) break;
    paragraph.remove_prefix(space + 1);
  }
  // An empty paragraph still gives one empty line, so blank lines survive the wrapping.
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::string Localization::FixRightToLeft(std::string_view text, int maxCharsPerLine) {
  if (!IsRightToLeft() || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
    return std::string(text);
  // The marks of an earlier fix are dropped first, so that fixing a fixed text changes nothing.
  const std::string plain = WithoutMarks(text);
  std::vector<std::string> lines;
  std::string_view rest = plain;
  while (true) {
    const size_t end = rest.find('\n');
    const std::string_view paragraph = rest.substr(0, end);
    if (maxCharsPerLine > 0) {
      for (std::string& line : WrapParagraph(paragraph, static_cast<size_t>(maxCharsPerLine)))
        lines.push_back(std::move(line));
    } else {
      lines.emplace_back(paragraph);
    }
    // A line feed at the very end leaves an empty last paragraph, which becomes a line of its own,
    // so the text keeps its final break.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  std::string out;
  for (const std::string& line : lines) {
    // Each line adds at least its mark, so out is empty only before the first line, even when that
    // line has no text.
    if (!out.empty()) out += '\n';
    out += kRightToLeftMark;
    out += line;
  }
  return out;
}

std::string Localization::LabelValue(std::string_view label, std::string_view value) {
  const LabelPunctuation punctuation = LabelPunctuationOf(CurrentCode());
  // The space after the colon is a separate piece, which lets WithColon leave it out.
  return std::string(label) + std::string(punctuation.colon) + std::string(punctuation.spaceAfter) +
         std::string(value);
}

std::string Localization::WithColon(std::string_view label) {
  return std::string(label) + std::string(LabelPunctuationOf(CurrentCode()).colon);
}

std::string Localization::WithNumber(std::string_view text, long long number) {
  const std::string digits = std::to_string(number);
  const size_t mark = text.find(kNumberMark);
  if (mark == std::string_view::npos) return std::string(text) + ' ' + digits;
  // Only the first mark is replaced. The text is cut and joined, not used as a format string, so
  // other braces in a translation stay as written.
  return std::string(text.substr(0, mark)) + digits + std::string(text.substr(mark + kNumberMark.size()));
}

std::string Localization::Decimal(double value, int maxFractionDigits, PlusSign plus) {
  return DecimalText(value, maxFractionDigits, CurrentCode(), plus);
}

std::string Localization::Percent(double value, int maxFractionDigits, PlusSign plus) {
  return PercentText(value, maxFractionDigits, CurrentCode(), plus);
}

std::string Localization::ToUpper(std::string_view text) { return ToUpper(text, CurrentCode()); }

std::string Localization::ToUpper(std::string_view text, std::string_view languageCode) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::string(text);
  // The region is cut off, so "az_AZ" counts as "az"; a code without an underscore is taken whole.
  const std::string_view language = languageCode.substr(0, languageCode.find('_'));
  const bool turkic = language == "tr" || language == "az";
  std::string out;
  out.reserve(text.size());
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
    const gunichar letter = g_utf8_get_char(at);
    // This comes before the general mapping, which knows no language and would give the undotted
    // I.
    if (turkic && letter == 'i') {
      char bytes[6];
      out.append(bytes, static_cast<size_t>(g_unichar_to_utf8(kDottedCapitalI, bytes)));
      continue;
    }
    const auto full = std::find_if(std::begin(kFullCapitals), std::end(kFullCapitals),
                                   [&](const FullCapital& entry) { return entry.letter == letter; });
    if (full != std::end(kFullCapitals)) {
      out += full->capital;
      continue;
    }
    // g_unichar_to_utf8 writes up to six bytes without a terminator and returns how many, so the
    // count goes along to append.
    char bytes[6];
    out.append(bytes, static_cast<size_t>(g_unichar_to_utf8(g_unichar_toupper(letter), bytes)));
  }
  return out;
}

}  // namespace engine
