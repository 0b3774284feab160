#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"

ENGINE_REGISTER(Enemy);

namespace {
// Shares of the life that the armour and the dome take.
constexpr float kThird = 1.0f / 3;
constexpr float kHalf = 0.5f;
}  // namespace

void Enemy::SetStartParams() {
  EnemyPool::SetEnemyParams(*this);
  life = totalLife;
  engine::Object* picture = child ? child.get() : nullptr;
  sprR = picture ? picture->GetComponent<engine::SpriteRenderer>() : GetComponent<engine::SpriteRenderer>();
  if (picture) picture->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, 0});
}

void Enemy::SetStartArmorAndDome() {
  const float total = totalLife;
  if (isArmor && isShieldDome) {
    totalLife = totalArmor = totalShieldDome = total * kThird;
  } else if (isArmor) {
    totalLife = totalArmor = total * kHalf;
  } else if (isShieldDome) {
    totalLife = totalShieldDome = total * kHalf;
  }
  life = totalLife;
  armor = totalArmor;
  shieldDome = totalShieldDome;
}

void Enemy::SetOffset(float range) {
  OFFSET_X = engine::Random::Range(-range, range);
  OFFSET_Y = engine::Random::Range(-range, range);
  if (child) child->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, 0});
}
