/*
 * Drops a paratrooper from a flying carrier and turns it into a walking soldier when it lands.
 * StartSkyDiver copies onto the Skydiver what the landing needs, lists it in
 * Fight::aNotVisibleEnemies and starts the fall; the end of the fall leads to LandSkyDiver,
 * through the carrier if it still exists. The landing creates the soldier, unlists the paratrooper
 * and destroys it.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "enemies/enemy.h"
#include "enemies/kinds/flying_kinds.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"

namespace {
constexpr float kDropSpread = 0.07f;
constexpr float kLifeShare = 1.0f / 10;
constexpr float kBossLifeShare = 1.0f / 50;
}  // namespace

void Enemy::StartSkyDiver(const Path* checkPath) {
  engine::Object* parent = object().parent();
  // Made under the carrier's parent, not the carrier, so it neither moves nor vanishes with it.
  engine::Object* made = engine::Templates::Instantiate("enemies/skydiver", parent);
  auto* sd = made ? made->GetComponent<Skydiver>() : nullptr;
  if (!sd) return;
  const float u = engine::Random::Range(-kDropSpread, kDropSpread);
  sd->transform().SetPosition(transform().position() + glm::vec3(u, FLY_OFFSET, 0));
  sd->hasPath = checkPath && !checkPath->empty();
  if (sd->hasPath) sd->path = *checkPath;
  sd->mapX = mapX;
  sd->mapY = mapY;
  sd->map = map;
  sd->fight = fight;
  sd->carrier = Fight::EnemyRef(this);
  // The share is taken later from totalLife alone, without the carrier's armour or dome.
  sd->carrierTotalLife = totalLife;
  sd->carrierIsBoss = isBoss;
  Fight::aNotVisibleEnemies.emplace_back(sd);
  const MapCell landing = sd->hasPath ? MapCell{sd->path.front().x, sd->path.front().y} : MapCell{mapX, mapY};
  glm::vec3 ground = Map::iMapToStage(static_cast<float>(landing.x), static_cast<float>(landing.y), Map::ST);
  engine::Tweens::Move(sd->transform(), ground, Skydiver::kFallTime).SetTarget(*sd).OnComplete([sd] {
    // The carrier may be gone by now; the paratrooper kept what it needs of it.
    if (Enemy* carrier = sd->carrier.TryGet()) {
      carrier->OnCompleteSkyDiver(*sd);
    } else {
      Enemy::LandSkyDiver(*sd);
    }
  });
}

void Enemy::OnCompleteSkyDiver(Skydiver& sd) { LandSkyDiver(sd); }

void Enemy::LandSkyDiver(Skydiver& sd) {
  // Tests the cell the carrier held at the drop. Off the road, or without a fight, no soldier
  // appears, but the clean-up below still runs.
  if (Map::IsRoad(sd.mapX, sd.mapY) && sd.fight) {
    Path landingPath = sd.path;
    if (!sd.hasPath) {
      const glm::vec3 here = sd.transform().position();
      const MapCell cell = Map::stageToIMap(here.x, here.y, Map::ST);
      landingPath = PathLogic::PathSelect({cell.x, cell.y});
    }
    // A carrier with 1000 life yields a soldier with 100, a boss carrier with the same life one
    // with 20.
    const float share = sd.carrierIsBoss ? kBossLifeShare : kLifeShare;
    sd.fight->MobIntoDieEnemy(sd, 0, landingPath, 0, 1, EnemyName::solder2, sd.carrierTotalLife * share,
                              true);
  }
  std::erase(Fight::aNotVisibleEnemies, Fight::EnemyRef(&sd));
  engine::Object::Destroy(&sd.object());
}
