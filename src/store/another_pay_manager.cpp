/*
 * Runs the timed offers on the global map, from choice to payout. `SetStartParams` resumes the
 * stored offer or asks `ChooseOffer` for a new one, and `TimerCourutine` counts it down until
 * `Expire`. A purchase enters through the static `Grant`, which pays and saves first and then
 * passes the rewards to `SetItemsPool` as popups. The running offer lives in the static
 * `currAction` and, for restarts, in two stored keys, with -1 meaning no offer. Code that ends an
 * offer has to clear both.
 */
#include "store/another_pay_manager.h"

#include <chrono>
#include <string>

#include "collections/card_obj.h"
#include "collections/cards_manager.h"
#include "collections/glu_cards.h"
#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/gl_top_panel.h"
#include "global_map/global_manager.h"
#include "global_map/levels_utils.h"
#include "global_map/notification_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/services/store.h"
#include "platform/ui/text.h"
#include "store/get_window.h"
#include "store/purchase_sheet.h"
#include "store/shop_prices_controller.h"

ENGINE_REGISTER(AnotherPayManager);
ENGINE_REGISTER(SpecialOffer);

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kFirstPayLevels = 6;
constexpr int kFirstPayUntil = 10;
constexpr int kOffersFrom = 5;
constexpr int kSoftMinLevel = 15;
constexpr int kDoubleMinLevel = 11;
constexpr int kLevelCycle = 5;
constexpr int kSoftRemainder = 3;
constexpr int kDoubleRemainder = 4;

// The soft offer's tiers: from this highest level on, this gold, beside this old amount.
struct SoftTierRow {
  int fromLevel;
  int gold;
  const char* oldAmount;
};
// Rows must rise by level, because `SoftTier` keeps the last row that matches. A tier is the row's
// index plus one.
constexpr std::array<SoftTierRow, 6> kSoftTiers = {{{0, 1000, "200"},
                                                    {50, 2000, "200"},
                                                    {80, 5000, "2000"},
                                                    {100, 7000, "2000"},
                                                    {200, 10000, "3000"},
                                                    {350, 12000, "3500"}}};

// What each offer product pays; its popups come in the order gold, crystals, card, unlimited fuel.
struct OfferGrant {
  const char* product;
  int crystals;
  int gold;
  int cardLevel;       // 0: no card
  const char* cardId;  // a given card of that level; null: a random one
  bool dayOfFuel;
};
constexpr std::array<OfferGrant, 4> kGrants = {{
    {"first_pay1", 1000, 500, 3, nullptr, false},
    {"lose_pay1", 10000, 10000, 4, "1021", true},
    {"double_pay1", 10000, 0, 2, nullptr, false},
    {"double_pay2", 15000, 0, 3, nullptr, false},
}};
constexpr std::string_view kSoftProduct = "soft_pay";

// Level 0 wraps to a huge index and so counts as not won, as does a level past the end of the
// list.
bool Won(int level) {
  const auto index = static_cast<size_t>(level - 1);
  return index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}

double SecondsSince(Moment moment) {
  return std::chrono::duration<double>(TimeManager::Now() - moment).count();
}

void ShowText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* shown = text.TryGet()) shown->SetText(value);
}

void AfterGrant(bool cardAdded, bool dayOfFuel) {
  GLTopPanel::SetAllResources();
  PrefsM::SaveResources();
  if (cardAdded) PrefsM::SaveMyCards();
  if (dayOfFuel) PrefsM::SaveAddInfLife();
  GlobalSaveManager::SaveGame(false);
  NotificationManager::CheckAllNotification();
}

// The popups only display what has already been paid, so without a manager they are dropped and
// the rewards remain.
void Queue(std::deque<GettingItemType> queue) {
  if (AnotherPayManager* manager = AnotherPayManager::instance) manager->SetItemsPool(std::move(queue));
}

}  // namespace

// ---- The offer windows ----

void SpecialOffer::SetStartParams() {
  // Hidden while it is prepared; the window queue or the menu's offer button brings it up later.
  object().SetActive(false);
  for (const auto& button : buyButton) {
    engine::Object* shown = button.TryGet();
    if (!shown) continue;
    // The button's object name serves as the product id, which `SoldAs` maps to the id the store
    // knows. A product the store does not find leaves the price label empty.
    const engine::StoreProduct* product =
        engine::Store::FindProduct(ShopPricesController::SoldAs(shown->name()));
    if (engine::Object* label = shown->Find("Label"))
      if (auto* text = label->GetComponent<engine::Text>()) text->SetText(product ? product->priceText : "");
    shown->SetActive(true);
  }
  if (Kind() != ActionType::SoftPay) return;
  GlobalVars::MaxLastLevel = LevelsUtils::GetMaxLastLevel();
  currPayNum = AnotherPayManager::SoftTier(GlobalVars::MaxLastLevel);
  goldAmount = AnotherPayManager::SoftGold(currPayNum);
  // Leaves just the button of the current tier visible, undoing the loop above for the rest. A
  // highest level of 85 gives tier 3, so `buyButton[2]` stays, with 5000 gold beside the old 2000.
  for (size_t i = 0; i < buyButton.size(); ++i)
    if (engine::Object* button = buyButton[i].TryGet())
      button->SetActive(static_cast<int>(i) == currPayNum - 1);
  ShowText(amountTxt, std::to_string(goldAmount));
  ShowText(oldAmountTxt, kSoftTiers[static_cast<size_t>(currPayNum - 1)].oldAmount);
}

void SpecialOffer::OnBuy(std::string productId) {
  productId = ShopPricesController::SoldAs(productId);
  // The purchase sheet opens only after the store has accepted the request.
  if (!engine::Store::Request(productId)) return;
  if (PurchaseSheet* open = sheet.TryGet()) open->Open(productId);
}

void SpecialOffer::OnCloseBtn() {
  object().SetActive(false);
  MainMenuClose();
  // Only a window that came from the queue continues it; one opened from the menu button just
  // closes.
  if (object().tag() == "in_stack" && stackWork) stackWork();
}

// ---- The manager ----

void AnotherPayManager::Created() { instance = this; }

void AnotherPayManager::Destroyed() {
  // A newer manager may already have taken over `instance`, and that one must be kept.
  if (instance == this) instance = nullptr;
}

int AnotherPayManager::SoftTier(int maxLastLevel) {
  int tier = 1;
  for (size_t i = 0; i < kSoftTiers.size(); ++i)
    if (maxLastLevel >= kSoftTiers[i].fromLevel) tier = static_cast<int>(i) + 1;
  return tier;
}

// A tier outside 1 to 6 gives 0 instead of reading past the table.
int AnotherPayManager::SoftGold(int tier) {
  return tier >= 1 && tier <= static_cast<int>(kSoftTiers.size())
             ? kSoftTiers[static_cast<size_t>(tier - 1)].gold
             : 0;
}

// The kind's number is the index into `windows`, so the scene must list them in enum order. A
// missing entry gives null, which callers check for.
SpecialOffer* AnotherPayManager::WindowOf(ActionType type) const {
  const auto index = static_cast<size_t>(type);
  return index < windows.size() ? windows[index].TryGet() : nullptr;
}

void AnotherPayManager::CloseAllWindows() {
  if (GetWindow* popup = getWindow.TryGet()) {
    // The link is cut before hiding, so a popup closed this way has no manager through which to
    // ask for the next reward.
    popup->anotherPayManager = nullptr;
    popup->object().SetActive(false);
  }
  for (const auto& window : windows)
    if (SpecialOffer* offer = window.TryGet()) offer->SetStartParams();
}

void AnotherPayManager::SetStartParams() {
  if (GlobalVars::isFight) return;
  instance = this;
  // The menu button and its timer text are found by object name, so renaming `StockBtn` or `Timer`
  // in the scene breaks the link.
  if (!stockBtn && GLMainMenu::instance)
    for (const auto& button : GLMainMenu::instance->MainButtons)
      if (button && button->name() == "StockBtn") stockBtn = button;
  if (!stockBtnTimerTxt && stockBtn)
    if (engine::Object* timer = stockBtn->Find("Timer"))
      stockBtnTimerTxt = engine::Ref<engine::Text>(timer->GetComponent<engine::Text>());
  CloseAllWindows();
  const int stored = ExtPrefs::GetInt(kCurrActionKey, -1);
  // The stored number is checked against the table before it becomes an index. Anything outside
  // it, including -1, leads to a fresh choice.
  if (stored >= 0 && stored < static_cast<int>(aPayActions.size()))
    return ShowCurrAction(static_cast<ActionType>(stored));
  currAction.reset();
  if (stockBtn) stockBtn->SetActive(false);
  ManageNewActionCourse();
}

void AnotherPayManager::ShowCurrAction(ActionType type) {
  currAction = aPayActions[static_cast<size_t>(type)];
  const std::string stamp = ExtPrefs::GetString(kLastActionTimerKey, "");
  Moment started = TimeManager::Now();
  // Only 1 to 10 digits are parsed, so `stoll` can neither throw nor overflow. Any other text
  // leaves the start at now, which gives the offer its full time.
  if (!stamp.empty() && stamp.find_first_not_of("0123456789") == std::string::npos && stamp.size() <= 10)
    started = TimeManager::FromStamp(std::stoll(stamp));
  // The time away counts too: an offer of 86400 seconds begun 3600 seconds ago resumes with 82800.
  timerCounter = currAction->timeInSec - SecondsSince(started);
  if (timerCounter > 0) return OpenCurrActionBtn(false);
  // The offer ran out while the player was away, so its traces are cleared and a new one may be
  // chosen straight away.
  currAction.reset();
  if (stockBtn) stockBtn->SetActive(false);
  ExtPrefs::SetInt(kCurrActionKey, -1);
  ManageNewActionCourse();
}

// The order of the tests is the priority, and the first match wins. The first offer needs levels 1
// to 6 won, level 10 not won and no payment so far. The others need level 5 won and a wait since
// the last payment that grows with the number of payments.
std::optional<ActionType> AnotherPayManager::ChooseOffer() {
  bool firstLevelsWon = true;
  for (int level = 1; level <= kFirstPayLevels; ++level) firstLevelsWon = firstLevelsWon && Won(level);
  if (firstLevelsWon && !Won(kFirstPayUntil) && GlobalVars::PayNum == 0) return ActionType::FirstPay;
  if (!Won(kOffersFrom)) return std::nullopt;
  const double days = SecondsSince(GlobalVars::LastPayDate) / kSecondsPerDay;
  GlobalVars::MaxLastLevel = LevelsUtils::GetMaxLastLevel();
  const int m = GlobalVars::MaxLastLevel;
  const int pays = GlobalVars::PayNum;
  // Without payments this needs more than 5 days, with one payment more than 8. The remainder
  // spaces the offer out over levels: 15 to 17 fail, 18 is the first that fits, then 23.
  if (days > 3.0 * pays + 5 && m % kLevelCycle == kSoftRemainder && m >= kSoftMinLevel)
    return ActionType::SoftPay;
  // Works the same way with remainder 4, so level 14 is the first that fits, after more than 6
  // days without payments.
  if (days > 5.0 * pays + 6 && m % kLevelCycle == kDoubleRemainder && m >= kDoubleMinLevel)
    return ActionType::DoublePay;
  // The last offer is for players short of fuel: at 40 or more nothing is offered.
  if (GlobalVars::FuelNum >= kLoseOfferFuel) return std::nullopt;
  if (days > 5.0 * pays + 3) return ActionType::LosePay;
  return std::nullopt;
}

void AnotherPayManager::ManageNewActionCourse() {
  if (const auto chosen = ChooseOffer()) InitWindow(*chosen);
}

void AnotherPayManager::InitWindow(ActionType type) {
  currAction = aPayActions[static_cast<size_t>(type)];
  timerCounter = currAction->timeInSec;
  // The start moment and the kind are both stored, since `ShowCurrAction` needs the two to rebuild
  // the countdown after a restart.
  ExtPrefs::SetString(kLastActionTimerKey, std::to_string(TimeManager::TimeToStamp(TimeManager::Now())));
  if (SpecialOffer* window = WindowOf(type)) ShowText(window->timerTxt, GlobalVars::secToTime(timerCounter));
  ExtPrefs::SetInt(kCurrActionKey, static_cast<int>(type));
  GLMainMenu::ShowMainButtons(false, false);
  // Goes through the window queue instead of opening at once, so it takes its turn with other
  // windows.
  if (SpecialOffer* window = WindowOf(type)) GlobalManager::AddToStack(*window);
  StopAllRoutines();
  StartRoutine(TimerCourutine());
}

void AnotherPayManager::OpenCurrActionBtn(bool isShow) {
  if (!currAction) return;
  // Stops the previous countdown before a new one starts; two at once would take two seconds off
  // for each one that passes.
  StopAllRoutines();
  SpecialOffer* window = WindowOf(currAction->type);
  if (window) ShowText(window->timerTxt, GlobalVars::secToTime(timerCounter));
  if (isShow) {
    GLMainMenu::ShowMainButtons(false, false);
    if (window) window->object().SetActive(true);
  } else {
    GLMainMenu::ShowMainButtons(true, false);
  }
  StartRoutine(TimerCourutine());
}

void AnotherPayManager::WriteTimers() {
  const std::string text = GlobalVars::secToTime(timerCounter);
  if (SpecialOffer* window = currAction ? WindowOf(currAction->type) : nullptr)
    ShowText(window->timerTxt, text);
  ShowText(stockBtnTimerTxt, text);
}

engine::Routine AnotherPayManager::TimerCourutine() {
  while (true) {
    // Checked again on each turn, because the offer, the menu or its button can go away during the
    // one-second wait.
    if (GlobalVars::isFight || !currAction || !stockBtn || !stockBtnTimerTxt || !GLMainMenu::instance)
      co_return;
    WriteTimers();
    co_await engine::WaitSeconds{1};
    // Writes first and subtracts after the wait, so zero is also shown for a second. From 2 the
    // texts read 2, 1 and 0, and then the offer expires.
    if (timerCounter > 0) {
      timerCounter -= 1;
      continue;
    }
    Expire();
    co_return;
  }
}

void AnotherPayManager::Expire() {
  if (stockBtn) stockBtn->SetActive(false);
  timerCounter = 0;
  currAction.reset();
  GLMainMenu::GoTo("close", true);
  ExtPrefs::SetInt(kCurrActionKey, -1);
  // Also prepares the offer windows afresh, which hides the expired one if it was open.
  CloseAllWindows();
}

bool AnotherPayManager::Grant(std::string_view productId) {
  OfferGrant grant{};
  if (productId.starts_with(kSoftProduct)) {
    // The character after the prefix is the tier, so `soft_pay3` gives tier 3 and 5000 gold.
    const int tier = productId.size() > kSoftProduct.size() ? productId[kSoftProduct.size()] - '0' : 0;
    grant = {"soft_pay", 0, SoftGold(tier), 0, nullptr, false};
  } else {
    bool found = false;
    for (const OfferGrant& row : kGrants)
      if (productId.find(row.product) != std::string_view::npos) {
        grant = row;
        found = true;
      }
    // Leaves before anything is paid or hidden, so the caller can try the id elsewhere.
    if (!found) return false;
  }
  // Must happen while `currAction` is still set, as it tells which window to hide; `SetItemsPool`
  // clears it later.
  if (AnotherPayManager* manager = instance)
    if (SpecialOffer* window = manager->currAction ? manager->WindowOf(manager->currAction->type) : nullptr)
      window->object().SetActive(false);
  std::deque<GettingItemType> queue;
  GlobalVars::CrystalNum += grant.crystals;
  GlobalVars::GoldNum += grant.gold;
  if (grant.gold > 0) queue.push_back({Items::Gold, grant.gold, std::nullopt});
  if (grant.crystals > 0) queue.push_back({Items::Crystal, grant.crystals, std::nullopt});
  bool cardAdded = false;
  if (grant.cardLevel > 0)
    if (const CardsManager* catalogue = CardsManager::Catalogue()) {
      // A row with a card id gets that very card, the others a card picked by level.
      const auto card = grant.cardId ? CardObj::GetSpecificCard(*catalogue, grant.cardLevel, grant.cardId)
                                     : CardObj::GetCardByLevel(*catalogue, grant.cardLevel);
      if (card) {
        GLUCards::MyCards.push_back(*card);
        cardAdded = true;
        queue.push_back({Items::Card, grant.cardLevel, card});
      } else {
        // A missing card does not stop the purchase: it is logged, and the rest of the bundle is
        // still paid and shown.
        engine::log::Error("offer: the card catalogue has no level-{} card for {}", grant.cardLevel,
                           productId);
      }
    }
  if (grant.dayOfFuel) queue.push_back({Items::InfFuel, 0, std::nullopt});
  // Saving comes before the popups, so leaving the game halfway through them does not cost the
  // player a reward.
  AfterGrant(cardAdded, grant.dayOfFuel);
  Queue(std::move(queue));
  return true;
}

// Ends the offer as bought: the stored key, the countdown and the menu button all go, so the next
// start of the map does not resume it.
void AnotherPayManager::SetItemsPool(std::deque<GettingItemType> queue) {
  itemsPool = std::move(queue);
  ExtPrefs::SetInt(kCurrActionKey, -1);
  currAction.reset();
  timerCounter = 0;
  StopAllRoutines();
  if (stockBtn) stockBtn->SetActive(false);
  StartGetting();
}

// Shows one reward per call and relies on the popup to call again. When the queue is empty, or
// there is no popup to show it with, the rest is dropped and the menu buttons come back.
void AnotherPayManager::StartGetting() {
  GetWindow* popup = getWindow.TryGet();
  if (itemsPool.empty() || !popup) {
    if (popup) popup->anotherPayManager = nullptr;
    itemsPool.clear();
    GLMainMenu::ShowMainButtons(true, false);
    return;
  }
  const GettingItemType item = itemsPool.front();
  itemsPool.pop_front();
  // The link and the contents are set before the popup becomes visible, so it appears with the
  // right reward and can ask for the next one on closing.
  popup->anotherPayManager = this;
  popup->SetParams(item);
  AFX::Play(SoundType::PickUpAnything);
  popup->object().SetActive(true);
  GLMainMenu::ShowMainButtons(false, true);
}
