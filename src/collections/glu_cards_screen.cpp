/*
 * Runs the card screen, both as a window of its own and as a pane inside the upgrade window. The
 * owned cards, the installed cards and the selected tab are static, so both forms work on the same
 * data. Choosing a tab leads to SelectTowers, which redraws the owned page and the two install
 * slots. Installing, removing or selling a card changes the lists first and then goes through
 * RefreshAndSave, which stores them, redraws and recomputes the card effects. Tabs, slots and
 * pages count from 1, while the arrays behind them count from 0.
 */
#include "collections/card.h"
#include "collections/cards_manager.h"
#include "collections/collection_hooks.h"
#include "collections/drag_handeler.h"
#include "collections/glu_cards.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/small_windows.h"
#include "global_map/gl_main_menu.h"
#include "global_map/research/glu_window.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(GLUCards);

namespace {

constexpr float kTabMarkHeight = 56;
constexpr float kTabMarkBob = 10;
constexpr float kTabMarkBobSeconds = 0.3f;
constexpr float kTabMarkShrinkDelay = 1;
constexpr float kTabMarkShrinkSeconds = 1;
constexpr float kPlusScale = 1.2f;
constexpr float kPlusSeconds = 1;
constexpr float kPlusStagger = 0.2f;
constexpr float kSellFieldSeconds = 0.2f;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

// Tab and slot count from 1, so tab 3, slot 2 is [2][1]. Neither is range-checked here; callers
// must pass valid numbers. The result refers to the stored cell, so writing to it changes what is
// installed.
std::optional<CardObj>& Cell(int tab, int slot) {
  return GLUCards::MyInstallCards[static_cast<size_t>(tab - 1)][static_cast<size_t>(slot - 1)];
}

// The first owned card equal to `card` that is not sold.
std::vector<CardObj>::iterator FindOwned(const CardObj& card) {
  // Gives end() when no such record is left, and callers test for that before they write through
  // the iterator.
  return std::find_if(GLUCards::MyCards.begin(), GLUCards::MyCards.end(), [&](const CardObj& owned) {
    return owned.isNew != CardObj::kSold && CardObj::MatchCardsObj(owned, card);
  });
}

// Ends the field's running tweens before easing it back to normal size, so that two animations do
// not drive its scale at once.
void ShrinkSellField(const engine::Ref<engine::Object>& field) {
  if (engine::Object* object = field.TryGet()) {
    engine::Tweens::Kill(*object);
    engine::Tweens::Scale(object->transform(), {1, 1, 1}, kSellFieldSeconds);
  }
}

}  // namespace

// Keeps one standalone screen and reuses it while the reference still resolves; otherwise it makes
// a new one from the template. SetStartParams runs just for a new screen, while the tab, marks and
// cards are refreshed on each successful call. Returns null if the template cannot be made or
// holds no GLUCards.
GLUCards* GLUCards::Show(engine::Object& canvas, int tab) {
  static engine::Ref<GLUCards> standalone;
  GLUCards* screen = standalone.TryGet();
  if (!screen) {
    engine::Object* made = engine::Templates::Instantiate(kTemplate, &canvas);
    if (!made) {
      engine::log::Error("the card screen cannot be made: {}", engine::Templates::LastError());
      return nullptr;
    }
    made->SetActive(true);
    screen = made->GetComponentInChildren<GLUCards>(true);
    if (!screen) return nullptr;
    screen->screenRoot = engine::Ref<engine::Object>(made);
    standalone = engine::Ref<GLUCards>(screen);
    screen->SetStartParams();
  }
  if (engine::Object* root = screen->screenRoot.TryGet()) {
    root->SetActive(true);
    root->SetAsLastSibling();
  }
  // Keeps SelectTowers from playing the tab sound on opening; SelectTowers lowers the flag again,
  // so later tab changes are heard.
  screen->isOpenedFromMenu = true;
  currTowerSelect = std::clamp(tab, 1, kCategoryCount);
  // Must come before SelectTowers, which turns the cards on the page it shows from unseen to seen;
  // afterwards their tab might get no mark.
  screen->CheckNewCardsAttention();
  screen->SelectTowers();
  return screen;
}

void GLUCards::Created() { instance = this; }

void GLUCards::Destroyed() {
  // A window and a pane can exist together, and the one created later holds the pointer. The other
  // must not clear it when it goes.
  if (instance == this) instance = nullptr;
}

void GLUCards::Enabled() { SetPlusesAnim(true); }

void GLUCards::Disabled() { SetPlusesAnim(false); }

void GLUCards::Close() {
  AFX::Play(SoundType::Click);
  // The screen is hidden, not destroyed, so the next Show finds it again.
  if (engine::Object* root = screenRoot.TryGet()) root->SetActive(false);
  if (SmallWindowsClass::mainMenuClose) SmallWindowsClass::mainMenuClose();
}

namespace {

GLUCards* PaneOf(const GLUWindow& window) {
  engine::Object* area = window.cardModule.TryGet();
  return area ? area->GetComponentInChildren<GLUCards>(true) : nullptr;
}

}  // namespace

// Gives the upgrade window two callbacks, one to create the pane and one to refresh it. Both look
// the window up when they run instead of capturing it, so they hold no pointer to a window that
// may be gone.
void GLUCards::HostInUpgradeWindow() {
  GLUWindow::onCardPaneSetUp = [] {
    GLUWindow* window = engine::World::FindComponent<GLUWindow>(true);
    engine::Object* area = window ? window->cardModule.TryGet() : nullptr;
    // An existing pane is kept, so repeated set-up calls do not stack a second one in the same
    // area.
    if (!area || PaneOf(*window)) return;
    engine::Object* made = engine::Templates::Instantiate(kPaneTemplate, area);
    if (!made) {
      engine::log::Error("the card pane cannot be made: {}", engine::Templates::LastError());
      return;
    }
    if (auto* pane = made->GetComponent<GLUCards>()) pane->SetStartParams();
  };
  GLUWindow::onCardPaneSelect = [] {
    GLUWindow* window = engine::World::FindComponent<GLUWindow>(true);
    GLUCards* pane = window ? PaneOf(*window) : nullptr;
    if (!pane) return;
    // The upgrade window has its own tab number; clamping it keeps the later Cell lookups in
    // range.
    currTowerSelect = std::clamp(GLUWindow::currTowerSelect, 1, kCategoryCount);
    pane->isOpenedFromMenu = GLUWindow::isFromMenuClick;
    pane->CheckNewCardsAttention();
    pane->SelectTowers();
  };
}

void GLUCards::SetStartParams() {
  engine::log::Debug("GLUCards SetStart");
  if (SellWindow* window = sellWindow.TryGet()) window->object().SetActive(false);
  SetShown(sellObj, false);
  SetShown(helpFinger, false);
  // Reading the saved lists again would replace the ones in memory, so they are loaded just while
  // the flag is down. GetAllCards raises it too.
  if (!myCardsLoaded) {
    PrefsM::LoadMyCards();
    PrefsM::LoadInstalledCards();
  }
}

// Rebuilds the marks over the tabs from nothing: first each mark is stopped, put back at its
// height and full scale and hidden, then those whose category has an unseen card are lit. The
// scale must be restored because SelectTowers shrinks the open tab's mark to zero.
void GLUCards::CheckNewCardsAttention() {
  for (auto& mark : attentionIcosUpMenu) {
    engine::Object* object = mark.TryGet();
    if (!object) continue;
    engine::Tweens::Kill(*object);
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
      engine::Tweens::Kill(*rect);
      rect->SetAnchoredPosition({rect->anchoredPosition().x, kTabMarkHeight});
    }
    object->SetActive(false);
    object->transform().SetLocalScale({1, 1, 1});
  }
  for (const CardObj& card : MyCards) {
    // The category indexes the marks from 0. A negative one becomes a huge number in the cast, so
    // the same test skips it.
    if (card.isNew != CardObj::kUnseen || static_cast<size_t>(card.category) >= attentionIcosUpMenu.size())
      continue;
    engine::Object* mark = attentionIcosUpMenu[static_cast<size_t>(card.category)].TryGet();
    // Several unseen cards may share a category; a mark that is already lit is left alone, so it
    // gets one bobbing tween and not one per card.
    if (!mark || mark->activeSelf()) continue;
    mark->SetActive(true);
    // The move is relative: from the resting height of 56 the mark swings to 66 and back without
    // end.
    if (auto* rect = mark->GetComponent<engine::RectTransform>())
      engine::UiTweens::AnchoredPosition(*rect, {0, kTabMarkBob}, kTabMarkBobSeconds)
          .SetRelative()
          .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void GLUCards::SelectTab(int tab) {
  if (tab < 1 || tab > kCategoryCount) return;
  currTowerSelect = tab;
  SelectTowers();
}

void GLUCards::SelectTowers() {
  for (size_t i = 0; i < selectedTowers.size(); ++i)
    SetShown(selectedTowers[i], static_cast<int>(i) + 1 == currTowerSelect);
  // The page number belonged to the previous tab's list, so a new selection starts from the first
  // page.
  pageNum = 1;
  ShowMyCards();
  ShowInstallCards();
  const auto tab = static_cast<size_t>(currTowerSelect - 1);
  // The open tab's mark waits one second and then shrinks for another, so the player still sees
  // it. A mark already at zero scale gets no new tween.
  if (tab < attentionIcosUpMenu.size())
    if (engine::Object* mark = attentionIcosUpMenu[tab].TryGet();
        mark && mark->transform().localScale().x != 0)
      engine::Tweens::Scale(mark->transform(), {0, 0, 1}, kTabMarkShrinkSeconds)
          .SetDelay(kTabMarkShrinkDelay);
  if (!isOpenedFromMenu) AFX::Play(SoundType::Tab);
  isOpenedFromMenu = false;
}

// Returns positions in MyCards, not copies, so they hold until the list changes. Categories count
// from 0 and tabs from 1: category 2 belongs to tab 3. Sold records stay in the list and are
// skipped here.
std::vector<size_t> GLUCards::GetMatchCards() const {
  std::vector<size_t> matching;
  for (size_t i = 0; i < MyCards.size(); ++i)
    if (MyCards[i].category + 1 == currTowerSelect && MyCards[i].isNew != CardObj::kSold)
      matching.push_back(i);
  return matching;
}

// Moves the records inside MyCards and leaves the positions in currCards alone. If currCards is
// {1, 4} with levels 1 and 3, the two records trade places and position 1 then holds level 3.
// Cards of other tabs do not move.
void GLUCards::SortCards() {
  currCards = GetMatchCards();
  const size_t n = currCards.size();
  // Two exchange passes over the owned records: the higher level first, then the unseen first.
  const auto pass = [&](auto lower) {
    for (size_t i = 0; i + 1 < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (lower(MyCards[currCards[i]], MyCards[currCards[j]]))
          std::swap(MyCards[currCards[i]], MyCards[currCards[j]]);
  };
  pass([](const CardObj& a, const CardObj& b) { return a.level < b.level; });
  pass([](const CardObj& a, const CardObj& b) { return a.isNew < b.isNew; });
}

// Rounds up, so a part-filled last page counts. It is 0 for an empty tab, which ShowMyCards
// displays as one page.
int GLUCards::PageCount() const { return static_cast<int>((currCards.size() + kPageSize - 1) / kPageSize); }

// An empty card hides the view, and the click handlers take a hidden view for an empty place. Slot
// 0 stands for the owned page and leaves the drag handler's slot number untouched; 1 and 2 are the
// install slots.
void GLUCards::FillView(const engine::Ref<Card>& view, const std::optional<CardObj>& card, int slot) {
  Card* shown = view.TryGet();
  if (!shown) return;
  shown->object().SetActive(card.has_value());
  if (!card) return;
  if (const CardsManager* catalogue = cardsManager ? cardsManager.TryGet() : CardsManager::Catalogue())
    shown->Fill(*card, *catalogue);
  if (auto* drag = shown->GetComponent<DragHandeler>()) {
    drag->cardObj = card;
    if (slot > 0) drag->slotNum = slot;
  }
}

void GLUCards::ShowMyCards() {
  SortCards();
  const int pages = std::max(1, PageCount());
  // Selling or installing can shorten the list while its last page is open, so the page is pulled
  // back into range.
  pageNum = std::clamp(pageNum, 1, pages);
  bool anyShown = false;
  for (size_t s = 0; s < static_cast<size_t>(kPageSize); ++s) {
    const size_t at = static_cast<size_t>(kPageSize * (pageNum - 1)) + s;
    const bool has = at < currCards.size();
    std::optional<CardObj> card;
    // A copy is taken before the record is marked seen below, so the view and its icon still show
    // the card as new this time.
    if (has) card = MyCards[currCards[at]];
    if (s < slotsCards.size()) FillView(slotsCards[s], card, 0);
    if (s < attentionIcos.size()) SetShown(attentionIcos[s], has && card->isNew == CardObj::kUnseen);
    if (has) {
      anyShown = true;
      MyCards[currCards[at]].isNew =
          MyCards[currCards[at]].isNew == CardObj::kUnseen ? CardObj::kSeen : MyCards[currCards[at]].isNew;
    }
  }
  SetShown(helpFinger, anyShown && !PrefsM::CheckHelpStep(kInstallHelpStep));
  SetShown(emptyTxt, currCards.empty());
  if (engine::Text* text = pageTxt.TryGet())
    text->SetText(std::to_string(pageNum) + " / " + std::to_string(pages));
  // Sorting and the seen marks have changed the records, so drawing the page also has to store
  // them.
  PrefsM::SaveMyCards();
}

void GLUCards::ShowInstallCards() {
  ClearFramesAndLocks();
  FillView(installCard1, Cell(currTowerSelect, 1), 1);
  FillView(installCard2, Cell(currTowerSelect, 2), 2);
}

void GLUCards::ClearFramesAndLocks() {
  for (const auto* part : {&frame1, &frame2, &lock1, &lock2, &lockTxt1, &lockTxt2}) SetShown(*part, false);
}

// Locks the slot opposite the one that already holds the dragged card's perk, so the pair cannot
// carry it twice. If slot 1 has Damage and a Damage card is dragged, slot 2 is locked, while slot
// 1 stays open for a replacement.
void GLUCards::CheckMatchPerks(const CardObj& dragged) {
  for (const auto* part : {&lock1, &lock2, &lockTxt1, &lockTxt2}) SetShown(*part, false);
  const auto& c1 = Cell(currTowerSelect, 1);
  const auto& c2 = Cell(currTowerSelect, 2);
  const bool lockSlot2 = c1 && c1->perk == dragged.perk;
  const bool lockSlot1 = c2 && c2->perk == dragged.perk;
  SetShown(lock2, lockSlot2);
  SetShown(lockTxt2, lockSlot2);
  SetShown(lock1, lockSlot1);
  SetShown(lockTxt1, lockSlot1);
}

// Reads the answer from the lock picture itself, so it reflects the last CheckMatchPerks and turns
// false once ClearFramesAndLocks has run. A missing picture counts as unlocked.
bool GLUCards::IsLocked(int slot) const {
  const engine::Ref<engine::Object>& lock = slot == 1 ? lock1 : lock2;
  const engine::Object* object = lock.TryGet();
  return object && object->activeSelf();
}

// Moves an owned card into a slot of the open tab, and changes nothing if the card is not owned.
// With five owned cards, filling an empty slot leaves four; an occupied slot leaves five, as the
// old card takes the new one's record.
void GLUCards::InstallCard(int slot, const CardObj& card) {
  if (slot != 1 && slot != 2) return;
  std::optional<CardObj>& cell = Cell(currTowerSelect, slot);
  const auto owned = FindOwned(card);
  if (owned == MyCards.end()) return;
  if (cell) {
    *owned = *cell;
  } else {
    MyCards.erase(owned);
  }
  cell = card;
  RefreshAndSave();
  PrefsM::SetHelpStep(kInstallHelpStep);
  SetShown(helpFinger, false);
  FirebaseManager::SendAnalyticsUseCard(card);
}

// Returns the slot's card to the owned list. With refresh off, nothing is saved or redrawn, and
// the caller must do that once its own changes are complete.
void GLUCards::DeleteCardFromSlot(int slot, bool refresh) {
  if (slot != 1 && slot != 2) return;
  std::optional<CardObj>& cell = Cell(currTowerSelect, slot);
  if (!cell) return;
  MyCards.push_back(*cell);
  cell.reset();
  if (refresh) RefreshAndSave();
}

void GLUCards::SellCardFromMy(const CardObj& card) {
  // The record is marked and not erased, so it stays in MyCards; FindOwned and GetMatchCards pass
  // over it.
  if (const auto owned = FindOwned(card); owned != MyCards.end()) owned->isNew = CardObj::kSold;
}

// Must follow each change to the owned or installed cards. Both lists are stored before the game
// save, and SetParams rebuilds the bonuses from the slots as they now are.
void GLUCards::RefreshAndSave() {
  PrefsM::SaveMyCards();
  PrefsM::SaveInstalledCards();
  GlobalSaveManager::SaveGame(true);
  ShowInstallCards();
  ShowMyCards();
  SetParams();
}

void GLUCards::AskSell(const CardObj& card, int slot) {
  SellWindow* window = sellWindow.TryGet();
  if (!window) return;
  window->object().SetAsLastSibling();
  window->object().SetActive(true);
  // The answer comes later, so the callbacks hold a reference that can be tested and their own
  // copy of the card, not the caller's.
  engine::Ref<GLUCards> self(this);
  window->SetParams(
      engine::Localization::WithColon(engine::Localization::Get("Цена")),
      engine::Localization::Get("Продать карточку?"), card.level * kCrystalsPerLevel,
      [self, card, slot] {
        if (self) self->Sell(card, slot);
      },
      [self] {
        if (!self) return;
        ShrinkSellField(self->sellObj);
        self->ShowInstallCards();
        self->ShowMyCards();
        if (SellWindow* shown = self->sellWindow.TryGet()) shown->object().SetActive(false);
      });
}

void GLUCards::Sell(const CardObj& card, int slot) {
  // The window's answer comes once per sale: a card already gone pays nothing.
  if (slot > 0) {
    const auto& cell = Cell(currTowerSelect, slot);
    if (!cell || !CardObj::MatchCardsObj(cell, card)) return;
    // An installed card first goes back to the owned list, so both kinds of sale continue on one
    // path. Refreshing here would save and show the card as owned halfway through.
    DeleteCardFromSlot(slot, false);
  }
  if (FindOwned(card) == MyCards.end()) return;
  SellCardFromMy(card);
  ShrinkSellField(sellObj);
  // Must use the same formula as the price shown in AskSell; a level 3 card pays three times
  // kCrystalsPerLevel.
  GlobalVars::CrystalNum += card.level * kCrystalsPerLevel;
  CollectionHooks::WalletChanged();
  PrefsM::SaveResources();
  RefreshAndSave();
  if (SellWindow* window = sellWindow.TryGet()) window->object().SetActive(false);
  AFX::Play(SoundType::PickUp);
  AFX::Play(SoundType::CrystalGet);
}

void GLUCards::NextPage() {
  // On an empty tab PageCount is 0 and the page is 1, so this test stops there as well.
  if (pageNum >= PageCount()) return;
  ++pageNum;
  ShowMyCards();
}

void GLUCards::PrevPage() {
  if (pageNum <= 1) return;
  --pageNum;
  ShowMyCards();
}

void GLUCards::OpenCapsuleShop() {
  // The shop's close brings the player back here, to drag the new card in.
  GLMainMenu::toShopFrom = GLMainMenu::ScreenName::Cards;
  CollectionHooks::OpenMenuState("shop_capsules");
}

// Just an empty place leads to the shop; a click on a visible card does nothing here.
void GLUCards::OnCardClick(int slot) {
  if (slot < 1 || slot > kPageSize || static_cast<size_t>(slot) > slotsCards.size()) return;
  const Card* view = slotsCards[static_cast<size_t>(slot - 1)].TryGet();
  if (!view || !view->object().activeSelf()) OpenCapsuleShop();
}

void GLUCards::OnInstalledCardClick(int slot) {
  if (slot != 1 && slot != 2) return;
  const Card* view = (slot == 1 ? installCard1 : installCard2).TryGet();
  if (!view || !view->object().activeSelf()) OpenCapsuleShop();
}

// Stops and resets each plus before starting it, so hiding and showing the screen does not build
// up tweens or leave a plus half grown. Starts are staggered by 0.2 seconds: the third begins
// after 0.4.
void GLUCards::SetPlusesAnim(bool show) {
  for (size_t k = 0; k < pluses.size(); ++k) {
    engine::Object* plus = pluses[k].TryGet();
    if (!plus) continue;
    engine::Tweens::Kill(*plus);
    plus->transform().SetLocalScale({1, 1, 1});
    if (show)
      engine::Tweens::Scale(plus->transform(), {kPlusScale, kPlusScale, 1}, kPlusSeconds)
          .SetDelay(kPlusStagger * static_cast<float>(k))
          .SetLoops(-1, engine::LoopType::Yoyo);
  }
}
