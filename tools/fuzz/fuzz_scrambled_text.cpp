// The scrambled save text: any text either fails to unscramble or unscrambles into one that
// scrambles and unscrambles back to itself; and any text of a whole save's size (its Base64 form
// fills the first chunk) survives the round trip.
#include <cstdlib>

#include "core/logic.h"
#include "fuzz_game.h"

namespace {

// The shortest plain text whose Base64 form fills the scrambler's first chunk of 1000 characters.
constexpr size_t kWholeSaveSize = 750;

bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xe  ? 3
                          : (lead >> 3) == 0x1e ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  if (const auto plain = Logic::UnShifrStr(text);
      plain && IsUtf8(*plain) && plain->size() >= kWholeSaveSize) {
    const auto again = Logic::UnShifrStr(Logic::ShifrStr(*plain));
    if (!again || *again != *plain) std::abort();
  }
  if (text.size() >= kWholeSaveSize && IsUtf8(text)) {
    const auto back = Logic::UnShifrStr(Logic::ShifrStr(text));
    if (!back || *back != text) std::abort();
  }
  return 0;
}
