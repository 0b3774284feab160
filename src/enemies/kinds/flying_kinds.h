#pragma once

#include <vector>

#include "enemies/enemy.h"

// Flying kinds with rules of their own; like the road kinds they add no virtual operation.

// Comes back to life once, with its second set of pictures.
class Phoenix : public Enemy {
  ENGINE_COMPONENT(Phoenix)

 public:
  static constexpr float kStopTime = 0.3f;
  static constexpr float kRefillTime = 7;
  static constexpr float kRefillShare = 0.7f;
  static constexpr float kResumeTime = 0.5f;

  std::vector<engine::SpriteRef> state2Sprites;
  engine::SpriteRef deadSprite;
  engine::Ref<engine::Object> recoveryAnimation;
  bool isFirstState = true;
  bool isPhonixRecovery = false;  // reviving (odd spelling kept)
  // The path ran out while it revived: it reaches the base once reborn.
  bool isArrivalPending = false;

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("state2Sprites", &Phoenix::state2Sprites)
        .Field("deadSprite", &Phoenix::deadSprite)
        .Field("recoveryAnimation", &Phoenix::recoveryAnimation);
  }

  void SetPhenix();
  void FirstDead();
  void CompleteStop();
  void Rebirth();
  void Set2StateFrame(int num);
};

// An aircraft that turns nearly invisible now and then.
class Chameleon : public Enemy {
  ENGINE_COMPONENT(Chameleon)

 public:
  static constexpr float kHiddenAlpha = 0.1f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr int kHideDraws = 1000;
  static constexpr int kHideBelowOrAt = 4;

  int time = 0;
  int totalTime = 200;

  static void Describe(auto& type) { Enemy::Describe(type); }

  void CheckForHidden();
  void Hide();
  void Show();
  void StopTween();

 private:
  void FadeTo(float alpha);
  engine::Tween colorTween_;
};

// An aircraft that drops a paratrooper every 0.8 s over road that leads somewhere.
class Galaxy : public Enemy {
  ENGINE_COMPONENT(Galaxy)

 public:
  int lastPointDropX = -1000;
  int lastPointDropY = -1000;
  float galaxyDiverTotalTime = 0.8f;
  float galaxyDiverTimer = 0;

  static void Describe(auto& type) { Enemy::Describe(type); }

  void CheckSkyDiver();
};

// Road flyers that drop paratroopers over the road, ten at most.
class Rotorcraft : public Enemy {
  ENGINE_COMPONENT(Rotorcraft)

 public:
  engine::Ref<engine::Object> vint1;  // rotor shadows on the ground shadow
  engine::Ref<engine::Object> vint2;
  engine::Ref<engine::Object> sVint1;  // the rotors of the visible copy
  engine::Ref<engine::Object> sVint2;
  int skyDiverCount = 0;

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("vint1", &Rotorcraft::vint1).Field("vint2", &Rotorcraft::vint2);
  }

  void SetVintFrame(int num);
};

class Tribola : public Enemy {
  ENGINE_COMPONENT(Tribola)

 public:
  engine::Ref<engine::Object> vint;
  int skyDiverCount = 0;

  static void Describe(auto& type) {
    Enemy::Describe(type);
    type.Field("vint", &Tribola::vint);
  }
};

// The paratrooper while it falls under its canopy; it has no kind row.
class Skydiver : public Enemy {
  ENGINE_COMPONENT(Skydiver)

 public:
  static constexpr float kFallTime = 3;

  static void Describe(auto& type) { Enemy::Describe(type); }

  bool hasPath = false;
  engine::Ref<Enemy> carrier;
  // The carrier's full life and boss flag, copied: the carrier may be gone when this lands.
  float carrierTotalLife = 0;
  bool carrierIsBoss = false;
};
