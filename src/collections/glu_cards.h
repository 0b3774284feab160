#pragma once

#include <array>
#include <optional>
#include <vector>

#include "collections/card_obj.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

class Card;
class CardsManager;
class SellWindow;

// The player's cards, owned and installed, the factors the installed ones give the fight, and the
// card screen: the owned cards of one category five to a page, the category's two slots and a sell
// field; cards are dragged between them.
class GLUCards : public engine::Component {
  ENGINE_COMPONENT(GLUCards)

 public:
  static constexpr int kCategoryCount = CardObj::kCategoryCount;
  static constexpr int kSlotCount = 2;
  static constexpr int kPageSize = 5;
  // A card sells for its level times this many crystals.
  static constexpr int kCrystalsPerLevel = 20;
  // The help step of the install hint.
  static constexpr int kInstallHelpStep = 2;
  static constexpr const char* kTemplate = "collections/cards";
  static constexpr const char* kPaneTemplate = "collections/card_pane";
  using InstallGrid = std::array<std::array<std::optional<CardObj>, kSlotCount>, kCategoryCount>;

  // Factors of the installed cards that towers and bases read: 1 (multipliers) and 0 (price
  // discounts) without cards.
  static inline float gh_damage = 1, gh_radius = 1, gh_firerate = 1, gh_gren_dmg = 1, gh_gren_firerate = 1,
                      gh_rpg_dmg = 1, gh_rpg_firerate = 1;
  static inline float minig_damage = 1, minig_radius = 1, minig_firerate = 1, minig_gren_dmg = 1,
                      minig_gren_firerate = 1;
  static inline float holo_damage = 1, holo_radius = 1, holo_firerate = 1;
  static inline float tank_damage = 1, tank_radius = 1, tank_firerate = 1;
  static inline float pvo_damage = 1, pvo_radius = 1, pvo_firerate = 1;
  static inline float azs_damage = 1, azs_radius = 1, azs_firerate = 1;
  static inline float baza_armor = 1;
  static inline int gh_minus_price = 0, minig_minus_price = 0, holo_minus_price = 0, tank_minus_price = 0,
                    pvo_minus_price = 0, azs_minus_price = 0, katana_minus_price = 0, radar_minus_price = 0,
                    oil_minus_price = 0;

  // Owned cards, sold ones included (isNew 2); loaded once.
  static inline std::vector<CardObj> MyCards;
  static inline bool myCardsLoaded = false;
  // Row = card category, column = slot; an empty cell is an empty slot.
  static inline InstallGrid MyInstallCards{};
  // The catalogue as last read by a pick.
  static inline std::vector<CardObj> AllCards;
  // The tower tab shown, 1 to 8 = category + 1 (the upgrade window's tab when it hosts the screen).
  static inline int currTowerSelect = 1;

  // Folds the installed cards into the factors, from their neutral values.
  static void SetParams();
  static void ClearVars();
  // The whole catalogue becomes the owned list (a developer's button).
  static void GetAllCards();

  // The screen.
  std::vector<engine::Ref<engine::Object>> selectedTowers;
  engine::Ref<CardsManager> cardsManager;
  std::vector<engine::Ref<Card>> slotsCards;
  std::vector<engine::Ref<engine::Object>> attentionIcos;
  std::vector<engine::Ref<engine::Object>> attentionIcosUpMenu;
  engine::Ref<Card> installCard1, installCard2;
  engine::Ref<engine::Object> frame1, frame2, lock1, lock2, lockTxt1, lockTxt2;
  engine::Ref<SellWindow> sellWindow;
  engine::Ref<engine::Object> sellObj;
  engine::Ref<engine::Object> helpFinger;
  std::vector<engine::Ref<engine::Object>> pluses;
  engine::Ref<engine::Text> pageTxt;
  engine::Ref<engine::Object> emptyTxt;
  int pageNum = 1;
  // Indexes into MyCards of the cards shown for the category, in page order.
  std::vector<size_t> currCards;
  // The screen was just opened from the main menu: no tab sound for the first selection.
  bool isOpenedFromMenu = false;
  // The card screen that holds this pane when it stands on its own; empty in the upgrade window.
  engine::Ref<engine::Object> screenRoot;

  static void Describe(auto& type) {
    type.Field("selectedTowers", &GLUCards::selectedTowers)
        .Field("cardsManager", &GLUCards::cardsManager)
        .Field("slotsCards", &GLUCards::slotsCards)
        .Field("attentionIcos", &GLUCards::attentionIcos)
        .Field("attentionIcosUpMenu", &GLUCards::attentionIcosUpMenu)
        .Field("installCard1", &GLUCards::installCard1)
        .Field("installCard2", &GLUCards::installCard2)
        .Field("frame1", &GLUCards::frame1)
        .Field("frame2", &GLUCards::frame2)
        .Field("lock1", &GLUCards::lock1)
        .Field("lock2", &GLUCards::lock2)
        .Field("lockTxt1", &GLUCards::lockTxt1)
        .Field("lockTxt2", &GLUCards::lockTxt2)
        .Field("sellWindow", &GLUCards::sellWindow)
        .Field("sellObj", &GLUCards::sellObj)
        .Field("helpFinger", &GLUCards::helpFinger)
        .Field("pluses", &GLUCards::pluses)
        .Field("pageTxt", &GLUCards::pageTxt)
        .Field("emptyTxt", &GLUCards::emptyTxt)
        .Handler("SelectTab", &GLUCards::SelectTab)
        .Handler("NextPage", &GLUCards::NextPage)
        .Handler("PrevPage", &GLUCards::PrevPage)
        .Handler("OnCardClick", &GLUCards::OnCardClick)
        .Handler("OnInstalledCardClick", &GLUCards::OnInstalledCardClick)
        .Handler("Close", &GLUCards::Close);
  }

  // Opens the card screen on `canvas` (made from its template the first time) on tab `tab`.
  static GLUCards* Show(engine::Object& canvas, int tab = 1);
  // Makes the card pane the upgrade window's card tab: made in its card area when the window is
  // set up, and redrawn for the window's tower tab whenever the tab is shown.
  static void HostInUpgradeWindow();
  void SetStartParams();
  void CheckNewCardsAttention();
  // A tower tab tapped: currTowerSelect = tab, then SelectTowers.
  void SelectTab(int tab);
  void SelectTowers();
  void ShowMyCards();
  void ShowInstallCards();
  void SortCards();
  std::vector<size_t> GetMatchCards() const;
  void ClearFramesAndLocks();

  void InstallCard(int slot, const CardObj& card);
  void DeleteCardFromSlot(int slot, bool refresh);
  static void SellCardFromMy(const CardObj& card);
  void RefreshAndSave();
  // Locks the slot whose twin already holds the dragged card's perk.
  void CheckMatchPerks(const CardObj& dragged);
  bool IsLocked(int slot) const;
  // The sale of a card dragged onto the sell field; `slot` is its install slot, 0 for an owned one.
  void AskSell(const CardObj& card, int slot);
  void Sell(const CardObj& card, int slot);

  void NextPage();
  void PrevPage();
  void OnCardClick(int slot);
  void OnInstalledCardClick(int slot);
  int PageCount() const;
  void Close();

  static inline GLUCards* instance = nullptr;

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  void SetPlusesAnim(bool show);
  void OpenCapsuleShop();
  void FillView(const engine::Ref<Card>& view, const std::optional<CardObj>& card, int slot);
};
