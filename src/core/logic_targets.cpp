/*
 * Applies the plain-coordinate geometry to a tower and an enemy. Both methods take the enemy's
 * position from AimPoint, so the range test and the turret frame refer to the same spot.
 */
#include "core/logic.h"
#include "enemies/enemy.h"
#include "towers/weapon.h"

namespace {
glm::vec3 AimPoint(const Enemy& enemy) {
  return enemy.child ? enemy.child->transform().position() : enemy.object().transform().position();
}
}  // namespace

bool Logic::entryRange(const Weapon& weapon, const Enemy& enemy, float range) {
  const glm::vec3 tower = weapon.position();
  const glm::vec3 point = AimPoint(enemy);
  // Only x and y enter the ellipse test; depth plays no part.
  return entryRangeXY({tower.x, tower.y}, range == 0 ? weapon.range : range, {point.x, point.y});
}

int Logic::gradToFrame(const Weapon& weapon, const Enemy& enemy) {
  const glm::vec3 tower = weapon.position();
  // The y offset is subtracted, so a positive one puts the pivot at a smaller y than the tower.
  const glm::vec3 pivot{tower.x + weapon.fireOffset.x, tower.y - weapon.fireOffset.y, 0};
  return gradToFrameFlyXY(pivot, AimPoint(enemy));
}
