#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// Marks the object that holds the effects' pool; the fire template is what an enemy set alight by a
// fuel station wears.
class Booms : public engine::Component {
  ENGINE_COMPONENT(Booms)
 public:
  engine::TemplateRef fireFromAZS;  // AZS: the fuel station tower

  static void Describe(auto& type) { type.Field("fireFromAZS", &Booms::fireFromAZS); }
};

// A particle explosion: plays its systems at twice the fight's speed and returns to the pool once
// they have shown two seconds of particles, but never while the fight is paused.
class PSAutoDestroy : public engine::Component {
  ENGINE_COMPONENT(PSAutoDestroy)
 public:
  static constexpr float kSimulationSpeed = 2;
  static constexpr float kPausedRetry = 0.5f;

  std::vector<engine::ParticleSystem*> ps;

  static void Describe(auto&) {}

  engine::Routine Despawn();

 protected:
  void Enabled() override;
};

// The receiver of the clip events of animated explosions, soldiers' deaths and popups' children.
class BoomEvents : public engine::Component {
  ENGINE_COMPONENT(BoomEvents)
 public:
  static void Describe(auto& type) {
    type.Handler("stopBoom", &BoomEvents::stopBoom)
        .Handler("hideBoom", &BoomEvents::hideBoom)
        .Handler("solderDie", &BoomEvents::solderDie)
        .Handler("stopMoneyPlus", &BoomEvents::stopMoneyPlus);
  }

  // Explosions are scaled by their spawners; in a fight the copy goes back to the pool, elsewhere it
  // is only hidden.
  void stopBoom();
  void hideBoom();
  void solderDie();
  // A clip on a popup's child ends the popup.
  void stopMoneyPlus();

 protected:
  void Enabled() override;
};

// A dust puff behind a vehicle.
class DustAnim : public engine::Component {
  ENGINE_COMPONENT(DustAnim)
 public:
  static constexpr int kMaxPuffs = 30;
  static inline int DustNum = 0;  // puffs alive

  engine::Ref<engine::Animator> anim;

  static void Describe(auto& type) {
    type.Field("anim", &DustAnim::anim).Handler("stopDust", &DustAnim::stopDust);
  }

  void stopDust();

 protected:
  void Created() override;
};

// A piece of wreckage thrown off a destroyed vehicle.
class TechPart : public engine::Component {
  ENGINE_COMPONENT(TechPart)
 public:
  static constexpr int kDefaultTotal = 40;
  static inline int AllCounter = 0;  // pieces alive
  static inline int TotalNum = kDefaultTotal;

  engine::Ref<engine::SpriteRenderer> spr;

  static void Describe(auto& type) { type.Field("spr", &TechPart::spr); }

  // Whether enemy code may start another piece.
  static bool CanSpawn() { return AllCounter < TotalNum; }
  // `isCharachter`: a piece of the vehicle's own (odd spelling kept), which spins less.
  void SetStartParams(const engine::SpriteRef& sprite, float scale, bool isCharachter);
  void OnComplete();
};

// A crater decal on the ground (established name: a funnel).
class Voronka : public engine::Component {
  ENGINE_COMPONENT(Voronka)
 public:
  engine::Ref<engine::SpriteRenderer> spr;
  std::vector<engine::SpriteRef> techSprites;  // plates and enemy wrecks
  std::vector<engine::SpriteRef> tankAsphaltSprites;
  std::vector<engine::SpriteRef> tankVillageSprites;

  static void Describe(auto& type) {
    type.Field("spr", &Voronka::spr)
        .Field("techSprites", &Voronka::techSprites)
        .Field("tankAsphaltSprites", &Voronka::tankAsphaltSprites)
        .Field("tankVillageSprites", &Voronka::tankVillageSprites);
  }

  void SetTech(bool isBridge = false);
  void SetAsphalt(bool isBridge);
  void SetVillage();
  // A tank shell's crater, chosen by the ground under the point of impact; where no road lies the
  // copy keeps what it showed last.
  void SetFromTank(glm::vec3 pos);

  // A crater lies this long, then fades and goes back to the pool: nothing else removes it, and a
  // long fight would otherwise pave its map with them.
  static constexpr float kLyingSeconds = 30;
  static constexpr float kFadeSeconds = 3;

 protected:
  void Enabled() override;

 private:
  // Shows a sprite drawn uniformly from the set.
  void Pick(const std::vector<engine::SpriteRef>& set);
};

class Enemy;

// The coin that pops up over a killed enemy.
class CoinAnim : public engine::Component {
  ENGINE_COMPONENT(CoinAnim)
 public:
  engine::Ref<engine::Animator> animator;

  static void Describe(auto& type) { type.Field("animator", &CoinAnim::animator); }

  // The coin's size follows the kill's worth in this wave.
  static float ScaleFor(int cost, int waveCount);
  void SetStart(const Enemy& enemy);
  void OnComplete();
};

// Drifts its object at a fixed velocity, in frame time.
class Movement : public engine::Component {
  ENGINE_COMPONENT(Movement)
 public:
  glm::vec3 movementVector{0.0f};  // world units a second

  static void Describe(auto& type) { type.Field("movementVector", &Movement::movementVector); }

 protected:
  void Frame() override;
};
