/*
 * Places the range ellipse and the dead-zone circle, and fades them out on request. Every way of
 * showing them passes through Place, and the lasting ones stop a running fade first, since its
 * completion would otherwise hide the new display. The delayed hide runs two tweens, and the end
 * of the fade switches the object off.
 */
#include "towers/range_radius.h"

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

ENGINE_REGISTER(RangeRadius);

namespace {
// The ellipse picture is 2 units wide and the dead-zone circle an eighth of a unit at scale 1.
constexpr float kEllipseScale = 0.5f;
constexpr float kDeadZoneScale = 8;
constexpr float kBehindTower = 0.1f;
constexpr float kHideTurn = 30;
constexpr float kHideTurnTime = 2;
// The 1.7 s wait and the 0.3 s fade end together with the 2 s turn.
constexpr float kFadeDelay = 1.7f;
constexpr float kFadeTime = 0.3f;
}  // namespace

void RangeRadius::StopTweens() {
  if (auto* ellipse = middleCircle.TryGet()) {
    // Tweens are killed by their target: the fade belongs to the renderer and the turn to its
    // object, so both are named. The colour is then restored in case a fade was cut short.
    engine::Tweens::Kill(*ellipse);
    engine::Tweens::Kill(ellipse->object());
    ellipse->color = normalColor;
  }
}

// A radius of 3 scales the ellipse's parent to 1.5 by 0.75.
void RangeRadius::Place(float radius, float deadZoneRange, glm::vec3 pos) {
  object().SetActive(true);
  object().transform().SetPosition({pos.x, pos.y, pos.z + kBehindTower});
  if (auto* parent = middleCircleParent.TryGet())
    parent->transform().SetLocalScale({kEllipseScale * radius, kEllipseScale * 0.5f * radius, 0});
  if (!deadZoneCircles.empty())
    if (auto* circle = deadZoneCircles[0].TryGet())
      circle->transform().SetLocalScale({kDeadZoneScale * deadZoneRange, kDeadZoneScale * deadZoneRange, 0});
}

void RangeRadius::Show(const Weapon& weap) {
  StopTweens();
  Place(weap.range, weap.deadZoneRange, weap.position());
}

void RangeRadius::ShowWithDelayedHide(const Weapon& weap) {
  if (weap.isBase) return;
  Place(weap.range, weap.deadZoneRange, weap.position());
  HideDelayed();
}

void RangeRadius::ShowPreview(float radius, float deadZoneRange, glm::vec3 pos) {
  StopTweens();
  Place(radius, deadZoneRange, pos);
}

void RangeRadius::HideDelayed() {
  auto* ellipse = middleCircle.TryGet();
  if (!ellipse) return;
  StopTweens();
  auto& turning = ellipse->object().transform();
  engine::Tweens::RotateLocal(turning, turning.localEulerAngles() + glm::vec3(0, 0, kHideTurn), kHideTurnTime)
      .SetTarget(ellipse->object());
  const glm::vec4 faded = opacityColor.rgba;
  engine::Tweens::To([ellipse] { return ellipse->color.rgba; },
                     [ellipse](glm::vec4 value) { ellipse->color.rgba = value; }, faded, kFadeTime)
      .SetDelay(kFadeDelay)
      .SetTarget(*ellipse)
      .OnComplete([this] { CompleteFlash(); });
}

void RangeRadius::Hide() {
  StopTweens();
  object().SetActive(false);
}

void RangeRadius::CompleteFlash() { Hide(); }
