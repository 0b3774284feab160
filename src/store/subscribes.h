#pragma once

#include <array>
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
};

// The two subscriptions and the factors they give to the fight and its rewards.
class Subscribes {
 public:
  // First the silver badge, then the gold badge; empty until built.
  static inline std::optional<std::array<Sub, 2>> subs;

  // Builds both subscriptions, inactive.
  static void InitSubs();
  static void Activate(int id);
  // The tower damage factor: 1 until the ninth normal level is won, then the product over the
  // enabled subscriptions.
  static float GetDamageKoef();
  // The product of the enabled subscriptions' charge factors: it lengthens the recharge totals of
  // the boosters, the strikes and the mines' cooldown.
  static float GetBoostChargeKoef();
  // Products over the enabled subscriptions (1 when none) of the rewards' factors.
  static float GetGoldKoef();
  static float GetCrysKoef();
  static float GetHeroExpKoef();
  static bool IsEnabled(int id);
};
