#pragma once

#include <vector>

#include "enemies/enemy.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"

class Doomsday;
class Fight;
class Map;
namespace engine {
class SpriteRenderer;
}

// The marker of one launch point of the boss ship: a warning look one wave before a ship comes,
// an active look with dots flowing to the target while it sails in.
class DoomsdayTargetCursor : public engine::Component {
  ENGINE_COMPONENT(DoomsdayTargetCursor)

 public:
  engine::Ref<engine::Object> obj;  // the part that is mirrored
  std::vector<engine::Ref<engine::SpriteRenderer>> points;
  engine::Ref<engine::SpriteRenderer> targetPoint;
  engine::Ref<engine::Object> hourglass;
  std::vector<engine::SpriteRef> pointSprites;   // warning, active
  std::vector<engine::SpriteRef> targetSprites;  // warning, active

  static void Describe(auto& type) {
    type.Field("obj", &DoomsdayTargetCursor::obj)
        .Field("points", &DoomsdayTargetCursor::points)
        .Field("targetPoint", &DoomsdayTargetCursor::targetPoint)
        .Field("hourglass", &DoomsdayTargetCursor::hourglass)
        .Field("pointSprites", &DoomsdayTargetCursor::pointSprites)
        .Field("targetSprites", &DoomsdayTargetCursor::targetSprites);
  }

  void SetDirection(int direction);
  int GetDirection() const { return _direction; }
  void ShowPre();
  void ShowMain();
  void OnCompletePoint(engine::SpriteRenderer& point);

 protected:
  void Destroyed() override;

 private:
  void ShowLook(size_t look);
  void Flow(engine::SpriteRenderer& point);
  int _direction = 0;
  glm::vec3 _startPoint{10, 5, 5};
};

// The ship's charge bar: the line fills over 10 s while the rocket sign blinks ever faster.
class DoomsdayAttackTimerLine : public engine::Component {
  ENGINE_COMPONENT(DoomsdayAttackTimerLine)

 public:
  static constexpr float MAX_SCALE = 2.7f;
  static constexpr float kChargeTime = 10;
  static constexpr float kBlinkStep = 0.06f;

  Doomsday* ship = nullptr;
  engine::Ref<engine::Object> rocketInd;
  engine::Ref<engine::Object> line;
  float _d = 1;  // the sign's current half-period

  static void Describe(auto& type) {
    type.Field("rocketInd", &DoomsdayAttackTimerLine::rocketInd)
        .Field("line", &DoomsdayAttackTimerLine::line);
  }

  void StartCharge();
  void CompleteLine();
  void OnCompleteRocketInd();
  void ClearTweens();

 private:
  void BlinkOnce();
};

// The boss ship: sails in toward a launch point, then fires a rocket at a random base every 10 s
// until it is sunk; each rocket takes its base damage from the shared armour.
class Doomsday : public Enemy {
  ENGINE_COMPONENT(Doomsday)

 public:
  static constexpr float kSailSpeed = 0.5f;
  static constexpr float kRocketSpeed = 3;
  static constexpr int kShakeSteps = 10;

  engine::Ref<engine::Object> pointForRocket;
  engine::Ref<DoomsdayAttackTimerLine> attackTimerLine;
  engine::Ref<engine::Object> currRocket;
  engine::Ref<engine::Object> waterAnimatorUp;
  engine::Ref<engine::Object> waterAnimatorDown;
  std::vector<engine::SpriteRef> shipSprites;  // hull for directions 1 and 2, hull for 3 and 4
  engine::Ref<engine::Object> lineLife;
  DoomsdayTargetCursor* currDoomsdayTargetCursor = nullptr;
  engine::Sequence waveSequence;
  engine::Tween destroyTween;
  engine::Ref<engine::Object> wave;
  int rocketsLanded = 0;
  // Smoke left behind by the rocket, the rocket's burst, the bursts on the sinking hull and the
  // last great one.
  engine::TemplateRef cloudOr{"effects/boom_smoke"};
  std::vector<engine::TemplateRef> rocketBooms{engine::TemplateRef{"effects/boom_air"}};
  std::vector<engine::TemplateRef> selfDeadBooms{engine::TemplateRef{"effects/boom_ground_a"},
                                                 engine::TemplateRef{"effects/boom_ground_b"}};
  engine::TemplateRef bigDeadBoom{"effects/boom_air"};

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("cloudOr", &Doomsday::cloudOr)
        .Field("rocketBooms", &Doomsday::rocketBooms)
        .Field("selfDeadBooms", &Doomsday::selfDeadBooms)
        .Field("bigDeadBoom", &Doomsday::bigDeadBoom)
        .Field("pointForRocket", &Doomsday::pointForRocket)
        .Field("attackTimerLine", &Doomsday::attackTimerLine)
        .Field("currRocket", &Doomsday::currRocket)
        .Field("waterAnimatorUp", &Doomsday::waterAnimatorUp)
        .Field("waterAnimatorDown", &Doomsday::waterAnimatorDown)
        .Field("shipSprites", &Doomsday::shipSprites)
        .Field("lineLife", &Doomsday::lineLife)
        .Field("wave", &Doomsday::wave);
  }

  void SetDirection(int direction);
  void StartWave();
  void StartRocket();
  glm::vec3 GetBazaRandomPosition() const;
  void OnUpdateRocketMove(engine::Transform& rocket);
  void OnCompleteRocket();
  void Dead();
  void OnStepDeadShake();
  void TechByPartDoomsday(glm::vec3 pos);
  void OnDeadComplete();
  void StopWaterAnim();
  bool IsMirrored() const;
};

// One a fight: which launch point comes next, and the preparing and starting of ships.
class DoomsdayManager : public engine::Component {
  ENGINE_COMPONENT(DoomsdayManager)

 public:
  static inline DoomsdayManager* instance = nullptr;
  static inline Map* map = nullptr;
  static inline Fight* fight = nullptr;

  int currPointIndex = 0;

  static void Describe(auto&) {}

  void Init();
  static void PrepareNewShip();
  static void StartNewShip();
  void PrepareShip();
  Doomsday* StartShip();
  void OnCompleteEndPoint(Doomsday& ship);

 protected:
  void Destroyed() override;
};
