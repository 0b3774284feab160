/*
 * Simulates and draws short-lived sprites. Enabled systems enter a shared list, which a world
 * system registered at start-up walks in the animation phase, advancing the active ones. A step
 * moves and expires the existing particles first and emits new ones afterwards, so a newborn is
 * drawn at its starting place before it moves. Emission follows a cycle clock that releases timed
 * bursts and a steady rate, and both go through the same spawning code.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/sprite_drawing.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem);

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
// A cycle of a looping system emits at most this many cycles' bursts a frame.
constexpr int kMaxCyclesPerStep = 8;
uint32_t nextSeed = 0x1b873593u;

std::vector<Ref<ParticleSystem>>& Running() {
  static std::vector<Ref<ParticleSystem>> running;
  return running;
}

[[maybe_unused]] const bool kInstalled =
    (World::AddSystem(
         FramePhase::Animation, [] { ParticleSystem::SimulateAll(Time::kFrameTime); }, 10),
     true);

}  // namespace

float ParticleSystem::Random01() {
  // Seeded on first use. Setting the lowest bit keeps the seed from being zero, a state that
  // xorshift could never leave.
  if (seed_ == 0) seed_ = (nextSeed += 0x6d2b79f5u) | 1u;
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0xffffff);
}

// After a pause this only lifts the freeze, so the cycle goes on where it stood. Otherwise the
// cycle restarts while particles in flight stay.
void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
  delayLeft_ = startDelay;
  // Simulate walks the bursts with a single index, which works only if they are in order of time.
  std::sort(bursts.begin(), bursts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
}

void ParticleSystem::Stop() {
  playing_ = false;
  paused_ = false;
}

void ParticleSystem::Pause() {
  // An idle, empty system is not paused, as the next Play would then only lift the pause and start
  // nothing.
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the limit new particles are dropped, not queued.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle particle;
  const float angle = (direction + (Random01() - 0.5f) * spread) * kDegrees;
  const glm::vec2 heading(std::cos(angle), std::sin(angle));
  // The square root spreads particles evenly over the disc: a quarter of them land within half the
  // radius, which is a quarter of the area.
  const float reach = radius * std::sqrt(Random01());
  const float placeAngle = Random01() * 360.0f * kDegrees;
  const glm::vec2 offset = glm::vec2(std::cos(placeAngle), std::sin(placeAngle)) * reach;
  particle.position = worldSpace ? glm::vec2(transform().position()) + offset : offset;
  particle.velocity = heading * Between(startSpeed);
  // The minimum keeps Draw from dividing by a zero lifetime.
  particle.lifetime = std::max(Between(startLifetime), 1e-3f);
  particle.size = Between(startSize);
  particle.rotation = Between(startRotation);
  particle.angularVelocity = Between(angularVelocity);
  if (!sprites.empty()) {
    const auto pick =
        std::min(sprites.size() - 1, static_cast<size_t>(Random01() * static_cast<float>(sprites.size())));
    particle.sprite = sprites[pick].get();
  } else {
    particle.sprite = sprite.get();
  }
  particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_) return;
  float step = seconds * std::max(simulationSpeed, 0.0f);
  for (Particle& particle : particles_) {
    particle.age += step;
    particle.velocity.y -= gravity * step;
    // The factor stops at zero, so a long step halts a particle instead of throwing it backwards.
    if (damping > 0) particle.velocity *= std::max(0.0f, 1.0f - damping * step);
    particle.position += particle.velocity * step;
    particle.rotation += particle.angularVelocity * step;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_) return;
  if (delayLeft_ > 0) {
    // Only the part of the step left after the delay reaches the emission: a delay of 0.25 and a
    // step of 0.4 leave 0.15.
    const float waited = std::min(delayLeft_, step);
    delayLeft_ -= waited;
    step -= waited;
    if (step <= 0) return;
  }
  // A step that crosses the end of a cycle is split: with a duration of 1, a clock at 0.9 and a
  // step of 0.3, the first pass covers 0.1 and the second 0.2 of the next cycle. The pass limit
  // also ends the loop when the duration is zero and the step never shrinks.
  for (int cycles = 0; cycles < kMaxCyclesPerStep && step > 0; ++cycles) {
    const float end = std::min(cycleTime_ + step, duration);
    // A burst timed after the duration never comes out, since the end is capped there.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].x <= end)
      Emit(static_cast<int>(bursts[nextBurst_++].y));
    emitDebt_ += rate * (end - cycleTime_);
    // Whole particles are emitted and the fraction is carried over: at a rate of 10 and steps of
    // 0.04, the third step brings the debt to 1.2, emits one and keeps 0.2.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    step -= end - cycleTime_;
    cycleTime_ = end;
    if (cycleTime_ < duration) break;
    if (!loop) {
      playing_ = false;
      break;
    }
    cycleTime_ = 0;
    nextBurst_ = 0;
  }
}

void ParticleSystem::SimulateAll(float seconds) {
  // Iterates over a copy, so systems may join or leave the shared list during the walk.
  const std::vector<Ref<ParticleSystem>> running = Running();
  for (const Ref<ParticleSystem>& system : running)
    if (ParticleSystem* alive = system.TryGet(); alive && alive->isActiveAndEnabled())
      alive->Simulate(seconds);
}

void ParticleSystem::Draw(DrawList& list) {
  SpriteStyle style;
  style.state = DrawState{blendMode, StencilFor(maskInteraction)};
  const glm::mat4 base = worldSpace ? glm::mat4(1.0f) : transform().localToWorld();
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const glm::vec4 tint = color.rgba * colorOverLifetime.Evaluate(life);
    style.color = PackColor(tint);
    const float scale = particle.size * sizeOverLifetime.Evaluate(life);
    glm::mat4 toWorld = glm::translate(base, glm::vec3(particle.position, 0.0f));
    toWorld = glm::rotate(toWorld, particle.rotation * kDegrees, glm::vec3(0, 0, 1));
    toWorld = glm::scale(toWorld, glm::vec3(scale, scale, 1.0f));
    if (particle.sprite) {
      DrawSprite(list, *particle.sprite, toWorld, style);
    } else {
      DrawSpriteStretched(list, Sprite{}, toWorld, {-0.5f, -0.5f, 1, 1}, style);
    }
  }
}

std::optional<glm::vec4> ParticleSystem::Bounds() const {
  if (particles_.empty()) return glm::vec4(glm::vec2(transform().position()), 0, 0);
  glm::vec2 low(1e30f), high(-1e30f);
  float largest = 0;
  for (const Particle& particle : particles_) {
    low = glm::min(low, particle.position);
    high = glm::max(high, particle.position);
    // The diagonal covers the sprite at any rotation.
    const float extent = particle.sprite ? glm::length(particle.sprite->size()) : 1.0f;
    largest = std::max(largest, particle.size * extent);
  }
  if (!worldSpace) {
    const glm::vec4 local(low - largest, high - low + 2 * largest);
    return WorldBounds(transform().localToWorld(), local);
  }
  // Size over lifetime may grow particles past their start size.
  float growth = 1;
  for (const Curve::Key& key : sizeOverLifetime.keys) growth = std::max(growth, key.value);
  largest *= growth;
  return glm::vec4(low - largest, high - low + 2 * largest);
}

void ParticleSystem::Enabled() {
  Running().emplace_back(this);
  if (playOnEnable) Play();
}

void ParticleSystem::Disabled() {
  std::erase_if(Running(), [this](const Ref<ParticleSystem>& ref) { return !ref || ref.TryGet() == this; });
}

// Removing a system that has already left the list does nothing, so this may follow Disabled.
void ParticleSystem::Destroyed() { Disabled(); }

}  // namespace engine
