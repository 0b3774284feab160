/*
 * Registers built-in defaults for the remotely tunable values, fetches the remote record and
 * applies it. Init runs these steps in order, and FetchComplete later takes the result: on success
 * it activates the values, copies the capsule and rating settings into their owners and logs every
 * key. On failure the game carries on with the values it has. Either final outcome is reported to
 * analytics, as Cloud or Local.
 */
#include "store/remote_config_manager.h"

#include <fmt/format.h>
#include <array>
#include <utility>

#include "collections/capsules.h"
#include "core/settings.h"
#include "platform/base/log.h"
#include "platform/services/remote_config.h"
#include "store/firebase_manager.h"
#include "store/rate_manager.h"

namespace {

using engine::RemoteConfig;
using Value = RemoteConfig::Value;

// The adjacent literals join into one JSON text, so the comma between two entries has to stand
// inside a piece.
constexpr const char* kAlternativePriceDefault =
    R"({"IAPs":[{"com.morvik.gold_badge":"a","com.morvik.silver_badge":"a","crys1":"a","crys2":"a","crys3":"a",)"
    R"("crys4":"a","double_pay1":"a","double_pay2":"a","first_pay1":"a","fuel4":"a","lose_pay1":"a",)"
    R"("repair1":"a","repair2":"a","soft_pay1":"a","soft_pay2":"a","soft_pay3":"a","soft_pay4":"a",)"
    R"("soft_pay5":"a","soft_pay6":"a"}]})";

// The daily calendar, a week a row: the amounts of days 1-2, 3-4 and 5-6 (gold, then crystals)
// and the card level of day 7.
struct BonusWeek {
  std::array<int, 3> amounts;
  int cardLevel;
};
// Row order is calendar order: ten rows of seven days give 70 days, and another row would lengthen
// the calendar by a week.
constexpr std::array<BonusWeek, 10> kBonusWeeks = {{
    {{25, 50, 80}, 2},
    {{120, 160, 200}, 3},
    {{240, 280, 320}, 3},
    {{360, 400, 440}, 4},
    {{480, 520, 560}, 4},
    {{600, 640, 680}, 4},
    {{720, 760, 800}, 5},
    {{840, 880, 920}, 5},
    {{960, 1000, 1000}, 5},
    {{1040, 1080, 1120}, 5},
}};

// Writes the table out as JSON with one running day number. The first week gives day 1 Gold 25,
// day 2 Crystals 25, day 3 Gold 50 and so on up to day 7 Card 2; the second week starts at day 8
// with Gold 120.
std::string BuildDailyBonusDefault() {
  std::string records;
  int day = 1;
  auto add = [&](const char* type, int amount) {
    // The comma goes before every record except the first, so the array has no trailing one.
    if (!records.empty()) records += ",";
    // Doubled braces print as single ones in fmt. The day advances here, once per record, so the
    // order of the calls to add sets the calendar.
    records += fmt::format(R"({{"RewardDay":{},"RewardType":"{}","RewardAmount":{}}})", day++, type, amount);
  };
  for (const BonusWeek& week : kBonusWeeks) {
    for (int amount : week.amounts) {
      add("Gold", amount);
      add("Crystals", amount);
    }
    add("Card", week.cardLevel);
  }
  return R"({"DailyBonusRewards":[)" + records + "]}";
}

// Every key in registration order with its default, which fixes its type.
std::vector<std::pair<std::string, Value>> Defaults() {
  // The types are spelled out because they must match the getters: what SetStaticVars reads with
  // GetLong is an int64_t here, and the GetString keys are strings. A key missing from this list
  // is also missing from ShowData's log.
  return {
      {"level_end_interstitial_init_level", int64_t{0}},
      {"level_end_interstitial_time_interval", int64_t{300}},
      {"level_end_interstitial_win_only", true},
      {"daily_bonus", false},
      {"daily_bonus_reward", RemoteConfigManager::DailyBonusDefault()},
      {"daily_bonus_rv_multiply", static_cast<double>(2.0f)},
      {"daily_bonus_back_shop", true},
      {"shop_rv_crystals", int64_t{20}},
      {"shop_rv_gold", int64_t{10}},
      {"shop_rv_gas", int64_t{0}},
      {"shop_rv_limit", int64_t{20}},
      {"shop_rv_level_coeficient", int64_t{50}},
      {"alternative_price", std::string(kAlternativePriceDefault)},
      {"daily_bonus_enable", true},
      {"difficulty_percentage", int64_t{100}},
      {"on_level_coins_rv", true},
      {"on_level_coins_start", int64_t{7}},
      {"idfa_permission_ask", true},
      {"idfa_permission_ask_placement", int64_t{1}},
      {"capsule_on_sector", int64_t{4}},
      {"capsule_on_sector_min_sector", int64_t{12}},
      {"capsule_on_sector_probability", int64_t{30}},
      {"capsule_on_sector_type_probability", std::string(Capsules::kDefaultTypeProbability)},
      {"capsule_card_probability", std::string(Capsules::kDefaultCardProbability)},
      {"capsule_forced", false},
      {"capsule_forced_specs", std::string(Capsules::kDefaultForcedSpecs)},
      {"rate_me_button", int64_t{RateManager::kDefaultRateMeButton}},
      {"rate_me_auto", int64_t{RateManager::kDefaultRateMeAuto}},
  };
}

}  // namespace

const std::string& RemoteConfigManager::DailyBonusDefault() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::string text = BuildDailyBonusDefault();
  return text;
}

void RemoteConfigManager::Init() {
  isLoaded = false;
  // The defaults come before the fetch, so a key read while the fetch is running already has a
  // value.
  SetDefault();
  RemoteConfig::SetSource(Settings::Current().remoteConfig);
  FetchDataAsync();
}

void RemoteConfigManager::SetDefault() {
  engine::log::Debug("remote configuration: registering the defaults");
  // Kept in a variable because Defaults builds a new vector on each call, and begin and end must
  // come from the same one.
  const auto defaults = Defaults();
  RemoteConfig::SetDefaults({defaults.begin(), defaults.end()});
  engine::log::Debug("remote configuration: {} defaults registered", defaults.size());
}

// The callback receives no arguments; FetchComplete asks RemoteConfig for the status itself.
void RemoteConfigManager::FetchDataAsync() { RemoteConfig::Fetch(&RemoteConfigManager::FetchComplete); }

void RemoteConfigManager::FetchComplete() {
  switch (RemoteConfig::LastFetchStatus()) {
    case RemoteConfig::FetchStatus::Pending:
      engine::log::Debug("remote configuration: the fetch is still pending");
      // A pending fetch is no outcome yet, so nothing is reported.
      return;
    case RemoteConfig::FetchStatus::Success: break;
    default:
      if (RemoteConfig::LastFailureReason() == RemoteConfig::FailureReason::Throttled)
        engine::log::Debug("remote configuration: fetches are throttled until {}",
                           RemoteConfig::ThrottledEndTime());
      else
        engine::log::Debug("Fetch failed for unknown reason");
      // Throttling and other failures end alike: nothing is activated, and isLoaded and the copied
      // settings stay as they were.
      FirebaseManager::SendFirebaseConfigInit(RemoteConfigState::Local);
      return;
  }
  // Activation completes here, before anything is copied from the activated values.
  RemoteConfig::Activate();
  isLoaded = true;
  engine::log::Debug("remote configuration: fetched at {}", RemoteConfig::LastFetchTime());
  // Has to follow Activate, or the owners would be given the values from before this fetch.
  SetStaticVars();
  ShowData();
  FirebaseManager::SendFirebaseConfigInit(RemoteConfigState::Cloud);
}

void RemoteConfigManager::SetStaticVars() {
  Capsules::capsule_on_sector = RemoteConfig::GetLong("capsule_on_sector");
  Capsules::capsule_on_sector_min_sector = RemoteConfig::GetLong("capsule_on_sector_min_sector");
  Capsules::capsule_on_sector_probability = RemoteConfig::GetLong("capsule_on_sector_probability");
  Capsules::capsule_on_sector_type_probability =
      RemoteConfig::GetString("capsule_on_sector_type_probability");
  Capsules::capsule_card_probability = RemoteConfig::GetString("capsule_card_probability");
  Capsules::capsule_forced = RemoteConfig::GetBool("capsule_forced");
  Capsules::capsule_forced_specs = RemoteConfig::GetString("capsule_forced_specs");
  // Takes no arguments, so keep it after the capsule assignments: whatever it reads from Capsules
  // must already be new.
  Capsules::SetForcedSpec();
  // These two numbers take effect the next time RateManager::SetStartParams runs; a button already
  // on the map isn't changed here.
  RateManager::rate_me_button = RemoteConfig::GetLong("rate_me_button");
  RateManager::rate_me_auto = RemoteConfig::GetLong("rate_me_auto");
}

void RemoteConfigManager::ShowData() {
  // Defaults serves only as the list of keys. The logged value is the current one, read as text
  // whatever the key's type.
  for (const auto& [key, value] : Defaults()) engine::log::Debug("{}: {}", key, RemoteConfig::GetString(key));
}
