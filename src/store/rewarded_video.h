#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/scene/handle.h"
#include "store/ads_controller.h"

namespace engine {
class Object;
}
enum class AdsShownStates;

// One placement's side of the rewarded-video pattern that the shop banners, the daily bonus, the
// fight-money offer and the win bonus share: on the player's tap the placement's handlers are
// registered through AdsController (one placement at a time, music muted) and the video starts;
// every answer of the network takes them away again before the placement's own handler runs. A
// placement keeps one of these as a member and calls Unregister when it is switched off.
class RewardedVideo {
 public:
  using Handler = std::function<void()>;
  static constexpr int kSpinnerTurns = 30;
  static constexpr float kTurnSeconds = 1;

  explicit RewardedVideo(std::string placementName = "") : placement(std::move(placementName)) {}

  // The name the placement goes by in analytics ("ShopCrystal", "DailyBonus", ...).
  std::string placement;

  // Shows a video when one is ready and reports it "Shown"; false (nothing happens) when none is.
  // `owner` is the component holding this helper: an answer that comes after it is gone is
  // dropped. `onShowFailed` may be empty. A video closed without its reward only unregisters.
  template <class Owner>
  bool Show(engine::Ref<Owner> owner, void (Owner::*onRewarded)(), void (Owner::*onShowFailed)() = nullptr) {
    RewardedVideo* self = this;  // a member of `owner`: alive exactly while it is
    return Start(
        [owner, self, onRewarded] {
          if (!owner) return;
          self->Unregister();
          (owner.TryGet()->*onRewarded)();
        },
        [owner, self, onShowFailed] {
          if (!owner) return;
          self->ShowFailed();
          if (onShowFailed) (owner.TryGet()->*onShowFailed)();
        },
        [owner, self] {
          if (owner) self->Unregister();
        });
  }

  // Takes this placement's handlers away, when they are the ones registered.
  void Unregister();
  // "Ads_Shown" for this placement's rewarded video.
  void Report(AdsShownStates state) const;
  // "Ads_Attempt" for this placement: whether a video is ready now, which is also returned.
  bool Attempt() const;

  // Turns a wait spinner a full turn a second, 30 times; after each turn `onTurn` runs, after the
  // last one `onGiveUp`. Stop it with StopSpinner.
  static void StartSpinner(engine::Object& spinner, Handler onTurn, Handler onGiveUp);
  static void StopSpinner(const engine::Ref<engine::Object>& spinner);

 private:
  bool Start(Handler onRewarded, Handler onShowFailed, Handler onClosed);
  // Unregisters and reports the video "Skipped".
  void ShowFailed();
  bool registered_ = false;
};
