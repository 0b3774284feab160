#include <cmath>

#include "core/base64.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "platform/base/random.h"

// The server copy of the progress is the whole-save string scrambled: its Base64 form cut into
// chunks of 1000 characters, the first chunk into ten parts of 100, with the digit count of the
// text's length, the length digits and the key characters mixed in between, the whole reversed.
// The mixed-in characters carry no check: the unscrambler drops them by position.
namespace {

constexpr size_t kChunk = 1000;
constexpr size_t kPart = 100;
constexpr size_t kFirstChunkParts = 10;
constexpr size_t kLengthDigitSlots = 9;
// The first chunk's ten parts, each after one mixed-in character.
constexpr size_t kFirstGroup = kPart + 1;
constexpr size_t kFirstBlock = kFirstGroup * kFirstChunkParts;
// Every later chunk with the mixed-in character in front of it.
constexpr size_t kLaterGroup = kChunk + 1;

char FillerDigit() { return static_cast<char>('0' + engine::Random::Range(0, 9)); }

std::string PieceOrEmpty(const std::vector<std::string>& pieces, size_t i) {
  return i < pieces.size() ? pieces[i] : std::string();
}

}  // namespace

std::string Logic::ShifrStr(std::string_view text) {
  const std::string length = std::to_string(Utf16Length(text));
  const std::string base64 = base64::Encode(text);
  const auto chunks = StringSplitBy(base64, static_cast<int>(kChunk));
  const auto parts = StringSplitBy(PieceOrEmpty(chunks, 0), static_cast<int>(kPart));
  const std::string& key = GlobalVars::AuthKey;

  std::string scrambled = std::to_string(length.size());
  for (size_t i = 0; i < kLengthDigitSlots; ++i) {
    scrambled += PieceOrEmpty(parts, i);
    scrambled += i < length.size() ? length[i] : FillerDigit();
  }
  scrambled += PieceOrEmpty(parts, kLengthDigitSlots);
  scrambled += key.empty() ? FillerDigit() : key[0];
  for (size_t k = 1; k < chunks.size(); ++k) {
    scrambled += chunks[k];
    scrambled += k < key.size() ? key[k] : FillerDigit();
  }
  return RevertString(scrambled);
}

std::optional<std::string> Logic::UnShifrStr(std::string_view text) {
  const std::string scrambled = RevertString(text);
  if (scrambled.size() < kFirstBlock) return std::nullopt;
  std::string base64;
  for (size_t group = 0; group < kFirstChunkParts; ++group)
    base64 += scrambled.substr(group * kFirstGroup + 1, kPart);
  for (size_t start = kFirstBlock; start < scrambled.size(); start += kLaterGroup)
    base64 += scrambled.substr(start + 1, kChunk);
  if (base64.size() % kChunk != 0) base64.pop_back();
  return base64::Decode(base64);
}

std::vector<std::string> Logic::StringSplitBy(std::string_view text, int num) {
  std::vector<std::string> pieces;
  if (num <= 0) return pieces;
  const auto count =
      static_cast<size_t>(std::ceil(static_cast<float>(text.size()) / static_cast<float>(num)));
  const auto size = static_cast<size_t>(num);
  for (size_t i = 0; i < count && i * size < text.size(); ++i)
    pieces.emplace_back(text.substr(i * size, size));
  return pieces;
}

std::string Logic::RevertString(std::string_view text) {
  // Reverses whole characters, so that a text with letters beyond ASCII stays valid UTF-8.
  std::string reversed;
  reversed.reserve(text.size());
  size_t end = text.size();
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    reversed.append(text.substr(start, end - start));
    end = start;
  }
  return reversed;
}

int64_t Logic::Utf16Length(std::string_view text) {
  int64_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;
    // A four-byte sequence lies beyond the basic plane and takes two UTF-16 units.
    units += (byte & 0xF8) == 0xF0 ? 2 : 1;
  }
  return units;
}
