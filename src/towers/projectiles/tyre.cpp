/*
 * Ignites ground enemies around a lying tyre at fixed intervals. SetStartParam comes first:
 * without a fight CheckHitTarget only counts time.
 */
#include "towers/projectiles/tyre.h"

#include "battlefield/fight.h"
#include "core/logic.h"
#include "enemies/enemy.h"

ENGINE_REGISTER(Tyre);

namespace {
constexpr float kEarn = 1;
}

void Tyre::SetStartParam(Fight* onFight, float tyreDamage, float burnDuration) {
  fight = onFight;
  damage = tyreDamage;
  fireDuration = burnDuration;
  fireTimer = 0;
}

void Tyre::ShowFire(bool show) {
  if (engine::Object* flame = fire.TryGet()) flame->SetActive(show);
}

void Tyre::CheckHitTarget() {
  fireTimer += static_cast<float>(Fight::kTime);
  if (fireTotalTime > fireTimer || !fight) return;
  const glm::vec3 at = object().transform().position();
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    if (!enemy || enemy->flying || enemy->life <= 0) continue;
    const glm::vec3 point = enemy->object().transform().position();
    if (Logic::entryRangeXY({at.x, at.y}, range, {point.x, point.y}))
      enemy->fireEnemy(flameOr.path, damage, kEarn, fireDuration);
  }
  // Restarts even when nobody was in range, so an enemy arriving just afterwards waits for the
  // next full interval of fireTotalTime.
  fireTimer = 0;
}
