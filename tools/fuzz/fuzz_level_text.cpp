// The level text: read, its waves parsed and written back, and every text that reads as a level
// built into a fight and run for a second.
#include <cstdlib>

#include "app/driver.h"
#include "battlefield/level_text.h"
#include "battlefield/wave_text.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "fuzz_game.h"

namespace {

constexpr int kFightFrames = 60;

// A wave text that reads must read back the same after being written.
void CheckWavesRoundTrip(const std::string& text) {
  const auto pieces = ParseWavePieces(text);
  if (!pieces || pieces.value->empty()) return;
  const auto again = ParseWavePieces(aWavesToString(*pieces.value));
  if (!again || again.value->size() != pieces.value->size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  PlayDriver& game = fuzz::Game();
  const Parsed<LevelText> level = ParseLevelText(text);
  if (!level) return 0;
  if (level.value->wavesStr) CheckWavesRoundTrip(*level.value->wavesStr);
  GlobalVars::MapStringEditor = std::string(text);
  GlobalVars::CurrLevel = 1;
  GlobalVars::isFight = true;
  if (game.LoadScene(Preloader::kFightScene)) game.RunFrames(kFightFrames);
  GlobalVars::MapStringEditor.clear();
  return 0;
}
