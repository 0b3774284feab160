#pragma once

#include <vector>

#include "enemies/enemy.h"

// Road kinds with rules of their own. None adds a virtual operation: the unit's own operations
// test the kind and call these.

// A foot soldier; with `isVDV` set, the paratrooper, which may crawl.
class Solder : public Enemy {
  ENGINE_COMPONENT(Solder)

 public:
  static constexpr float kWalkSpeed = 0.8f;
  static constexpr float kCrawlSpeed = 0.5f;

  bool isDie = false;
  bool isCrawl = false;

  static void Describe(auto& type) { Enemy::Describe(type); }

  // The running picture of direction frame 1 to 8; any other number does nothing.
  void setFrameAnim(int num);
  void SetCrawl(bool isEnable);
  void die();
};

// Picks up lone soldiers on its way and lets them all out when destroyed.
class Hunter : public Enemy {
  ENGINE_COMPONENT(Hunter)

 public:
  static constexpr int kMaxAboard = 3;

  std::vector<engine::Ref<engine::Object>> solderOnBoardlines;
  int solderCount = 1;

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("solderOnBoardlines", &Hunter::solderOnBoardlines).Field("solderCount", &Hunter::solderCount);
  }

  void SetSolderOnBoard();
  void PickUpSolder();
  // Takes the first lone soldier beside it aboard; at most one a waypoint.
  void TryPickUp();
};

// Walks on two leg cycles; splits in two on death while its level is above 1.
class Droid : public Enemy {
  ENGINE_COMPONENT(Droid)

 public:
  std::vector<engine::Ref<engine::Object>> legsAnims;

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("legsAnims", &Droid::legsAnims);
  }

  void SetLegsAnim(int num);
};

// A flyer over the road that dives to it and rises again every 11 waypoints.
class Barracuda : public Enemy {
  ENGINE_COMPONENT(Barracuda)

 public:
  static constexpr int kDiveEvery = 11;
  static constexpr float kRaisedY = 0.7f;
  static constexpr float kLoweredY = 0.1f;

  engine::Ref<engine::Object> head;
  engine::Ref<engine::Object> fireJet;
  float fallTime = 2;
  int wayPointCounter = 0;
  engine::Tween flyTween;
  int currPosition = 1;  // 1 raised, 2 lowered

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("head", &Barracuda::head).Field("fireJet", &Barracuda::fireJet);
  }

  void UpDown();
  void OnUp();
  void OnFall();
};

// Freezes the towers around its wreck.
class K700 : public Enemy {
  ENGINE_COMPONENT(K700)

 public:
  static constexpr float kRangeX = 1.6f;
  static constexpr float kRangeY = 0.8f;
  static constexpr float kFreezeTicks = 200;
  // Each bolt shows this long at speed 1, half as long at speed 2.
  static constexpr float kBoltTime = 0.3f;

  engine::TemplateRef lightingOr{"effects/k700_bolt"};

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("lightingOr", &K700::lightingOr);
  }

  void BlockTowersAfterDead();

 private:
  // A bolt from the wreck to a tower it froze, gone after kBoltTime.
  void ThrowBolt(glm::vec3 from, glm::vec3 to);
};

// Stops at a flame tower in its range and freezes it.
class Viper : public Enemy {
  ENGINE_COMPONENT(Viper)

 public:
  static constexpr float kFreezeTicks = 100;
  static constexpr float kStopTime = 0.3f;
  static constexpr float kStandTime = 5;
  static constexpr float kResumeTime = 0.7f;

  float viperRange = 1.1f;

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("viperRange", &Viper::viperRange);
  }

  void CheckViperRange();
  void CompleteStop();
};
