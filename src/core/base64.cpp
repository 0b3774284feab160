/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions pack a group into the low 24 bits of an integer, first byte highest, and cut it into
 * 6-bit or 8-bit pieces. Decode looks characters up in a table computed at compile time from the
 * same alphabet that Encode indexes, so the two cannot drift apart.
 */
#include "core/base64.h"

#include <array>
#include <cstdint>

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;

// Inverts the alphabet: 'A' gives 0, '/' gives 63 and any other byte kInvalid. '=' is invalid too,
// which is how Decode rejects padding in the first two places of a group.
constexpr std::array<int, 256> MakeValues() {
  std::array<int, 256> values{};
  for (auto& value : values) value = kInvalid;
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}
constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // The step through unsigned char keeps bytes above 127 from being sign-extended over the rest
    // of the group.
    uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (left > 1) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (left > 2) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    // Missing bytes count as zero bits and their characters become '='. "Ma" splits into 19, 22
    // and 4 and gives "TWE=".
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  // Empty text passes this test and decodes to an empty string, not to nullopt.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const size_t padding = (text[i + 3] == '=' ? 1 : 0) + (text[i + 2] == '=' ? 1 : 0);
    // Padding may stand only in the last group, and a '=' in the third place needs one in the
    // fourth.
    if (padding > 0 && (!last || (padding == 1 && text[i + 2] == '='))) return std::nullopt;
    uint32_t group = 0;
    for (size_t j = 0; j < 4 - padding; ++j) {
      const int value = kValues[static_cast<unsigned char>(text[i + j])];
      if (value == kInvalid) return std::nullopt;
      group |= static_cast<uint32_t>(value) << (18 - 6 * j);
    }
    bytes += static_cast<char>((group >> 16) & 0xFF);
    // One '=' leaves two bytes in the group and two leave one.
    if (padding < 2) bytes += static_cast<char>((group >> 8) & 0xFF);
    if (padding < 1) bytes += static_cast<char>(group & 0xFF);
  }
  return bytes;
}

}  // namespace base64
