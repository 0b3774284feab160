/*
 * Runs the daily bonus from the check for a new day to the payout. SetStartParams decides whether
 * a reward is due, and OpenWindow then loads the table, fills the current page and selects today's
 * cell, or shows an information window when nothing is due. CurrSelectedModule is the link with
 * the video panel: OnGetBtn pays the amount held in that cell, so the panel raises the reward by
 * rewriting the cell first. The day counter and the date of the last take live in GlobalVars.
 */
#include "store/every_day_window.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "collections/capsules.h"
#include "collections/card_obj.h"
#include "collections/cards_manager.h"
#include "collections/collection_hooks.h"
#include "collections/glu_cards.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "core/small_windows.h"
#include "core/time_manager.h"
#include "global_map/attack_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/gl_top_panel.h"
#include "global_map/notification_manager.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/services/remote_config.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "store/daily_ads_window.h"
#include "store/day_module.h"
#include "store/firebase_manager.h"
#include "store/get_window.h"
#include "store/shop.h"
#include "store/subscribes.h"

ENGINE_REGISTER(EveryDayWindow);

namespace {

constexpr int kPerMille = 1000;

void Show(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void EveryDayWindow::Created() { instance = this; }

void EveryDayWindow::Destroyed() {
  // Cleared only if it still points here, so that destroying an old window does not drop a newer
  // one.
  if (instance == this) instance = nullptr;
}

// Compares calendar days, not elapsed hours: a take at 23:50 allows another at 00:10. If the clock
// is set back, the difference is zero or negative and no reward is due.
bool EveryDayWindow::IsNewDay() {
  using std::chrono::floor;
  const auto today = floor<std::chrono::days>(TimeManager::Now());
  const auto lastDay = floor<std::chrono::days>(GlobalVars::EveryDayLastDate);
  return today - lastDay >= std::chrono::days(1);
}

void EveryDayWindow::SetStartParams() {
  instance = this;
  // With the bonus switched off in the remote configuration, the buttons, the popup and the day
  // counter are left as they were.
  if (!engine::RemoteConfig::GetBool("daily_bonus_enable")) {
    isAvailable = false;
    return;
  }
  if (GetWindow* popup = getWindow.TryGet()) popup->object().SetActive(false);
  // The counter holds the days already taken, so 70 means the calendar is complete and the next
  // reward is day 1 again.
  if (GlobalVars::EveryDayLastDay >= DailyBonusJSON::kDays) GlobalVars::EveryDayLastDay = 0;
  isAvailable = IsNewDay();
  if (getButton) getButton->object().SetActive(true);
  Show(playButton.TryGet(), true);
}

void EveryDayWindow::OpenWindow() {
  object().SetActive(false);
  isShown = true;
  if (isAvailable) {
    object().SetActive(true);
    // Has to run before CurrSelectedModule is read, because filling the page is what selects
    // today's cell.
    SetItems();
    if (DayModule* today = CurrSelectedModule.TryGet()) {
      if (DailyAdsWindow* panel = dailyAdsWindow.TryGet()) {
        // Activated before SetCurrModule, which closes the panel again on a card or capsule day.
        // The other order would reopen it.
        panel->object().SetActive(true);
        panel->SetCurrModule(*today);
      }
      FirebaseManager::SendDailyBonus(GlobalVars::EveryDayLastDay + 1, DailyBonusState::Shown,
                                      today->currItem, today->currAmount);
    }
    return;
  }
  GLMainMenu::GoTo("close", true);
  isAvailable = false;
  GLMainMenu::ShowMainButtons(false, true);
  if (InfoWindow* info = infoWindow.TryGet()) {
    info->object().SetActive(true);
    info->SetParams(engine::Localization::Get("daily_bonus_info"));
  }
}

void EveryDayWindow::SetItems() {
  aItems = DailyBonusJSON::Current();
  SetPanel();
}

// With 30 days taken, the counter reads "31 / 70", periodNum is 30 / 14 = 2 and the remainder is
// 2. The page then starts at record 28, and cell 2 shows record 30, which is day 31.
void EveryDayWindow::SetPanel() {
  const int taken = GlobalVars::EveryDayLastDay;
  if (dayCounterTxt)
    dayCounterTxt->SetText(std::to_string(taken + 1) + " / " + std::to_string(DailyBonusJSON::kDays));
  periodNum = taken / MAX_REDUCE_EVERY_DAY;
  reducedEveryDayLastDay = taken % MAX_REDUCE_EVERY_DAY;
  for (size_t k = 0; k < aDayModules.size(); ++k) {
    const size_t record = static_cast<size_t>(periodNum * MAX_REDUCE_EVERY_DAY) + k;
    // The last page has 14 cells for records 56 to 69; the test also covers a page with more cells
    // than there are records left.
    if (DayModule* cell = aDayModules[k].TryGet(); cell && record < aItems.DailyBonusRewards.size())
      cell->SetValue(aItems.DailyBonusRewards[record]);
  }
  SetCurrDay();
}

void EveryDayWindow::SetCurrDay() {
  for (size_t k = 0; k < aDayModules.size(); ++k) {
    DayModule* cell = aDayModules[k].TryGet();
    if (!cell) continue;
    const int index = static_cast<int>(k);
    // Cells before the remainder are taken, the one equal to it is today, and later ones carry no
    // mark. With a remainder of 0, no cell is marked as taken.
    cell->SetMarks(index < reducedEveryDayLastDay, index == reducedEveryDayLastDay);
    if (index == reducedEveryDayLastDay) CurrSelectedModule = engine::Ref<DayModule>(cell);
  }
}

void EveryDayWindow::CardOnlyMode() {
  if (getButton) {
    getButton->object().SetActive(true);
    getButton->SetAnchoredPosition({0, getButton->anchoredPosition().y});
  }
  Show(playButton.TryGet(), false);
}

void EveryDayWindow::ShowReward(const GettingItemType& reward) {
  // Over the shop, the shop's own popup shows it; on the map, the map's.
  if (Shop::instance && Shop::instance->object().activeInHierarchy()) return Shop::ShowReward(reward);
  GetWindow* popup = getWindow.TryGet();
  if (!popup) return;
  popup->SetParams(reward);
  popup->object().SetActive(true);
}

// Called by the take button and, after a watched video, by DailyAdsWindow. The reward is added in
// memory first and saved afterwards, then the next screen is chosen and the reward shown on it.
void EveryDayWindow::OnGetBtn() {
  DayModule* today = CurrSelectedModule.TryGet();
  if (!today) return;
  GlobalVars::isSale = false;
  GettingItemType reward{today->currItem, today->currAmount, std::nullopt};
  switch (today->currItem) {
    case Items::Crystal: GlobalVars::CrystalNum += today->currAmount; break;
    case Items::Gold: GlobalVars::GoldNum += today->currAmount; break;
    case Items::Card: {
      // The limited value is written back to the cell, so the card given, the popup and the final
      // report agree. An amount of 7 gives a level 5 card.
      today->currAmount = std::clamp(today->currAmount, 1, DayModule::kCardLevels);
      reward.amount = today->currAmount;
      if (const CardsManager* catalogue = CardsManager::Catalogue()) {
        reward.cardObj = CardObj::GetCardByLevel(*catalogue, today->currAmount);
        // Without a catalogue or a matching card nothing is added to the collection, yet the day
        // still goes through the steps below.
        if (reward.cardObj) {
          GLUCards::MyCards.push_back(*reward.cardObj);
          PrefsM::SaveMyCards();
          FirebaseManager::SendAnalyticsGetCard(*reward.cardObj, "DailyBonus");
        }
      }
      break;
    }
    case Items::Capsule:
      today->currAmount = std::clamp(today->currAmount, 1, DayModule::kCapsuleKinds);
      reward.amount = today->currAmount;
      Capsules::SetCurrCapsule(today->currAmount);
      CollectionHooks::ShowOpenCapsuleWindow();
      break;
    default: break;
  }
  AFX::Play(SoundType::PickUpAnything);
  AttackManager::EveryDayGetBtn();
  GLTopPanel::SetAllResources();
  PrefsM::SaveResources();
  PrefsM::SaveGetEveryDay();
  GlobalSaveManager::SaveGame(false);
  // Worked out after the save calls above, so that it sees the date of the last take as they leave
  // it.
  isAvailable = IsNewDay();
  object().SetActive(false);
  if (!GlobalVars::isFight) NotificationManager::CheckAllNotification();
  HTTPLog::Log("get_every_day",
               {std::to_string(GlobalVars::EveryDayLastDay), std::to_string(GlobalVars::GoldNum),
                std::to_string(GlobalVars::CrystalNum)});

  // A new draw after each take, with 350 in 1000 as the threshold, or about 35 percent. It comes
  // before the banner and the choice of shop page, which depends on it.
  GlobalVars::isSale = engine::Random::Range(0, kPerMille) < kSaleChancePerMille;
  if (GLMainMenu::instance) GLMainMenu::instance->SetSaleBanner();

  if (engine::RemoteConfig::GetBool("daily_bonus_back_shop")) {
    // The subscriptions must be set up before IsAnyActive is asked.
    if (!Subscribes::subs) Subscribes::InitSubs();
    GLMainMenu::GoTo(Subscribes::IsAnyActive() || GlobalVars::isSale ? "shop_crys" : "shop_sub", true);
  } else {
    GLMainMenu::ShowMainButtons(true, false);
  }
  // Comes after the change of screen, because ShowReward picks the shop's popup or the map's by
  // whether the shop is active. A capsule has already opened its own window in the switch above.
  if (today->currItem != Items::Capsule) ShowReward(reward);

  const DailyAdsWindow* panel = dailyAdsWindow.TryGet();
  // The Shown report sent the counter plus one. This one sends the counter as it stands after the
  // take, so the two name the same day once the take has moved it by one.
  FirebaseManager::SendDailyBonus(
      GlobalVars::EveryDayLastDay,
      panel && panel->isGetReward ? DailyBonusState::AdsAccepted : DailyBonusState::Declined, today->currItem,
      today->currAmount);
}
