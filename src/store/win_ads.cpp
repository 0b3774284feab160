/*
 * Offers a video for an extra part of the win's reward. Init draws the kind, fills in the amounts
 * and shows one button, which a short guard holds back; if no video is at hand, a spinner turns
 * until one is ready or the wait runs out. A tap leads through the video to RWOk, which has the
 * boxes manager add the bonus, or to RWError. The kind is shared static state, so SetReward must
 * run before KindButton is asked.
 */
#include "store/win_ads.h"

#include "core/afx.h"
#include "core/global_vars.h"
#include "fight_ui/level_exit.h"
#include "fight_ui/win_boxes_manager.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/services/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(WinAds);

namespace {

constexpr int kRandomRange = 100;
constexpr int kGoldBelow = 50;

}  // namespace

int WinAds::Bonus(Items kind, int crystalsWon, int goldWon) {
  if (kind == Items::Crystal) return engine::Round(CRYS_REWARD_KOEF * static_cast<float>(crystalsWon));
  return engine::Round(GOLD_REWARD_KOEF * static_cast<float>(goldWon));
}

Items WinAds::KindForMode(int random) {
  switch (GlobalVars::FightMode) {
    case FightMode::Normal:
      if (GlobalVars::CurrLevel <= kCrystalsOnlyUpToLevel) return Items::Crystal;
      // Draws 0 to 49 give gold and 50 to 99 crystals, an even chance.
      return random < kGoldBelow ? Items::Gold : Items::Crystal;
    case FightMode::Escape:
    case FightMode::Night: return Items::Gold;
    case FightMode::Survival: return Items::Crystal;
    // Another mode keeps the kind chosen last.
    default: return rwType;
  }
}

void WinAds::Created() { ShowButtons(false, false); }

void WinAds::SetReward() {
  rwType = KindForMode(engine::Random::Range(0, kRandomRange));
  // The placement carries the kind's name, so it is set after the draw.
  video.placement = std::string("Win") + ItemName(rwType);
  const int crystals = Bonus(Items::Crystal, WinBoxesManager::GetCrysNum, 0);
  const int gold = Bonus(Items::Gold, 0, WinBoxesManager::GetGoldNum);
  if (rewardedCrysNumTxt) rewardedCrysNumTxt->SetText("+" + std::to_string(crystals));
  if (rewardedGoldNumTxt) rewardedGoldNumTxt->SetText("+" + std::to_string(gold));
}

void WinAds::Init() {
  StopSpinner();
  SetReward();
  const bool crystals = rwType == Items::Crystal;
  // The unrounded bonus decides: 1.5 crystals are not worth a video.
  const float bonus = crystals ? CRYS_REWARD_KOEF * static_cast<float>(WinBoxesManager::GetCrysNum)
                               : GOLD_REWARD_KOEF * static_cast<float>(WinBoxesManager::GetGoldNum);
  // With 3 crystals the bonus is 1.5 and nothing is offered, though Bonus would round it to 2; 4
  // crystals give 2.0 and pass.
  if (bonus < kLeastBonus) return ShowButtons(false, false);
  ShowButtons(crystals, !crystals);
  SetTappable(false);
  StartRoutine(TappableAfterGuard());
  if (!video.Attempt()) StartSpinner();
}

engine::Routine WinAds::TappableAfterGuard() {
  co_await engine::WaitSeconds{LevelExit::kTapGuardSeconds};
  // A spinner still turning keeps the button until a video is there.
  if (!(disabledSpinner && disabledSpinner->activeSelf())) SetTappable(true);
}

engine::Button* WinAds::KindButton() const {
  return (rwType == Items::Crystal ? rewardedCrysBtn : rewardedGoldBtn).TryGet();
}

void WinAds::ShowButtons(bool crystals, bool gold) {
  if (rewardedCrysBtn) rewardedCrysBtn->object().SetActive(crystals);
  if (rewardedGoldBtn) rewardedGoldBtn->object().SetActive(gold);
}

void WinAds::SetTappable(bool tappable) {
  if (rewardedCrysBtn) rewardedCrysBtn->SetInteractable(tappable);
  if (rewardedGoldBtn) rewardedGoldBtn->SetInteractable(tappable);
}

void WinAds::StartSpinner() {
  engine::Object* spinner = disabledSpinner.TryGet();
  if (!spinner) return;
  // One spinner serves both buttons, so it moves under the button of the current kind.
  if (engine::Button* button = KindButton()) spinner->SetParent(&button->object(), false);
  spinner->SetActive(true);
  SetTappable(false);
  // The callbacks may run after this component is gone, so they hold a handle they can test
  // instead of `this`.
  engine::Ref<WinAds> self(this);
  RewardedVideo::StartSpinner(
      *spinner,
      [self] {
        if (!self || !engine::Ads::IsRewardedReady()) return;
        self->SetTappable(true);
        self->StopSpinner();
      },
      [self] {
        if (!self) return;
        self->StopSpinner();
        self->ShowButtons(false, false);
      });
}

void WinAds::StopSpinner() {
  RewardedVideo::StopSpinner(disabledSpinner);
  if (engine::Object* spinner = disabledSpinner.TryGet()) spinner->SetActive(false);
}

void WinAds::OnRewardedBtn() {
  // Cleared before the showing, so that a video broken off does not count as paid.
  isGetReward = false;
  video.Show(engine::Ref<WinAds>(this), &WinAds::RWOk, &WinAds::RWError);
}

void WinAds::RWOk() {
  isGetReward = true;
  // With both buttons hidden the finished offer cannot be tapped again.
  ShowButtons(false, false);
  if (WinBoxesManager* boxes = winBoxesManager.TryGet()) boxes->Add2XFromRewardedAds();
  video.Report(AdsShownStates::Finished);
  AFX::Play(SoundType::PickUpAnything);
}

void WinAds::RWError() {
  // The kind has not changed since the offer, so its button comes back for another try.
  if (engine::Button* button = KindButton()) button->object().SetActive(true);
}

void WinAds::Disabled() {
  video.Unregister();
  StopSpinner();
}
