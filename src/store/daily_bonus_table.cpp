/*
 * Turns the calendar's JSON text into records, accepting a table as a whole or not at all. Current
 * reads the remote text anew on each call and turns to the built-in table when Parse refuses it.
 */
#include "store/daily_bonus_table.h"

#include <algorithm>
#include <array>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/services/remote_config.h"
#include "store/remote_config_manager.h"

namespace {

constexpr std::array<std::string_view, 4> kKinds = {"Crystals", "Gold", "Card", "Capsule"};

}  // namespace

std::optional<DailyBonusJSON> DailyBonusJSON::Parse(std::string_view text) {
  const auto root = engine::json::Parse(text);
  if (!root || !root->is_object() || !root->contains("DailyBonusRewards")) return std::nullopt;
  const auto& records = (*root)["DailyBonusRewards"];
  // Extra records beyond 70 are accepted and kept; a shorter table is refused.
  if (!records.is_array() || records.size() < static_cast<size_t>(kDays)) return std::nullopt;
  DailyBonusJSON table;
  for (const auto& record : records) {
    if (!record.is_object()) return std::nullopt;
    const auto day = record.contains("RewardDay") ? engine::json::AsInt(record["RewardDay"]) : std::nullopt;
    const auto amount =
        record.contains("RewardAmount") ? engine::json::AsInt(record["RewardAmount"]) : std::nullopt;
    const std::string type = engine::json::StringOf(record, "RewardType");
    // One bad record refuses the whole table. Skipping it would move each later reward one
    // position, and so one day, forward.
    if (!day || !amount || std::find(kKinds.begin(), kKinds.end(), type) == kKinds.end()) return std::nullopt;
    table.DailyBonusRewards.push_back({*day, type, *amount});
  }
  return table;
}

DailyBonusJSON DailyBonusJSON::Current() {
  if (auto remote = Parse(engine::RemoteConfig::GetString("daily_bonus_reward"))) return *remote;
  engine::log::Error("daily bonus: the remote table cannot be used; the built-in one serves");
  // The result is used without a test, so the built-in table must itself pass Parse.
  return *Parse(RemoteConfigManager::DailyBonusDefault());
}
