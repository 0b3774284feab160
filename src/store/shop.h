#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/small_windows_class.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "store/items.h"

class CapsuleChanceInfoWindow;
class GetWindow;
class PurchaseSheet;
namespace engine {
class Text;
}

// The shop window (crystals, gold, fuel, capsules, badges), its pack tables and the grants of the
// packs. Each grant pays, shows the reward, redraws the wallets and saves. Store products are
// bought through the confirmation sheet; fuel packs 1 to 3 are paid with crystals at once.
class Shop : public SmallWindowsClass {
  ENGINE_COMPONENT(Shop)

 public:
  static constexpr int kPackCount = 4;
  static constexpr int kTabCount = 5;
  static constexpr int kCrystalTab = 1, kFuelTab = 3, kCapsuleTab = 4, kBadgeTab = 5;
  static constexpr int kFuelShown = 100;
  static inline std::array<int, kPackCount> CRYS_NUM = {1000, 3000, 10000, 30000};
  static inline std::array<int, kPackCount> GOLD_NUM = {200, 1000, 5000, 10000};
  // Zero until the shop first opens, which sets it.
  static inline std::array<int, kPackCount> GOLD_PRICE = {0, 0, 0, 0};
  static inline std::array<int, kPackCount> FUEL_NUM = {10, 50, 100, 0};
  static inline std::array<int, kPackCount> FUEL_PRICE = {30, 100, 200, 0};
  // The subscription being bought.
  static inline int currSub = 0;
  static inline Shop* instance = nullptr;
  // The selected tab, 1 to 5; 0 right after opening.
  static inline int currTabPage = 0;

  std::vector<engine::Ref<engine::Object>> tabs;
  // Per tab: the mark shown on the selected one and the caption.
  std::vector<engine::Ref<engine::Object>> tabSelecters;
  std::vector<engine::Ref<engine::Text>> tabTexts;
  // Captions of the selected and of the other tabs; the other tabs' own picture is tinted.
  engine::Color tabColorON{1.0f, 0.85f, 0.5f}, tabColorOFF{0.78f, 0.82f, 0.86f}, tabAlphaColor{1, 1, 1, 0.7f};
  // The gold pack being bought with crystals.
  int currPayNum = 0;
  std::vector<engine::Ref<engine::Object>> panels;
  engine::Ref<PurchaseSheet> sheet;
  engine::Ref<GetWindow> reward;
  // The chances of each card level inside a capsule, opened from a capsule's card.
  engine::Ref<CapsuleChanceInfoWindow> capsuleChanceInfoWindow;
  // The fuel held, on the fuel tab of the shop opened in a fight.
  engine::Ref<engine::Object> fuelForFight;
  engine::Ref<engine::Text> fuelForFightTxt;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("tabs", &Shop::tabs)
        .Field("tabSelecters", &Shop::tabSelecters)
        .Field("tabTexts", &Shop::tabTexts)
        .Field("tabColorON", &Shop::tabColorON)
        .Field("tabColorOFF", &Shop::tabColorOFF)
        .Field("tabAlphaColor", &Shop::tabAlphaColor)
        .Field("panels", &Shop::panels)
        .Field("sheet", &Shop::sheet)
        .Field("reward", &Shop::reward)
        .Field("capsuleChanceInfoWindow", &Shop::capsuleChanceInfoWindow)
        .Field("fuelForFight", &Shop::fuelForFight)
        .Field("fuelForFightTxt", &Shop::fuelForFightTxt)
        .Handler("SelectTabPage", &Shop::SelectTabPage)
        .Handler("OnBuy", &Shop::OnBuy)
        .Handler("OnFuelBtn", &Shop::OnFuelBtn)
        .Handler("GoldBuyWEBGL", &Shop::GoldBuyWEBGL)
        .Handler("OnCloseBtn", &Shop::OnCloseBtn);
  }

  // Makes the window from its template under the parent, hidden.
  static Shop* Create(engine::Object* parent);
  // Opens on tab 1 to 5. The capsule tab shows only outside a fight, decided at every opening.
  void SetStartParams(int tabNum);
  void SelectTabPage(int num);
  // A product's buy button: the confirmation sheet opens for it.
  void OnBuy(std::string productId);
  void OnFuelBtn(int n);
  // Gold pack 1 to 4 paid with crystals (GOLD_PRICE), at once; too few crystals show the
  // crystal tab instead.
  void GoldBuyWEBGL(int n);
  // The error sound and the crystal tab: what the player lacks is sold there.
  void NoCrystallError();
  void OnCloseBtn();
  // The prices, the fuel packs' crystal prices and the badges' state on the cards.
  void SetNums();
  // The sale's bonus, half of each crystal and gold pack, marked on their cards while a sale runs.
  void SetSale();
  // Writes the fuel line of the open shop; nothing before a shop was opened.
  static void SetAdditionalFuelTxt(const std::string& text);
  // "35 / 100": the fuel held against a full tank.
  static std::string FuelHeldText();

  // Crystal and gold packs 1 to 4 (+50% during a sale); another number grants 0.
  static void CrystallBuy(int n);
  static void GoldBuy(int n);
  // Fuel packs 1 to 3 for crystals; 4 is the bought day of unlimited fuel. False when fewer
  // crystals than the pack's price are left (paid or not): the error sound has played and the
  // shop is to show the crystal tab.
  static bool FuelBuy(int n);
  static void SubPayAndroid(int n);
  // The pack amount with the sale's half added, halves to even.
  static int WithSale(int amount);
  // The reward popup shows the grant, when the game has one.
  static void ShowReward(const GettingItemType& reward);

 protected:
  void Destroyed() override;
};
