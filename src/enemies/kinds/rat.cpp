/*
 * Sends one aircraft from tower to tower as a chain of tweens: each arrival freezes the tower and
 * starts the next choice, until none qualifies and it leaves below the map. Every flight first
 * kills the one before it. The flight's update also watches life, and at zero it breaks the chain
 * and turns the flight into a crash.
 */
#include "enemies/kinds/rat.h"

#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/logic.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Rat);

void Rat::StartRaid() {
  const float top = map ? map->topBound : 0;
  transform().SetPosition({0, top + 2, 1});
  SetFrame(1);
  Raid();
}

namespace {
bool IsRaidable(const Weapon& tower) { return !tower.isBlocked && !tower.isBuilding && !tower.isRemoving; }
}  // namespace

void Rat::Raid() {
  const auto towers = fight ? fight->aWeap : Fight::WeaponArray{};
  bool any = false;
  if (towers)
    for (const auto& handle : *towers)
      if (const Weapon* tower = handle.TryGet(); tower && IsRaidable(*tower)) any = true;
  if (!any) {
    const float top = map ? map->topBound : 0;
    // Mirrors the entry height: with a top bound of 4 it comes in at y 6 and leaves at y -6.
    FlyTo({0, -2 - top, 0}, [this] { completeFlyToEnd(); });
    return;
  }
  // Draws over all towers until one that can be raided comes up.
  Weapon* target = nullptr;
  // Ends only because the scan above found a tower that passes the same test.
  while (!target) {
    const int pick = engine::Random::Range(0, static_cast<int>(towers->size()));
    Weapon* tower = (*towers)[static_cast<size_t>(pick)].TryGet();
    if (tower && IsRaidable(*tower)) target = tower;
  }
  // The arrival keeps a handle, not the pointer, since the tower may be gone by then.
  const engine::Ref<Weapon> aim(target);
  FlyTo(target->transform().position(), [this, aim] { OnCompleteToWeap(aim); });
}

void Rat::OnCompleteToWeap(const engine::Ref<Weapon>& weap) {
  if (Weapon* tower = weap.TryGet();
      tower && tower->object().activeInHierarchy() && !tower->isBuilding && !tower->isRemoving)
    tower->SetFreeze(true, kFreezeTicks);
  Raid();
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
  // Drops the pending arrival too, so a dead aircraft freezes nothing.
  engine::Tweens::Kill(*this);
  tween = {};
  if (sprR) sprR->sortingLayer.index = engine::Layers::SortingIndexOf("buildingLayer");
  const glm::vec3 here = transform().position();
  const glm::vec3 towards = currTargetPoint - here;
  const float length = std::hypot(towards.x, towards.y);
  // Falls 5 units along the old heading: a target 2 units ahead is scaled by 2.5, and the crash
  // takes 5 / 1.5, about 3.3 seconds.
  const glm::vec3 fall = length > 0 ? here + towards * (kFallBeyond / length) : here;
  SetFrame(Logic::gradToFrameFlyXY(here, fall));
  CrashTo(fall, std::hypot(fall.x - here.x, fall.y - here.y) / kSpeed);
}
