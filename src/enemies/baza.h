#pragma once

#include <vector>

#include "battlefield/effects/indicators.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class Fight;

// The player's base at the end of the roads ("baza"). All bases of a level share one armour pool,
// the player's life for the whole fight; the base also shows the bought base upgrades and pays the
// base income.
class Baza : public engine::Component {
  ENGINE_COMPONENT(Baza)

 public:
  static inline float armor = 0;
  static inline float totalArmor = 0;
  static inline int moneyTimer = 0;  // timer ticks towards the next income
  static inline int moneyTimerTotal = 20;
  static inline bool isPost = false;
  static inline bool isHelipad = false;
  static inline bool isAirTower = false;
  static inline int barricadeLevel = 0;
  static inline int fenceLevel = 0;
  static inline int gateLevel = 0;
  static inline int recoveryLevel = 0;
  static inline int towerLevel = 0;

  engine::Ref<engine::Object> mainBaza;
  engine::Ref<engine::Object> kpp;  // the guard post
  engine::Ref<engine::Object> helipad;
  engine::Ref<engine::Object> airTower;
  std::vector<engine::Ref<engine::Object>> barricades;
  std::vector<engine::Ref<engine::Object>> fences;
  std::vector<engine::Ref<engine::Object>> gates;
  std::vector<engine::Ref<engine::Object>> repairs;
  std::vector<engine::Ref<engine::Object>> towers;
  engine::Ref<engine::Object> towerFires;
  engine::Ref<MoneyPlus> moneyPlus;  // "+" and the income
  Fight* fight = nullptr;

  static void Describe(auto& type) {
    type.Field("mainBaza", &Baza::mainBaza)
        .Field("kpp", &Baza::kpp)
        .Field("helipad", &Baza::helipad)
        .Field("airTower", &Baza::airTower)
        .Field("barricades", &Baza::barricades)
        .Field("fences", &Baza::fences)
        .Field("gates", &Baza::gates)
        .Field("repairs", &Baza::repairs)
        .Field("towers", &Baza::towers)
        .Field("towerFires", &Baza::towerFires)
        .Field("moneyPlus", &Baza::moneyPlus);
  }

  static void SetArmorOnStart(float num);
  // Takes from the shared armour, never below 0; a negative amount heals.
  static void Hit(float num);
  static void DestroyCompletly();
  // The share of the total armour that the smaller paid repair gives back.
  static constexpr float kSmallRepairShare = 0.2f;
  // A paid repair: type 1 a fifth of the total, any other type all of it; never above the total.
  static void RepairForPayment(int type);
  // One recovery step while the armour is below its total and recovery is bought (not in escape).
  static bool IsRecovery();
  static int GetCurrPercent();
  static float GetArmor() { return armor; }
  static float GetTotalArmor() { return totalArmor; }

  void SetUpdates();
  void SetNullLevelMiniMap();
  // Pays one base income at this base.
  void StartMoneyPlus();

 private:
  void SetBarricades();
  void SetFenceAndGates();
  void SetRecovery();
  void SetTower();
};
