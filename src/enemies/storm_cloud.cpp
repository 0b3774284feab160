/*
 * Drives a cloud that picks a random tower, flies over it and freezes it until the next pick. The
 * wave check is the entry: it keeps the present target or releases it, then starts a flight whose
 * arrival strikes. The target is recorded when chosen, not when struck, so a tower still being
 * flown to counts as held. Flights share one tween target, which lets a new one cancel the last.
 */
#include "enemies/storm_cloud.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "platform/base/random.h"
#include "platform/render/animator.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

ENGINE_REGISTER(StormCloud);
ENGINE_REGISTER(StormCloudFlash);

namespace {
constexpr float kCloudDepth = 5;
}  // namespace

void StormCloud::SetStartPos(float rightBound, float topBound) {
  object().SetActive(false);
  startPos = {rightBound, topBound, kCloudDepth};
  transform().SetPosition(startPos);
}

void StormCloud::ShowFlash(bool shown) {
  if (engine::Animator* flash = stormCloudLight.TryGet()) flash->object().SetActive(shown);
}

void StormCloud::CheckCloudFreeze(const std::vector<engine::Ref<Weapon>>& aWeapAll, bool isNewWave) {
  // With a limit of 4, a wave count of 5 is the first to pass.
  if (WaveManager::waveCount <= kQuietWaves || !Map::isStorm) return;
  ShowFlash(false);
  object().SetActive(true);
  Weapon* held = currTarget.TryGet();
  // The target is kept within a wave unless it is being removed.
  if (held && !isNewWave && !held->isRemoving) return;
  // Has to come before the new choice, because the hold of 100000 ticks would otherwise outlast
  // the cloud's stay.
  if (held) held->ResetFreeze();
  currTarget.Reset();
  Weapon* target = SetNewCurrTarget(aWeapAll);
  if (!target) {
    MoveToStart();
    return;
  }
  // An older flight left running would still freeze its own tower on arrival.
  engine::Tweens::Kill(*this);
  const engine::Ref<Weapon> aim(target);
  glm::vec3 end = target->transform().position();
  // Keeps the cloud at its own depth, so it moves in x and y only.
  end.z = transform().position().z;
  engine::Tweens::Move(transform(), end, kSpeed)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .SetTarget(*this)
      .OnComplete([this, aim] { SetFreezeTornado(aim); });
}

// Records the choice as the current target. The tower just released may be drawn again.
Weapon* StormCloud::SetNewCurrTarget(const std::vector<engine::Ref<Weapon>>& aWeapAll) {
  std::vector<Weapon*> candidates;
  for (const auto& handle : aWeapAll)
    if (Weapon* tower = handle.TryGet(); tower && !tower->isBase && !tower->isRemoving && !tower->isBuilding)
      candidates.push_back(tower);
  if (candidates.empty()) return nullptr;
  Weapon* chosen =
      candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  currTarget = engine::Ref<Weapon>(chosen);
  return chosen;
}

void StormCloud::MoveToStart() {
  // A flight to a tower that no longer qualifies ends here: it would strike on arrival.
  engine::Tweens::Kill(*this);
  engine::Tweens::Move(transform(), startPos, kSpeed)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .SetTarget(*this);
}

void StormCloud::SetFreezeTornado(const engine::Ref<Weapon>& weapon) {
  Weapon* tower = weapon.TryGet();
  // A tower that vanished during the flight is not counted as a strike.
  if (!tower) return;
  tower->SetFreeze(true, kHoldTicks);
  ++strikes;
  StormCloudLighting();
}

void StormCloud::StormCloudLighting() {
  if (engine::Animator* flash = stormCloudLight.TryGet()) flash->speed = static_cast<float>(Fight::kTime);
  ShowFlash(true);
  AFX::PlayPos(SoundType::lightingDamage, transform().position());
}

void StormCloudFlash::StopLighting() { object().SetActive(false); }
