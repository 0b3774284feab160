#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "store/items.h"
#include "store/rewarded_video.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class WinBoxesManager;

// The win window's video bonus: a watched video adds half of the crystals won or a fifth of the
// gold won. Offered only when the bonus would come to at least 2; without a video the button waits
// with a spinner for half a minute and then goes.
class WinAds : public engine::Component {
  ENGINE_COMPONENT(WinAds)

 public:
  static constexpr float CRYS_REWARD_KOEF = 0.5f;
  static constexpr float GOLD_REWARD_KOEF = 0.2f;
  // The smallest bonus worth a video.
  static constexpr int kLeastBonus = 2;
  // Below this level a normal win always offers crystals.
  static constexpr int kCrystalsOnlyUpToLevel = 2;

  // The video of this fight paid; cleared at every fight start.
  static inline bool isGetReward = false;
  // The bonus's kind, Crystal or Gold.
  static inline Items rwType = Items::Crystal;

  engine::Ref<engine::Button> rewardedCrysBtn;
  engine::Ref<engine::Button> rewardedGoldBtn;
  engine::Ref<engine::Text> rewardedCrysNumTxt;
  engine::Ref<engine::Text> rewardedGoldNumTxt;
  engine::Ref<WinBoxesManager> winBoxesManager;
  engine::Ref<engine::Object> disabledSpinner;

  static void Describe(auto& type) {
    type.Field("rewardedCrysBtn", &WinAds::rewardedCrysBtn)
        .Field("rewardedGoldBtn", &WinAds::rewardedGoldBtn)
        .Field("rewardedCrysNumTxt", &WinAds::rewardedCrysNumTxt)
        .Field("rewardedGoldNumTxt", &WinAds::rewardedGoldNumTxt)
        .Field("winBoxesManager", &WinAds::winBoxesManager)
        .Field("disabledSpinner", &WinAds::disabledSpinner)
        .Handler("OnRewardedBtn", &WinAds::OnRewardedBtn);
  }

  // When the window's count-ups reach the rewards: choose the kind and offer the video.
  void Init();
  void OnRewardedBtn();

  // The bonus of a kind for the amounts won, to the nearest whole number.
  static int Bonus(Items kind, int crystalsWon, int goldWon);
  // The kind the current fight's mode gives (`random` a draw from 0 to 99 for a normal win).
  static Items KindForMode(int random);

 protected:
  void Created() override;
  void Disabled() override;

 private:
  void SetReward();
  void ShowButtons(bool crystals, bool gold);
  void SetTappable(bool tappable);
  // The offer's button appears without taps for a moment: the player may still be tapping the
  // field where it comes up.
  engine::Routine TappableAfterGuard();
  void StartSpinner();
  void StopSpinner();
  void RWOk();
  void RWError();
  engine::Button* KindButton() const;
  RewardedVideo video;
};
