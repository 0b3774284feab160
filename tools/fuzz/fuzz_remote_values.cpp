// The remote configuration record: fetched from a loopback server whose answer is the input,
// activated and copied into the game as at start, then read by the capsules and the daily bonus.
#include <cstdlib>

#include "collections/capsules.h"
#include "fuzz_game.h"
#include "platform/services/remote_config.h"
#include "store/daily_bonus_table.h"
#include "store/remote_config_manager.h"

namespace {

constexpr double kFetchSeconds = 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Game();
  const std::string& url = fuzz::ReplyWith(fuzz::AsText(data, size));
  engine::RemoteConfig::Reset();
  RemoteConfigManager::SetDefault();
  engine::RemoteConfig::SetSource(url);
  bool fetched = false;
  engine::RemoteConfig::Fetch([&] {
    fetched = true;
    RemoteConfigManager::FetchComplete();
  });
  if (!fuzz::RunUntilSeconds([&] { return fetched; }, kFetchSeconds)) std::abort();
  Capsules::GetTypeWeights();
  for (int type = 0; type < Capsules::kTypeCount; ++type) {
    Capsules::GetCardsChances(type);
    Capsules::GetNewCardsTypesPoolString(type);
  }
  Capsules::SetForcedSpec();
  Capsules::GetNewCapsulesTypesPoolString();
  Capsules::GetNextCapsuleTypeFromPoolReadOnly();
  DailyBonusJSON::Current();
  return 0;
}
