#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/store.h"
#include "store/items.h"

namespace engine {
class Object;
}  // namespace engine

// Where every purchase ends: the store's completed purchases are turned into grants by the
// product id, each exactly once (the store's ledger keeps it unfinished until then). Purchases
// that arrive while the global map still prepares its windows are held and granted afterwards.
class PurchaseChecker {
 public:
  static constexpr const char* kSilverBadge = "com.morvik.silver_badge";
  static constexpr const char* kGoldBadge = "com.morvik.gold_badge";

  // The rewards shown since the last look, newest last; the reward popup takes them.
  static inline std::vector<GettingItemType> lastRewards;

  // Opens the store: the catalogue, the listeners, the subscriptions' state from the ledger, and
  // the purchases a crash left ungranted.
  static void Init();
  // The catalogue sold: every product whose grant the game has, and its "_b" variant.
  static std::vector<engine::StoreProduct> Catalogue();
  // Enables the subscriptions whose paid week has not ended.
  static void RestoreSubscriptions();
  static void PurchaseComplete(const engine::StorePurchase& purchase);
  static void PurchaseFail(const std::string& productId, engine::Store::FailureReason reason);
  // The grant by product id: every pattern the id contains grants; an unknown id grants nothing
  // but still counts as a payment.
  static void Work(std::string_view productId);
  // Grants what was held while the global map prepared itself.
  static void GrantHeld();
  // Gives the main menu its shop states ("shop" and one per tab), the window made under `parent`
  // when the menu prepares itself.
  static void RegisterShopScreens(engine::Object* parent);
  // The research window's ways into the store: the gold tab when gold is short, and the analytics
  // of a bought upgrade.
  static void InstallResearchHooks();

 private:
  static inline std::vector<engine::StorePurchase> held;
};
