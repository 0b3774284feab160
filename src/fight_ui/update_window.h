#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class Fight;
class UIManager;
class Weapon;

// The tower panel, opened by a tap on a built tower: its name and level, bars of damage, range
// and rate of fire with a shadow of the next upgrade, the upgrade at its price, the sale with what
// it returns, the hologram's two conversions and the friend's damage bonus.
class UpdateWindow : public engine::Component {
  ENGINE_COMPONENT(UpdateWindow)

 public:
  static constexpr std::string_view kPriceAffordable = "FFEB04FF";
  static constexpr std::string_view kPriceRefused = "646464A7";

  UIManager* UIM = nullptr;
  Fight* fight = nullptr;
  engine::Ref<engine::Button> updBtn;
  engine::Ref<engine::Button> sellBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> updateWeapName;
  engine::Ref<engine::Text> updateWeapLevel;
  engine::Ref<engine::Image> updDamageLine, updDamageLineShadow;
  engine::Ref<engine::Image> updRangeLine, updRangeLineShadow;
  engine::Ref<engine::Image> updRateLine, updRateLineShadow;
  engine::Ref<engine::Text> updPriceTxt;
  engine::Ref<engine::Text> sellPriceTxt;
  engine::Ref<engine::Object> updMaxTxt;
  engine::Ref<engine::Object> updPriceBG;
  engine::Ref<engine::Text> RateTxt;
  engine::Ref<engine::Object> RedAndGreenPanel;
  engine::Ref<engine::Object> HoloPanel;
  engine::Ref<engine::Object> DollarBtn, DollarNot;
  engine::Ref<engine::Object> TeslaBtn, TeslaNot;
  engine::Ref<engine::Text> DollarCostTxt, TeslaCostTxt;
  engine::Ref<engine::Object> friendIco;
  engine::Ref<engine::Text> friendDamagePlusTxt;
  engine::Ref<engine::Image> towerIcon;  // the kind's picture beside the name
  Weapon* currWeap = nullptr;

  static void Describe(auto& type) {
    type.Field("updBtn", &UpdateWindow::updBtn)
        .Field("sellBtn", &UpdateWindow::sellBtn)
        .Field("closeBtn", &UpdateWindow::closeBtn)
        .Field("updateWeapName", &UpdateWindow::updateWeapName)
        .Field("updateWeapLevel", &UpdateWindow::updateWeapLevel)
        .Field("updDamageLine", &UpdateWindow::updDamageLine)
        .Field("updDamageLineShadow", &UpdateWindow::updDamageLineShadow)
        .Field("updRangeLine", &UpdateWindow::updRangeLine)
        .Field("updRangeLineShadow", &UpdateWindow::updRangeLineShadow)
        .Field("updRateLine", &UpdateWindow::updRateLine)
        .Field("updRateLineShadow", &UpdateWindow::updRateLineShadow)
        .Field("updPriceTxt", &UpdateWindow::updPriceTxt)
        .Field("sellPriceTxt", &UpdateWindow::sellPriceTxt)
        .Field("updMaxTxt", &UpdateWindow::updMaxTxt)
        .Field("updPriceBG", &UpdateWindow::updPriceBG)
        .Field("RateTxt", &UpdateWindow::RateTxt)
        .Field("RedAndGreenPanel", &UpdateWindow::RedAndGreenPanel)
        .Field("HoloPanel", &UpdateWindow::HoloPanel)
        .Field("DollarBtn", &UpdateWindow::DollarBtn)
        .Field("DollarNot", &UpdateWindow::DollarNot)
        .Field("TeslaBtn", &UpdateWindow::TeslaBtn)
        .Field("TeslaNot", &UpdateWindow::TeslaNot)
        .Field("DollarCostTxt", &UpdateWindow::DollarCostTxt)
        .Field("TeslaCostTxt", &UpdateWindow::TeslaCostTxt)
        .Field("friendIco", &UpdateWindow::friendIco)
        .Field("friendDamagePlusTxt", &UpdateWindow::friendDamagePlusTxt)
        .Field("towerIcon", &UpdateWindow::towerIcon)
        .Handler("RemoveWeapon", &UpdateWindow::RemoveWeapon)
        .Handler("LevelUp", &UpdateWindow::LevelUp)
        .Handler("HoloSetMode", &UpdateWindow::HoloSetMode)
        .Handler("Close", &UpdateWindow::Close);
  }

  void RefreshUpdPanel(Weapon& weap);
  // Places the panel beside the tower, in screen pixels.
  void SetUpdatePanelSize();
  // The sale waits for the first won level; the upgrade pulses while a lesson asks for it.
  void SetTutoreState(bool isActivate);
  void BoostByFriend(int procent);
  void RemoveWeapon();
  // The buttons' ways to the HUD's upgrade and conversion, and to the map's close.
  void LevelUp();
  void HoloSetMode(int num);
  void Close();

  // What the bars show now, for a panel read without pictures.
  struct Bars {
    float damage = 0, damageShadow = 0;
    float range = 0, rangeShadow = 0;
    float rate = 0, rateShadow = 0;
  };
  Bars bars;

 private:
  void ShowAttackBars(const Weapon& weap);
  void ShowHologramBars(const Weapon& weap);
  void ShowAgerichonActivation(const Weapon& weap);
  void ShowUpgrade(int price, bool canUpgrade);
  void ShowHoloModes(const Weapon& weap);
  void ShowFriendBonus(const Weapon& weap);
  void SetBars(const Bars& values);
  void ShowChild(std::string_view name, bool isShown);
};
