#include <algorithm>

#include "enemies/enemy.h"

namespace {
// A standing dome takes half of its weighted damage; a standing armour three quarters of it and
// lets a tenth of the damage through to life.
constexpr float kDomeWear = 0.5f;
constexpr float kArmorWear = 0.75f;
constexpr float kThroughArmor = 0.1f;
}  // namespace

void Enemy::shootInEnemy(float damage, float armorDamageKoef, float shieldDamageKoef, float THROUGH_shield,
                         float earnKoef, bool) {
  if (isRoadShield) return;
  const float dealt = damage;
  damageEarnTotal += dealt;
  damageEarn += dealt * earnKoef;
  CalculateDamage(dealt, armorDamageKoef, shieldDamageKoef, THROUGH_shield);
  life = std::max(life, 0.0f);
  armor = std::max(armor, 0.0f);
  shieldDome = std::max(shieldDome, 0.0f);
}

void Enemy::CalculateDamage(float damage, float armorKoef, float shieldDomeKoef, float THROUGH_shield) {
  float passed = damage;
  if (shieldDome > 0) {
    shieldDome -= damage * shieldDomeKoef * kDomeWear * (1 - THROUGH_shield);
    passed = damage * THROUGH_shield;
  } else {
    shieldDome = 0;
  }
  if (armor > 0) {
    armor -= passed * armorKoef * kArmorWear;
    life -= passed * kThroughArmor;
  } else {
    armor = 0;
    life -= passed;
  }
}
