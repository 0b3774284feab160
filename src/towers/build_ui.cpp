/*
 * Shows progress as a ring of two half-circles that take turns: one moves through the first half
 * of the progress, the other through the second. PrepareTransforms sets the angles and depths of
 * all eight pieces for the half that `percent` falls in. SetFilling calls it when that half
 * changes and otherwise turns just the moving pair, with `last_percent` carrying the half from
 * call to call. ShowBuildOrRemove picks the colour and the icon and puts the ring back to zero.
 */
#include "towers/build_ui.h"

#include <algorithm>
#include <array>

#include "platform/render/sprite_renderer.h"

ENGINE_REGISTER(BuildUI);

namespace {

constexpr float kHalfway = 0.5f;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
// Local depths from near to far: the stacking of the ring's pieces.
constexpr std::array<float, 8> kDepths = {-0.001f, -0.002f, -0.003f, -0.004f,
                                          -0.005f, -0.006f, -0.007f, -0.008f};

void Turn(engine::Object* piece, float degrees) {
  if (piece) piece->transform().SetLocalEulerAngles({0, 0, degrees});
}

void SetDepth(engine::Object* piece, float depth) {
  if (!piece) return;
  glm::vec3 at = piece->transform().localPosition();
  at.z = depth;
  piece->transform().SetLocalPosition(at);
}

}  // namespace

bool BuildUI::IsComplete() const {
  return bgs.size() >= 2 && shadows.size() >= 2 && circles.size() >= 2 && icos.size() >= 2;
}

void BuildUI::ShowBuildOrRemove(int level, bool isBuild) {
  object().SetActive(true);
  if (!IsComplete()) return;
  if (!circleColors.empty()) {
    // Level 1 and below take the first colour, and levels past the end take the last: with three
    // colours level 5 gives index 2.
    const auto index = std::min(static_cast<size_t>(std::max(level, 1) - 1), circleColors.size() - 1);
    for (const auto& circle : circles)
      if (auto* renderer = circle.TryGet()) renderer->color = circleColors[index];
  }
  if (level <= 1 || !isBuild)
    SetHummer();
  else
    SetArrow();
  PrepareTransforms(0);
}

// Both icon setters index icos directly and count on two entries being there, which
// ShowBuildOrRemove has checked.
void BuildUI::SetHummer() {
  for (size_t i = 0; i < 2 && i < hummerSprites.size(); ++i)
    if (auto* renderer = icos[i].TryGet()) {
      renderer->sprite = hummerSprites[i];
      renderer->flipX = false;
    }
}

void BuildUI::SetArrow() {
  for (size_t i = 0; i < 2; ++i)
    if (auto* renderer = icos[i].TryGet()) {
      renderer->sprite = arrowSprite;
      renderer->flipX = i == 0;
    }
}

void BuildUI::PrepareTransforms(float percent) {
  if (!IsComplete()) return;
  // `percent` is a fraction of 1: 0.25 gives -90 degrees.
  const float a = -kFullTurn * percent;
  // Two of the lists hold objects and two hold renderers; this brings both to an object, or null
  // for an empty handle.
  auto piece = [](const auto& handle) -> engine::Object* {
    if constexpr (std::is_same_v<std::decay_t<decltype(handle)>, engine::Ref<engine::Object>>)
      return handle.TryGet();
    else
      return handle ? &handle->object() : nullptr;
  };
  engine::Object* shadow0 = piece(shadows[0]);
  engine::Object* shadow1 = piece(shadows[1]);
  engine::Object* circle0 = piece(circles[0]);
  engine::Object* circle1 = piece(circles[1]);
  engine::Object* bg0 = piece(bgs[0]);
  engine::Object* bg1 = piece(bgs[1]);
  engine::Object* ico0 = piece(icos[0]);
  engine::Object* ico1 = piece(icos[1]);
  // First half: pair 0 rests at 180 degrees while pair 1 turns. At 0.25 shadow 1 stands at -90 and
  // circle 1 at 90.
  if (percent < kHalfway) {
    Turn(shadow0, kHalfTurn);
    Turn(shadow1, a);
    Turn(circle0, kHalfTurn);
    Turn(circle1, a + kHalfTurn);
    const std::array<engine::Object*, 8> order = {circle0, bg1, circle1, bg0, ico1, shadow1, ico0, shadow0};
    for (size_t i = 0; i < order.size(); ++i) SetDepth(order[i], kDepths[i]);
  } else {
    // Second half: pair 1 rests at 0, where circle 1 has just arrived, and pair 0 turns on from
    // its resting place. At 0.75 circle 0 stands at -90.
    Turn(shadow0, a);
    Turn(shadow1, 0);
    Turn(circle0, a + kHalfTurn);
    Turn(circle1, 0);
    // The same eight pieces as in the first half, so none keeps a depth from there.
    const std::array<engine::Object*, 8> order = {shadow1, bg0, ico0, shadow0, bg1, circle0, ico1, circle1};
    for (size_t i = 0; i < order.size(); ++i) SetDepth(order[i], kDepths[i]);
  }
  last_percent = percent;
}

void BuildUI::SetFilling(float percent) {
  if (!IsComplete()) return;
  // Crossing the middle in either direction, as from 0.4 to 0.6 or back, changes the resting
  // angles and the stacking, so the whole ring is set anew.
  if ((percent < kHalfway) != (last_percent < kHalfway)) {
    PrepareTransforms(percent);
    return;
  }
  const size_t moving = percent < kHalfway ? 1 : 0;
  if (engine::Object* shadow = shadows[moving].TryGet()) Turn(shadow, -kFullTurn * percent);
  if (auto* circle = circles[moving].TryGet()) Turn(&circle->object(), -kFullTurn * percent + kHalfTurn);
  last_percent = percent;
}
