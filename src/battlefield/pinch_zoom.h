#pragma once

#include <glm/glm.hpp>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Map;

// Moves the map's camera: one finger drags it, two fingers pan and zoom it. Its frame call also
// keeps the build menu and the entry countdowns in step with the camera, so every scene with a map
// carries one, headless fights included.
class PinchZoom : public engine::Component {
  ENGINE_COMPONENT(PinchZoom)
 public:
  engine::Ref<engine::Camera> camera1;
  Map* map = nullptr;              // set when the map starts; the component waits until then
  float orthoZoomSpeed = 0.0005f;  // orthographic size per pixel of change of the finger distance
  // World movement per world unit of finger movement: 1 keeps the dragged point under the finger.
  float speedDrag = 1;
  glm::vec2 initialMidpoint{0.0f};
  glm::vec2 initialSceenMidPoint{0.0f};  // the world point under the fingers when the pinch began
  glm::vec3 _prevTouchPosition{0.0f};

  static void Describe(auto& type) {
    type.Field("camera1", &PinchZoom::camera1)
        .Field("orthoZoomSpeed", &PinchZoom::orthoZoomSpeed)
        .Field("speedDrag", &PinchZoom::speedDrag);
  }

  void SetStartParams(Map* startedMap) { map = startedMap; }

 protected:
  void Frame() override;

 private:
  void Pinch();
  void Drag();
};
