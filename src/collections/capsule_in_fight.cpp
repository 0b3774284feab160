/*
 * Decides whether a capsule may drop in a fight, drops it where an enemy died, and flies it into
 * the interface when tapped. SetStartParams must run at each fight start, because it resets the
 * static flags the other methods share: isAvailable allows a drop, isActive marks a capsule on the
 * field, isGet marks one taken. MayDropNow tests them, Activation sets isActive, Take sets isGet,
 * and StopCapsule clears isActive when the flight ends. AwardedRarity then chooses the capsule
 * type that a win gives.
 */
#include "collections/capsule_in_fight.h"

#include "battlefield/fight.h"
#include "collections/capsules.h"
#include "core/afx.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "enemies/enemy_pool.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/tap_collider.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(CapsuleInFight);

namespace {

constexpr float kDropDepth = -20;
constexpr float kRise = 0.4f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kBob = 0.2f;
constexpr float kBobSeconds = 0.6f;
constexpr float kTurnSeconds = 10;
constexpr float kFlightSeconds = 1;
constexpr float kFlightTurn = 1277;
constexpr float kFlightScaleShare = 1 / 5.5f;
constexpr float kFlightSwing = 2;
// Outside survival a capsule drops only once more than half of the level's enemies came out; in
// survival after a hundred kills.
constexpr float kHalfOfTheEnemies = 0.5f;
constexpr int kSurvivalKills = 100;

void SetCollider(engine::Object& object, bool enabled) {
  if (auto* collider = object.GetComponent<engine::CircleTapCollider>()) collider->SetEnabled(enabled);
}

}  // namespace

void CapsuleInFight::Created() { instance = this; }

void CapsuleInFight::Destroyed() {
  // Another capsule may have registered itself since, and its pointer must survive the end of this
  // one.
  if (instance == this) instance = nullptr;
}

void CapsuleInFight::SetStartParams() {
  isGet = false;
  isActive = false;
  isAvailable = false;
  if (engine::Object* field = capsule.TryGet()) field->SetActive(false);
  if (engine::Object* shown = capsuleInUI.TryGet()) shown->SetActive(false);
  const long level = GlobalVars::CurrLevel;
  const bool replay = Fight::IsReplayLevel;
  // Zero in capsule_on_sector turns the chance off. With it at 5 and the replay minimum at 10, a
  // first run of level 7 gets its roll, a replay of level 7 does not, and a replay of level 10
  // does.
  if (level >= Capsules::capsule_on_sector && Capsules::capsule_on_sector != 0 &&
      (!replay || level >= Capsules::capsule_on_sector_min_sector))
    isAvailable = Capsules::GetCapsuleChanceAvailable();
  if (Capsules::IsForcedCapsuleInFight(GlobalVars::CurrLevel) && !replay) isAvailable = true;
}

bool CapsuleInFight::MayDropNow() {
  if (!isAvailable || isActive || isGet || TutorManager::isActive) return false;
  if (GlobalVars::FightMode == FightMode::Survival) return WinWindow::StatDeadEnemy > kSurvivalKills;
  // The test is strict: with 40 enemies in the level, currIndex has to pass 20 before a capsule
  // may drop.
  return EnemyPool::currIndex > engine::Round(static_cast<float>(EnemyPool::AllEnemyNum) * kHalfOfTheEnemies);
}

void CapsuleInFight::TryDropAt(glm::vec3 position) {
  if (instance && MayDropNow()) instance->Activation(position.x, position.y, position.z);
}

void CapsuleInFight::Activation(float x, float y, float z) {
  engine::Object* field = capsule.TryGet();
  if (!field) return;
  engine::Transform& transform = field->transform();
  engine::Tweens::Kill(*field);
  transform.SetLocalScale({1, 1, 1});
  transform.SetLocalPosition({x, y, kDropDepth});
  isActive = true;
  field->SetActive(false);
  field->SetActive(true);
  SetCollider(*field, true);
  // Captured as a handle and not as a bare pointer, so the callback can tell when the component
  // has gone before the tween ends.
  engine::Ref<CapsuleInFight> self(this);
  engine::Tweens::MoveLocal(transform, {x, y + kRise, kDropDepth}, kRiseSeconds)
      .SetTarget(*field)
      .OnComplete([self] {
        if (self) self->Spin();
      });
  AFX::Play(SoundType::PickUp);
  FirebaseManager::SendDropCapsule(Capsules::GetNextCapsuleTypeFromPoolReadOnly() - 1);
}

// Moves the model, which is a separate object from the capsule that rises and flies, so these
// endless loops do not fight the capsule's own moves.
void CapsuleInFight::Spin() {
  engine::Object* model = card3d.TryGet();
  if (!model) return;
  engine::Tweens::MoveLocal(model->transform(), {0, kBob, 0}, kBobSeconds)
      .SetRelative()
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(*model);
  engine::Tweens::RotateLocal(model->transform(), {0, 180, 0}, kTurnSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(*model);
}

void CapsuleInFight::Take() {
  engine::Object* field = capsule.TryGet();
  if (!isActive || isGet || !field) return;
  // Set before the flight starts, so a second tap is refused while isActive is still true.
  isGet = true;
  SetCollider(*field, false);
  engine::Tweens::Kill(*field);
  if (engine::Object* model = card3d.TryGet()) engine::Tweens::Kill(*model);
  const engine::Camera* camera = engine::Camera::main();
  engine::Object* icon = capsuleInUI.TryGet();
  glm::vec3 target = field->transform().position();
  if (camera && icon) {
    const glm::vec3 screen = icon->transform().position();
    target = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  }
  // The flight stays at the capsule's own depth; only x and y come from the icon.
  target.z = field->transform().position().z;
  const glm::vec3 from = field->transform().position();
  glm::vec3 middle = (from + target) * 0.5f;
  middle.y -= engine::Random::Range(-kFlightSwing, kFlightSwing);
  engine::Ref<CapsuleInFight> self(this);
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  engine::Tweens::Path(field->transform(), {middle, target}, kFlightSeconds, options)
      .SetEase(engine::Ease::InSine)
      .SetTarget(*field)
      .OnComplete([self] {
        if (!self) return;
        self->StopCapsule();
        if (engine::Object* shown = self->capsuleInUI.TryGet()) shown->SetActive(true);
      });
  if (engine::Object* model = card3d.TryGet())
    engine::Tweens::RotateLocal(model->transform(), {0, kFlightTurn, 0}, kFlightSeconds).SetTarget(*model);
  // Tied to the camera size so the capsule ends equally large on screen at any zoom: size 5.5
  // gives scale 1, size 11 gives scale 2.
  const float scale = camera ? camera->orthographicSize * kFlightScaleShare : 1;
  engine::Tweens::Scale(field->transform(), {scale, scale, 1}, kFlightSeconds).SetTarget(*field);
  AFX::Play(SoundType::PickUpAnything);
}

void CapsuleInFight::StopCapsule() {
  if (engine::Object* model = card3d.TryGet()) engine::Tweens::Kill(*model);
  if (engine::Object* field = capsule.TryGet()) {
    engine::Tweens::Kill(*field);
    field->SetActive(false);
  }
  isActive = false;
}

int CapsuleInFight::AwardedRarity() {
  // IsForced is written on both paths, because CapsulesOpenWindow::Reveal reads it later to choose
  // between the level's fixed card and the pool; a value left from an earlier fight would pick the
  // wrong one. A forced award does not draw from the capsule pool.
  if (Capsules::IsForcedCapsuleInFight(GlobalVars::CurrLevel) && !Fight::IsReplayLevel) {
    Capsules::IsForced = true;
    return Capsules::GetForcedCapsuleTypeOnSector(GlobalVars::CurrLevel);
  }
  Capsules::IsForced = false;
  return Capsules::GetNextCapsuleTypeFromPool();
}
