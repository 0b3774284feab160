/*
 * Flies a formation over a target along one path tween and drops its rockets on the way. StartFly
 * resets the state of the last flight, and the tween's callbacks do the rest: updates call
 * DropCheck, which releases the rockets once, the waypoint starts the climb pictures that Frame
 * plays, and completion deactivates the object. Each rocket has its own tween, ending in
 * RocketLanded. The static charge is emptied at take-off and again over the target.
 */
#include "towers/strikes/air_strike.h"

#include <cmath>
#include <numbers>

#include "battlefield/fight.h"
#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "core/afx.h"
#include "core/glu.h"
#include "core/logic.h"
#include "enemies/enemy.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"
#include "towers/strikes/free_boosters.h"
#include "towers/strikes/rocket_blast.h"

ENGINE_REGISTER(AirStrike);

namespace {

// The formation starts this far right of and above the target, passes 0.9 above it and leaves
// towards the upper left, in 7 s.
constexpr glm::vec2 kStartOffset{24, 18};
constexpr float kOverTarget = 0.9f;
constexpr glm::vec2 kExitOffset{-20, 5};
constexpr float kFlightSeconds = 7;
constexpr int kPathResolution = 10;
// The rockets fall when the formation is this far right of the target.
constexpr float kDropAhead = 7.5f;
constexpr float kRocketBelowPlane = 0.1f;
// With the spread a fall takes 0.5 to 1.1 s, so the rockets of one drop land at different moments.
constexpr float kRocketFall = 0.8f;
constexpr float kRocketFallSpread = 0.3f;
// Each plane and rocket widens the scatter by this much.
constexpr float kScatterPerRocket = 0.12f;
constexpr float kRocketHitRange = 1.5f;
constexpr float kEarn = 0.5f;
constexpr int kClimbFrameTicks = 8;
constexpr int kSmokeDrawEnd = 3;

float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

void AirStrike::SetNum() {
  // Planes beyond the current count are switched off, and the rest start again from the level
  // picture.
  for (size_t i = 0; i < airs.size(); ++i)
    if (engine::Object* plane = airs[i].TryGet())
      plane->SetActive(static_cast<int>(i) < GLU::baza_Num_air_attack);
  ShowFrame(0);
}

void AirStrike::ShowFrame(int frame) {
  if (static_cast<size_t>(frame) >= sprites.size()) return;
  for (size_t i = 0; i < sprR.size(); ++i)
    if (engine::SpriteRenderer* picture = sprR[i].TryGet();
        picture && static_cast<int>(i) < GLU::baza_Num_air_attack)
      picture->sprite = sprites[static_cast<size_t>(frame)];
}

void AirStrike::StartFly(glm::vec2 target, Fight& running) {
  AchivGPGS::Count(PlatformEvent::AirStrikeStarted);
  AFX::PlayPos(SoundType::AirStrike, transform().position());
  // Ends a flight still under way, so that its callbacks cannot act on the new one.
  engine::Tweens::Kill(transform().object());
  isUp = false;
  isShoot = false;
  fight = &running;
  coords = target;
  index = 0;
  counter = 0;
  SetNum();
  transform().SetPosition({target.x + kStartOffset.x, target.y + kStartOffset.y, 0});
  // For a target at (2, 1) the flight starts at (26, 19), passes (2, 1.9) and leaves at (-18,
  // 6.9).
  const glm::vec3 over{target.x, target.y + kOverTarget, 0};
  const glm::vec3 exit = over + glm::vec3(kExitOffset, 0);
  // The callbacks hold a handle and test it, so they do nothing once the component is gone.
  engine::Ref<AirStrike> self(this);
  engine::Tweens::Path(transform(), {over, exit}, kFlightSeconds,
                       {engine::PathType::CatmullRom, kPathResolution, 0})
      .SetEase(engine::Ease::Linear)
      .SetTarget(object())
      .OnWaypoint([self](int waypoint) {
        if (self) self->OnWaypoint(waypoint);
      })
      .OnUpdate([self] {
        if (self) self->DropCheck();
      })
      .OnComplete([self] {
        if (self) self->EndFlight();
      });
  // Three planes with two rockets each give 6 * 0.12 = 0.72.
  realRadius = static_cast<float>(GLU::baza_Num_air_attack * GLU::baza_Air_rocket_num) * kScatterPerRocket;
  currTime = 0;
  // Called at take-off, not at the end: it brings the button back, leaves the strike's map mode
  // and counts the strike.
  FreeBoosters::AirStrikeComplete();
}

void AirStrike::OnWaypoint(int waypoint) {
  if (waypoint != 1) return;
  isUp = true;
  // The charge gathered during the approach does not count.
  currTime = 0;
  setSelecter(false, {});
}

void AirStrike::Frame() {
  if (!isUp) return;
  // At a time factor of 1 a picture lasts 8 calls, at 2 only 4. After the last climb picture index
  // stays at kClimbFrames and nothing more changes.
  counter += Fight::kTime;
  if (counter < kClimbFrameTicks || index >= kClimbFrames) return;
  counter = 0;
  ShowFrame(index);
  ++index;
}

void AirStrike::DropCheck() {
  // The tween calls this on every update, and isShoot lets one drop through. With the target at x
  // = 2 that is the first update with the formation left of 9.5.
  if (isShoot || transform().position().x >= coords.x + kDropAhead) return;
  isShoot = true;
  for (int i = 0; i < GLU::baza_Num_air_attack && static_cast<size_t>(i) < airs.size(); ++i) {
    const engine::Object* plane = airs[static_cast<size_t>(i)].TryGet();
    if (!plane) continue;
    for (int j = 0; j < GLU::baza_Air_rocket_num; ++j)
      DropRocket(plane->transform().position() - glm::vec3(0, kRocketBelowPlane, 0));
  }
}

void AirStrike::DropRocket(glm::vec3 from) {
  if (rocketOr.empty()) return;
  engine::Object* rocket = engine::Pool::Spawn(rocketOr.path, from);
  if (!rocket) return;
  const float r = realRadius;
  glm::vec2 aim;
  // Points are drawn from a box and redrawn until one lies in range, which spreads the hits evenly
  // over the range instead of crowding them at its centre.
  do {
    aim = {coords.x + engine::Random::Range(-2 * r, 2 * r), coords.y + engine::Random::Range(-r, r)};
  } while (!Logic::entryRangeXY(coords, r, aim));
  // With x as the first argument the angle counts from straight up, and the minus sign makes it a
  // clockwise turn: an aim straight below gives -180 degrees, one level to the right -90.
  rocket->transform().SetLocalEulerAngles({0, 0, -Degrees(std::atan2(aim.x - from.x, aim.y - from.y))});
  engine::Ref<AirStrike> self(this);
  engine::Ref<engine::Object> falling(rocket);
  engine::Tweens::Move(rocket->transform(), {aim.x, aim.y, 0},
                       kRocketFall + engine::Random::Range(-kRocketFallSpread, kRocketFallSpread))
      .SetEase(engine::Ease::InQuad)
      .SetTarget(*rocket)
      .OnUpdate([self, falling] {
        if (!self || !falling || self->cloud.empty() || engine::Random::Range(1, kSmokeDrawEnd) != 1) return;
        engine::Pool::Spawn(self->cloud.path, falling->transform().position());
      })
      .OnComplete([self, falling] {
        if (!falling) return;
        // If the strike is gone the rocket still goes back to the pool, only without a blast.
        if (self)
          self->RocketLanded(*falling);
        else
          engine::Pool::Despawn(falling.get());
      });
  AFX::PlayPos(SoundType::RocketLaunch, from);
}

void AirStrike::RocketLanded(engine::Object& rocket) {
  const glm::vec3 at = rocket.transform().position();
  const RocketBlast blast{kRocketHitRange, GLU::baza_Air_attack_damage, kEarn, true};
  const bool vehicleBurst = BlastGroundEnemies(fight, at, blast, [](Enemy& enemy, bool) {
    if (enemy.life <= 0) Achiv::Collect(AA::AirStrikeKiller, 1);
  });
  if (!vehicleBurst && !booms.empty()) {
    const engine::TemplateRef& burst = booms[static_cast<size_t>(currBoomIndex)];
    // Three bursts are used as 0, 1, 2, 0; an empty entry still takes its turn.
    currBoomIndex = (currBoomIndex + 1) % static_cast<int>(booms.size());
    if (!burst.empty()) engine::Pool::Spawn(burst.path, {at.x, at.y, at.y});
    AFX::PlayPos(SoundType::Explosion, at);
  }
  // A pooled object is used again, so no tween may go on moving it.
  engine::Tweens::Kill(rocket);
  engine::Pool::Despawn(&rocket);
}

void AirStrike::EndFlight() {
  isUp = false;
  object().SetActive(false);
}

void AirStrike::setSelecter(bool isEnable, glm::vec3 point) {
  engine::Object* marker = selecter.TryGet();
  if (!marker) return;
  marker->SetActive(isEnable);
  if (!isEnable) return;
  // The marker stays on the ground while the formation moves on.
  if (marker->parent() == &object()) marker->SetParent(object().parent());
  marker->transform().SetPosition({point.x, point.y, 0});
  const float a = GLU::baza_Air_attack_radius;
  // A radius of 2 gives a scale of 1 by 0.5.
  marker->transform().SetLocalScale({0.5f * a, 0.25f * a, 1});
}
