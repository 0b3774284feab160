/*
 * Ends explosions, death clips and popups once they have played. Particle explosions time their
 * own end with a routine started on enabling, while animated ones rely on clip events that call
 * the handlers. Both kinds read the fight's speed factor when they are enabled.
 */
#include "battlefield/effects/booms.h"

#include "battlefield/fight.h"
#include "core/global_vars.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"

ENGINE_REGISTER(Booms);
ENGINE_REGISTER(PSAutoDestroy);
ENGINE_REGISTER(BoomEvents);

namespace {
// Whether the object and every ancestor up to `root` is switched on; children are enabled after
// their parent, so their own activity is not settled yet when the parent's hooks run.
bool SwitchedOnUnder(const engine::Object& object, const engine::Object& root) {
  for (const engine::Object* at = &object; at; at = at->parent()) {
    if (!at->activeSelf()) return false;
    if (at == &root) return true;
  }
  return false;
}
}  // namespace

void PSAutoDestroy::Enabled() {
  // A pooled copy is enabled again on each reuse, so the list must not keep the systems of its
  // last run.
  ps.clear();
  for (engine::ParticleSystem* system : object().GetComponentsInChildren<engine::ParticleSystem>(true))
    if (SwitchedOnUnder(system->object(), object())) ps.push_back(system);
  for (engine::ParticleSystem* system : ps)
    system->simulationSpeed = kSimulationSpeed * static_cast<float>(Fight::kTime);
  StartRoutine(Despawn());
}

engine::Routine PSAutoDestroy::Despawn() {
  // At kTime 1 this is 1 second at simulation speed 2, at kTime 2 half a second at speed 4: two
  // seconds of particles either way.
  co_await engine::WaitSeconds{1.0f / static_cast<float>(Fight::kTime)};
  if (Fight::isGlobalPause) {
    co_await engine::WaitSeconds{kPausedRetry};
    // The new routine waits its full time again before it repeats the pause test.
    StartRoutine(Despawn());
    co_return;
  }
  engine::Pool::Despawn(&object());
}

void BoomEvents::Enabled() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->speed = static_cast<float>(Fight::kTime);
}

void BoomEvents::stopBoom() {
  // Undoes the spawner's scale, so that the next use starts at normal size.
  transform().SetLocalScale(glm::vec3(1.0f));
  if (GlobalVars::isFight)
    engine::Pool::Despawn(&object());
  else
    object().SetActive(false);
}

void BoomEvents::hideBoom() { object().SetActive(false); }

void BoomEvents::solderDie() { object().SetActive(false); }

void BoomEvents::stopMoneyPlus() {
  if (engine::Object* parent = object().parent()) parent->SetActive(false);
}
