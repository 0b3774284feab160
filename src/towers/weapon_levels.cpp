#include "core/global_vars.h"
#include "towers/weapon.h"

void Weapon::LevelUp() {
  const int previous = level;
  if (previous >= GlobalVars::WeaponCurrLevel) return;
  level = previous + 1;
  const auto i = static_cast<size_t>(previous - 1);
  if (!(buildName == WName::Agerichon && previous == 0)) {
    damage *= updDamage[i];
    range *= updRange[i];
    fireRate *= updRate[i];
    cost += updCost[i] / 2;
    // Build times compound from level to level.
    buildTotalTime *= (updDamage[i] + updRange[i] + updRate[i]) / 3;
  }
  StartBuilding();
}

void Weapon::InstanstlyLevelUp(int num) {
  if (num <= 1) return;
  const int target = std::min(level + num - 1, MAX_LEVEL);
  for (int n = level + 1; n <= target; ++n) {
    level = n;
    const auto i = static_cast<size_t>(n - 2);
    damage *= updDamage[i];
    range *= updRange[i];
    fireRate *= updRate[i];
  }
}
