#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collections/card_obj.h"
#include "platform/render/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class Card;
class CardsManager;

// The chances of each card level for a capsule of one rarity.
class CapsuleChanceInfoWindow : public engine::Component {
  ENGINE_COMPONENT(CapsuleChanceInfoWindow)

 public:
  std::vector<engine::Ref<engine::Text>> chTexts;
  engine::Ref<engine::Text> titleTxt;

  static void Describe(auto& type) {
    type.Field("chTexts", &CapsuleChanceInfoWindow::chTexts)
        .Field("titleTxt", &CapsuleChanceInfoWindow::titleTxt)
        .Handler("Show", &CapsuleChanceInfoWindow::Show)
        .Handler("Close", &CapsuleChanceInfoWindow::Close);
  }

  // Rarity 1 to 3; each text is the level's weight in percent, to two decimals.
  void Show(int num);
  void Close();
  static std::string PercentText(int weight, int sum);
  // Set by the global map: hides or shows its top panel while the window is up.
  static inline std::function<void(bool show)> showTopPanel;
};

// The capsule a won fight awards, as the win window shows it: the capsule of its rarity, which a
// tap explains.
class CapsuleWinModule : public engine::Component {
  ENGINE_COMPONENT(CapsuleWinModule)

 public:
  static constexpr const char* kTemplate = "collections/capsule_win";
  std::vector<engine::Ref<engine::Object>> anims;
  engine::Ref<CapsuleChanceInfoWindow> capsuleChanceInfoWindow;
  int currCapsuleNum = 0;

  static void Describe(auto& type) {
    type.Field("anims", &CapsuleWinModule::anims)
        .Field("capsuleChanceInfoWindow", &CapsuleWinModule::capsuleChanceInfoWindow)
        .Handler("OnClick", &CapsuleWinModule::OnClick);
  }

  // Makes capsule `num` (1 to 3) the one waiting to be opened and shows it; other numbers nothing.
  void Init(int num);
  void OnClick();
};

// The capsule-opening window: the capsule of the waiting rarity plays its intro while random cards
// spin inside, waits for the open button, bursts open and reveals the real card, which a tap takes
// and flies to the menu.
class CapsulesOpenWindow : public engine::Component {
  ENGINE_COMPONENT(CapsulesOpenWindow)

 public:
  static constexpr const char* kTemplate = "collections/capsule_open";
  enum class BtnsType { None = 0, Open, GetCrad };
  static constexpr int kLegendLevel = 5;

  std::vector<engine::Ref<engine::Animator>> anims;
  std::vector<engine::Ref<Card>> cards;
  engine::Ref<CardsManager> cardsManager;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Object> effectSun;
  engine::Ref<engine::Object> openBtn, getCardBtn, finger;
  engine::Ref<engine::Text> titleTxt;
  std::vector<std::string> titleTerms;

  engine::Ref<engine::Object> menuBtn;
  int currCapsuleTypeNum = 0;
  engine::Ref<engine::Animator> currAnimator;
  engine::Ref<Card> currCard;
  std::optional<CardObj> currCardObj;
  float randomTime = 0.01f;

  static inline CapsulesOpenWindow* instance = nullptr;
  static inline bool IsCardOpen = false;
  static inline bool IsEndAnimation = false;

  static void Describe(auto& type) {
    type.Field("anims", &CapsulesOpenWindow::anims)
        .Field("cards", &CapsulesOpenWindow::cards)
        .Field("cardsManager", &CapsulesOpenWindow::cardsManager)
        .Field("bg", &CapsulesOpenWindow::bg)
        .Field("effectSun", &CapsulesOpenWindow::effectSun)
        .Field("openBtn", &CapsulesOpenWindow::openBtn)
        .Field("getCardBtn", &CapsulesOpenWindow::getCardBtn)
        .Field("finger", &CapsulesOpenWindow::finger)
        .Field("titleTxt", &CapsulesOpenWindow::titleTxt)
        .Field("titleTerms", &CapsulesOpenWindow::titleTerms)
        .Handler("OnOpenBtn", &CapsulesOpenWindow::OnOpenBtn)
        .Handler("OnGetCardBtn", &CapsulesOpenWindow::OnGetCardBtn);
  }

  // A new window on `canvas` for the waiting capsule; the taken card flies to `menuButton` (or to
  // the screen's top left without one). Null when no capsule waits.
  static CapsulesOpenWindow* Open(engine::Object& canvas, engine::Object* menuButton);
  void ShowCapsule(engine::Object* menuButton);
  void OnOpenBtn();
  void OnGetCardBtn();
  static void EndInit();
  static void EndAnimation();
  static void EndOpenCard();

 protected:
  void Destroyed() override;

 private:
  engine::Routine SpinCards();
  void Reveal();
  void Finish();
  bool spinning_ = false;
};

// Receives the events of the capsule animations.
class CapsuleOpenAnimController : public engine::Component {
  ENGINE_COMPONENT(CapsuleOpenAnimController)

 public:
  static void Describe(auto& type) {
    type.Handler("EndInit", &CapsuleOpenAnimController::OnEndInit)
        .Handler("CardOpen", &CapsuleOpenAnimController::CardOpen)
        .Handler("EndAnimation", &CapsuleOpenAnimController::OnEndAnimation)
        .Handler("CapsuleStart", &CapsuleOpenAnimController::CapsuleStart)
        .Handler("PickUp", &CapsuleOpenAnimController::PickUp)
        .Handler("Lock1", &CapsuleOpenAnimController::Lock1)
        .Handler("Lock2", &CapsuleOpenAnimController::Lock2)
        .Handler("Opening", &CapsuleOpenAnimController::Opening)
        .Handler("CutAir", &CapsuleOpenAnimController::CutAir)
        .Handler("Hit", &CapsuleOpenAnimController::Hit);
  }

  void OnEndInit() { CapsulesOpenWindow::EndInit(); }
  void CardOpen() { CapsulesOpenWindow::IsCardOpen = true; }
  void OnEndAnimation() { CapsulesOpenWindow::EndAnimation(); }
  void CapsuleStart();
  void PickUp();
  void Lock1();
  void Lock2();
  void Opening();
  void CutAir();
  void Hit();
};
