/*
 * Turns touches into camera movement for the map. Once the map and camera are set, the touch count
 * picks a pinch or a drag in each frame, and the map is told afterwards even when no finger is
 * down. Both gestures share _prevTouchPosition, so a drag takes over from a pinch where the
 * remaining finger is.
 */
#include "battlefield/pinch_zoom.h"

#include "battlefield/map.h"
#include "fight_ui/tutor_manager.h"
#include "platform/input/input.h"

ENGINE_REGISTER(PinchZoom);

namespace {

constexpr float kCameraDepth = -50;

bool BeganOrEnded(const engine::Touch& touch, engine::TouchPhase phase) { return touch.phase == phase; }

}  // namespace

void PinchZoom::Frame() {
  if (!map || !camera1) return;
  if (engine::Input::touchCount() == 2) Pinch();
  if (engine::Input::touchCount() == 1) Drag();
  map->OnUpdateCameraMove();
}

void PinchZoom::Pinch() {
  engine::Camera& camera = *camera1;
  const engine::Touch& t0 = engine::Input::GetTouch(0);
  const engine::Touch& t1 = engine::Input::GetTouch(1);
  // Lifting one finger hands the drag to the other without a jump.
  if (BeganOrEnded(t0, engine::TouchPhase::Ended)) _prevTouchPosition = glm::vec3(t1.position, 0);
  if (BeganOrEnded(t1, engine::TouchPhase::Ended)) _prevTouchPosition = glm::vec3(t0.position, 0);
  // The previous finger positions are rebuilt from the touch deltas, so no distance has to be kept
  // between frames.
  const float previousDistance =
      glm::length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
  const float distance = glm::length(t0.position - t1.position);
  const int screenWidth = camera.pixelWidth();
  const int screenHeight = camera.pixelHeight();
  // The orthographic size is half the view's height: at size 5 on a screen 1000 pixels high, one
  // pixel covers 5 / 500 = 0.01 units.
  const float unitsPerPixel = camera.orthographicSize / (static_cast<float>(screenHeight) * 0.5f);
  // The screen's centre, in whole pixels.
  const int centreX = screenWidth / 2;
  const int centreY = screenHeight / 2;
  const glm::vec2 screenCentre{static_cast<float>(centreX), static_cast<float>(centreY)};
  const auto midpointOffset = [&] { return (t0.position + t1.position) * 0.5f - screenCentre; };
  glm::vec3 position = camera.transform().position();
  if (BeganOrEnded(t0, engine::TouchPhase::Began) || BeganOrEnded(t1, engine::TouchPhase::Began)) {
    initialMidpoint = midpointOffset();
    initialSceenMidPoint = {position.x + unitsPerPixel * initialMidpoint.x,
                            position.y + unitsPerPixel * initialMidpoint.y};
  }
  const bool canMove = Map::CanMove();
  if (canMove) {
    const glm::vec2 midpoint = midpointOffset();
    // Keeps the anchor under the fingers: at 0.01 units a pixel and with the anchor at x = 1, a
    // midpoint 150 pixels right of the centre puts the camera at 1 - 1.5 = -0.5.
    camera.transform().SetPosition({initialSceenMidPoint.x - unitsPerPixel * midpoint.x,
                                    initialSceenMidPoint.y - unitsPerPixel * midpoint.y, kCameraDepth});
  }
  // Fingers moving together zoom out, apart zoom in; a step past the maximum is not taken.
  const float change = (previousDistance - distance) * orthoZoomSpeed;
  if (camera.orthographicSize + change <= Map::maxOrthoSize && canMove) camera.orthographicSize += change;
  // The step above tests only the maximum, so a step below the minimum is pulled back here.
  if (canMove)
    camera.orthographicSize = glm::clamp(camera.orthographicSize, Map::minOrthoSize, Map::maxOrthoSize);
  map->CheckBounds(false);
  TutorManager::OnPlayerZoom();
}

void PinchZoom::Drag() {
  engine::Camera& camera = *camera1;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  const glm::vec3 now(touch.position, 0);
  if (touch.phase == engine::TouchPhase::Began) _prevTouchPosition = now;
  const glm::vec3 moved = camera.ScreenToWorldPoint(_prevTouchPosition) - camera.ScreenToWorldPoint(now);
  // Updated even while the map may not move, so that the camera does not jump by the gathered
  // distance once it may.
  _prevTouchPosition = now;
  if (Map::CanMove()) {
    glm::vec3 position = camera.transform().position();
    position.x += moved.x * speedDrag;
    position.y += moved.y * speedDrag;
    camera.transform().SetPosition(position);
  }
  if (touch.phase == engine::TouchPhase::Ended) map->CheckBounds(true);
}
