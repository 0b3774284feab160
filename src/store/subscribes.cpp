/*
 * Holds the state of the two subscriptions and multiplies the factors of the enabled ones. The
 * factor getters go through ProductOver, which asks IsEnabled about both, so reading a factor can
 * also switch off a lapsed subscription. Activation builds the shared array at its first use.
 */
#include "store/subscribes.h"

#include "core/global_vars.h"
#include "platform/base/clock.h"
#include "platform/base/numbers.h"

namespace {

// The tower damage factor waits for this normal level to be won.
constexpr size_t kDamageFromLevel = 9;
constexpr int kGoldBadge = 2;

// Multiplies the member that `field` points to over the enabled subscriptions, and gives 1 when
// none is. With both enabled the damage factor is 1.05 x 1.1 = 1.155.
template <typename Field>
float ProductOver(Field field) {
  if (!Subscribes::subs) return 1;
  float factor = 1;
  for (const Sub& sub : *Subscribes::subs)
    if (Subscribes::IsEnabled(sub.id)) factor *= sub.*field;
  return factor;
}

bool ValidId(int id) { return id == 1 || id == 2; }

}  // namespace

void Subscribes::InitSubs() {
  // The values stand in the order of Sub's fields, so a field added or moved there shifts them;
  // trial and activeUntil keep their defaults.
  subs = std::array<Sub, 2>{Sub{1, 1.0f, 1.1f, 1.05f, 0.9f, 1.1f, 1.0f, false},
                            Sub{2, 1.2f, 1.2f, 1.1f, 0.75f, 1.2f, 1.2f, false}};
}

void Subscribes::Activate(int id) { ActivateUntil(id, engine::Clock::UnixSeconds() + kWeekSeconds); }

void Subscribes::ActivateUntil(int id, int64_t unixSeconds) {
  if (!ValidId(id) || unixSeconds <= engine::Clock::UnixSeconds()) return;
  if (!subs) InitSubs();
  Sub& sub = (*subs)[static_cast<size_t>(id - 1)];
  sub.isEnable = true;
  // The later end wins, so an older record cannot shorten a running week.
  if (unixSeconds > sub.activeUntil) sub.activeUntil = unixSeconds;
}

bool Subscribes::IsEnabled(int id) {
  if (!subs || !ValidId(id)) return false;
  Sub& sub = (*subs)[static_cast<size_t>(id - 1)];
  if (sub.isEnable && engine::Clock::UnixSeconds() >= sub.activeUntil) {
    sub.isEnable = false;
    sub.activeUntil = 0;
  }
  return sub.isEnable;
}

int Subscribes::Trial(int id) {
  if (!subs) InitSubs();
  return ValidId(id) ? (*subs)[static_cast<size_t>(id - 1)].trial : 0;
}

float Subscribes::GetDamageKoef() {
  const auto& won = GlobalVars::levels_normal;
  if (won.size() < kDamageFromLevel || won[kDamageFromLevel - 1] == 0) return 1;
  return ProductOver(&Sub::dmgPlusKoef);
}

float Subscribes::GetBaseArmorKoef() { return ProductOver(&Sub::baseArmorKoef); }
float Subscribes::GetHeroExpKoef() { return ProductOver(&Sub::heroExpKoef); }
float Subscribes::GetBoostChargeKoef() { return ProductOver(&Sub::boosterChargeKoef); }
float Subscribes::GetCrysKoef() { return ProductOver(&Sub::crysPlusKoef); }
float Subscribes::GetGoldKoef() { return ProductOver(&Sub::goldPlusKoef); }

bool Subscribes::IsSubInfinityFuelEnabled() { return IsEnabled(kGoldBadge); }

// A factor of 1.2 on 50 won gives 0.2 x 50 = 10.
int Subscribes::BonusOnWon(float factor, int won) {
  return engine::Round((factor - 1) * static_cast<float>(won));
}
