/*
 * Gives the ground kinds their own behaviour: soldier animation and death, hunters collecting
 * soldiers, the barracuda's dives, and the K700 and viper freezing towers. The units meet through
 * the Fight lists: a hunter takes its soldier out of aEnemy, while the K700 and viper search
 * aWeap. Timed changes run as tweens, and flags such as flying or isDie tell the other methods
 * which phase a unit is in.
 */
#include "enemies/kinds/ground_kinds.h"

#include <array>
#include <string>

#include "battlefield/effects/indicators.h"
#include "battlefield/fight.h"
#include "platform/base/random.h"
#include "platform/render/animator.h"
#include "platform/render/lightning_bolt.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Solder);
ENGINE_REGISTER(Hunter);
ENGINE_REGISTER(Droid);
ENGINE_REGISTER(Barracuda);
ENGINE_REGISTER(K700);
ENGINE_REGISTER(Viper);

namespace {

constexpr std::array<const char*, 8> kRunAngles = {"000", "045", "090", "135", "180", "225", "270", "315"};
constexpr std::array<const char*, 4> kDieAngles = {"000", "090", "180", "270"};
constexpr float kDieFadeDelay = 1;
constexpr float kDieFadeTime = 0.6f;
// A hunter takes a soldier standing within this range (an ellipse half as high).
constexpr float kPickUpRange = 0.6f;
// A barracuda counts as flying 1 s into its rise and as a ground target 1.9 s into its dive.
constexpr float kFlyingAfterRise = 1;
constexpr float kGroundAfterDive = 1.9f;

// A unit with a child is animated through that child alone. If the child has no Animator the
// result is null, with no second look at the unit itself.
engine::Animator* AnimatorOf(const Enemy& enemy) {
  if (enemy.child) return enemy.child->GetComponent<engine::Animator>();
  return enemy.GetComponent<engine::Animator>();
}

bool InEllipse(glm::vec3 centre, glm::vec3 point, float range) {
  const float dx = (point.x - centre.x) / range;
  const float dy = (point.y - centre.y) / (range / 2);
  return dx * dx + dy * dy <= 1;
}

}  // namespace

void Solder::setFrameAnim(int num) {
  if (num < 1 || num > static_cast<int>(kRunAngles.size())) return;
  const char* angle = kRunAngles[static_cast<size_t>(num - 1)];
  // Direction 4 gives Solder1Run135, Solder2Run135 or Solder2Cr135. Crawling shows only on a
  // paratrooper, since isVDV is tested first.
  const std::string state = !isVDV    ? std::string("Solder1Run") + angle
                            : isCrawl ? std::string("Solder2Cr") + angle
                                      : std::string("Solder2Run") + angle;
  if (engine::Animator* animator = AnimatorOf(*this)) animator->Play(state);
  const auto picture = static_cast<size_t>(num - 1);
  if (sprR && picture < sprites.size()) sprR->sprite = sprites[picture];
}

void Solder::SetCrawl(bool isEnable) {
  isCrawl = isEnable;
  acc = isEnable ? kCrawlSpeed : kWalkSpeed;
  // Plays the current direction again, because the state name depends on isCrawl and would
  // otherwise stay the old one until the next turn.
  setFrameAnim(currFrame);
}

void Solder::die() {
  // A second call would pick another pose and start a second fade.
  if (isDie) return;
  if (child) engine::Tweens::Kill(*child);
  // Range leaves out its upper bound, so the draw is 0 to 3 and fits the four angles.
  const char* angle = kDieAngles[static_cast<size_t>(engine::Random::Range(0, 4))];
  const std::string state = std::string(isVDV ? "Solder2Die" : "Solder1Die") + angle;
  if (engine::Animator* animator = AnimatorOf(*this)) animator->Play(state);
  isDie = true;
  engine::SpriteRenderer* picture = sprR;
  // With no picture to fade, the soldier disappears at once. Otherwise it lies for 1 s, fades for
  // 0.6 s and is switched off after 1.6 s.
  if (!picture) {
    object().SetActive(false);
    return;
  }
  engine::Tweens::To([picture] { return picture->alpha(); }, [picture](float a) { picture->SetAlpha(a); }, 0,
                     kDieFadeTime)
      .SetDelay(kDieFadeDelay)
      .SetTarget(*this)
      .OnComplete([this] { object().SetActive(false); });
}

void Hunter::SetSolderOnBoard() {
  // With two soldiers aboard, the riders at index 0 and 1 are shown and the rest hidden.
  for (size_t i = 0; i < solderOnBoardlines.size(); ++i)
    if (engine::Object* rider = solderOnBoardlines[i].TryGet())
      rider->SetActive(static_cast<int>(i) < solderCount);
}

void Hunter::PickUpSolder() {
  ++solderCount;
  SetSolderOnBoard();
}

// Takes at most one soldier per call, the first match in list order and not the nearest. A full
// hunter takes none.
void Hunter::TryPickUp() {
  if (!fight || solderCount >= kMaxAboard) return;
  const auto enemies = fight->aEnemy;
  const glm::vec3 here = transform().position();
  for (const auto& handle : *enemies) {
    Enemy* other = handle.TryGet();
    // The isVDV test is needed because InstEnemy gives paratroopers the same enemyName as plain
    // soldiers.
    if (!other || other->enemyName != EnemyName::solder || other->isVDV || other->life <= 0) continue;
    if (!InEllipse(here, other->transform().position(), kPickUpRange)) continue;
    fight->RemoveEnemy(*other);
    // Zero life makes the check above pass over this soldier if it is met again.
    other->life = 0;
    other->HideDestroeydEnemy();
    PickUpSolder();
    return;
  }
}

void Droid::SetLegsAnim(int num) {
  // Odd frames show the first pair of legs and even frames the second, so a run of frames
  // alternates them.
  const bool odd = num % 2 == 1;
  for (size_t i = 0; i < legsAnims.size() && i < 2; ++i)
    if (engine::Object* legs = legsAnims[i].TryGet()) legs->SetActive((i == 0) == odd);
}

// Counts its calls and moves the craft on every kDiveEvery-th one, diving and rising in turn. If
// kDiveEvery were 5, calls 5 and 15 would dive, and 10 and 20 would rise.
void Barracuda::UpDown() {
  const int n = ++wayPointCounter;
  const bool rise = n % (2 * kDiveEvery) == 0;
  if (!rise && n % kDiveEvery != 0) return;
  // Ends the previous move before a new one starts, so only one tween sets the height and OnUp and
  // OnFall read the elapsed time of the current move.
  flyTween.Kill();
  engine::SpriteRenderer* copy = shadow.TryGet();
  if (!copy) return;
  engine::Transform& visible = copy->transform();
  const float targetY = rise ? kRaisedY : kLoweredY;
  flyTween = engine::Tweens::To([&visible] { return visible.localPosition().y; },
                                [&visible](float y) {
                                  glm::vec3 p = visible.localPosition();
                                  visible.SetLocalPosition({p.x, y, p.z});
                                },
                                targetY, fallTime)
                 .SetEase(rise ? engine::Ease::InOutQuad : engine::Ease::InOutBack)
                 .SetTarget(*this)
                 .OnUpdate([this, rise] { rise ? OnUp() : OnFall(); });
  // The bars go down and up with the craft they belong to, keeping their place over its top.
  if (LifeLine* bars = lifeLine.TryGet()) {
    engine::Transform& at = bars->transform();
    // Shifts the bars by the distance the craft still has to go. With the bars at 0.9 and the
    // craft going from 0.5 to 0.1, they end at 0.5. Using the same time and ease keeps the gap
    // constant on the way.
    const float barsY = at.localPosition().y + targetY - visible.localPosition().y;
    engine::Tweens::Kill(bars->object());
    engine::Tweens::To([&at] { return at.localPosition().y; },
                       [&at](float y) {
                         glm::vec3 p = at.localPosition();
                         at.SetLocalPosition({p.x, y, p.z});
                       },
                       barsY, fallTime)
        .SetEase(rise ? engine::Ease::InOutQuad : engine::Ease::InOutBack)
        .SetTarget(bars->object());
  }
  // Set as the move starts, 1 for up and 2 for down, whereas flying changes only part of the way
  // through it.
  currPosition = rise ? 1 : 2;
}

void Barracuda::OnUp() {
  // Checked on each update of the rise, so the craft remains a ground target for the first second.
  if (flyTween.Elapsed() > kFlyingAfterRise) flying = true;
}

void Barracuda::OnFall() {
  if (flyTween.Elapsed() > kGroundAfterDive) flying = false;
}

// Freezes each tower inside an ellipse of kRangeX by kRangeY around the wreck and draws a bolt to
// it. A tower exactly on the edge counts as inside.
void K700::BlockTowersAfterDead() {
  if (!fight) return;
  const glm::vec3 k = transform().position();
  const auto towers = fight->aWeap;
  for (const auto& handle : *towers) {
    Weapon* tower = handle.TryGet();
    if (!tower) continue;
    const glm::vec3 t = tower->transform().position();
    const float dx = (t.x - k.x) / kRangeX;
    const float dy = (t.y - k.y) / kRangeY;
    if (dx * dx + dy * dy > 1) continue;
    tower->SetFreeze(true, kFreezeTicks);
    ThrowBolt(k, t);
  }
}

void K700::ThrowBolt(glm::vec3 from, glm::vec3 to) {
  // Without a bolt template the towers are still frozen, only with nothing drawn.
  if (lightingOr.empty()) return;
  engine::Object* made = engine::Templates::Instantiate(lightingOr.path, object().parent());
  if (!made) return;
  if (auto* bolt = made->GetComponent<engine::LightningBolt>()) bolt->SetPoints(from, to);
  engine::Ref<engine::Object> held(made);
  // Dividing by kTime halves the bolt's life at a kTime of 2. The handle is checked again later
  // because the bolt may be gone by then.
  engine::Tweens::DelayedCall(kBoltTime / static_cast<float>(Fight::kTime), [held] {
    if (engine::Object* gone = held.TryGet()) engine::Object::Destroy(gone);
  });
}

// Looks for AZS towers in range, freezes them and slows the viper's path to a halt. Towers already
// under either block are passed over, so the viper does not stop for them.
void Viper::CheckViperRange() {
  if (!fight) return;
  const auto towers = fight->aWeap;
  const glm::vec3 here = transform().position();
  for (const auto& handle : *towers) {
    Weapon* tower = handle.TryGet();
    if (!tower || tower->buildName != Weapon::WName::AZS || tower->isBlocked || tower->isBlockedA10) continue;
    if (!InEllipse(here, tower->transform().position(), viperRange)) continue;
    tower->SetFreeze(true, kFreezeTicks);
    engine::Tween path = tween;
    engine::Tweens::To([path] { return path.timeScale(); }, [path](float v) mutable { path.SetTimeScale(v); },
                       0, kStopTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this)
        .OnComplete([this] { CompleteStop(); });
  }
}

// Despite its name, this sets the viper moving again: it stands for kStandTime after the halt,
// then returns to full path speed over kResumeTime.
void Viper::CompleteStop() {
  engine::Tween path = tween;
  engine::Tweens::To([path] { return path.timeScale(); }, [path](float v) mutable { path.SetTimeScale(v); },
                     1, kResumeTime)
      .SetEase(engine::Ease::Linear)
      .SetDelay(kStandTime)
      .SetTarget(*this);
}
