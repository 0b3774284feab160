#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The daily bonus's calendar: 70 records, day k + 1 at position k.
struct DailyBonusJSON {
  static constexpr int kDays = 70;

  struct DailyItem {
    int RewardDay = 0;
    std::string RewardType;  // "Crystals", "Gold", "Card" or "Capsule"
    // Crystals or gold; the card level for "Card"; the capsule kind (1 to 3) for "Capsule".
    int RewardAmount = 0;
  };
  std::vector<DailyItem> DailyBonusRewards;

  // A table of at least 70 records of the four kinds; nothing for anything else.
  static std::optional<DailyBonusJSON> Parse(std::string_view text);
  // The remote table ("daily_bonus_reward"), or the built-in one when that cannot serve.
  static DailyBonusJSON Current();
};
