/*
 * Drives the shop window and pays out the packs sold in it. SetStartParams publishes this window
 * as the static instance, fills the pack tables and then runs SelectTabPage, SetNums and SetSale
 * to dress the cards. The pack grants are static, so they work with no window: each changes a
 * balance in GlobalVars, passes the reward to ShowReward and ends in AfterWalletChange. Only the
 * popup and the fuel line need the instance, and both are skipped while it is null.
 */
#include "store/shop.h"

#include "collections/capsule_windows.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "platform/scene/templates.h"
#include "platform/services/store.h"
#include "platform/text/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/get_window.h"
#include "store/purchase_sheet.h"
#include "store/shop_ads.h"
#include "store/shop_prices_controller.h"

#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "fight_ui/ui_manager.h"
#include "global_map/gl_top_panel.h"
#include "global_map/notification_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "store/purchase_checker.h"
#include "store/subscribes.h"

ENGINE_REGISTER(Shop);

namespace {

constexpr float kSaleShare = 0.5f;
constexpr const char* kTemplate = "store/shop";
// The selected tab's caption casts a shadow; the others' lie flat.
constexpr glm::vec2 kTabShadowOffset{0, 2};
const engine::Color kTabShadow{0, 0, 0, 0.6f};
const engine::Color kNoShadow{0, 0, 0, 0};
// Card names on the badge tab, in subscription order: index 0 is subscription 1, index 1 is
// subscription 2. SetNums relies on this order for the state, the price and the trial mark.
constexpr std::array<const char*, 2> kBadges = {"com.morvik.silver_badge", "com.morvik.gold_badge"};

// A missing card, child or Text component leaves the label as it was, so callers may pass the
// result of a failed Find straight in.
void SetLabel(engine::Object* card, const char* path, const std::string& text) {
  if (!card) return;
  if (engine::Object* label = card->Find(path))
    if (auto* shown = label->GetComponent<engine::Text>()) shown->SetText(text);
}

// Pack numbers start at 1 and table indexes at 0: pack 2 of CRYS_NUM reads index 1, 3000. The
// range check comes before the cast, so 0 or a negative number never becomes a huge index.
int PackAmount(const std::array<int, Shop::kPackCount>& table, int n) {
  return n >= 1 && n <= Shop::kPackCount ? table[static_cast<size_t>(n - 1)] : 0;
}

// Call this after the balances have changed, because it redraws and saves what GlobalVars holds at
// that moment. The notification check is left out during a fight.
void AfterWalletChange() {
  GLTopPanel::SetAllResources();
  UIManager::SetCrystals();
  PrefsM::SaveResources();
  GlobalSaveManager::SaveGame(false);
  AFX::Play(SoundType::PickUpAnything);
  if (!GlobalVars::isFight) NotificationManager::CheckAllNotification();
}

}  // namespace

int Shop::WithSale(int amount) {
  if (!GlobalVars::isSale) return amount;
  // Pack 1 of gold holds 200, so a sale adds Round(100) and the player gets 300.
  return amount + engine::Round(static_cast<float>(amount) * kSaleShare);
}

void Shop::CrystallBuy(int n) {
  const int amount = WithSale(PackAmount(CRYS_NUM, n));
  GlobalVars::CrystalNum += amount;
  ShowReward({Items::Crystal, amount, std::nullopt});
  AfterWalletChange();
}

void Shop::GoldBuy(int n) {
  const int amount = WithSale(PackAmount(GOLD_NUM, n));
  GlobalVars::GoldNum += amount;
  ShowReward({Items::Gold, amount, std::nullopt});
  AfterWalletChange();
}

bool Shop::FuelBuy(int n) {
  // Pack 4 has zeros in both fuel tables because it is not paid with crystals, so it must be
  // handled before the tables are read.
  if (n == kPackCount) {
    PrefsM::SaveAddInfLife();
    // Tops the tank up to MAX_FUEL but never lowers it: fuel above the maximum stays.
    if (GlobalVars::FuelNum < GlobalVars::MAX_FUEL) GlobalVars::FuelNum = GlobalVars::MAX_FUEL;
    ShowReward({Items::InfFuel, 0, std::nullopt});
    AfterWalletChange();
    SetAdditionalFuelTxt(FuelHeldText());
    return true;
  }
  // An unknown number changes nothing and returns true, so OnFuelBtn does not move the player to
  // the crystal tab.
  if (n < 1 || n > kPackCount) return true;
  const int price = FUEL_PRICE[static_cast<size_t>(n - 1)];
  if (GlobalVars::CrystalNum >= price) {
    GlobalVars::FuelNum += FUEL_NUM[static_cast<size_t>(n - 1)];
    GlobalVars::CrystalNum -= price;
    ShowReward({Items::Gas, FUEL_NUM[static_cast<size_t>(n - 1)], std::nullopt});
    AfterWalletChange();
    SetAdditionalFuelTxt(FuelHeldText());
  }
  // The balance is compared after any payment. With 250 crystals, pack 2 costs 100 and leaves 150,
  // which gives true; with 150 it leaves 50, so the pack is granted and the result is false.
  const bool enoughLeft = GlobalVars::CrystalNum >= price;
  if (!enoughLeft) AFX::Play(SoundType::Error);
  return enoughLeft;
}

void Shop::SubPayAndroid(int n) {
  currSub = n;
  Subscribes::Activate(n);
}

// The reward is recorded in lastRewards before the popup is looked for, so a grant made with the
// shop closed or never opened is still listed. The popup gets its contents first and is switched
// on afterwards.
void Shop::ShowReward(const GettingItemType& reward) {
  engine::log::Debug("store: reward {} x{}", ItemName(reward.item), reward.amount);
  PurchaseChecker::lastRewards.push_back(reward);
  GetWindow* popup = instance ? instance->reward.TryGet() : nullptr;
  if (!popup || !instance->object().activeInHierarchy()) return;
  popup->SetParams(reward);
  popup->object().SetActive(true);
}

// Returns null when the template can't be instantiated, with the reason in the log. The caller
// runs SetStartParams before using the window.
Shop* Shop::Create(engine::Object* parent) {
  engine::Object* made = engine::Templates::Instantiate(kTemplate, parent);
  if (!made) {
    engine::log::Error("shop: {}", engine::Templates::LastError());
    return nullptr;
  }
  auto* shop = made->GetComponent<Shop>();
  made->SetActive(false);
  return shop;
}

void Shop::Destroyed() {
  // Only the current window clears the pointer; destroying an older one must not cut off a newer
  // one that has since taken its place.
  if (instance == this) instance = nullptr;
}

void Shop::SetStartParams(int tabNum) {
  instance = this;
  CRYS_NUM = {1000, 3000, 10000, 30000};
  GOLD_NUM = {200, 1000, 5000, 10000};
  GOLD_PRICE = {500, 2000, 7000, 10000};
  if (PurchaseSheet* open = sheet.TryGet()) open->object().SetActive(false);
  if (GetWindow* popup = reward.TryGet()) popup->object().SetActive(false);
  // Zero marks a fresh opening, which makes the first SelectTabPage silent.
  currTabPage = 0;
  if (tabs.size() >= kCapsuleTab)
    if (engine::Object* capsules = tabs[kCapsuleTab - 1].TryGet()) capsules->SetActive(!GlobalVars::isFight);
  // The capsule tab has just been hidden for the fight, so a request for it falls back to crystals
  // instead of opening a page without its tab.
  if (GlobalVars::isFight && tabNum == kCapsuleTab) tabNum = kCrystalTab;
  if (engine::Object* line = fuelForFight.TryGet()) line->SetActive(false);
  // The banners are refreshed before the tab is selected, because SelectTabPage calls BanerSelect,
  // which reads the rewards and the button state that Refresh sets.
  if (auto* videos = GetComponent<ShopAds>()) videos->Refresh();
  SelectTabPage(tabNum);
  SetNums();
  SetSale();
  if (CapsuleChanceInfoWindow* chances = capsuleChanceInfoWindow.TryGet()) chances->object().SetActive(false);
}

void Shop::SetSale() {
  constexpr std::array<const char*, 2> kPackPrefixes = {"crys", "gold"};
  const std::array<const std::array<int, kPackCount>*, 2> amounts = {&CRYS_NUM, &GOLD_NUM};
  for (size_t page = 0; page < kPackPrefixes.size(); ++page) {
    engine::Object* panel = panels.size() > page ? panels[page].TryGet() : nullptr;
    for (int n = 1; n <= kPackCount && panel; ++n) {
      engine::Object* card = panel->Find(kPackPrefixes[page] + std::to_string(n));
      engine::Object* mark = card ? card->Find("Sale") : nullptr;
      if (!mark) continue;
      mark->SetActive(GlobalVars::isSale);
      const int amount = PackAmount(*amounts[page], n);
      // The mark shows only the extra part: for 3000 crystals in a sale, 4500 - 3000 gives
      // "+1500". Without a sale it reads "+0", but the mark is hidden.
      SetLabel(mark, "Bonus", "+" + std::to_string(WithSale(amount) - amount));
    }
  }
}

std::string Shop::FuelHeldText() {
  return std::to_string(GlobalVars::FuelNum) + " / " + std::to_string(kFuelShown);
}

void Shop::SetAdditionalFuelTxt(const std::string& text) {
  if (!instance) return;
  if (engine::Text* line = instance->fuelForFightTxt.TryGet()) line->SetText(text);
}

void Shop::SelectTabPage(int num) {
  // Calls made while prewarming, or with a number outside 1 to 5, leave the current tab untouched.
  if (GlobalManager::isPrewarm || num < 1 || num > kTabCount) return;
  // The lists are parallel by index and may be shorter than tabs, hence the size check before each
  // one. Tab 3 lights index 2 in all of them and turns the rest off.
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool selected = static_cast<int>(i) == num - 1;
    if (engine::Object* tab = tabs[i].TryGet())
      if (auto* image = tab->GetComponent<engine::Image>())
        image->color = selected ? engine::Color() : tabAlphaColor;
    if (i < tabSelecters.size())
      if (engine::Object* mark = tabSelecters[i].TryGet()) mark->SetActive(selected);
    if (i < tabTexts.size())
      if (engine::Text* caption = tabTexts[i].TryGet()) {
        caption->color = selected ? tabColorON : tabColorOFF;
        caption->shadowOffset = selected ? kTabShadowOffset : glm::vec2(0);
        caption->shadowColor = selected ? kTabShadow : kNoShadow;
      }
    if (i < panels.size())
      if (engine::Object* panel = panels[i].TryGet()) panel->SetActive(selected);
  }
  if (currTabPage != 0) AFX::Play(SoundType::Tab);
  currTabPage = num;
  if (num == kFuelTab && GlobalVars::isFight) {
    if (engine::Object* line = fuelForFight.TryGet()) line->SetActive(true);
    SetAdditionalFuelTxt(FuelHeldText());
  }
  if (auto* videos = GetComponent<ShopAds>()) videos->BanerSelect(num);
}

void Shop::SetNums() {
  for (const auto& panel : panels) {
    engine::Object* page = panel.TryGet();
    if (!page) continue;
    for (size_t i = 0; i < page->childCount(); ++i) {
      engine::Object* card = page->child(i);
      // A card's own name is its product key, mapped through SoldAs. Cards with no store product
      // keep their label here.
      if (const engine::StoreProduct* product =
              engine::Store::FindProduct(ShopPricesController::SoldAs(card->name())))
        SetLabel(card, "Buy/Label", product->priceText);
    }
  }
  // Fuel packs 1 to 3 are labelled after the store pass, so their crystal price is what stays on
  // the button. Pack 4 is left out because it has no crystal price.
  for (int n = 1; n < kPackCount; ++n) {
    engine::Object* page = panels.size() >= kFuelTab ? panels[kFuelTab - 1].TryGet() : nullptr;
    engine::Object* card = page ? page->Find("fuel" + std::to_string(n)) : nullptr;
    SetLabel(card, "Buy/Label", std::to_string(FUEL_PRICE[static_cast<size_t>(n - 1)]));
    SetLabel(card, "Note", engine::Localization::Get("shop_for_crystals"));
  }
  engine::Object* badges = panels.size() >= kBadgeTab ? panels[kBadgeTab - 1].TryGet() : nullptr;
  for (size_t j = 0; j < kBadges.size() && badges; ++j) {
    engine::Object* card = badges->Find(kBadges[j]);
    if (!card) continue;
    const bool active = Subscribes::IsEnabled(static_cast<int>(j) + 1);
    const engine::StoreProduct* product = engine::Store::FindProduct(ShopPricesController::GetSubsItems()[j]);
    const std::string week = engine::Localization::Get("week");
    SetLabel(card, "Buy/Label",
             active ? engine::Localization::Get("shop_badge_active")
                    : (product ? product->priceText : "") + " / " + week);
    SetLabel(card, "Note",
             engine::Localization::Get(j == 0 ? "shop_silver_badge_info" : "shop_gold_badge_info"));
    // An active badge can't be bought again: its button is blocked, and its trial mark is hidden
    // too.
    if (engine::Object* buy = card->Find("Buy"))
      if (auto* button = buy->GetComponent<engine::Button>()) button->SetInteractable(!active);
    if (engine::Object* trial = card->Find("Trial"))
      trial->SetActive(!active && Subscribes::Trial(static_cast<int>(j) + 1) > 0);
  }
}

void Shop::OnBuy(std::string productId) {
  productId = ShopPricesController::SoldAs(productId);
  // The sheet opens only for a request the store has accepted; otherwise the tap has no effect.
  if (!engine::Store::Request(productId)) return;
  if (PurchaseSheet* open = sheet.TryGet()) open->Open(productId);
}

void Shop::OnFuelBtn(int n) {
  if (!FuelBuy(n)) SelectTabPage(kCrystalTab);
}

void Shop::NoCrystallError() {
  AFX::Play(SoundType::Error);
  SelectTabPage(kCrystalTab);
}

void Shop::GoldBuyWEBGL(int n) {
  if (GlobalManager::isPrewarm || n < 1 || n > kPackCount) return;
  currPayNum = n;
  const int price = GOLD_PRICE[static_cast<size_t>(n - 1)];
  if (GlobalVars::CrystalNum < price) return NoCrystallError();
  // The price is taken before the grant, so the save inside GoldBuy covers both sides of the
  // exchange. Pack 2 turns 2000 crystals into 1000 gold, or 1500 in a sale.
  GlobalVars::CrystalNum -= price;
  // The gold grant, as a bought gold pack's.
  GoldBuy(currPayNum);
}

void Shop::OnCloseBtn() {
  // An open sheet is cancelled, and the chances window closed, before the shop itself is hidden,
  // so neither is still up at the next opening.
  if (PurchaseSheet* open = sheet.TryGet(); open && open->object().activeSelf()) open->OnCancel();
  if (CapsuleChanceInfoWindow* chances = capsuleChanceInfoWindow.TryGet();
      chances && chances->object().activeSelf())
    chances->Close();
  // In a fight the way back goes through UIManager; the main menu is addressed only outside one.
  if (GlobalVars::isFight) {
    if (UIManager::instance) UIManager::instance->ExitShop();
    object().SetActive(false);
    return;
  }
  object().SetActive(false);
  GLMainMenu::GoTo("close", true);
}
