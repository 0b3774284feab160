#pragma once

#include <vector>

#include "battlefield/effects/indicators.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Fight;
class RoadPiece;

// A stack of up to five road mines on one road cell. Once armed it blows up under the ground
// enemies that come near, using one mine a blast, and re-arms until it is empty.
class Mines : public engine::Component {
  ENGINE_COMPONENT(Mines)

 public:
  static constexpr int kMaxMines = 5;

  // The price of the player's own stack, in fight money.
  static inline int cost = 300;
  // Mines in the player's stack; 0: the mine strike is not available.
  static inline int globalLevel = 0;
  // The mines button's cooldown: ready when globalTimer reaches globalTotalTimer.
  static inline float globalTimer = 0;
  static inline float globalTotalTimer = 50;

  engine::Ref<engine::SpriteRenderer> bg;  // the stack's marking, blinking while it arms
  std::vector<engine::Ref<engine::SpriteRenderer>> mines;
  engine::SpriteRef buildingLayerBGSprite, buildingLayerMineSprite;  // the looks on a bridge
  engine::Ref<MoneyPlus> moneyPlus;                                  // the "CRIT!" popup
  float damage = 0;
  Fight* fight = nullptr;
  engine::TemplateRef boom;
  int numOfMines = 0;
  int time = 0;
  int totalTime = 8;  // arming time in passes
  int mapX = 0;
  int mapY = 0;
  // How far above the blast centre the stack is drawn (on bridges).
  float standOffset = 0;

  static void Describe(auto& type) {
    type.Field("bg", &Mines::bg)
        .Field("mines", &Mines::mines)
        .Field("buildingLayerBGSprite", &Mines::buildingLayerBGSprite)
        .Field("buildingLayerMineSprite", &Mines::buildingLayerMineSprite)
        .Field("moneyPlus", &Mines::moneyPlus)
        .Field("boom", &Mines::boom)
        .Field("totalTime", &Mines::totalTime);
  }

  // At fight start: the cooldown's length.
  static void SetStartParams();
  // Shows num mines; with a road piece, also fits the stack to the piece.
  void SetLevel(int num, const RoadPiece* piece);
  void SetBuildingLayer();
  // One pass of the even battle tick.
  void CheckHitTarget();
  // Empties the stack; the next pass drops it.
  void RemoveMe();

 protected:
  void Created() override;

 private:
  void ShowBg(bool show);
  void ShowMines(int num);
  // The explosion over the top mine shown.
  void Boom();
};
