/*
 * Keeps the camera over the map and limits its zoom. CheckBounds brings the camera back inside
 * rightBound and topBound, at once after a wheel step or as a glide that runs OnUpdateCameraMove
 * on its updates. IsLimitMove tests the wider xLimit and yLimit instead. These values come from
 * the map's construction, so ComputeBounds has to run before the camera is checked or
 * SetZoomLimits is called.
 */
#include <algorithm>

#include "battlefield/map.h"
#include "battlefield/pinch_zoom.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace {

// How far the wheel changes the orthographic size per notch.
#if defined(__APPLE__)
constexpr float kWheelStep = 0.08f;
#else
constexpr float kWheelStep = 0.3f;
#endif

struct ViewExtents {
  // Half the view's width and height, and the slack allowed beyond the bounds.
  float w, h, s;
};

ViewExtents ExtentsOf(const engine::Camera& camera) {
  const float h = camera.orthographicSize;
  // At size 5 on a 1920 by 1080 screen this gives about 8.89.
  const float w = h * static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
  return {w, h, Map::BoundSlack(h)};
}

}  // namespace

void Map::CheckBounds(bool isMove) {
  if (!camera1) return;
  engine::Transform& camera = camera1->transform();
  const auto [w, h, s] = ExtentsOf(*camera1);
  // The map is centred on the stage's origin, so one bound serves both sides: with topBound 12, h
  // 5 and s 0 the camera's y stays between -7 and 7.
  const float top = topBound - h + s;
  const float bottom = h - topBound - s;
  const float right = rightBound - w + s;
  const float left = w - rightBound - s;
  if (!isMove) {
    glm::vec3 position = camera.position();
    if (position.y > top) position.y = top;
    if (position.y < bottom) position.y = bottom;
    if (position.x > right) position.x = right;
    if (position.x < left) position.x = left;
    camera.SetPosition(position);
    return;
  }
  const glm::vec3 position = camera.position();
  // Each axis has its own tween, so a camera beyond a corner returns along x and y together.
  const auto glide = [&](bool isX, float to) {
    auto tween = isX ? engine::Tweens::MoveX(camera, to, speedOffBounds)
                     : engine::Tweens::MoveY(camera, to, speedOffBounds);
    tween.SetTarget(*camera1).OnUpdate([this] { OnUpdateCameraMove(); });
  };
  if (position.x > right) glide(true, right);
  if (position.x < left) glide(true, left);
  if (position.y > top) glide(false, top);
  if (position.y < bottom) glide(false, bottom);
}

bool Map::IsLimitMove() const {
  if (!camera1) return false;
  const glm::vec3 position = camera1->transform().position();
  const auto [w, h, s] = ExtentsOf(*camera1);
  return position.x > xLimit - w + s || position.x < w - xLimit - s || position.y > yLimit - h + s ||
         position.y < h - yLimit - s;
}

void Map::OnUpdateCameraMove() {
  if (!GlobalVars::isFight) return;
  if (UIM) UIM->FollowSelectedPlate();
  // The entry countdowns advance only here, so a headless fight needs the camera's frame call.
  if (SPManger && SPManger->isActive) SPManger->OnUpdate();
}

void Map::WheelZoom() {
  if (!camera1 || !CanMove() || PseudoFight::isPseudoFightEnebled) return;
  const float wheel = engine::Input::mouseWheel();
  engine::Camera& camera = *camera1;
  if (wheel > 0 && camera.orthographicSize > minOrthoSize) {
    camera.orthographicSize -= kWheelStep;
    CheckBounds(false);
  } else if (wheel < 0 && camera.orthographicSize < maxOrthoSize) {
    camera.orthographicSize += kWheelStep;
    // The wider view may now reach past the map's edge, so the camera is clamped at once.
    CheckBounds(false);
  } else {
    // A notch that changes nothing must not answer the zoom hint.
    return;
  }
  // The wheel is the mouse's pinch: it answers the zoom hint as a pinch does.
  TutorManager::OnPlayerZoom();
}

void Map::SetZoomLimits(bool isFight) {
  constexpr float kFightMaxCap = 7;
  constexpr float kFightMaxFloor = 4.5f;
  constexpr float kGlobalMaxCap = 10;
  minOrthoSize = 2.5f;
  // In a fight a topBound of 8 gives 6, 12 is capped to 7 and 5 is raised to 4.5. Outside a fight
  // 12 gives 10.
  maxOrthoSize = isFight ? std::max(std::min(topBound - 2, kFightMaxCap), kFightMaxFloor)
                         : std::min(topBound, kGlobalMaxCap);
}
