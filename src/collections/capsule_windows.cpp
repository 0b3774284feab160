/*
 * Opens a won capsule, gives its card, and shows the odds of a capsule type. Types count from 1,
 * and 0 means that no capsule is pending. CapsuleWinModule::Init stores the pending type in
 * Capsules, and CapsulesOpenWindow::Open makes the window only when that type is valid. EndInit
 * then offers the open button, whose tap starts the opening animation; SpinCards sees IsCardOpen
 * and has Reveal pick the real card, and EndAnimation unlocks the take button. OnGetCardBtn stores
 * the card and empties the pending type, and Finish destroys the window.
 */
#include "collections/capsule_windows.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "collections/achiv.h"
#include "collections/capsules.h"
#include "collections/card.h"
#include "collections/cards_manager.h"
#include "collections/collection_hooks.h"
#include "collections/glu_cards.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(CapsuleChanceInfoWindow);
ENGINE_REGISTER(CapsuleWinModule);
ENGINE_REGISTER(CapsulesOpenWindow);
ENGINE_REGISTER(CapsuleOpenAnimController);

namespace {

// The wait after the first card shown by SpinCards; each later wait is longer by kSpinSlowdown:
// 0.01, 0.02, 0.03 seconds and so on, so twenty cards take about 2.1 seconds.
constexpr float kSpinStart = 0.01f;
constexpr float kSpinSlowdown = 0.01f;
constexpr float kBackdropAlpha = 0.97f;
constexpr float kGlowScale = 0.5f;
constexpr float kGlowSeconds = 0.6f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightScale = 0.5f;
constexpr const char* kIntroState = "intro";
constexpr const char* kOpenState = "open";

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::Object>& object) {
  const engine::Object* found = object.TryGet();
  return found && found->activeSelf();
}

const CardsManager* CatalogueOf(const engine::Ref<CardsManager>& holder) {
  if (const CardsManager* own = holder.TryGet()) return own;
  return CardsManager::Catalogue();
}

}  // namespace

// The weights need not add up to 100: 3 out of 8 gives 37.5 percent. The sum must not be zero.
std::string CapsuleChanceInfoWindow::PercentText(int weight, int sum) {
  constexpr float kHundred = 100;
  const float percent = static_cast<float>(weight) / static_cast<float>(sum) * kHundred;
  constexpr int kHundredthDigits = 2;
  return engine::Localization::Percent(percent, kHundredthDigits);
}

// num is the capsule type counted from 1, while GetCardsChances counts the types from 0.
void CapsuleChanceInfoWindow::Show(int num) {
  object().SetActive(true);
  const auto weights = Capsules::GetCardsChances(num - 1);
  const int sum = std::accumulate(weights.begin(), weights.end(), 0);
  for (size_t i = 0; i < chTexts.size() && i < weights.size(); ++i)
    if (engine::Text* text = chTexts[i].TryGet()) text->SetText(PercentText(weights[i], sum));
  if (engine::Text* title = titleTxt.TryGet())
    title->SetText(engine::Localization::Get(fmt::format("capsule_{}", num == 3   ? "legendary"
                                                                       : num == 2 ? "rare"
                                                                                  : "simple")));
  if (showTopPanel) showTopPanel(false);
}

void CapsuleChanceInfoWindow::Close() {
  object().SetActive(false);
  if (showTopPanel) showTopPanel(true);
}

void CapsuleWinModule::Init(int num) {
  if (num < 1 || num > Capsules::kTypeCount) return;
  currCapsuleNum = num;
  if (CapsuleChanceInfoWindow* window = capsuleChanceInfoWindow.TryGet()) window->object().SetActive(false);
  // This is the pending capsule that CapsulesOpenWindow::Open looks for. A num out of range has
  // already returned, leaving the earlier pending one as it was.
  Capsules::SetCurrCapsule(num);
  for (size_t i = 0; i < anims.size(); ++i) SetShown(anims[i], static_cast<int>(i) + 1 == num);
  FirebaseManager::SendGetCapsule(num - 1, GetCapsulePlacement::OnSector);
}

void CapsuleWinModule::OnClick() {
  if (currCapsuleNum == 0) return;
  if (CapsuleChanceInfoWindow* window = capsuleChanceInfoWindow.TryGet()) window->Show(currCapsuleNum);
}

CapsulesOpenWindow* CapsulesOpenWindow::Open(engine::Object& canvas, engine::Object* menuButton) {
  if (Capsules::GetCurrCapsule() < 1 || Capsules::GetCurrCapsule() > Capsules::kTypeCount) return nullptr;
  engine::Object* made = engine::Templates::Instantiate(kTemplate, &canvas);
  if (!made) {
    engine::log::Error("the capsule window cannot be made: {}", engine::Templates::LastError());
    return nullptr;
  }
  auto* window = made->GetComponent<CapsulesOpenWindow>();
  if (window) window->ShowCapsule(menuButton);
  return window;
}

void CapsulesOpenWindow::Destroyed() {
  if (instance == this) instance = nullptr;
}

void CapsulesOpenWindow::ShowCapsule(engine::Object* menuButton) {
  instance = this;
  SetShown(openBtn, false);
  SetShown(getCardBtn, false);
  menuBtn = engine::Ref<engine::Object>(menuButton);
  randomTime = kSpinStart;
  currCapsuleTypeNum = Capsules::GetCurrCapsule();
  if (currCapsuleTypeNum < 1 || currCapsuleTypeNum > Capsules::kTypeCount) {
    object().SetActive(false);
    return;
  }
  // Holds the tweens already running elsewhere. It has to come after the early return above, as
  // only Finish resumes them, and before this window starts tweens of its own, which would be
  // paused too.
  engine::Tweens::PauseAll();
  if (engine::Image* backdrop = bg.TryGet()) backdrop->color = engine::Color(0, 0, 0, kBackdropAlpha);
  IsCardOpen = false;
  IsEndAnimation = false;
  object().SetActive(true);
  SetShown(effectSun, false);
  SetShown(finger, false);
  const auto index = static_cast<size_t>(currCapsuleTypeNum - 1);
  for (size_t i = 0; i < anims.size(); ++i)
    if (engine::Animator* anim = anims[i].TryGet()) anim->object().SetActive(i == index);
  if (index < titleTerms.size())
    if (engine::Text* title = titleTxt.TryGet()) title->SetText(engine::Localization::Get(titleTerms[index]));
  if (index < anims.size())
    if (engine::Animator* anim = anims[index].TryGet()) {
      anim->SetEnabled(true);
      anim->Play(kIntroState);
      currAnimator = engine::Ref<engine::Animator>(anim);
    }
  if (index < cards.size()) currCard = cards[index];
  // Has to be true before the routine starts, because SpinCards tests it before its first card.
  spinning_ = true;
  StartRoutine(SpinCards());
}

// The cards passing by are only a show: random picks from the catalogue with no bearing on the
// card won, which Reveal chooses.
engine::Routine CapsulesOpenWindow::SpinCards() {
  while (spinning_) {
    if (Card* view = currCard.TryGet())
      if (const CardsManager* catalogue = CatalogueOf(cardsManager))
        if (const auto card = CardObj::GetRandomCard(*catalogue)) view->Fill(*card, *catalogue);
    co_await engine::WaitSeconds{randomTime};
    // The spin slows down while the open button is hidden and holds its pace while the button
    // waits for a tap.
    if (!IsShown(openBtn)) randomTime += kSpinSlowdown;
    if (IsCardOpen) {
      // Reveal stops all routines of the window, this one included, so the routine leaves at once
      // and touches nothing more.
      EndOpenCard();
      co_return;
    }
  }
}

void CapsulesOpenWindow::EndInit() {
  if (!instance) return;
  // Disabling the animator holds the capsule at the end of its intro until OnOpenBtn enables it
  // again.
  if (engine::Animator* anim = instance->currAnimator.TryGet()) anim->SetEnabled(false);
  SetShown(instance->openBtn, true);
}

void CapsulesOpenWindow::OnOpenBtn() {
  AFX::Play(SoundType::Click);
  if (engine::Animator* anim = currAnimator.TryGet()) {
    anim->SetEnabled(true);
    anim->Play(kOpenState);
  }
  SetShown(openBtn, false);
  SetShown(getCardBtn, false);
}

void CapsulesOpenWindow::EndAnimation() {
  if (!instance) return;
  IsEndAnimation = true;
  if (engine::Animator* anim = instance->currAnimator.TryGet()) anim->SetEnabled(false);
  SetShown(instance->getCardBtn, true);
}

void CapsulesOpenWindow::EndOpenCard() {
  if (instance) instance->Reveal();
}

void CapsulesOpenWindow::Reveal() {
  spinning_ = false;
  StopAllRoutines();
  if (engine::Object* glow = effectSun.TryGet()) {
    Card* view = currCard.TryGet();
    if (view && view->object().parent()) {
      glow->SetParent(view->object().parent());
      glow->SetAsFirstSibling();
    }
    glow->transform().SetLocalScale({0, 0, 1});
    glow->SetActive(true);
    engine::Tweens::Scale(glow->transform(), {kGlowScale, kGlowScale, 1}, kGlowSeconds).SetTarget(*glow);
  }
  const CardsManager* catalogue = CatalogueOf(cardsManager);
  if (!catalogue) return;
  // A forced level names its card by category and level; the sector's category counts from 1 and
  // the lookup's from 0, hence the minus one. Otherwise the pool of the capsule type gives a
  // level, and a card of that level is picked. The flag is dropped afterwards so that the next
  // capsule does not inherit it.
  if (Capsules::IsForced) {
    const int level = GlobalVars::CurrLevel;
    currCardObj =
        CardObj::GetCardByCategoryAndLevel(*catalogue, Capsules::GetForcedCardTypeOnSector(level) - 1,
                                           Capsules::GetForcedCardLevelOnSector(level));
  } else {
    currCardObj =
        CardObj::GetCardByLevel(*catalogue, Capsules::GetNextCardTypeFromPool(currCapsuleTypeNum - 1));
  }
  Capsules::IsForced = false;
  if (currCardObj)
    if (Card* view = currCard.TryGet()) view->Fill(*currCardObj, *catalogue);
}

// The card is added and saved and the pending capsule cleared here, while the flight is still
// running, so leaving during the animation does not lose the card. The flight is decoration, and
// its end only calls Finish.
void CapsulesOpenWindow::OnGetCardBtn() {
  // Once the animation has ended, and once: the pending capsule is spent with the first tap.
  if (!IsEndAnimation || Capsules::GetCurrCapsule() == 0 || !currCardObj) return;
  SetShown(effectSun, false);
  IsCardOpen = false;
  if (engine::Animator* anim = currAnimator.TryGet()) {
    // An animator left running could go on writing the card's position and scale against the
    // tweens below.
    anim->Stop();
    anim->SetEnabled(false);
  }
  Card* view = currCard.TryGet();
  engine::Ref<CapsulesOpenWindow> self(this);
  if (view) {
    auto* rect = view->GetComponent<engine::RectTransform>();
    auto* parentRect =
        view->object().parent() ? view->object().parent()->GetComponent<engine::RectTransform>() : nullptr;
    // The tween works in the parent's coordinates, so world points are converted first. The card
    // flies to the centre of the menu button; without a button it leaves over the top, at twice
    // the height of the parent's upper edge: an edge at y 1080 gives 2160.
    glm::vec2 to{0, 0};
    if (engine::Object* button = menuBtn.TryGet()) {
      if (auto* buttonRect = button->GetComponent<engine::RectTransform>(); buttonRect && parentRect)
        to = parentRect->WorldToLocal(buttonRect->WorldRect().center());
    } else if (parentRect) {
      to = parentRect->WorldToLocal({0, parentRect->WorldRect().max().y * 2});
    }
    if (rect)
      engine::UiTweens::AnchoredPosition(*rect, to, kFlightSeconds).OnComplete([self] {
        if (self) self->Finish();
      });
    engine::Tweens::Scale(view->object().transform(), {kFlightScale, kFlightScale, 1}, kFlightSeconds)
        .SetTarget(view->object());
  }
  if (engine::Image* backdrop = bg.TryGet()) engine::UiTweens::Fade(*backdrop, 0, kFlightSeconds);
  GLUCards::MyCards.push_back(*currCardObj);
  if (currCardObj->level == kLegendLevel) Achiv::CountLegendCard();
  FirebaseManager::SendAnalyticsGetCard(*currCardObj, "Level");
  PrefsM::SaveMyCards();
  Capsules::SetCurrCapsule(0);
  SetShown(openBtn, false);
  SetShown(getCardBtn, false);
  GlobalSaveManager::SaveGame(false);
  AFX::Play(SoundType::ResGet);
  // Without a card view there is no flight to call Finish, so the window closes right away.
  if (!view) Finish();
}

void CapsulesOpenWindow::Finish() {
  // The card's tweens have to end before its object is destroyed with the window below.
  if (Card* view = currCard.TryGet()) engine::Tweens::Kill(view->object());
  object().SetActive(false);
  if (!GlobalVars::isFight) CollectionHooks::BadgesChanged();
  AFX::Play(SoundType::cardPlant);
  engine::Tweens::PlayAll();
  engine::Object::Destroy(&object());
}

// These handlers only play sounds and change no state of the window, so the steps of the opening
// do not depend on them.
void CapsuleOpenAnimController::CapsuleStart() { AFX::Play(SoundType::agerichonBuild); }
void CapsuleOpenAnimController::PickUp() { AFX::Play(SoundType::PickUp); }
void CapsuleOpenAnimController::Lock1() { AFX::Play(SoundType::CapsuleLock1); }
void CapsuleOpenAnimController::Lock2() { AFX::Play(SoundType::CapsuleLock2); }
void CapsuleOpenAnimController::Opening() { AFX::Play(SoundType::HeroPlant); }
void CapsuleOpenAnimController::CutAir() { AFX::Play(SoundType::Capsule3CutAir); }
void CapsuleOpenAnimController::Hit() { AFX::Play(SoundType::Capsule3Glass); }
