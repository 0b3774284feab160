/*
 * Grants the shop's packs through static methods that need no open window. Crystal, gold and fuel
 * grants change a balance in GlobalVars, record the reward in PurchaseChecker::lastRewards and
 * finish in AfterWalletChange, which redraws and saves. Subscriptions go to Subscribes instead.
 */
#include "store/shop_packs.h"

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

namespace {

constexpr float kSaleShare = 0.5f;

// Numbers outside 1 to 4 give 0, so the crystal and gold grants add nothing for them.
int PackAmount(const std::array<int, Shop::kPackCount>& table, int n) {
  return n >= 1 && n <= Shop::kPackCount ? table[static_cast<size_t>(n - 1)] : 0;
}

// Runs last in a grant, so that the new balances are the ones drawn and saved.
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
  // Pack 2 of crystals, 3000, becomes 3000 + Round(1500) = 4500 in a sale.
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
  if (n == kPackCount) {
    PrefsM::SaveAddInfLife();
    // Fuel already above the maximum is kept.
    if (GlobalVars::FuelNum < GlobalVars::MAX_FUEL) GlobalVars::FuelNum = GlobalVars::MAX_FUEL;
    ShowReward({Items::InfFuel, 0, std::nullopt});
    AfterWalletChange();
    return true;
  }
  // Past this check n is 1 to 3, so n - 1 is a valid index into both fuel tables.
  if (n < 1 || n > kPackCount) return true;
  const int price = FUEL_PRICE[static_cast<size_t>(n - 1)];
  if (GlobalVars::CrystalNum >= price) {
    GlobalVars::FuelNum += FUEL_NUM[static_cast<size_t>(n - 1)];
    GlobalVars::CrystalNum -= price;
    ShowReward({Items::Gas, FUEL_NUM[static_cast<size_t>(n - 1)], std::nullopt});
    AfterWalletChange();
  }
  const bool enoughLeft = GlobalVars::CrystalNum >= price;
  if (!enoughLeft) AFX::Play(SoundType::Error);
  return enoughLeft;
}

void Shop::SubPayAndroid(int n) {
  currSub = n;
  Subscribes::Activate(n);
}

void Shop::ShowReward(const GettingItemType& reward) {
  engine::log::Debug("store: reward {} x{}", ItemName(reward.item), reward.amount);
  // Adds to the list without clearing it, so several grants in a row are all kept.
  PurchaseChecker::lastRewards.push_back(reward);
}
