#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The three boosters bought with crystals in a fight: money, rage and the energy strike. Each
// recharges by one count per timer tick, whatever the speed, and is used by two taps on its
// button: the first pauses the fight and asks, the second pays and applies it. The lessons hand
// out one free use of each.
class Boosters : public engine::Component {
  ENGINE_COMPONENT(Boosters)

 public:
  enum class BoostType { none = 0, Money = 1, Rage = 2, EnergyStrike = 3 };

  static constexpr int PRICE_MONEY_BOOST = 400;
  static constexpr int PRICE_RAGE_BOOST = 200;
  static constexpr int PRICE_ENERGY_BOOST = 300;
  static constexpr int kMoneyBoost = 5000;
  static constexpr int kRageDamageFactor = 2;

  // Multiplies every hit on an enemy: 2 while the rage booster works, else 1.
  static inline float rageKoef = 1;
  // The booster waiting for its confirming tap.
  static inline BoostType currSelected = BoostType::none;
  static inline Boosters* instance = nullptr;

  engine::Ref<engine::Object> energyStrike;
  engine::Ref<engine::Object> moneyBtn, rageBtn, energyBtn;
  engine::Ref<engine::Object> moneyCheck, rageCheck, energyCheck;
  engine::Ref<engine::Object> moneyInfo, rageInfo, energyInfo;
  engine::Ref<engine::Text> moneyPriceTxt, ragePriceTxt, energyPriceTxt;
  engine::Ref<engine::Image> moneyShadow, rageShadow, energyShadow;
  engine::Ref<engine::Image> moneyFrame, rageFrame, energyFrame;
  // Full values in timer ticks; lengthened by the subscriptions once a fight.
  float moneyCount = 0, moneyTotal = 30;
  float rageCount = 0, rageTotal = 300;
  float energyCount = 0, energyTotal = 70;

  static void Describe(auto& type) {
    type.Field("energyStrike", &Boosters::energyStrike)
        .Field("moneyBtn", &Boosters::moneyBtn)
        .Field("rageBtn", &Boosters::rageBtn)
        .Field("energyBtn", &Boosters::energyBtn)
        .Field("moneyCheck", &Boosters::moneyCheck)
        .Field("rageCheck", &Boosters::rageCheck)
        .Field("energyCheck", &Boosters::energyCheck)
        .Field("moneyInfo", &Boosters::moneyInfo)
        .Field("rageInfo", &Boosters::rageInfo)
        .Field("energyInfo", &Boosters::energyInfo)
        .Field("moneyPriceTxt", &Boosters::moneyPriceTxt)
        .Field("ragePriceTxt", &Boosters::ragePriceTxt)
        .Field("energyPriceTxt", &Boosters::energyPriceTxt)
        .Field("moneyShadow", &Boosters::moneyShadow)
        .Field("rageShadow", &Boosters::rageShadow)
        .Field("energyShadow", &Boosters::energyShadow)
        .Field("moneyFrame", &Boosters::moneyFrame)
        .Field("rageFrame", &Boosters::rageFrame)
        .Field("energyFrame", &Boosters::energyFrame)
        .Field("moneyTotal", &Boosters::moneyTotal)
        .Field("rageTotal", &Boosters::rageTotal)
        .Field("energyTotal", &Boosters::energyTotal)
        .Handler("OnMoneyBoom", &Boosters::OnMoneyBoom)
        .Handler("OnRage", &Boosters::OnRage)
        .Handler("OnEnergyStrike", &Boosters::OnEnergyStrike);
  }

  // At every fight start: all three ready, prices shown, nothing selected, no rage.
  void Init();
  // One timer tick of recharge.
  void SetTimers();
  void OnMoneyBoom();
  void OnRage();
  void OnEnergyStrike();
  // Drops the selection; resuming the fight and showing the HUD are the caller's.
  void CancelAll();
  // A lesson's free use: only that booster's button, pulsing, priced 0 and full, so that a retry
  // never waits for a recharge that a paused fight would not advance.
  void PrepareForTutor();
  void HideAll();
  static void AllWeapIsRed(bool isEnable);
  // A free use granted outside the crystal price (a friend's help): reports it to the server.
  static void UseFreeBooster();
  void BoostScale();

  bool IsReady(BoostType type) const;
  float Count(BoostType type) const;

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  struct Member;
  static const Member& MemberOf(BoostType type);
  void OnTap(BoostType type);
  bool IsTutorUse(const Member& member) const;
  void Apply(BoostType type);
  void ShowPrice(const Member& member, int price);
  // The card's explanation: how the use is paid for, or that the lesson gives it free.
  void ShowAbout(const Member& member, bool isFree);
  engine::Routine EnergyStrikeLater();
  engine::Routine PulseRepeatedly();
};
