#include "enemies/kinds/rat.h"

#include <cmath>

#include "battlefield/map.h"
#include "core/logic.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(Rat);

void Rat::StartRaid() {
  const float top = map ? map->topBound : 0;
  transform().SetPosition({0, top + 2, 1});
  SetFrame(1);
  Raid();
}

void Rat::Raid() {
  const float top = map ? map->topBound : 0;
  const glm::vec3 exit{0, -2 - top, 0};
  FlyTo(exit, [this] { completeFlyToEnd(); });
}

void Rat::FlyTo(glm::vec3 point, std::function<void()> arrival) {
  engine::Tweens::Kill(*this);
  currTargetPoint = point;
  SetFrame(Logic::gradToFrameFlyXY(transform().position(), point));
  tween = engine::Tweens::Move(transform(), point, kSpeed)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .SetTarget(*this)
              .OnUpdate([this] { UpdateRatFly(); })
              .OnComplete(std::move(arrival));
}

void Rat::UpdateRatFly() {
  if (life > 0) return;
  engine::Tweens::Kill(*this);
  tween = {};
  if (sprR) sprR->sortingLayer.index = engine::Layers::SortingIndexOf("buildingLayer");
  const glm::vec3 here = transform().position();
  const glm::vec3 towards = currTargetPoint - here;
  const float length = std::hypot(towards.x, towards.y);
  const glm::vec3 fall = length > 0 ? here + towards * (kFallBeyond / length) : here;
  SetFrame(Logic::gradToFrameFlyXY(here, fall));
  const float seconds = std::hypot(fall.x - here.x, fall.y - here.y) / kSpeed;
  engine::Tweens::Move(transform(), fall, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*this)
      .OnComplete([this] { OnFlyCrashComplete(); });
  if (engine::SpriteRenderer* copy = shadow.TryGet())
    engine::Tweens::MoveLocal(copy->transform(), {0, 0, 0}, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this);
}
