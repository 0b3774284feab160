/*
 * Moves small scenery effects: dust puffs, flying wreckage and drifting objects. Puffs and pieces
 * come from the pool and lower a shared live counter when they go back, which is how the number
 * alive at once can be limited. A puff is ended by its clip's event, a piece by the end of its
 * flight.
 */
#include <cmath>

#include "battlefield/effects/booms.h"
#include "platform/base/random.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(DustAnim);
ENGINE_REGISTER(TechPart);
ENGINE_REGISTER(Movement);

namespace {
constexpr float kMinDustSpeed = 1;
constexpr float kMaxDustSpeed = 3;
constexpr float kThrowX = 3;
constexpr float kThrowY = 1.5f;
constexpr float kJumpHeightPerUnit = 0.5f;
constexpr float kFlightSpeed = 1.1f;  // units a second
constexpr int kMinSpin = 30;
constexpr int kOwnPartSpinEnd = 300;
constexpr int kOrdinarySpinEnd = 2230;
}  // namespace

void DustAnim::Created() {
  // Drawn at creation and not at enabling, so a reused puff keeps its speed.
  if (anim) anim->speed = engine::Random::Range(kMinDustSpeed, kMaxDustSpeed);
}

void DustAnim::stopDust() {
  --DustNum;
  transform().SetLocalScale(glm::vec3(1.0f));
  engine::Pool::Despawn(&object());
}

void TechPart::SetStartParams(const engine::SpriteRef& sprite, float scale, bool isCharachter) {
  if (spr) spr->sprite = sprite;
  const float dx = engine::Random::Range(-kThrowX, kThrowX);
  const float dy = engine::Random::Range(-kThrowY, kThrowY);
  const float d = std::sqrt(dx * dx + dy * dy);
  const int spin = engine::Random::Range(kMinSpin, isCharachter ? kOwnPartSpinEnd : kOrdinarySpinEnd);
  transform().SetLocalScale({scale, scale, 1});
  // Height and time both grow with the distance, so long and short throws fly alike. For dx = 3
  // and dy = 0, d is 3, the jump is 1.5 high and lasts about 2.7 seconds.
  const float duration = d / kFlightSpeed;
  const glm::vec3 start = transform().position();
  // z follows y so that the piece keeps its depth order as it lands.
  engine::Sequence flight = engine::Tweens::NewSequence();
  flight
      .Append(engine::Tweens::Jump(transform(), start + glm::vec3(dx, dy, dy), kJumpHeightPerUnit * d, 1,
                                   duration))
      .Join(engine::Tweens::Rotate(transform(), {0, 0, static_cast<float>(spin)}, duration));
  flight.SetEase(engine::Ease::Linear).SetTarget(object()).OnComplete([this] { OnComplete(); });
  // Counted at launch and taken back in OnComplete, so each start must be matched by one
  // completion or CanSpawn would go wrong.
  ++AllCounter;
}

void TechPart::OnComplete() {
  engine::Pool::Despawn(&object());
  --AllCounter;
}

void Movement::Frame() {
  transform().SetPosition(transform().position() + movementVector * engine::Time::kFrameTime);
}
