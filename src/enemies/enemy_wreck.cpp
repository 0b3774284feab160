/*
 * Plays an enemy's death: explosion, crater, flying debris and the wreck's last movement.
 * VariantOfDead sets off the first burst, then picks by killer and chance either an immediate end
 * or one of three motions on the picture child. The motions share StartWreckMotion, which silences
 * older tweens, and finish in OnCompleteJump, which adds a second explosion. On both routes the
 * debris comes before HideDestroeydEnemy.
 */
#include <cmath>

#include "battlefield/effects/booms.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/afx.h"
#include "enemies/enemy.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"

namespace {

// The explosion sits a little in front of the wreck it hides.
constexpr float kBoomDepth = -0.3f;
constexpr float kHalfCell = Map::ST / 2;
// Shares of the draws that take each way down, by what made the last hit.
constexpr float kTankReboundShare = 0.5f;
constexpr float kBlastJumpShare = 0.6f;
constexpr float kOtherJumpShare = 0.05f;
constexpr float kInertiaHeight = 0.4f;
constexpr float kInertiaSpin = 800;
constexpr float kInertiaMinTime = 0.9f, kInertiaMaxTime = 1.2f;
constexpr float kReboundMinTime = 0.3f, kReboundMaxTime = 0.7f;
constexpr float kReboundFrameTime = 0.12f;
constexpr float kJumpSpin = 1000;
constexpr float kJumpRiseSpread = 0.2f;
constexpr float kJumpMinTime = 0.4f, kJumpMaxTime = 0.7f;
constexpr int kRoadFrames = 8;
// Generic wreckage, for kinds whose template names none of their own.
constexpr const char* kGenericDebris[] = {"fx/debris_01", "fx/debris_02", "fx/debris_03", "fx/debris_04",
                                          "fx/debris_05", "fx/debris_06", "fx/debris_07", "fx/debris_08"};
constexpr const char* kDefaultBooms[] = {"effects/boom_ground_a", "effects/boom_ground_b"};

// Heavy wrecks jump lower, spin less and fly less far: the fourth root of the weight.
float Heft(float massaTon) { return std::sqrt(std::sqrt(std::max(massaTon, 0.01f))); }

engine::Object* EffectsParent(const Enemy& enemy) {
  // Effects hang under the fight's own holder or beside the enemy, never under it, so hiding the
  // enemy does not hide them.
  if (enemy.fight && enemy.fight->boomsClass) return &enemy.fight->boomsClass->object();
  return enemy.object().parent();
}

}  // namespace

void Enemy::VariantOfDead() {
  const float r = engine::Random::Range(0.0f, 1.0f);
  BoomSpawn();
  switch (deadFrom.kind) {
    // Half of the tank kills rebound, 60 percent of the blasts throw the wreck and 5 percent of
    // the rest send it up. These returns skip the two calls below because OnCompleteJump makes
    // them when the motion ends.
    case KillerKind::tank:
      if (r <= kTankReboundShare) return ReboundByFrame(deadFrom.position);
      break;
    case KillerKind::blast:
      if (r <= kBlastJumpShare) return InertionJump();
      break;
    case KillerKind::none:
      if (r <= kOtherJumpShare) return JumpAndBoom();
      break;
  }
  TechByPart();
  HideDestroeydEnemy();
}

void Enemy::BoomSpawn() {
  const glm::vec3 picture = child ? child->transform().position() : transform().position();
  const glm::vec3 at = picture + glm::vec3(0, 0, kBoomDepth);
  // The shadow grid is finer than the map, with two steps per cell, hence the half-sized cell
  // here.
  const MapCell half = Map::stageToIMap(at.x, at.y, kHalfCell);
  // Under tall scenery or a tower the fight's own burst is drawn, over what hides the wreck.
  const bool covered = Map::shadowGrid.Contains(half.x, half.y) && Map::shadowGrid(half.x, half.y);
  if (covered && fight) {
    fight->PlayExtendedBoom(at, false);
  } else {
    const size_t count = booms.empty() ? std::size(kDefaultBooms) : booms.size();
    const std::string& path =
        booms.empty() ? std::string(kDefaultBooms[currBoomIndex % count]) : booms[currBoomIndex % count].path;
    // Steps through the bursts in turn, so with the two defaults an enemy's second explosion
    // differs from its first.
    currBoomIndex = static_cast<int>((currBoomIndex + 1) % count);
    if (engine::Object* burst =
            path.empty() ? nullptr : engine::Pool::Spawn(path, at, EffectsParent(*this))) {
      const glm::vec3 scale = burst->transform().localScale();
      burst->transform().SetLocalScale({scale.x * BoomsScale, scale.y * BoomsScale, scale.z});
    }
  }
  // Halving turns the half-cell index back into a map cell: half cells 6 and 7 both belong to cell
  // 3.
  if (Map::aRoad.Contains(half.x / 2, half.y / 2)) VoronkaSpawn();
  AFX::PlayPos(SoundType::Explosion, transform().position());
}

void Enemy::VoronkaSpawn() {
  if (voronkaOr.empty()) return;
  const glm::vec3 at = child ? child->transform().position() : transform().position();
  if (engine::Object* crater = engine::Pool::Spawn(voronkaOr.path, at, EffectsParent(*this)))
    if (auto* look = crater->GetComponent<Voronka>()) look->SetTech();
}

void Enemy::TechByPart() {
  if (!fight || fight->TechPartOr.empty()) return;
  const int own = static_cast<int>(charachterParts.size());
  // The upper bound is exclusive, hence the + 1: two own parts and partMaxNum 5 give 2 to 5
  // pieces, while four own parts and partMaxNum 3 give exactly 4.
  const int pieces = engine::Random::Range(own, std::max(own, partMaxNum) + 1);
  const glm::vec3 at = child ? child->transform().position() : transform().position();
  // CanSpawn is asked again before each piece, so the shower can stop early; own parts come first
  // and are the last to be lost.
  for (int i = 0; i < pieces && TechPart::CanSpawn(); ++i) {
    const bool isOwn = i < own;
    engine::SpriteRef picture;
    if (isOwn) {
      picture = charachterParts[static_cast<size_t>(i)];
    } else if (!ordinaryParts.empty()) {
      picture = ordinaryParts[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int>(ordinaryParts.size())))];
    } else {
      picture = engine::SpriteRef::Named(
          kGenericDebris[engine::Random::Range(0, static_cast<int>(std::size(kGenericDebris)))]);
    }
    engine::Object* piece = engine::Pool::Spawn(fight->TechPartOr.path, at, EffectsParent(*this));
    if (auto* part = piece ? piece->GetComponent<TechPart>() : nullptr)
      part->SetStartParams(picture, startPartScale, isOwn);
  }
}

engine::Object* Enemy::StartWreckMotion() {
  ShowBars(false);
  // Old tweens must go before the caller starts its own, which target the same child and would be
  // killed too.
  engine::Tweens::Kill(*this);
  // Null tells the caller there is no picture to move; it then goes straight to OnCompleteJump, so
  // the death still finishes.
  if (!child) return nullptr;
  engine::Tweens::Kill(*child);
  return child.get();
}

void Enemy::InertionJump() {
  engine::Object* wreck = StartWreckMotion();
  if (!wreck) return OnCompleteJump(false);
  const float e = Heft(massaTon);
  // The spin limit falls with the full weight, not its root: 16 gives at most 800 / 16 = 50
  // degrees.
  const float a = kInertiaSpin / massaTon;
  // Stays 0 for a unit standing still or moving diagonally, since each case below needs exactly
  // one axis.
  float spin = 0;
  if (dX > 0 && dY == 0) spin = engine::Random::Range(-a, 0.0f);
  if (dX < 0 && dY == 0) spin = engine::Random::Range(0.0f, a);
  if (dX == 0 && dY > 0) spin = engine::Random::Range(0.0f, a);
  if (dX == 0 && dY < 0) spin = engine::Random::Range(-a, 0.0f);
  const glm::vec3 next =
      Map::iMapToStage(static_cast<float>(mapX + dX), static_cast<float>(mapY + dY), Map::ST) -
      transform().position();
  // A zero vector cannot be normalised; a unit without a next cell gets no sideways throw.
  const glm::vec2 along =
      glm::length(glm::vec2(next)) > 0 ? glm::normalize(glm::vec2(next)) : glm::vec2(0.0f);
  const float pace = acc * (tween.IsActive() ? tween.timeScale() : 1.0f);
  // This is the whole distance, not a speed: at weight 16 the wreck covers half of pace, however
  // long the flight takes.
  const glm::vec2 throwBy = along / e * pace;
  const float seconds = engine::Random::Range(kInertiaMinTime, kInertiaMaxTime);
  engine::Transform& body = wreck->transform();
  engine::Tweens::Rotate(body, body.localEulerAngles() + glm::vec3(0, 0, spin), seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*wreck);
  engine::Ref<Enemy> self(this);
  engine::Tweens::Jump(body, body.position() + glm::vec3(throwBy, 0), kInertiaHeight / e, 1, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*wreck)
      .OnComplete([self] {
        // The enemy may be destroyed during the flight, so the handle is checked before use.
        if (self) self->OnCompleteJump(false);
      });
}

void Enemy::ReboundByFrame(glm::vec3 from) {
  engine::Object* wreck = StartWreckMotion();
  if (!wreck) return OnCompleteJump(false);
  const float e = Heft(massaTon);
  rotateDelta = engine::Random::Range(0, 2) == 0 ? 1 : -1;
  // Heavier wrecks turn more slowly: weight 16 gives 0.12 * 2 = 0.24 seconds a frame.
  rotateDeltaTime = kReboundFrameTime * e;
  // Needs rotateDelta and rotateDeltaTime set, and must follow StartWreckMotion, whose kill on the
  // child would end the frame chain.
  DeadRotateByFrame();
  glm::vec2 away = glm::vec2(transform().position()) - glm::vec2(from.x, from.y);
  // Pushes the wreck 1 / e away from the shot, 0.5 at weight 16; if both points coincide it stays
  // in place.
  away = glm::length(away) > 0 ? glm::normalize(away) / e : glm::vec2(0.0f);
  engine::Ref<Enemy> self(this);
  engine::Tweens::Move(wreck->transform(), wreck->transform().position() + glm::vec3(away, 0),
                       engine::Random::Range(kReboundMinTime, kReboundMaxTime))
      .SetEase(engine::Ease::Linear)
      .SetTarget(*wreck)
      .OnComplete([self] {
        if (self) self->OnCompleteJump(false);
      });
}

void Enemy::DeadRotateByFrame() {
  // Frames run from 1 to 8, so an unset frame starts at 1.
  deadRotateFrame = currFrame < 1 ? 1 : currFrame;
  if (!child) return;
  engine::Ref<Enemy> self(this);
  // Each step schedules the next and nothing here ends the chain; having the child as target lets
  // a kill on the child stop it.
  engine::Tweens::DelayedCall(rotateDeltaTime, [self] {
    if (!self) return;
    Enemy& wreck = *self;
    wreck.deadRotateFrame += wreck.rotateDelta;
    // Wraps both ways round: 8 + 1 becomes 1, and 1 - 1 becomes 8.
    if (wreck.deadRotateFrame > kRoadFrames) wreck.deadRotateFrame = 1;
    if (wreck.deadRotateFrame < 1) wreck.deadRotateFrame = kRoadFrames;
    wreck.SetFrame(wreck.deadRotateFrame);
    wreck.currFrame = wreck.deadRotateFrame;
    wreck.DeadRotateByFrame();
  }).SetTarget(*child);
}

void Enemy::JumpAndBoom() {
  engine::Object* wreck = StartWreckMotion();
  if (!wreck) return OnCompleteJump(true);
  const float e = Heft(massaTon);
  const float spin = engine::Random::Range(-kJumpSpin / massaTon, kJumpSpin / massaTon);
  const float seconds = engine::Random::Range(kJumpMinTime, kJumpMaxTime);
  engine::Transform& body = wreck->transform();
  engine::Tweens::Rotate(body, body.localEulerAngles() + glm::vec3(0, 0, spin), seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*wreck);
  engine::Ref<Enemy> self(this);
  // The wreck only rises, by 1 / e give or take 0.2, so 0.3 to 0.7 at weight 16, and blows up at
  // the top.
  engine::Tweens::MoveY(
      body, body.position().y + 1 / e + engine::Random::Range(-kJumpRiseSpread, kJumpRiseSpread), seconds)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(*wreck)
      .OnComplete([self] {
        if (self) self->OnCompleteJump(true);
      });
}

void Enemy::OnCompleteJump(bool isFly) {
  // A wreck that bursts in the air leaves no crater, and as BoomSpawn is bypassed the sound has to
  // be played here.
  if (isFly) {
    const glm::vec3 picture = child ? child->transform().position() : transform().position();
    if (fight) fight->PlayExtendedBoom(picture + glm::vec3(0, 0, kBoomDepth), true);
    AFX::PlayPos(SoundType::Explosion, transform().position());
  } else {
    // Burst, possible crater and sound again, now at the spot where the picture came to rest.
    BoomSpawn();
  }
  TechByPart();
  HideDestroeydEnemy();
}
