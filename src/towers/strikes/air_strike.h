#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Enemy;
class Fight;

// The base's air strike: a formation flies in from the upper right, drops its rockets around the
// tapped point 7.5 units before reaching it, passes over and climbs away to the upper left. One
// object flies every strike of a fight and is inactive in between.
class AirStrike : public engine::Component {
  ENGINE_COMPONENT(AirStrike)

 public:
  static constexpr int kClimbFrames = 9;  // 0 level flight, 1 to 8 the climb

  std::vector<engine::Ref<engine::Object>> airs;  // one object per possible plane
  std::vector<engine::SpriteRef> sprites;
  std::vector<engine::Ref<engine::SpriteRenderer>> sprR;
  engine::Ref<engine::Object> selecter;  // the target ellipse
  engine::TemplateRef rocketOr;
  engine::TemplateRef cloud;
  std::vector<engine::TemplateRef> booms;  // used in turn
  int currBoomIndex = 0;
  Fight* fight = nullptr;
  glm::vec2 coords{0.0f};
  bool isUp = false;
  int index = 0;
  bool isShoot = false;
  int counter = 0;
  float realRadius = 0;

  // The strike's charge and its full value (the balance constant times the subscription's factor).
  static inline float currTime = 0;
  static inline float totalTime = 80;

  static void Describe(auto& type) {
    type.Field("airs", &AirStrike::airs)
        .Field("sprites", &AirStrike::sprites)
        .Field("sprR", &AirStrike::sprR)
        .Field("selecter", &AirStrike::selecter)
        .Field("rocketOr", &AirStrike::rocketOr)
        .Field("cloud", &AirStrike::cloud)
        .Field("booms", &AirStrike::booms);
  }

  void StartFly(glm::vec2 target, Fight& running);
  void setSelecter(bool isEnable, glm::vec3 point);
  void SetNum();
  // A rocket landing: ground enemies within 1.5 of it are hit.
  void RocketLanded(engine::Object& rocket);

 protected:
  void Frame() override;

 private:
  void OnWaypoint(int waypoint);
  void DropCheck();
  void DropRocket(glm::vec3 from);
  void EndFlight();
  void ShowFrame(int frame);
};
