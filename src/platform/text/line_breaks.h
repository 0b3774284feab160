#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where a line may break beyond what the shaper's rules say. Japanese has no spaces, and the
// shaper may break between any two of its letters (it keeps the rules that hold a "。", "、" or
// "ー" to the letter before them), so a line could end in the middle of a word ("くださ" / "い。").
// Japanese texts are set by phrases instead: a word (kanji, katakana, Latin letters or digits)
// with the kana that follow it, its endings and particles. Chinese breaks between any two
// characters, as its printers do.
namespace engine {

struct TextRange {
  size_t begin = 0;  // bytes
  size_t end = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The text with each space between two digits ("1 240", as the game groups thousands) made a
// no-break space: a line never breaks inside the number, and in a right-to-left line the two
// groups stay one number instead of trading places ("240 1").
std::string KeepNumbersWhole(std::string_view text);

// Whether the language's lines break between phrases ("ja").
bool BreaksBetweenPhrases(std::string_view languageCode);

// The phrases of a Japanese text of two letters or more, inside which a line should not break;
// spaces, punctuation and symbols lie between them. The text is UTF-8; an invalid one has none.
std::vector<TextRange> JapanesePhrases(std::string_view text);

}  // namespace engine
