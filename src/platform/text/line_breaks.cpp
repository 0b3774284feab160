/*
 * Finds the places in a text where a line should not break, working on UTF-8 bytes.
 * KeepNumbersWhole returns a changed text, while JapanesePhrases returns byte ranges into the
 * given one, found in one pass that compares each letter's kind with the one before. Nothing is
 * kept between calls.
 */
#include "platform/text/line_breaks.h"

#include <glib.h>

namespace engine {
namespace {

enum class Kind { Gap, Kanji, Hiragana, Katakana, Word, Continues };

constexpr gunichar kProlongedSound = 0x30FC;  // ー
constexpr gunichar kIterationKanji = 0x3005;  // 々
// Honorific prefixes: "お前", "ご注意" are one word although the prefix is kana.
constexpr gunichar kHonorifics[] = {0x304A, 0x3054};  // お, ご

// Marks that prolong or repeat a sound are tested before the script, since they take the kind of
// the letter before them.
Kind KindOf(gunichar c) {
  if (c == kProlongedSound || c == kIterationKanji || (c >= 0x309D && c <= 0x309E) ||
      (c >= 0x30FD && c <= 0x30FE))
    return Kind::Continues;
  switch (g_unichar_get_script(c)) {
    case G_UNICODE_SCRIPT_HAN: return Kind::Kanji;
    case G_UNICODE_SCRIPT_HIRAGANA: return Kind::Hiragana;
    case G_UNICODE_SCRIPT_KATAKANA: return Kind::Katakana;
    default: break;
  }
  return g_unichar_isalnum(c) ? Kind::Word : Kind::Gap;
}

bool IsHonorific(gunichar c) {
  for (const gunichar prefix : kHonorifics)
    if (c == prefix) return true;
  return false;
}

constexpr std::string_view kNoBreakSpace = "\u00A0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string KeepNumbersWhole(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Neighbours are read from the original text, so "1 240 500" gets both its spaces replaced.
    if (text[i] == ' ' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
      out += kNoBreakSpace;
    else
      out += text[i];
  }
  return out;
}

bool BreaksBetweenPhrases(std::string_view languageCode) {
  return languageCode == "ja" || languageCode.starts_with("ja_") || languageCode.starts_with("ja-");
}

// Each kana or kanji here takes three bytes: "お前は強い" gives 0 to 9 and 9 to 15. The お is a lone
// honorific, so 前 stays with it; 強 follows は and starts the second phrase.
std::vector<TextRange> JapanesePhrases(std::string_view text) {
  std::vector<TextRange> phrases;
  // The loop steps by lead bytes, which would run past the end of a text cut inside a letter.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return phrases;
  TextRange phrase;
  size_t letters = 0;
  Kind last = Kind::Gap;
  gunichar lastLetter = 0;
  auto close = [&](size_t at) {
    if (letters >= 2) phrases.push_back({phrase.begin, at});
    letters = 0;
  };
  const char* const start = text.data();
  for (const char* at = start; at < start + text.size(); at = g_utf8_next_char(at)) {
    const size_t offset = static_cast<size_t>(at - start);
    const gunichar c = g_utf8_get_char(at);
    Kind kind = KindOf(c);
    // A mark after a gap counts as katakana; otherwise it takes the last kind, so last is never
    // Continues.
    if (kind == Kind::Continues) kind = last == Kind::Gap ? Kind::Katakana : last;
    if (kind == Kind::Gap) {
      close(offset);
    } else {
      // A new word after kana starts a new phrase, unless the kana was a lone honorific prefix.
      const bool newWord =
          last == Kind::Hiragana && kind != Kind::Hiragana && !(letters == 1 && IsHonorific(lastLetter));
      if (letters == 0 || newWord) {
        close(offset);
        phrase.begin = offset;
      }
      ++letters;
    }
    last = kind;
    lastLetter = c;
  }
  close(text.size());
  return phrases;
}

}  // namespace engine
