#include "collections/heroes.h"

#include "platform/base/numbers.h"

namespace {
// The applied bonus grows more slowly with the level than the one shown on the heroes screen.
constexpr float kAppliedLevelShare = 0.7f;
constexpr float kPercent = 100;
}  // namespace

void Heroes::SetHeroes() { heroes.fill(Hero{}); }

float Heroes::GetDamageKoef(int heroNum) {
  const auto h = static_cast<size_t>(heroNum - 1);
  const float percent =
      startProcent[h] + procentKoef[h] * static_cast<float>(heroes[h].level) * kAppliedLevelShare;
  return static_cast<float>(engine::Round(percent)) / kPercent + 1;
}
