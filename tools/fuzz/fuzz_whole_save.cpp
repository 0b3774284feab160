// The whole-save string as a server copy brings it: refused as the account connection refuses it,
// else stored over the progress and taken up by a full start of the game, from its first scene to
// the scene the preloader chooses, which then runs for half a second.
#include "app/driver.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "fuzz_game.h"
#include "platform/scene/scene_manager.h"

namespace {

// The start flag of the accepted privacy terms: without it the start waits at the privacy window.
constexpr int kTermsAcceptedFlag = 2;
// A start takes a few seconds of frames: the preloader's pause and its background load.
constexpr int kStartFrames = 1200;
constexpr int kSettleFrames = 30;

bool LeftThePreloader() {
  const std::string& scene = engine::SceneManager::ActiveName();
  return scene == Preloader::kFightScene || scene == Preloader::kGlobalMapScene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  PlayDriver& game = fuzz::Game();
  if (Logic::IsErrorGPGSStr(text)) return 0;
  PrefsM::SaveStringToVars(text);
  PrefsM::SetINIT(kTermsAcceptedFlag, '1');
  game.RunFrames(1);
  if (!game.Start()) return 0;
  if (fuzz::RunUntil(LeftThePreloader, kStartFrames)) game.RunFrames(kSettleFrames);
  return 0;
}
