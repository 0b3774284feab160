/*
 * Converts between grid cells and world points on the slanted map, and sets the origin that both
 * directions share.
 */
#include "editor/editor_level.h"

#include <cmath>

#include <glm/vec2.hpp>

glm::vec3 EditorLevel::iMapToStage(float mapX, float mapY, float step) const {
  return {OFFSETX + step * (mapX - mapY), OFFSETY - step * (mapX + mapY) / 2 - step / 2, 0.0f};
}

glm::vec2 EditorLevel::stageToIMap(float stX, float stY, float step) const {
  const float d = (stX - OFFSETX) / 2;
  // At the centre of cell (2, 1) the quotients are -2.5 and -1.5; rounding up and negating gives 2
  // and 1.
  const float a = std::ceil((stY - OFFSETY - d) / step);
  const float b = std::ceil((stY - OFFSETY + d) / step);
  return {-a, -b};
}

// Puts the middle of the map at world (0, 0): a one-sector map gets OFFSETY 1.12, which cancels
// the half steps in iMapToStage.
void EditorLevel::ComputeOrigin() {
  OFFSETX = static_cast<float>(HEIGHT - WIDTH) * 0.5f * kSectorStep;
  OFFSETY = static_cast<float>(HEIGHT + WIDTH) * 0.25f * kSectorStep;
}

void EditorLevel::ClearPointLists() {
  for (MarkerList* list : {&aStartPoints, &aAccCells, &aTeleports, &aWeaponTeleports, &aEndPoints,
                           &aAgerichon, &aDoomsdayPoints, &aTemporaryBlockPoints, &aRoadShields})
    list->clear();
  aTeleportObj.clear();
}
