/*
 * Moves fuel barrels between the bases, their carriers and the road. PickUpBarrel takes a barrel
 * from the pool and hangs it on an enemy; DropBarrel puts it on the road and into aBarrel. There
 * ScanBarrel ages it until it counts as back at the bases, unless ResetBarrels gives it to another
 * enemy first. This state is static and outlives a fight, so Reset has to run before each one.
 */
#include "battlefield/modes/escape_mode.h"

#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "enemies/enemy.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"

ENGINE_REGISTER(FuelBarrel);

namespace {
constexpr glm::vec3 kUnderAircraft{0, 0.7f, -2};
constexpr glm::vec3 kOnVehicle{0, 0.1f, -0.2f};

// A sorting layer that the project does not list leaves the renderer's own.
void SetSortingLayer(engine::SpriteRenderer& renderer, std::string_view name) {
  if (const int index = engine::Layers::SortingIndexOf(name); index >= 0) renderer.sortingLayer.index = index;
}
}  // namespace

void FuelBarrel::Flash() {
  // With a total of 30 and one tick at a time, blinking starts at 21 and the sprite is hidden at
  // 21, 24, 27 and 30.
  if (counter <= total - kBlinkTicks || !spr) return;
  spr->SetEnabled(counter % kBlinkPeriod != 0);
}

void FuelBarrel::ShowSPR() {
  if (spr) spr->SetEnabled(true);
}

void FuelBarrel::SetFlyLayer() {
  if (spr) {
    if (groundAndflySprites.size() > 1) spr->sprite = groundAndflySprites[1];
    SetSortingLayer(*spr, "flyLayer");
  }
  transform().SetLocalPosition(kUnderAircraft);
  ShowSPR();
}

void FuelBarrel::SetBuldingLayer() {
  if (spr) {
    if (!groundAndflySprites.empty()) spr->sprite = groundAndflySprites[0];
    SetSortingLayer(*spr, "buildingLayer");
  }
  transform().SetLocalPosition(kOnVehicle);
  ShowSPR();
}

void EscapeMode::Reset(Map* fightMap, Fight* fightDriver) {
  map = fightMap;
  fight = fightDriver;
  numOfFuelBarrel = kBarrels;
  aBarrel.clear();
}

void EscapeMode::ScanBarrel() {
  // The index advances only past barrels that stay, because erasing moves the next one into the
  // current place.
  for (size_t i = 0; i < aBarrel.size();) {
    FuelBarrel* barrel = aBarrel[i].TryGet();
    if (barrel && barrel->counter < barrel->total) {
      // Adds the fight's speed, so barrels age faster in a faster fight.
      barrel->counter += Fight::kTime;
      barrel->Flash();
      ++i;
      continue;
    }
    // A handle whose barrel no longer exists is dropped from the list without adding to the bases.
    if (barrel) {
      engine::Pool::Despawn(&barrel->object());
      ++numOfFuelBarrel;
      barrel->counter = 0;
    }
    aBarrel.erase(aBarrel.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void EscapeMode::PickUpBarrel(Enemy& enemy) {
  engine::Object* made = engine::Pool::Spawn(kBarrelTemplate, {0, 0, 0});
  FuelBarrel* barrel = made ? made->GetComponent<FuelBarrel>() : nullptr;
  if (!barrel) return;
  // A pooled barrel may have been put away in the hidden phase of its blinking.
  barrel->ShowSPR();
  // Parented before the layer is chosen, since the layer methods set a position relative to the
  // parent.
  barrel->object().SetParent(enemy.child ? enemy.child.TryGet() : &enemy.object(), false);
  if (enemy.flying)
    barrel->SetFlyLayer();
  else
    barrel->SetBuldingLayer();
  enemy.isFuelBarrel = true;
  enemy.fuelBarrel = barrel;
}

void EscapeMode::ResetBarrels(Enemy& enemy) {
  const glm::vec3 at = enemy.transform().position();
  for (size_t i = 0; i < aBarrel.size(); ++i) {
    FuelBarrel* barrel = aBarrel[i].TryGet();
    if (!barrel) continue;
    const glm::vec3 lying = barrel->transform().position();
    // The reach is a square, not a circle: 0.3 off on both axes is near enough, while 0.4 on one
    // axis is too far.
    if (std::abs(lying.x - at.x) >= kPickUpReach || std::abs(lying.y - at.y) >= kPickUpReach) continue;
    engine::Pool::Despawn(&barrel->object());
    // The method returns right after this removal, so the shifted list is not walked further and
    // one call picks up at most one barrel.
    aBarrel.erase(aBarrel.begin() + static_cast<std::ptrdiff_t>(i));
    PickUpBarrel(enemy);
    return;
  }
}

void EscapeMode::DropBarrel(FuelBarrel& barrel, glm::vec3 at) {
  at.x += engine::Random::Range(-kDropScatter, kDropScatter);
  at.y += engine::Random::Range(-kDropScatter, kDropScatter);
  barrel.object().SetParent(map ? &map->object() : nullptr, false);
  barrel.SetBuldingLayer();
  // Must follow SetBuldingLayer, which moves the barrel to its place on a vehicle and would
  // overwrite the drop point.
  barrel.transform().SetPosition(at);
  barrel.ShowSPR();
  aBarrel.emplace_back(&barrel);
}

void EscapeMode::ReleaseBarrel(Enemy& enemy, bool backToBases) {
  if (!enemy.isFuelBarrel) return;
  // Cleared at once, so a second call for the same enemy ends at the test above and cannot return
  // the barrel to the bases twice.
  enemy.isFuelBarrel = false;
  if (FuelBarrel* barrel = enemy.fuelBarrel.TryGet()) engine::Pool::Despawn(&barrel->object());
  enemy.fuelBarrel = {};
  if (backToBases) ++numOfFuelBarrel;
}
