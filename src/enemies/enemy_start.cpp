#include "battlefield/effects/indicators.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"

ENGINE_REGISTER(Enemy);

namespace {
// Shares of the life that the armour and the dome take.
constexpr float kThird = 1.0f / 3;
constexpr float kHalf = 0.5f;
constexpr const char* kLifeLineTemplate = "enemies/life_line";
constexpr float kBarsOverPicture = 0.08f;
constexpr float kBarsDepth = -0.05f;
}  // namespace

void Enemy::SetStartParams() {
  EnemyPool::SetEnemyParams(*this);
  life = totalLife;
  engine::Object* picture = child ? child.get() : nullptr;
  sprR = picture ? picture->GetComponent<engine::SpriteRenderer>() : GetComponent<engine::SpriteRenderer>();
  if (picture) picture->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, 0});
  AttachBars();
  RedrawBars();
}

void Enemy::AttachBars() {
  if (lifeLine) return;
  engine::Object* bars = engine::Templates::Instantiate(kLifeLineTemplate, &object());
  if (!bars) return;
  lifeLine = bars->GetComponent<LifeLine>();
  if (lifeLine) lifeLine->enemy = this;
  // Just over the top of the picture; a flyer's picture is its copy, FLY_OFFSET higher.
  float top = kBarsOverPicture;
  if (sprR && sprR->sprite) {
    const engine::Sprite& sprite = *sprR->sprite;
    const glm::vec3 scale = sprR->transform().localScale();
    top += (sprite.size().y + sprite.origin().y) * scale.y + OFFSET_Y;
  }
  if (flying) top += FLY_OFFSET;
  bars->transform().SetLocalPosition({OFFSET_X, top, kBarsDepth});
}

void Enemy::RedrawBars() {
  if (LifeLine* bars = lifeLine.TryGet()) bars->SetLines();
}

void Enemy::ShowBars(bool isShown) {
  if (LifeLine* bars = lifeLine.TryGet()) bars->object().SetActive(isShown);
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
  RedrawBars();
}

void Enemy::SetOffset(float range) {
  OFFSET_X = engine::Random::Range(-range, range);
  OFFSET_Y = engine::Random::Range(-range, range);
  if (child) child->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, 0});
}
