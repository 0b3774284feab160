#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

// The rocket battery, built on a plate like a tower but never aiming by itself: it charges, opens
// its head when the shared charge is full, and fires a volley at the point the player taps. Two
// finished batteries side by side merge into the heavy launcher (isBig), whose single rocket hits
// everything in a wide ellipse, fliers included, straight through armour and domes.
class Katana : public Weapon {
  ENGINE_COMPONENT(Katana)

 public:
  static constexpr int kHeadFrames = 5;   // 0 closed to 4 open
  static constexpr int kStandFrames = 4;  // 0 lowered to 3 raised
  static constexpr int kNoTwin = -10000;

  engine::Ref<engine::SpriteRenderer> head;
  engine::Ref<engine::SpriteRenderer> close;  // the cover over the head while it charges
  std::vector<engine::SpriteRef> headSprs;
  std::vector<engine::SpriteRef> closeSprs;
  engine::TemplateRef katanaRoket;  // odd spelling kept
  engine::Ref<engine::SpriteRenderer> topolStand;
  engine::Ref<engine::SpriteRenderer> topolRocketOnStand;
  std::vector<engine::SpriteRef> topolStandSprs;
  std::vector<engine::SpriteRef> topolRocketOnStandSpr;
  engine::TemplateRef topolRoket;
  engine::TemplateRef boom;
  engine::Ref<engine::Object> selecter;  // the target ellipse
  engine::TemplateRef cloudOr;
  bool isBig = false;
  glm::ivec2 coords{0, 0};  // the battery's cell
  int headIndex = 0;        // head frame, or stand frame of the heavy launcher
  int dec = 1;              // +1 opening or raising, -1 closing or lowering
  float heightForKatana = 20;
  float timeForKatana = 1.5f;
  float timeForTopol = 1.5f;
  int katanaShootCount = 0;
  float katanaShootRange = 1;
  float katanaDamage = 10000;
  bool isMoveHead = false;
  int twinX = kNoTwin;
  int twinY = kNoTwin;

  // The charge shared by every battery and the heavy launcher, and its full value.
  static inline float totalTime = 100;
  static inline float currTime = 0;
  // The HUD's battery button has been shown in this fight.
  static inline bool isEnabledKatana = false;

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("head", &Katana::head)
        .Field("close", &Katana::close)
        .Field("headSprs", &Katana::headSprs)
        .Field("closeSprs", &Katana::closeSprs)
        .Field("katanaRoket", &Katana::katanaRoket)
        .Field("topolStand", &Katana::topolStand)
        .Field("topolRocketOnStand", &Katana::topolRocketOnStand)
        .Field("topolStandSprs", &Katana::topolStandSprs)
        .Field("topolRocketOnStandSpr", &Katana::topolRocketOnStandSpr)
        .Field("topolRoket", &Katana::topolRoket)
        .Field("boom", &Katana::boom)
        .Field("selecter", &Katana::selecter)
        .Field("cloudOr", &Katana::cloudOr)
        .Field("isBig", &Katana::isBig);
  }

  void SetStartParams() override;
  void KatanaOpenOrClose(bool isOpen);
  void TopolOpenOrClose(bool isOpen);
  void ShootKatana(glm::vec2 target, Fight& running);
  void ShootTopol(glm::vec2 target, Fight& running);
  void setSelecter(bool isEnable, glm::vec3 point);

  // Every rocket is drawn inside the isometric ellipse of half-width `range` around the target.
  static glm::vec2 ScatterPoint(glm::vec2 target, float range);

 private:
  engine::Routine MoveHead();
  engine::Routine MoveStand();
  void ShowHeadFrame();
  void ShowStandFrame();
  engine::Object* MakeRocket(const engine::TemplateRef& original, glm::vec3 localAt);
  void Smoke(const engine::Object& rocket);
  void SecondLeg(engine::Object& rocket, glm::vec2 aim);
  void katanaShootComplete(engine::Object& rocket);
  void TopolShootComplete(engine::Object& rocket);
  void DropRocket(engine::Object& rocket);
  // Turns a rocket drawn pointing up to face the point; the mirrored launcher flips the heading.
  void FacePoint(engine::Object& rocket, glm::vec2 aim, bool mirror) const;
};
