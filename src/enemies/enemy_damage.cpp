#include <algorithm>

#include "battlefield/fight.h"
#include "collections/achiv.h"
#include "core/afx.h"
#include "enemies/enemy.h"
#include "enemies/kinds/ground_kinds.h"
#include "fight_ui/boosters.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"

namespace {
// A standing dome takes half of its weighted damage; a standing armour three quarters of it and
// lets a tenth of the damage through to life.
constexpr float kDomeWear = 0.5f;
constexpr float kArmorWear = 0.75f;
constexpr float kThroughArmor = 0.1f;
// A crawling paratrooper takes a fifth of every hit.
constexpr float kCrawlShare = 5;
// One hit in about thirty-three is heard.
constexpr int kHitSoundChance = 2;
// The flame sits a little above the picture's foot and grows in and shrinks out over half a second.
constexpr glm::vec3 kFlameOffset{0, 0.2f, -0.02f};
constexpr float kFlameScaleTime = 0.5f;
}  // namespace

void Enemy::shootInEnemy(float damage, float armorDamageKoef, float shieldDamageKoef, float THROUGH_shield,
                         float earnKoef, bool isHit) {
  deadFrom = pendingKiller_;
  pendingKiller_ = {};
  if (isRoadShield) return;
  const float dealt = Boosters::rageKoef * damage;
  damageEarnTotal += dealt;
  damageEarn += dealt * earnKoef;
  const auto* soldier = isVDV ? dynamic_cast<const Solder*>(this) : nullptr;
  const float taken = soldier && soldier->isCrawl ? dealt / kCrawlShare : dealt;
  CalculateDamage(taken, armorDamageKoef, shieldDamageKoef, THROUGH_shield);
  life = std::max(life, 0.0f);
  armor = std::max(armor, 0.0f);
  shieldDome = std::max(shieldDome, 0.0f);
  RedrawBars();
  if (isHit && engine::Random::Range(0, 100) <= kHitSoundChance)
    AFX::PlayPos(SoundType::BulletHit, object().transform().position());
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

void Enemy::fireEnemy(const std::string& fireOriginal, float fDmg, float fEarn, float _fireDuration) {
  if (enemyName == EnemyName::viper || isFire) return;
  isFire = true;
  fireDamage = fDmg;
  fireEarn = fEarn;
  // A barracuda burns on its visible copy, which stays in sight while it dives and rises.
  engine::Object* holder = child ? child.get() : &object();
  if (engine::SpriteRenderer* copy = enemyName == EnemyName::barracuda ? shadow.TryGet() : nullptr)
    holder = &copy->transform().object();
  if (engine::Object* flame =
          fireOriginal.empty() ? nullptr : engine::Pool::Spawn(fireOriginal, {0, 0, 0}, holder)) {
    fire = flame;
    flame->SetParent(holder, false);
    flame->transform().SetLocalPosition(kFlameOffset);
    engine::Tweens::Kill(*flame);
    flame->transform().SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(flame->transform(), {1, 1, 1}, kFlameScaleTime).SetTarget(*flame);
  }
  fireTimer = 1;
  fireDuration = _fireDuration;
}

void Enemy::BurnStep() {
  fireTimer += static_cast<float>(Fight::kTime);
  if (fireDuration <= fireTimer) {
    fireTimer = 0;
    engine::Object* flame = fire.TryGet();
    if (!flame) {
      CompleteFireScale();
      return;
    }
    engine::Tweens::Kill(*flame);
    engine::Ref<Enemy> self(this);
    engine::Tweens::Scale(flame->transform(), {0, 0, 0}, kFlameScaleTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*flame)
        .OnComplete([self] {
          if (self) self->CompleteFireScale();
        });
    return;
  }
  shootInEnemy(fireDamage, 1, 1, 0, fireEarn, false);
  if (life <= 0) Achiv::Collect(AA::AZSKiller, 1);
}

void Enemy::CompleteFireScale() {
  if (engine::Object* flame = fire.TryGet()) {
    flame->transform().SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(*flame);
    engine::Pool::Despawn(flame);
  }
  fire.Reset();
  isFire = false;
}
