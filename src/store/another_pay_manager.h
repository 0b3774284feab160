#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string_view>

#include "core/small_windows_class.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "store/items.h"

namespace engine {
class Text;
}  // namespace engine
class GetWindow;
class PurchaseSheet;

// The kinds of timed offer.
enum class ActionType { FirstPay = 0, SoftPay = 1, LosePay = 2, DoublePay = 3 };

// One offer kind and how long it runs.
struct PayAction {
  ActionType type = ActionType::FirstPay;
  double timeInSec = 0;
};

// A timed offer's window: one bundle bought through the store, with the offer's countdown. The
// four offers differ only in their scene data and their kind; the soft offer also picks its tier
// from the player's progress. It closes by its own button only.
class SpecialOffer : public SmallWindowsClass {
  ENGINE_COMPONENT(SpecialOffer)

 public:
  int type = 0;
  engine::Ref<engine::Text> timerTxt;
  // The soft offer: one buy button a tier, and the amount offered beside the old one.
  std::vector<engine::Ref<engine::Object>> buyButton;
  engine::Ref<engine::Text> amountTxt;
  engine::Ref<engine::Text> oldAmountTxt;
  engine::Ref<PurchaseSheet> sheet;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("type", &SpecialOffer::type)
        .Field("timerTxt", &SpecialOffer::timerTxt)
        .Field("buyButton", &SpecialOffer::buyButton)
        .Field("amountTxt", &SpecialOffer::amountTxt)
        .Field("oldAmountTxt", &SpecialOffer::oldAmountTxt)
        .Field("sheet", &SpecialOffer::sheet)
        .Handler("OnBuy", &SpecialOffer::OnBuy)
        .Handler("OnCloseBtn", &SpecialOffer::OnCloseBtn);
  }

  // The soft offer's tier, 1 to 6, and its gold.
  int currPayNum = 1;
  int goldAmount = 800;

  ActionType Kind() const { return static_cast<ActionType>(type); }
  void SetStartParams();
  void OnBuy(std::string productId);
  void OnCloseBtn();
};

// Chooses, at each start of the global map, at most one timed offer from the player's progress
// and payments, keeps its countdown across restarts (the moment it began is stored), shows its
// window once through the window queue and keeps the countdown on the window and on the menu's
// offer button until it runs out or is bought. A bought offer's bundle is paid and shown as a
// queue of reward popups.
class AnotherPayManager : public engine::Component {
  ENGINE_COMPONENT(AnotherPayManager)

 public:
  static constexpr std::string_view kCurrActionKey = "curr_action";
  static constexpr std::string_view kLastActionTimerKey = "last_action_timer";
  static constexpr int kLoseOfferFuel = 40;
  static constexpr std::array<PayAction, 4> aPayActions = {{{ActionType::FirstPay, 86400},
                                                            {ActionType::SoftPay, 3600},
                                                            {ActionType::LosePay, 3600},
                                                            {ActionType::DoublePay, 43200}}};

  static inline AnotherPayManager* instance = nullptr;
  // The running offer.
  static inline std::optional<PayAction> currAction;

  engine::Ref<GetWindow> getWindow;
  // In the order of ActionType.
  std::vector<engine::Ref<SpecialOffer>> windows;
  engine::Ref<engine::Object> stockBtn;
  engine::Ref<engine::Text> stockBtnTimerTxt;

  static void Describe(auto& type) {
    type.Field("getWindow", &AnotherPayManager::getWindow)
        .Field("windows", &AnotherPayManager::windows)
        .Handler("OnStockBtn", &AnotherPayManager::OnStockBtn);
  }

  double timerCounter = 0;
  std::deque<GettingItemType> itemsPool;

  // Each start of the global map, before the window queue is worked.
  void SetStartParams();
  void OpenCurrActionBtn(bool isShow);
  void OnStockBtn() { OpenCurrActionBtn(true); }
  void SetItemsPool(std::deque<GettingItemType> queue);
  // Shows the next queued reward; the popup calls it again when it closes.
  void StartGetting();
  void CloseAllWindows();
  SpecialOffer* WindowOf(ActionType type) const;

  // The offer chosen for the player as things stand, if any.
  static std::optional<ActionType> ChooseOffer();
  // Pays a bought offer's bundle by its product id; false for an id of no offer.
  static bool Grant(std::string_view productId);
  // The soft offer's tier (1 to 6) for the highest level reached.
  static int SoftTier(int maxLastLevel);
  static int SoftGold(int tier);

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void ShowCurrAction(ActionType type);
  void ManageNewActionCourse();
  void InitWindow(ActionType type);
  void WriteTimers();
  void Expire();
  engine::Routine TimerCourutine();
};
