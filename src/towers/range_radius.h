#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Weapon;

// The map's one range display: the ellipse of a tower's attack range and the circle of its dead
// zone, shown while a tower is selected and for a moment after a build or an upgrade.
class RangeRadius : public engine::Component {
  ENGINE_COMPONENT(RangeRadius)

 public:
  engine::Ref<engine::Object> middleCircleParent;
  engine::Ref<engine::SpriteRenderer> middleCircle;
  std::vector<engine::Ref<engine::Object>> deadZoneCircles;
  engine::Color normalColor;
  engine::Color opacityColor;

  static void Describe(auto& type) {
    type.Field("middleCircleParent", &RangeRadius::middleCircleParent)
        .Field("middleCircle", &RangeRadius::middleCircle)
        .Field("deadZoneCircles", &RangeRadius::deadZoneCircles)
        .Field("normalColor", &RangeRadius::normalColor)
        .Field("opacityColor", &RangeRadius::opacityColor);
  }

  void Show(const Weapon& weap);
  void ShowWithDelayedHide(const Weapon& weap);
  void ShowPreview(float radius, float deadZoneRange, glm::vec3 pos);
  void HideDelayed();
  void Hide();
  void CompleteFlash();

 private:
  void Place(float radius, float deadZoneRange, glm::vec3 pos);
  void StopTweens();
};
