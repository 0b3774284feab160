/*
 * Runs the rocket batteries and, with isBig set, the heavy launcher: their values, opening and
 * closing, rocket flights and blasts. A rocket climbs to an apex halfway to its aim and falls from
 * there, one move tween for each leg, and the landing method deals the damage. A battery counts
 * its rockets in katanaShootCount, and the last one to land closes the head and hides the marker.
 * The charge is static, so firing one launcher empties it for all. Both animations use headIndex,
 * dec and isMoveHead, so only one can run at a time.
 */
#include "towers/strikes/katana.h"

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
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "store/subscribes.h"
#include "towers/strikes/free_boosters.h"
#include "towers/strikes/rocket_blast.h"

ENGINE_REGISTER(Katana);

namespace {

constexpr float kHeadStepSeconds = 0.2f;
constexpr float kStandStepSeconds = 1;
// Where a rocket leaves the battery and the heavy launcher, in their own frames.
constexpr glm::vec3 kKatanaRocketStart{-0.2f, 0.4f, 0};
constexpr glm::vec3 kTopolRocketStart{0.49f, 0.91f, 0};
// Each battery rocket leaves 0.3 s after the one before; its flight time drifts a little each time.
constexpr float kLaunchInterval = 0.3f;
constexpr float kFlightDrift = 0.02f;
constexpr float kTopolFlightTime = 2;
// The rocket lying on the erector sits just in front of it, nearer once it stands up.
constexpr float kRocketOnStandLowDepth = -0.0003f;
// Applies from stand frame 2 upwards; frames 0 and 1 use the low depth.
constexpr float kRocketOnStandHighDepth = -0.0001f;
constexpr float kTopolBoomScale = 5;
constexpr float kKatanaEarn = 1;
// Spent rockets are destroyed once their last tween has surely ended.
constexpr float kRocketLingerSeconds = 10;
// Half the smoke chances give a puff: a draw from [1, 3) equal to 1.
constexpr int kSmokeDrawEnd = 3;

float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

void Katana::SetStartParams() {
  if (engine::Object* marker = selecter.TryGet()) marker->SetActive(false);
  buildName = WName::Katana;
  if (isBig) {
    buildTotalTime = GLU::other_Topol_build_time;
    katanaDamage = GLU::other_Topol_rocket_damage;
    totalTime = static_cast<float>(GLU::other_Topol_charge);
    katanaShootRange = GLU::other_Topol_rocket_radius;
  } else {
    buildTotalTime = GLU::other_Katana_build_time;
    katanaDamage = GLU::other_Katana_rocket_damage;
    totalTime = GLU::other_Katana_charge;
    katanaShootRange = 1;
  }
  // The total was assigned afresh above, so calling this again does not apply the factor twice.
  totalTime *= Subscribes::GetBoostChargeKoef();
  // Comes before the heavy launcher's cost is set, so it cannot replace that cost.
  setPricesAndApadates();
  // The heavy launcher sells for a whole battery's price.
  if (isBig) cost = aCurrPrices[static_cast<size_t>(KindIndex(WName::Katana))];
}

void Katana::ShowHeadFrame() {
  // A negative headIndex turns into a huge number here and fails the size tests, so the pictures
  // stay as they are. Each list is tested by itself, since their lengths may differ.
  const auto index = static_cast<size_t>(headIndex);
  if (engine::SpriteRenderer* picture = head.TryGet(); picture && index < headSprs.size())
    picture->sprite = headSprs[index];
  if (engine::SpriteRenderer* cover = close.TryGet(); cover && index < closeSprs.size())
    cover->sprite = closeSprs[index];
}

void Katana::ShowStandFrame() {
  const auto index = static_cast<size_t>(headIndex);
  if (engine::SpriteRenderer* stand = topolStand.TryGet(); stand && index < topolStandSprs.size())
    stand->sprite = topolStandSprs[index];
  if (engine::SpriteRenderer* rocket = topolRocketOnStand.TryGet()) {
    if (index < topolRocketOnStandSpr.size()) rocket->sprite = topolRocketOnStandSpr[index];
    glm::vec3 at = rocket->transform().localPosition();
    at.z = headIndex <= 1 ? kRocketOnStandLowDepth : kRocketOnStandHighDepth;
    rocket->transform().SetLocalPosition(at);
  }
}

void Katana::KatanaOpenOrClose(bool isOpen) {
  // A request during a movement is dropped, not queued. The flag is set before the routine starts,
  // so a second request finds it even before the first frame changes.
  if (isMoveHead) return;
  dec = isOpen ? 1 : -1;
  isMoveHead = true;
  StartRoutine(MoveHead());
}

engine::Routine Katana::MoveHead() {
  while (true) {
    co_await engine::WaitSeconds{kHeadStepSeconds};
    // Opening from frame 0 shows frame 1 after 0.2 s, frame 2 after 0.4 s and so on.
    headIndex += dec;
    if (headIndex < 0 || headIndex >= kHeadFrames) break;
    ShowHeadFrame();
  }
  // The loop ends one step outside the range, at -1 or kHeadFrames, so the index is brought back
  // to the frame last shown.
  headIndex = headIndex < 0 ? 0 : kHeadFrames - 1;
  isMoveHead = false;
}

void Katana::TopolOpenOrClose(bool isOpen) {
  if (isMoveHead) return;
  dec = isOpen ? 1 : -1;
  // The lying rocket appears as soon as the stand starts to rise and vanishes as soon as it starts
  // to sink.
  if (engine::SpriteRenderer* rocket = topolRocketOnStand.TryGet()) rocket->SetEnabled(isOpen);
  isMoveHead = true;
  StartRoutine(MoveStand());
}

engine::Routine Katana::MoveStand() {
  while (true) {
    co_await engine::WaitSeconds{kStandStepSeconds};
    headIndex += dec;
    if (headIndex < 0 || headIndex >= kStandFrames) break;
    ShowStandFrame();
  }
  headIndex = headIndex < 0 ? 0 : kStandFrames - 1;
  isMoveHead = false;
}

// Draws from a box as wide as the range and half as high, and repeats until the point is in range.
// For a range of 1 the offsets stay within 1 in x and 0.5 in y.
glm::vec2 Katana::ScatterPoint(glm::vec2 target, float range) {
  while (true) {
    const glm::vec2 aim = target + glm::vec2(engine::Random::Range(-range, range),
                                             engine::Random::Range(-range / 2, range / 2));
    if (Logic::entryRangeXY(target, range, aim)) return aim;
  }
}

engine::Object* Katana::MakeRocket(const engine::TemplateRef& original, glm::vec3 localAt) {
  if (original.empty()) return nullptr;
  engine::Object* rocket = engine::Templates::Instantiate(original.path, &object());
  if (!rocket) return nullptr;
  // Stays hidden during its launch delay; the first leg's update callback switches it on.
  rocket->SetActive(false);
  rocket->transform().SetLocalPosition(localAt);
  return rocket;
}

void Katana::FacePoint(engine::Object& rocket, glm::vec2 aim, bool mirror) const {
  const glm::vec3 at = rocket.transform().position();
  float dx = aim.x - at.x;
  // The rocket is a child of the launcher, so a mirrored launcher flips its rotation too, and dx
  // is negated to make up for it. A point as far right as it is up gives -45 degrees, or 45 when
  // mirrored.
  if (mirror) dx = -dx;
  rocket.transform().SetLocalEulerAngles({0, 0, -Degrees(std::atan2(dx, aim.y - at.y))});
}

void Katana::Smoke(const engine::Object& rocket) {
  if (cloudOr.empty() || engine::Random::Range(1, kSmokeDrawEnd) != 1) return;
  engine::Pool::Spawn(cloudOr.path, rocket.transform().position());
}

void Katana::ShootKatana(glm::vec2 target, Fight& running) {
  fight = &running;
  float delay = 0;
  engine::Ref<Katana> self(this);
  // The count is a float: both 3 and 2.5 give three rockets, for i = 0, 1 and 2.
  for (int i = 0; static_cast<float>(i) < GLU::other_Katana_rocket_num; ++i) {
    const glm::vec2 aim = ScatterPoint(target, katanaShootRange);
    engine::Object* rocket = MakeRocket(katanaRoket, kKatanaRocketStart);
    if (!rocket) break;
    const glm::vec3 from = rocket->transform().position();
    // From x = 2 to an aim at x = 6 the apex lies at x = 4. Its height depends on the start alone,
    // not on the target.
    const glm::vec3 apex{(aim.x - from.x) * 0.5f + from.x, from.y + heightForKatana, 0};
    FacePoint(*rocket, apex, false);
    // The change stays in the member and adds up from rocket to rocket. The falling leg reads the
    // member when it starts, after this loop has ended, so its duration can differ from that of
    // the same rocket's climb.
    timeForKatana += engine::Random::Range(-kFlightDrift, kFlightDrift);
    engine::Ref<engine::Object> flying(rocket);
    engine::Tweens::Move(rocket->transform(), apex, timeForKatana)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(delay)
        .SetTarget(*rocket)
        .OnUpdate([self, flying] {
          if (!self || !flying) return;
          flying->SetActive(true);
          self->Smoke(*flying);
        })
        .OnComplete([self, flying, aim] {
          if (self && flying) self->SecondLeg(*flying, aim);
        });
    const glm::vec3 here = position();
    // Bound to the rocket, so killing the rocket's tweens also cancels a sound still waiting.
    engine::Tweens::DelayedCall(delay, [here] {
      AFX::PlayPos(SoundType::katanaMissileStart, here);
    }).SetTarget(*rocket);
    // Counted when scheduled, not at take-off: otherwise an early landing could bring the count to
    // 0 while later rockets still wait.
    ++katanaShootCount;
    delay += kLaunchInterval;
  }
  if (engine::SpriteRenderer* cover = close.TryGet()) cover->SetEnabled(true);
  // Other idle batteries of the same salvo still fire after this, because the charge is not tested
  // here.
  currTime = 0;
}

void Katana::SecondLeg(engine::Object& rocket, glm::vec2 aim) {
  // The rocket was turned towards the apex, so it is turned again for the fall. The climb slows
  // towards the apex and the fall gathers speed from it.
  FacePoint(rocket, aim, false);
  engine::Ref<Katana> self(this);
  engine::Ref<engine::Object> flying(&rocket);
  engine::Tweens::Move(rocket.transform(), {aim.x, aim.y, 0}, timeForKatana)
      .SetEase(engine::Ease::InQuad)
      .SetTarget(rocket)
      .OnUpdate([self, flying] {
        if (self && flying) self->Smoke(*flying);
      })
      .OnComplete([self, flying] {
        if (self && flying) self->katanaShootComplete(*flying);
      });
}

void Katana::DropRocket(engine::Object& rocket) {
  // Runs inside the completion of the rocket's own tween, so the rocket is only stopped and hidden
  // here and destroyed later. The handle is tested then because the rocket, a child of the
  // launcher, may already be gone.
  engine::Tweens::Kill(rocket);
  rocket.SetActive(false);
  engine::Ref<engine::Object> spent(&rocket);
  engine::Tweens::DelayedCall(kRocketLingerSeconds, [spent] {
    if (spent) engine::Object::Destroy(spent.get());
  }).SetTarget(object());
}

void Katana::katanaShootComplete(engine::Object& rocket) {
  --katanaShootCount;
  const glm::vec3 at = rocket.transform().position();
  const RocketBlast blast{GLU::other_Katana_rocket_radius, katanaDamage, kKatanaEarn, false};
  const bool vehicleBurst = BlastGroundEnemies(fight, at, blast, [](Enemy& enemy, bool wasAlive) {
    // An enemy already at zero life before this blast is not counted as its kill.
    if (wasAlive && enemy.life <= 0) Achiv::Collect(AA::KatanaKiller, 1);
  });
  if (!vehicleBurst && !boom.empty()) engine::Pool::Spawn(boom.path, {at.x, at.y, at.y});
  AFX::PlayPos(SoundType::katanaExplosion, at);
  DropRocket(rocket);
  if (katanaShootCount == 0) {
    KatanaOpenOrClose(false);
    setSelecter(false, {});
  }
}

void Katana::ShootTopol(glm::vec2 target, Fight& running) {
  fight = &running;
  AchivGPGS::Count(PlatformEvent::TopolLaunched);
  if (engine::SpriteRenderer* lying = topolRocketOnStand.TryGet()) lying->SetEnabled(false);
  engine::Object* rocket = MakeRocket(topolRoket, kTopolRocketStart);
  currTime = 0;
  if (!rocket) return;
  // A negative x scale marks a launcher that faces the other way.
  const bool mirror = object().transform().localScale().x < 0;
  const glm::vec3 from = rocket->transform().position();
  const glm::vec3 apex{(target.x - from.x) * 0.5f + from.x, from.y + heightForKatana, 0};
  FacePoint(*rocket, apex, mirror);
  // Each leg takes 2 s, so the rocket lands 4 s after the launch.
  timeForTopol = kTopolFlightTime;
  engine::Ref<Katana> self(this);
  engine::Ref<engine::Object> flying(rocket);
  // Shared by both legs. The completion handler keeps a copy, because this method has long
  // returned when the second leg begins.
  auto onUpdate = [self, flying] {
    if (!self || !flying) return;
    flying->SetActive(true);
    self->Smoke(*flying);
  };
  engine::Tweens::Move(rocket->transform(), apex, kTopolFlightTime)
      .SetEase(engine::Ease::InSine)
      .SetTarget(*rocket)
      .OnUpdate(onUpdate)
      .OnComplete([self, flying, target, mirror, onUpdate] {
        if (!self || !flying) return;
        self->FacePoint(*flying, target, mirror);
        engine::Tweens::Move(flying->transform(), {target.x, target.y, 0}, self->timeForTopol)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(*flying)
            .OnUpdate(onUpdate)
            .OnComplete([self, flying] {
              if (self && flying) self->TopolShootComplete(*flying);
            });
      });
  AFX::PlayPos(SoundType::topolMissileStart, from);
}

void Katana::TopolShootComplete(engine::Object& rocket) {
  const glm::vec3 at = rocket.transform().position();
  if (fight) {
    const auto enemies = fight->aEnemy;
    for (const auto& handle : *enemies) {
      Enemy* enemy = handle.TryGet();
      // The doomsday ship is out of reach of every strike but the doomsday gun.
      if (!enemy || enemy->enemyName == EnemyName::doomsday) continue;
      const glm::vec3 p = enemy->transform().position();
      // Flying is not tested, so flyers in range are hit as well.
      if (!Logic::entryRangeXY({at.x, at.y}, katanaShootRange, {p.x, p.y})) continue;
      const bool wasAlive = enemy->life > 0;
      // The damage is taken straight from life, without shootInEnemy, so the dome is cleared and
      // the bars are redrawn by hand.
      enemy->shieldDome = 0;
      enemy->life -= katanaDamage;
      enemy->RedrawBars();
      if (wasAlive && enemy->life <= 0) Achiv::Collect(AA::NuclearKiller, 1);
    }
  }
  if (engine::Object* burst = boom.empty() ? nullptr : engine::Pool::Spawn(boom.path, {at.x, at.y, at.y}))
    burst->transform().SetLocalScale({kTopolBoomScale, kTopolBoomScale, 1});
  AFX::PlayPos(SoundType::topolExplosion, at);
  DropRocket(rocket);
  FreeBoosters::KatanaShootComplete();
  // Emptied again because DriveTopol goes on charging during the flight: recharging counts from
  // the impact, not from the launch.
  currTime = 0;
  TopolOpenOrClose(false);
  setSelecter(false, {});
}

void Katana::setSelecter(bool isEnable, glm::vec3 point) {
  engine::Object* marker = selecter.TryGet();
  if (!marker) return;
  marker->SetActive(isEnable);
  if (!isEnable) return;
  marker->transform().SetPosition({point.x, point.y, 0});
  // The marker is drawn at the world's scale whatever the launcher's mirroring.
  const float mirror = object().transform().localScale().x < 0 ? -1.0f : 1.0f;
  // A range of 4 gives a marker scale of 2 by 1.
  marker->transform().SetLocalScale({0.5f * katanaShootRange * mirror, 0.25f * katanaShootRange, 1});
}
