#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gradient.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// Sprites thrown out from the object's position: explosions, smoke, sparks, fire, dust, coins.
// Ranges are "min max" pairs drawn uniformly for each particle. A cycle lasts `duration` seconds;
// `rate` particles a second come out during it, and each burst ("time count; time count") once a
// cycle. Its clock is frame time times `simulationSpeed`, advanced after every LateFrame. Its
// randomness is its own, so effects never change the game's random draws.
class ParticleSystem : public Renderer {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  SpriteRef sprite;
  // When given, each particle takes one of these at random instead.
  std::vector<SpriteRef> sprites;
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  float startDelay = 0;
  glm::vec2 startLifetime{1, 1};
  glm::vec2 startSpeed{1, 1};
  // Multiplies the sprite's own size (a particle without a sprite is a square of this many units).
  glm::vec2 startSize{1, 1};
  glm::vec2 startRotation{0, 0};
  glm::vec2 angularVelocity{0, 0};
  Color color;
  Gradient colorOverLifetime;
  Curve sizeOverLifetime;
  // World units a second squared, pulling down.
  float gravity = 0;
  // Share of the speed lost each second.
  float damping = 0;
  float rate = 0;
  std::vector<glm::vec2> bursts;
  // Direction of throw in degrees (0 right, 90 up) and the spread around it (360: every way).
  float direction = 90;
  float spread = 360;
  // Particles start anywhere within this distance of the centre.
  float radius = 0;
  float simulationSpeed = 1;
  // In world space particles stay where they were thrown when the object moves.
  bool worldSpace = true;
  int maxParticles = 1000;
  BlendMode blendMode = BlendMode::Normal;
  MaskInteraction maskInteraction = MaskInteraction::None;

  static void Describe(auto& type) {
    Renderer::Describe(type);
    type.Field("sprite", &ParticleSystem::sprite)
        .Field("sprites", &ParticleSystem::sprites)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("color", &ParticleSystem::color)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("damping", &ParticleSystem::damping)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("radius", &ParticleSystem::radius)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("blendMode", &ParticleSystem::blendMode)
        .Field("maskInteraction", &ParticleSystem::maskInteraction)
        .Handler("Play", &ParticleSystem::Play)
        .Handler("Stop", &ParticleSystem::Stop)
        .Handler("Pause", &ParticleSystem::Pause)
        .Handler("Clear", &ParticleSystem::Clear);
  }

  struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float angularVelocity = 0;
    const Sprite* sprite = nullptr;
  };

  // Starts a cycle from the beginning (or resumes after Pause).
  void Play();
  // Stops emitting; the particles in flight live out their lives.
  void Stop();
  // Freezes emission and particles until Play.
  void Pause();
  // Removes every particle.
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Playing, or particles still in flight.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances by `seconds` of frame time (before `simulationSpeed`).
  void Simulate(float seconds);
  static void SimulateAll(float seconds);

  void Draw(DrawList& list) override;
  std::optional<glm::vec4> Bounds() const override;

 protected:
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  float Random01();
  float Between(glm::vec2 range) { return range.x + (range.y - range.x) * Random01(); }
  void Spawn();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  float cycleTime_ = 0;
  float delayLeft_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
  uint32_t seed_ = 0;
};

}  // namespace engine
