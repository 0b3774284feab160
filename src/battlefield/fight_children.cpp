/*
 * Spawns the units that a dying enemy leaves behind and puts them into the running fight. Each is
 * set up in a fixed order: start parameters, position, speed, life and armour, path, and last the
 * entry into the fight's enemy array. Children of a boss are also enlarged, tinted and given a
 * star. In the demonstration fight they lose their life bars and go on its pool's list too.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/pseudo_fight.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "enemies/inst_enemy.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace {
constexpr float kChildSpread = 0.2f;
constexpr float kSpeedVariation = 0.2f;
constexpr float kDroidSpeedUpMin = 1.1f;
constexpr float kDroidSpeedUpMax = 1.5f;
constexpr float kDroidScalePerLevel = 0.25f;
constexpr float kBossChildScale = 1.2f;
constexpr const char* kBossTint = "FF7A7A";
// The star's picture is drawn for a unit this many pixels wide, and scaled to the child's.
constexpr float kStarPixels = 120;

void DressAsBoss(Enemy& child, const engine::TemplateRef& starTemplate) {
  if (!child.child) return;
  child.child->transform().SetLocalScale({kBossChildScale, kBossChildScale, 1});
  if (child.sprR) child.sprR->color = Map::hexToColor(kBossTint);
  if (starTemplate.empty()) return;
  // The star hangs under the inner object, so that object's scale of 1.2 comes on top of its own.
  engine::Object* star = engine::Templates::Instantiate(starTemplate.path, child.child.get());
  if (!star) return;
  // A sprite 60 pixels wide gives 60 / 120 = 0.5; without a sprite the factor is 120 / 120 = 1.
  const float width =
      child.sprR && child.sprR->sprite ? static_cast<float>(child.sprR->sprite->rect.z) : kStarPixels;
  star->transform().SetLocalScale({width / kStarPixels, width / kStarPixels, 1});
  child.bossStar = engine::Ref<engine::Object>(star);
}
}  // namespace

void Fight::MobIntoDieEnemy(Enemy& dying, int currFrame, const Path& path, int startPointIndex, int numOf,
                            EnemyName nameOf, float life, bool isSkyDiver) {
  if (dying.deadFromEnergyStrike || numOf <= 0 || !map) return;
  for (int i = 0; i < numOf; ++i) {
    Enemy* child = InstEnemy::GetEnemy(nameOf, map->object());
    if (!child) continue;
    child->SetStartParams();
    glm::vec3 position = dying.transform().position();
    if (!isSkyDiver) {
      position.x += engine::Random::Range(-kChildSpread, kChildSpread);
      position.y += engine::Random::Range(-kChildSpread, kChildSpread);
      if (child->child && dying.child)
        child->child->transform().SetLocalPosition(dying.child->transform().localPosition());
    }
    position.z = position.y;
    child->transform().SetPosition(position);
    if (nameOf == EnemyName::droid) {
      child->droidLevel = dying.droidLevel - 1;
      // A child at level 2 gets 0.25 * 2 + 0.25 = 0.75, one at level 0 gets 0.25.
      const float scale = kDroidScalePerLevel * static_cast<float>(child->droidLevel) + kDroidScalePerLevel;
      child->transform().SetLocalScale({scale, scale, 1});
      child->acc = dying.acc * engine::Random::Range(kDroidSpeedUpMin, kDroidSpeedUpMax);
    }
    // For a droid this comes on top of the speed-up: 1.1 to 1.5 times 0.8 to 1.2, so 0.88 to 1.8
    // times its parent's value.
    child->acc *= 1 + engine::Random::Range(-kSpeedVariation, kSpeedVariation);
    child->map = map;
    child->fight = this;
    child->currFrame = 0;
    child->SetFrame(currFrame);
    Path childPath = path;
    if (childPath.empty()) {
      const MapCell cell = Map::stageToIMap(position.x, position.y, Map::ST);
      childPath = PathLogic::PathSelect({cell.x, cell.y});
    }
    child->life = child->totalLife = life;
    child->currStartIndex = startPointIndex;
    child->SetStartArmorAndDome();
    if (dying.isBoss) DressAsBoss(*child, BossStarOr);
    if (childPath.size() >= 2) {
      child->SetPathAndTween(childPath);
    } else {
      // Fewer than two cells give no way to move along; with life 0 the child takes the dead
      // branch when Frame meets it.
      child->life = 0;
    }
    // The demonstration's units carry no bars, and its pool clears them out once they are gone.
    if (PseudoFight::isPseudoFightEnebled) {
      PseudoFight::RemoveLifeLine(*child);
      if (EnemyPool::Instance) EnemyPool::Instance->list.emplace_back(child);
    }
    AddEnemy(*child);
  }
}
