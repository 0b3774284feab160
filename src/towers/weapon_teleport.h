#pragma once

#include <array>
#include <vector>

#include "battlefield/grid.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "towers/weapon.h"

class Fight;
class Map;

// A weapon teleport hatch: a marked plate. At a wave start two hatches are drawn; the towers on
// them change places, or a lone tower moves to the empty one when every entry still reaches a
// base. The towers sink into their hatches and rise out of the other ones.
class WeaponTeleport : public engine::Component {
  ENGINE_COMPONENT(WeaponTeleport)

 public:
  static constexpr float TELEPORT_TIME = 1.5f;  // a sink, and a rise
  static constexpr float DELAY = 0.3f;          // before a tower starts to sink
  static constexpr int kTries = 10;
  // The lid's states. The closing one begins with a Cyrillic capital Es (U+0421), not a Latin C.
  static constexpr const char* kOpenState = "Open";
  static constexpr const char* kCloseState = "\u0421lose";

  engine::Ref<engine::SpriteMask> mask;  // hides what of a tower lies outside the opening
  engine::Ref<engine::Object> arrowsIco;
  engine::Ref<engine::Animator> anim;  // the lid
  MapCell coord;

  // The hatches of the current level; handles, since the level's objects end with its scene.
  static inline std::vector<engine::Ref<WeaponTeleport>> aTeleportsObj;
  static inline Fight* fight = nullptr;
  static inline Map* map = nullptr;
  static inline std::vector<WeaponRef> aWeap;
  static inline std::array<engine::Ref<WeaponTeleport>, 2> aTwoTele;
  static inline std::array<WeaponRef, 2> aTwoWeap;
  // Towers still sinking or rising.
  static inline int moveCounter = 0;

  static void Describe(auto& type) {
    type.Field("mask", &WeaponTeleport::mask)
        .Field("arrowsIco", &WeaponTeleport::arrowsIco)
        .Field("anim", &WeaponTeleport::anim);
  }

  // At a fight's start: no hatches, nothing moving.
  static void Reset();
  // The exchange of a wave start.
  static void Change();
  static bool IsExist(int x, int y);
  void ShowHideMask(bool isShow);
  void OpenHatch(bool isOpen);

  static bool IsAllTeleportEmpty();
  static void TotalPause(bool isPause);
  static bool TryChangeWeapon();
  static std::array<engine::Ref<WeaponTeleport>, 2> GetTwoRandomTeleports();
  static void Swap(Weapon& a, Weapon& b);
  static bool TryReplaceOneWeap(Weapon& weap, MapCell destination);
  static void SetMapPlace(int num, MapCell cell);
  static void Open2Hatch(bool isOpen);
  static void WeapToMaskInvisible(Weapon* weap, bool isMask);
  static void HideWeapFeatures(Weapon& weap);
  static void OnCompleteMoveDown(Weapon& weap, glm::vec3 target);
  static void OnCompleteMoveUp(Weapon& weap);
  static void CheckNieghbors(Weapon& weap);  // odd spelling kept

 private:
  static Weapon* TowerOn(MapCell cell);
  static void Sink(Weapon& weap, glm::vec3 target);
  // Gives a moved tower its new cell, with its footprint in the shadow grid.
  static void SetCell(Weapon& weap, MapCell cell);
  // Kinds whose pair check must run after the last tower has risen.
  static inline std::vector<Weapon::WName> movedKinds_;
};
