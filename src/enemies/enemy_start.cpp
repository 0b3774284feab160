/*
 * Prepares an enemy's life, picture, bars, dome and range before it enters play. SetStartParams
 * loads the kind's numbers and builds the bars; once the pool has scaled totalLife,
 * SetStartArmorAndDome divides it and redraws. Bars and dome are created once and then reused, so
 * the redraw can be repeated.
 */
#include "battlefield/effects/indicators.h"
#include "battlefield/pseudo_fight.h"
#include "core/global_vars.h"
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
constexpr const char* kDomeSprite = "fx/dome";
// The bubble a little wider than the picture, a little in front of it.
constexpr float kDomeOverPicture = 1.2f;
constexpr float kDomeDepth = -0.01f;
constexpr int kDomeOrderAbovePicture = 5;
constexpr float kDomeAlpha = 0.85f;
// In clear mode the piligrim freezes and the scara heals over a smaller range.
constexpr float kClearPiligrimRange = 0.8f;
constexpr float kClearScaraRange = 0.4f;
}  // namespace

void Enemy::SetStartParams() {
  // First, because life is copied from totalLife and AttachBars needs to know whether the unit
  // flies.
  EnemyPool::SetEnemyParams(*this);
  life = totalLife;
  engine::Object* picture = child ? child.get() : nullptr;
  sprR = picture ? picture->GetComponent<engine::SpriteRenderer>() : GetComponent<engine::SpriteRenderer>();
  if (picture) picture->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, 0});
  pictureLift_.Stop();
  SetRange();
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
    // The sum size.y + origin.y is the top edge above the pivot: a sprite 1 high with origin -0.5
    // at scale 1 puts the bars at 0.08 + 0.5 = 0.58, plus the offset.
    top += (sprite.size().y + sprite.origin().y) * scale.y + OFFSET_Y;
  }
  if (flying) top += FLY_OFFSET;
  bars->transform().SetLocalPosition({OFFSET_X, top, kBarsDepth});
}

void Enemy::RedrawBars() {
  if (LifeLine* bars = lifeLine.TryGet()) bars->SetLines();
  // The bubble needs both dome points and life left, so a dead unit never shows one.
  ShowDome(shieldDome > 0 && life > 0);
}

void Enemy::ShowDome(bool raised) {
  engine::Object* bubble = domeBubble.TryGet();
  if (!raised) {
    // Hidden rather than destroyed, so the next raise reuses it.
    if (bubble) bubble->SetActive(false);
    return;
  }
  // On the visible copy of a flyer, else on the picture.
  engine::SpriteRenderer* picture = Picture();
  if (!picture) return;
  if (!bubble) {
    bubble = engine::Object::Create("DomeBubble", &picture->object());
    auto* renderer = bubble->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteRef::Named(kDomeSprite);
    renderer->sortingLayer = picture->sortingLayer;
    renderer->sortingOrder = picture->sortingOrder + kDomeOrderAbovePicture;
    renderer->SetAlpha(kDomeAlpha);
    float scale = 1;
    // A picture 2 wide and a dome sprite 1.6 wide give 2 * 1.2 / 1.6 = 1.5; if either sprite is
    // missing the scale stays 1.
    if (picture->sprite && renderer->sprite)
      scale = picture->sprite->size().x * kDomeOverPicture / renderer->sprite->size().x;
    bubble->transform().SetLocalScale({scale, scale, 1});
    bubble->transform().SetLocalPosition({0, 0, kDomeDepth});
    domeBubble = bubble;
  } else if (bubble->parent() != &picture->object()) {
    bubble->SetParent(&picture->object(), false);
  }
  bubble->SetActive(true);
}

void Enemy::SetRange() {
  if (enemyName != EnemyName::piligrim && enemyName != EnemyName::scara) return;
  // The flag lets the range shrink once: in clear mode a piligrim's 2 becomes 1.6, and a repeated
  // call would otherwise make it 1.28.
  if (!rangeScaled_) {
    rangeScaled_ = true;
    if (GlobalVars::FightMode == FightMode::Clear)
      rangeNum *= enemyName == EnemyName::piligrim ? kClearPiligrimRange : kClearScaraRange;
  }
  engine::Object* aura = rangeGO.TryGet();
  if (!aura) return;
  // The picture then covers the range's ellipse, half-axes r and r / 2.
  const auto* renderer = aura->GetComponent<engine::SpriteRenderer>();
  if (renderer && renderer->sprite) {
    // With rangeNum 1.5 and a sprite of 1 by 1, the scale is 3 by 1.5.
    const glm::vec2 size = renderer->sprite->size();
    aura->transform().SetLocalScale({2 * rangeNum / size.x, rangeNum / size.y, 1});
  }
  aura->SetActive(!PseudoFight::isPseudoFightEnebled);
}

void Enemy::ShowBars(bool isShown) {
  if (LifeLine* bars = lifeLine.TryGet()) bars->object().SetActive(isShown);
}

void Enemy::SetStartArmorAndDome() {
  // The parts add up to the original total: 900 becomes 300 each with armour and dome, or 450 and
  // 450 with one of them. As totalLife itself shrinks, a further call needs a fresh total first.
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
  // Both values are kept because SetStartParams places the picture again and AttachBars follows
  // them.
  OFFSET_X = engine::Random::Range(-range, range);
  OFFSET_Y = engine::Random::Range(-range, range);
  if (child) child->transform().SetLocalPosition({OFFSET_X, OFFSET_Y, 0});
}
