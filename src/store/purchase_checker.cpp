/*
 * Turns completed store purchases into in-game grants and wires the shop into the main menu. Init
 * registers the listeners, and from then on a delivery runs through PurchaseComplete: the ledger
 * check, a possible wait in the held list, Work for the grant itself, and FinishGrant to mark the
 * transaction. GrantHeld sends the waiting purchases down that same path again, so the duplicate
 * check covers them too. Everything is static, and the held list is the state shared between these
 * steps.
 */
#include "store/purchase_checker.h"

#include <fmt/format.h>
#include <array>

#include "collections/capsules.h"
#include "core/cicle_fade.h"
#include "core/prefs_m.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/notification_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "store/ads_notice.h"
#include "store/another_pay_manager.h"
#include "store/firebase_manager.h"
#include "store/level_end_interstitial_ads.h"
#include "store/local_game_services.h"
#include "store/shop.h"
#include "store/subscribes.h"

namespace {

// One rule of Work: when the product id contains the pattern, the function is called with the
// argument. Since this is a substring test, a new pattern must not occur inside an unrelated id,
// or that product would grant twice.
struct Grant {
  const char* pattern;
  // A plain function pointer, so a lambda in the table, like the one for fuel4, must not capture
  // anything.
  void (*grant)(int);
  int argument;
};

// Tested in this order, every one of them: an alternative id ("_b") grants like its base id.
constexpr std::array<Grant, 14> kGrants = {{
    {"crys1", Shop::CrystallBuy, 1},
    {"crys2", Shop::CrystallBuy, 2},
    {"crys3", Shop::CrystallBuy, 3},
    {"crys4", Shop::CrystallBuy, 4},
    {"gold1", Shop::GoldBuy, 1},
    {"gold2", Shop::GoldBuy, 2},
    {"gold3", Shop::GoldBuy, 3},
    {"gold4", Shop::GoldBuy, 4},
    {"fuel4", [](int n) { Shop::FuelBuy(n); }, 4},
    {PurchaseChecker::kSilverBadge, Shop::SubPayAndroid, 1},
    {PurchaseChecker::kGoldBadge, Shop::SubPayAndroid, 2},
    {"capsule1", Capsules::BuyInShop, 1},
    {"capsule2", Capsules::BuyInShop, 2},
    {"capsule3", Capsules::BuyInShop, 3},
}};

// One base product with two prices: price belongs to the id itself, variantPrice to the same id
// with "_b" appended.
struct Listed {
  const char* id;
  const char* price;
  const char* variantPrice;
  bool subscription = false;
};

// The ten ids from first_pay1 on match no pattern in kGrants, so within Work only
// AnotherPayManager::Grant can act on them. A new product needs a row here and a grant in one of
// those two places.
constexpr std::array<Listed, 24> kListed = {{
    {"crys1", "$0.99", "$1.49"},
    {"crys2", "$2.99", "$3.99"},
    {"crys3", "$8.99", "$9.99"},
    {"crys4", "$24.99", "$29.99"},
    {"gold1", "$0.99", "$1.49"},
    {"gold2", "$3.99", "$4.99"},
    {"gold3", "$14.99", "$17.99"},
    {"gold4", "$24.99", "$29.99"},
    {"fuel4", "$1.99", "$2.49"},
    {PurchaseChecker::kSilverBadge, "$2.99", "$3.49", true},
    {PurchaseChecker::kGoldBadge, "$4.99", "$5.99", true},
    {"capsule1", "$0.99", "$1.49"},
    {"capsule2", "$2.99", "$3.49"},
    {"capsule3", "$6.99", "$7.99"},
    {"first_pay1", "$1.99", "$2.49"},
    {"soft_pay1", "$0.99", "$1.49"},
    {"soft_pay2", "$1.99", "$2.49"},
    {"soft_pay3", "$3.99", "$4.49"},
    {"soft_pay4", "$4.99", "$5.99"},
    {"soft_pay5", "$6.99", "$7.99"},
    {"soft_pay6", "$7.99", "$8.99"},
    {"lose_pay1", "$4.99", "$5.99"},
    {"double_pay1", "$9.99", "$11.99"},
    {"double_pay2", "$14.99", "$17.99"},
}};

// Tests for containment rather than equality, so the "_b" variants of both badges count as
// subscriptions as well.
bool IsSubscription(std::string_view id) {
  return id.find(PurchaseChecker::kSilverBadge) != std::string_view::npos ||
         id.find(PurchaseChecker::kGoldBadge) != std::string_view::npos;
}

void HideSpinner() { FadeManager::Show(false); }

// A transaction the ledger doesn't list counts as not granted, and the first matching record
// decides.
bool AlreadyGranted(const std::string& transaction) {
  for (const auto& record : engine::Store::Ledger())
    if (record.transaction == transaction) return record.granted;
  return false;
}

}  // namespace

void PurchaseChecker::Init() {
  // The store's neighbours among the outside services: advertising and the game service.
  AdsNotice::Install();
  LocalGameServices::Install();
  LevelEndInterstitialAds::ClearPrefs();
  // The catalogue and the listeners are set before DeliverUnfinished, because the purchases it
  // hands out need PurchaseComplete in place to receive them.
  engine::Store::SetCatalogue(Catalogue());
  engine::Store::SetListeners(PurchaseComplete, PurchaseFail);
  RestoreSubscriptions();
  engine::Store::DeliverUnfinished();
}

// Builds two products per row, 48 from the 24 rows: crys1 at $0.99 is followed by crys1_b at
// $1.49.
std::vector<engine::StoreProduct> PurchaseChecker::Catalogue() {
  std::vector<engine::StoreProduct> products;
  for (const Listed& listed : kListed) {
    products.push_back({listed.id, listed.price, listed.subscription});
    products.push_back({std::string(listed.id) + "_b", listed.variantPrice, listed.subscription});
  }
  return products;
}

void PurchaseChecker::RestoreSubscriptions() {
  // The subscription objects must exist before ActivateUntil is called on them.
  if (!Subscribes::subs) Subscribes::InitSubs();
  // Number 1 is silver and 2 is gold, the same numbers kGrants passes to SubPayAndroid; the two
  // places have to agree.
  Subscribes::ActivateUntil(1, engine::Store::SubscriptionEnd(kSilverBadge, Subscribes::kWeekSeconds));
  Subscribes::ActivateUntil(2, engine::Store::SubscriptionEnd(kGoldBadge, Subscribes::kWeekSeconds));
}

void PurchaseChecker::PurchaseComplete(const engine::StorePurchase& purchase) {
  engine::log::Debug("store: purchase of {} completed", purchase.productId);
  // Comes before the early returns, so a repeated or held purchase also takes the spinner away.
  HideSpinner();
  if (AlreadyGranted(purchase.transaction)) return;
  // A subscription's factors count at once; the rest waits for the map's windows.
  if (GlobalManager::isPrewarm && !IsSubscription(purchase.productId)) {
    // A held purchase is still ungranted in the ledger, so AlreadyGranted can't catch its second
    // delivery. Comparing transactions here keeps it from being queued twice.
    for (const auto& waiting : held)
      if (waiting.transaction == purchase.transaction) return;
    held.push_back(purchase);
    return;
  }
  Work(purchase.productId);
  // Marked only after Work has returned. If the game stops before that, the ledger still has the
  // purchase as unfinished and the next Init asks for it again.
  engine::Store::FinishGrant(purchase.transaction);
  // Refreshes the numbers only in a shop window that exists and is on screen.
  if (Shop::instance && Shop::instance->object().activeInHierarchy()) Shop::instance->SetNums();
}

void PurchaseChecker::PurchaseFail(const std::string& productId, engine::Store::FailureReason reason) {
  // Indexed by the numeric value of FailureReason, so the names must keep the enum's order and
  // cover all its values.
  static constexpr std::array kReasons = {"UserCancelled", "ProductUnavailable", "ExistingPurchasePending"};
  engine::log::Debug(">>>>>> PurchaseFailed: {} ({})", kReasons[static_cast<size_t>(reason)], productId);
  HideSpinner();
}

void PurchaseChecker::Work(std::string_view productId) {
  // There is no break after a match. For "gold2_b" the pattern "gold2" is found and GoldBuy(2)
  // runs, while the other rows are passed over.
  for (const Grant& grant : kGrants)
    if (productId.find(grant.pattern) != std::string_view::npos) grant.grant(grant.argument);
  AnotherPayManager::Grant(productId);
  NotificationManager::CheckAllNotification();
  PrefsM::SavePay();
}

void PurchaseChecker::InstallResearchHooks() {
  // Short of gold for a research node: the gold tab, and the shop's "close" returns to the trees.
  GLUpdate::openGoldShop = [] {
    // Set before GoTo, so the return target is already in place when the shop opens.
    GLMainMenu::toShopFrom = GLMainMenu::ScreenName::Updates;
    GLMainMenu::GoTo("shop_gold", true);
  };
  GLUpdate::onUpgradeBought = [](const UpdateModule& node) {
    // The selected tower is read when the upgrade is bought, not when the hook is installed.
    FirebaseManager::SendTowerUpgrade(GLUWindow::currTowerSelect, node.ID);
    FirebaseManager::CheckPassedAchiveAndSend();
  };
}

void PurchaseChecker::GrantHeld() {
  // The list is emptied before the loop because PurchaseComplete may append to it. While isPrewarm
  // is still true, purchases other than subscriptions simply go back into it, so call this once
  // the flag is cleared.
  auto waiting = std::move(held);
  held.clear();
  for (const auto& purchase : waiting) PurchaseComplete(purchase);
}

void PurchaseChecker::RegisterShopScreens(engine::Object* parent) {
  InstallResearchHooks();
  static constexpr std::array<std::pair<const char*, int>, 6> kStates = {{{"shop", 1},
                                                                          {"shop_crys", 1},
                                                                          {"shop_gold", 2},
                                                                          {"shop_fuel", 3},
                                                                          {"shop_capsules", 4},
                                                                          {"shop_sub", 5}}};
  // All six states share this one reference through their lambdas, so they open and hide the same
  // window instead of making one each.
  auto shop = std::make_shared<engine::Ref<Shop>>();
  engine::Ref<engine::Object> owner(parent);
  for (const auto& [state, tab] : kStates) {
    GLMainMenu::Screen screen;
    screen.prepare = [shop, owner] {
      // The first state to be prepared creates the window and the others find it there. Nothing is
      // made once the parent object is gone.
      if (*shop || !owner) return;
      if (Shop* made = Shop::Create(owner.TryGet())) *shop = engine::Ref<Shop>(made);
    };
    // Copies the tab number into the closure; "shop" and "shop_crys" both open tab 1.
    screen.open = [shop, tab = tab] {
      Shop* window = shop->TryGet();
      if (!window) return;
      window->object().SetActive(true);
      window->SetStartParams(tab);
    };
    screen.hide = [shop] {
      if (Shop* window = shop->TryGet()) window->object().SetActive(false);
    };
    GLMainMenu::RegisterScreen(state, std::move(screen));
  }
}
