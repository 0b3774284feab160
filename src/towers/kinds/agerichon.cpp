/*
 * Runs a gun that alternates between charging and firing a shell that splits into rockets.
 * Iteration starts a charge, a tween raises the pump, and OnCompleteCharge arms the gun;
 * LockedOnTarget spends the charge and calls Shoot. From there tween callbacks carry the shot:
 * shell up, burst, three rockets along curved paths, then damage. The flags isCharge and
 * isChargeEnd hold the cycle together: both false means idle, and at most one is true. Callbacks
 * hold Refs to the tower and the projectile, because either may vanish in flight.
 */
#include "towers/kinds/agerichon.h"

#include "battlefield/map.h"
#include "core/afx.h"
#include "core/glu.h"
#include "enemies/enemy.h"
#include "platform/base/random.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(Agerichon);

namespace {
constexpr float kPumpLow = 0.35f, kPumpHigh = 0.46f;
constexpr float kChargeTime = 3, kPumpDropTime = 0.05f;
constexpr float kShellRise = 3, kShellTime = 0.5f;
constexpr float kBurstScale = 2;
constexpr float kRocketSpread = 0.2f;
constexpr float kArcHeight = 2;
constexpr int kLandingFrom = -4, kLandingTo = 4;  // cell offsets drawn from [-4, 4)
constexpr float kLandingSpread = 0.5f;
constexpr float kRocketSpeed = 5;
constexpr float kLookAhead = 0.01f;
constexpr int kSmokeChances = 7;
constexpr float kSmokeScale = 0.3f;
constexpr float kEarn = 0.5f;

void SetPumpHeight(engine::Object& pump, float height) {
  glm::vec3 at = pump.transform().localPosition();
  at.y = height;
  pump.transform().SetLocalPosition(at);
}
}  // namespace

// Level 0 is what keeps the gun idle, as Iteration charges only above it. The armour and shield
// coefficients are both neutral here.
void Agerichon::SetStartParams() {
  buildName = WName::Agerichon;
  if (BuildUI* ui = buildUI.TryGet()) ui->object().SetActive(false);
  damage = GLU::Agerichon_damage;
  range = GLU::Agerichon_radius;
  fireRate = GLU::Agerichon_rate;
  armorDamageKoef = shieldDamageKoef = 1;
  timeCounter = 0;
  level = 0;
  buildTotalTime = GLU::Agerichon_build_time;
  ShowObject(gunPump, false);
  OnStarting();
}

// Both flags are false right after a shot too, so the next call begins the recharge without any
// timer.
void Agerichon::Iteration() {
  if (!isChargeEnd && !isCharge && level > 0) Charge();
}

// Without a pump object there is nothing to animate, so the charge completes at once and the gun
// can still fire.
void Agerichon::Charge() {
  isCharge = true;
  isChargeEnd = false;
  engine::Object* pump = gunPump.TryGet();
  if (!pump) {
    OnCompleteCharge();
    return;
  }
  SetPumpHeight(*pump, kPumpLow);
  engine::Ref<Agerichon> self(this);
  // The pump was just set to 0.35, and the relative move of 0.46 - 0.35 = 0.11 brings it to 0.46
  // after 3 seconds.
  engine::Tweens::MoveLocal(pump->transform(),
                            pump->transform().localPosition() + glm::vec3(0, kPumpHigh - kPumpLow, 0),
                            kChargeTime)
      .SetTarget(*pump)
      .OnComplete([self] {
        if (Agerichon* gun = self.TryGet()) gun->OnCompleteCharge();
      });
}

void Agerichon::OnCompleteCharge() {
  isCharge = false;
  isChargeEnd = true;
}

// The charge is cleared before firing, so one charge gives one shot however often this is called.
void Agerichon::LockedOnTarget() {
  if (!isChargeEnd) return;
  isChargeEnd = false;
  Shoot();
}

void Agerichon::Shoot() {
  glm::vec3 from = position();
  if (engine::Object* pump = gunPump.TryGet()) {
    glm::vec3 low = pump->transform().localPosition();
    low.y = kPumpLow;
    engine::Tweens::MoveLocal(pump->transform(), low, kPumpDropTime).SetTarget(*pump);
    from = pump->transform().position();
  }
  // The shell flies in the plane z = 0, whatever depth the pump has.
  from.z = 0;
  engine::Object* shell = shellOr.empty() ? nullptr : engine::Pool::Spawn(shellOr.path, from);
  engine::Ref<Agerichon> self(this);
  if (!shell) return;
  shell->transform().SetLocalEulerAngles({0, 0, 0});
  engine::Ref<engine::Object> flying(shell);
  engine::Tweens::MoveY(shell->transform(), from.y + kShellRise, kShellTime)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(*shell)
      .OnUpdate([self, flying] {
        if (self && flying) self->OnUpdateRocketMove(*flying);
      })
      .OnComplete([self, flying] {
        // If the tower is gone by now, the shell still has to return to the pool, only without a
        // burst or rockets.
        if (!flying) return;
        if (self)
          self->OnCompleteShell(*flying);
        else
          engine::Pool::Despawn(flying.get());
      });
  AFX::PlayPos(SoundType::agerichoneShoot, position());
}

// Serves both shell and rockets. Each update draws 0 to 6 and only a 1 leaves a puff, so about one
// update in seven adds smoke.
void Agerichon::OnUpdateRocketMove(const engine::Object& moving) {
  if (engine::Random::Range(0, kSmokeChances) != 1 || cloudOr.empty()) return;
  if (engine::Object* puff = engine::Pool::Spawn(cloudOr.path, moving.transform().position()))
    puff->transform().SetLocalScale({kSmokeScale, kSmokeScale, 1});
}

void Agerichon::Burst(const std::vector<engine::TemplateRef>& bursts, glm::vec3 at) {
  if (bursts.empty()) return;
  const auto& chosen = bursts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bursts.size())))];
  if (engine::Object* burst = chosen.empty() ? nullptr : engine::Pool::Spawn(chosen.path, at))
    burst->transform().SetLocalScale({kBurstScale, kBurstScale, 1});
}

// The position is read before the despawn, since the pooled object may be reused afterwards. With
// no target left the shell still bursts but releases no rockets.
void Agerichon::OnCompleteShell(engine::Object& shell) {
  const glm::vec3 at = shell.transform().position();
  engine::Pool::Despawn(&shell);
  Burst(shellExpl, at);
  if (!currTarget || rocketOr.empty()) return;
  for (int i = 0; i < kRockets; ++i) {
    const float u = engine::Random::Range(-kRocketSpread, kRocketSpread);
    const float v = engine::Random::Range(-kRocketSpread, kRocketSpread);
    if (engine::Object* rocket = engine::Pool::Spawn(rocketOr.path, at + glm::vec3(u, v, 0)))
      AfterRocketOffset(*rocket);
  }
  AFX::PlayPos(SoundType::Explosion, at);
}

void Agerichon::AfterRocketOffset(engine::Object& rocket) {
  Enemy* target = currTarget.TryGet();
  // A rocket whose target has vanished ends where it appeared, which also returns it to the pool.
  if (!target) {
    OnCompleteRocket(rocket);
    return;
  }
  const glm::vec3 from = rocket.transform().position();
  const glm::vec3 aim = target->object().transform().position();
  // The path bends through the midpoint, lifted by up to 2 units.
  glm::vec3 middle = from + (aim - from) / 2.0f + glm::vec3(0, engine::Random::Range(0.0f, kArcHeight), 0);
  const MapCell cell = Map::stageToIMap(aim.x, aim.y, Map::ST);
  const int k = engine::Random::Range(kLandingFrom, kLandingTo);
  // The picture's x scale decides which axis the landing cell is shifted along. For a target in
  // cell (5, 7) and k = -3, the rocket lands at (5, 4) when the scale is 1, otherwise at (2, 7).
  const bool alongY = target->child && target->child->transform().localScale().x == 1;
  const float landX = static_cast<float>(alongY ? cell.x : cell.x + k);
  const float landY = static_cast<float>(alongY ? cell.y + k : cell.y);
  glm::vec3 end = Map::iMapToStage(landX, landY, Map::ST) +
                  glm::vec3(engine::Random::Range(-kLandingSpread, kLandingSpread), 0, 0);
  middle.z = end.z = 0;
  engine::Ref<Agerichon> self(this);
  engine::Ref<engine::Object> flying(&rocket);
  // Speed-based, so 5 is a speed and not a duration: a longer path takes longer.
  engine::Tweens::Path(rocket.transform(), {middle, end}, kRocketSpeed,
                       {engine::PathType::CatmullRom, 10, kLookAhead})
      .SetSpeedBased()
      .SetEase(engine::Ease::InQuad)
      .SetTarget(rocket)
      .OnUpdate([self, flying] {
        if (self && flying) self->OnUpdateRocketMove(*flying);
      })
      .OnComplete([self, flying] {
        if (!flying) return;
        if (self)
          self->OnCompleteRocket(*flying);
        else
          engine::Pool::Despawn(flying.get());
      });
}

// The damage goes to the current target wherever the rocket came down, so the scattered landing is
// for show. Each rocket deals the full damage: with damage 10, three landings pass 30 in total,
// provided the target lives through them.
void Agerichon::OnCompleteRocket(engine::Object& rocket) {
  const glm::vec3 at = rocket.transform().position();
  engine::Pool::Despawn(&rocket);
  Burst(rocketExpl, at);
  if (Enemy* target = Living(currTarget)) target->shootInEnemy(damage, 1, 1, 0, kEarn, true);
}
