/*
 * Checks the text scrambler in Logic and the Base64 under it, from fixed vectors up to whole round
 * trips. ShifrStr encodes a text in Base64, cuts it into chunks, weaves in the text's length,
 * characters of GlobalVars::AuthKey and random filler digits, and stores the result reversed;
 * UnShifrStr undoes this. The layout tests therefore turn the result round again, or build their
 * pattern forwards and reverse it. The key is global state, so a test that looks at key characters
 * sets it before scrambling.
 */
#include <gtest/gtest.h>

#include "core/base64.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "platform/base/random.h"

namespace {

std::string Repeat(std::string_view text, int times) { return Logic::FillStringSymbols(text, times); }

// A scrambled text matches a pattern whose '?' stand for filler digits 0 to 8.
void ExpectMatches(const std::string& scrambled, const std::string& pattern) {
  // The sizes must agree before the loop indexes both strings by the pattern's length. A failed
  // ASSERT here leaves only this helper, and the calling test runs on.
  ASSERT_EQ(scrambled.size(), pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A '9' in a filler place fails: fillers stop at 8.
    if (pattern[i] == '?')
      EXPECT_TRUE(scrambled[i] >= '0' && scrambled[i] <= '8') << "filler at " << i;
    else
      ASSERT_EQ(scrambled[i], pattern[i]) << "at " << i;
  }
}

TEST(Scrambler, Base64FollowsTheStandardAlphabet) {
  // The last pair covers bytes above 0x7f and the '/' of the alphabet: ff fe splits into the
  // six-bit values 63, 63 and 56, which are '/', '/' and '4', plus one '='.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xff\xfe", "//4="}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(base64::Encode(bytes), text);
    EXPECT_EQ(base64::Decode(text), bytes);
  }
  // In turn: a length that is no multiple of four, a letter after the padding, three padding
  // signs, a character outside the alphabet, and padding in the middle of the text.
  for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "Zg==Zg=="})
    EXPECT_FALSE(base64::Decode(bad)) << bad;
}

TEST(Scrambler, AThousandCharacterFormIsLaidOutByHand) {
  // 750 "A" are 250 groups "QUFB" in Base64: exactly one chunk of 1000 characters, ten parts of
  // "QUFB" x 25. The length 750 has three digits, so D is 3, then 7, 5, 0, then six fillers.
  GlobalVars::AuthKey = "0123456789abcdef0123456789abcdef";
  const std::string part = Repeat("QUFB", 25);
  std::string before = "3";
  const std::string lengthSlots = "750??????";
  // Nine of the ten parts are followed by a length slot; the tenth is followed by the first key
  // character instead. With the leading digit that makes 1 + 10 x 101 = 1011 characters.
  for (int i = 0; i < 9; ++i) before += part + lengthSlots[i];
  before += part + "0";
  const std::string pattern(before.rbegin(), before.rend());
  const std::string scrambled = Logic::ShifrStr(Repeat("A", 750));
  ExpectMatches(scrambled, pattern);
  EXPECT_EQ(scrambled.size(), 1011u);
  EXPECT_EQ(scrambled.front(), '0');
  EXPECT_EQ(scrambled.back(), '3');
  EXPECT_EQ(Logic::UnShifrStr(scrambled), Repeat("A", 750));
}

TEST(Scrambler, LaterChunksEachCarryAKeyCharacter) {
  GlobalVars::AuthKey = "fedcba9876543210fedcba9876543210";
  // 1500 "A" give 2000 Base64 characters: a second chunk of 1000 followed by key character 1.
  const std::string scrambled = Logic::ShifrStr(Repeat("A", 1500));
  // The first chunk takes 1011 characters and the second 1000 plus its key character: 1011 + 1001
  // = 2012. Reversed, the second key character 'e' comes first, the first one 'f' sits 1001 places
  // later, and the digit count of "1500" ends the text.
  ASSERT_EQ(scrambled.size(), 2012u);
  EXPECT_EQ(scrambled.front(), 'e');
  EXPECT_EQ(scrambled[1001], 'f');
  EXPECT_EQ(scrambled.back(), '4');
  EXPECT_EQ(Logic::UnShifrStr(scrambled), Repeat("A", 1500));
  // 753 "A" give 1004 characters: a short last chunk, whose trailing key character is dropped.
  const std::string shortTail = Logic::ShifrStr(Repeat("A", 753));
  // 1011 for the first chunk, 4 for the rest of the Base64 and 1 for the character after it.
  EXPECT_EQ(shortTail.size(), 1016u);
  EXPECT_EQ(Logic::UnShifrStr(shortTail), Repeat("A", 753));
}

TEST(Scrambler, ChunksBeyondTheKeyGetFillers) {
  GlobalVars::AuthKey = "0123456789abcdef0123456789abcdef";
  // 25 500 "A" give 34 000 characters, 34 chunks: chunks 32 and 33 are followed by fillers.
  const std::string text = Repeat("A", 25500);
  const std::string scrambled = Logic::ShifrStr(text);
  const std::string forward(scrambled.rbegin(), scrambled.rend());
  // Counts chunks from 0 in forward order: chunk 0 with its key character ends at index 1010, and
  // each later chunk adds 1001. The key has 32 characters, so chunk 31 is the last to get one.
  const auto keyCharacterAfterChunk = [&](size_t k) { return forward[1011 + k * 1001 - 1]; };
  EXPECT_EQ(keyCharacterAfterChunk(1), '1');
  EXPECT_EQ(keyCharacterAfterChunk(31), 'f');
  for (size_t k : {32u, 33u})
    EXPECT_TRUE(keyCharacterAfterChunk(k) >= '0' && keyCharacterAfterChunk(k) <= '8');
  EXPECT_EQ(Logic::UnShifrStr(scrambled), text);
}

TEST(Scrambler, AnyTextRoundTripsWhateverTheKeyAndFillers) {
  const std::string unicode = Repeat("Привет, 世界! \xF0\x9F\x98\x80|,&&&", 60);
  for (uint64_t seed : {1u, 2u, 3u}) {
    engine::Random::Seed(seed);
    GlobalVars::AuthKey = seed == 1 ? "00000000000000000000000000000000" : "abcdefabcdefabcdefabcdefabcdefab";
    for (int length : {750, 900, 1500, 3001, 12345}) {
      // Halving rounds odd lengths down, so 3001 tests 3000 characters and 12345 tests 12344,
      // whose Base64 ends in padding.
      const std::string text = Repeat("x!", length / 2);
      EXPECT_EQ(Logic::UnShifrStr(Logic::ShifrStr(text)), text) << length;
    }
    EXPECT_EQ(Logic::UnShifrStr(Logic::ShifrStr(unicode)), unicode);
  }
}

TEST(Scrambler, TheLengthCountsUtf16Units) {
  // Each repeat is 3 Cyrillic letters (3 units) and one emoji (2 units): 5 units a repeat.
  const std::string text = Repeat("абв\xF0\x9F\x98\x80", 200);
  EXPECT_EQ(Logic::Utf16Length(text), 1000);
  const std::string scrambled = Logic::ShifrStr(text);
  const std::string forward(scrambled.rbegin(), scrambled.rend());
  // 200 repeats are 2000 bytes, 1000 units or 800 code points. Four digits rule out code points,
  // and the slots, found after every 100 characters at multiples of 101, must spell 1000 and not
  // 2000.
  EXPECT_EQ(forward[0], '4');
  EXPECT_EQ(std::string({forward[101], forward[202], forward[303], forward[404]}), "1000");
}

TEST(Scrambler, DamagedTextsAreRecognisedAsSuch) {
  const std::string scrambled = Logic::ShifrStr(Repeat("A", 2000));
  EXPECT_FALSE(Logic::UnShifrStr(""));
  EXPECT_FALSE(Logic::UnShifrStr(scrambled.substr(0, 900)));
  std::string damaged = scrambled;
  // '*' is no Base64 character, and index 500 falls inside the last chunk: 2000 "A" give 2668
  // Base64 characters, so the reversed text starts with one key character and then the 668 of that
  // chunk.
  damaged[500] = '*';
  EXPECT_FALSE(Logic::UnShifrStr(damaged));
  // Cutting the front of the reversed text removes the end of the forward one: the last key
  // character and two Base64 characters.
  EXPECT_FALSE(Logic::UnShifrStr(scrambled.substr(3)));
}

TEST(Scrambler, SplitAndReverseHelpers) {
  const auto pieces = Logic::StringSplitBy(std::string(250, 'a'), 100);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[2].size(), 50u);
  EXPECT_TRUE(Logic::StringSplitBy("", 100).empty());
  EXPECT_EQ(Logic::RevertString("abc"), "cba");
  // Reversal goes by character. Each of these letters takes two bytes in UTF-8, so turning the
  // bytes round would break them.
  EXPECT_EQ(Logic::RevertString("аб"), "ба");
}

}  // namespace
