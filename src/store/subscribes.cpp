#include "store/subscribes.h"

#include "core/global_vars.h"

namespace {
// The tower damage factor waits for this normal level to be won.
constexpr size_t kDamageFromLevel = 9;
}  // namespace

void Subscribes::InitSubs() {
  subs = std::array<Sub, 2>{Sub{1, 1.0f, 1.1f, 1.05f, 0.9f, 1.1f, 1.0f, false},
                            Sub{2, 1.2f, 1.2f, 1.1f, 0.75f, 1.2f, 1.2f, false}};
}

void Subscribes::Activate(int id) {
  if (!subs) InitSubs();
  (*subs)[static_cast<size_t>(id - 1)].isEnable = true;
}

float Subscribes::GetDamageKoef() {
  const auto& won = GlobalVars::levels_normal;
  if (won.size() < kDamageFromLevel || won[kDamageFromLevel - 1] == 0) return 1;
  if (!subs) InitSubs();
  float factor = 1;
  for (const Sub& sub : *subs)
    if (sub.isEnable) factor *= sub.dmgPlusKoef;
  return factor;
}

namespace {
float EnabledProduct(float Sub::*factorOf) {
  if (!Subscribes::subs) return 1;
  float factor = 1;
  for (const Sub& sub : *Subscribes::subs)
    if (sub.isEnable) factor *= sub.*factorOf;
  return factor;
}
}  // namespace

float Subscribes::GetBoostChargeKoef() { return EnabledProduct(&Sub::boosterChargeKoef); }
float Subscribes::GetGoldKoef() { return EnabledProduct(&Sub::goldPlusKoef); }
float Subscribes::GetCrysKoef() { return EnabledProduct(&Sub::crysPlusKoef); }
float Subscribes::GetHeroExpKoef() { return EnabledProduct(&Sub::heroExpKoef); }

bool Subscribes::IsEnabled(int id) {
  return subs && id >= 1 && id <= static_cast<int>(subs->size()) &&
         (*subs)[static_cast<size_t>(id - 1)].isEnable;
}
