#pragma once

#include <array>
#include <cstdint>
#include <optional>

// One subscription with the factors it grants while enabled.
struct Sub {
  int id = 0;  // 1 the silver badge, 2 the gold badge
  float crysPlusKoef = 1;
  float goldPlusKoef = 1;
  float dmgPlusKoef = 1;
  float boosterChargeKoef = 1;
  float heroExpKoef = 1;
  float baseArmorKoef = 1;
  bool isEnable = false;
  // Above 0 the buy button carries the free-trial line.
  int trial = 0;
  // Unix seconds at which the paid week ends; 0 while not enabled.
  int64_t activeUntil = 0;
};

// The two weekly subscriptions and the factors they give to the fight and its rewards. A
// subscription counts as enabled from its purchase until its week has passed by the injected
// clock; the store's ledger restores that state at every start.
class Subscribes {
 public:
  static constexpr int64_t kWeekSeconds = 7 * 24 * 60 * 60;

  // First the silver badge, then the gold badge; empty until built.
  static inline std::optional<std::array<Sub, 2>> subs;

  // Builds both subscriptions, inactive.
  static void InitSubs();
  // Enables subscription 1 or 2 for a week from now.
  static void Activate(int id);
  // Enables it until the given moment (the ledger's record of a purchase); a moment already past
  // leaves it as it is.
  static void ActivateUntil(int id, int64_t unixSeconds);
  // Enabled now: bought and its week not over. A lapsed one is switched off here.
  static bool IsEnabled(int id);
  static bool IsAnyActive() { return IsEnabled(1) || IsEnabled(2); }
  // The free trial that subscription 1 or 2 comes with; 0 (none) for another id.
  static int Trial(int id);

  // The tower damage factor: 1 until the ninth normal level is won, then the product over the
  // enabled subscriptions.
  static float GetDamageKoef();
  static float GetBaseArmorKoef();
  static float GetHeroExpKoef();
  // The product of the enabled subscriptions' charge factors: it lengthens the recharge totals of
  // the boosters, the strikes and the mines' cooldown.
  static float GetBoostChargeKoef();
  static float GetCrysKoef();
  static float GetGoldKoef();
  // The gold badge makes fuel unlimited.
  static bool IsSubInfinityFuelEnabled();
  // The win window's badge bonus: (factor - 1) x won amount, rounded with halves to even.
  static int BonusOnWon(float factor, int won);
};
