/*
 * Applies one rocket blast to the fight's ground enemies in a single pass over the list, calling
 * afterHit straight after each hit.
 */
#include "towers/strikes/rocket_blast.h"

#include "battlefield/fight.h"
#include "core/logic.h"
#include "enemies/enemy.h"

bool BlastGroundEnemies(Fight* fight, glm::vec3 at, const RocketBlast& blast,
                        const std::function<void(Enemy&, bool wasAlive)>& afterHit) {
  if (!fight) return false;
  bool vehicleDied = false;
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    if (!enemy || enemy->flying || enemy->enemyName == EnemyName::doomsday) continue;
    const glm::vec3 p = enemy->transform().position();
    if (!Logic::entryRangeXY({at.x, at.y}, blast.radius, {p.x, p.y})) continue;
    const bool wasAlive = enemy->life > 0;
    enemy->shootInEnemy(blast.damage, 1, 1, 0, blast.earn, blast.isHit);
    afterHit(*enemy, wasAlive);
    // Life is read after afterHit, so a death caused by the callback counts too. A dead solder
    // never sets the flag.
    if (enemy->life <= 0 && enemy->enemyName != EnemyName::solder) vehicleDied = true;
  }
  return vehicleDied;
}
