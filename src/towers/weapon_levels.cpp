/*
 * Raises a tower's level by multiplying its current stats by per-step factors: LevelUp takes one
 * step and starts construction, while InstanstlyLevelUp can take several and leaves cost and build
 * time alone.
 */
#include "core/global_vars.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/hologram.h"
#include "towers/weapon.h"

void Weapon::LevelUp() {
  const int previous = level;
  if (previous >= GlobalVars::WeaponCurrLevel) return;
  level = previous + 1;
  // The step from level 1 to 2 reads entry 0. From level 0 this wraps to a huge index, so an
  // Agerichon's first step skips the tables.
  const auto i = static_cast<size_t>(previous - 1);
  if (!(buildName == WName::Agerichon && previous == 0)) {
    damage *= updDamage[i];
    range *= updRange[i];
    fireRate *= updRate[i];
    cost += updCost[i] / 2;
    // Build times compound from level to level. A hologram's damage factor is its slow factor:
    // a smaller one is the better field.
    const float damageStep = buildName == WName::Hologram ? 2 - updDamage[i] : updDamage[i];
    buildTotalTime *= (damageStep + updRange[i] + updRate[i]) / 3;
    if (auto* flame = dynamic_cast<Azs*>(this)) flame->HideSniperLine();
    if (auto* hologram = dynamic_cast<Hologram*>(this)) hologram->OnLevelUp(updRange[i]);
  }
  StartBuilding();
}

void Weapon::InstanstlyLevelUp(int num) {
  if (num <= 1) return;
  // At level 1, num 3 gives target 3 and applies entries 0 and 1.
  const int target = std::min(level + num - 1, MAX_LEVEL);
  for (int n = level + 1; n <= target; ++n) {
    level = n;
    const auto i = static_cast<size_t>(n - 2);
    damage *= updDamage[i];
    range *= updRange[i];
    fireRate *= updRate[i];
  }
}
