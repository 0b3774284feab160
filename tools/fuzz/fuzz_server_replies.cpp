// The game server's replies: each input is the body of the answer to a load and to an id request,
// sent by a loopback server and taken through the game's own requests to their callbacks; a
// loaded save is then taken up as the account connection takes it.
#include <cstdlib>

#include "core/global_vars.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/server_manager.h"
#include "core/server_requests.h"
#include "fuzz_game.h"

namespace {

// A loopback reply comes within milliseconds; one that never completes its request hangs.
constexpr double kReplySeconds = 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Game();
  const std::string& url = fuzz::ReplyWith(fuzz::AsText(data, size));
  GlobalVars::CurrServer = url;
  GlobalVars::UserID = "fuzz-user";

  bool loaded = false;
  HTTPLoad::Load(
      [&](const std::string& save) {
        loaded = true;
        if (!save.empty() && !Logic::IsErrorGPGSStr(save)) PrefsM::SaveStringToVars(save);
      },
      [&] { loaded = true; }, false);
  if (!fuzz::RunUntilSeconds([&] { return loaded; }, kReplySeconds)) std::abort();

  bool answered = false;
  HTTPGetID::GetID(
      "fuzz-device", [&](const std::string&) { answered = true; }, [&] { answered = true; });
  if (!fuzz::RunUntilSeconds([&] { return answered; }, kReplySeconds)) std::abort();
  ServerManager::MaskReply(fuzz::AsText(data, size));
  return 0;
}
