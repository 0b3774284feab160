#pragma once

#include <functional>
#include <string>
#include <string_view>

// Advertising as the game sees it: rewarded videos and interstitials. The one implementation
// sells nothing and sends nothing anywhere: a "video" is a short full-screen notice of the game's
// own, drawn by the presenter the game installs, which the player watches to its end or closes.
// A rewarded notice closed before its end pays nothing; a watched one reports "rewarded" before
// "closed". All events come on the main thread, inside the call that causes them.
namespace engine {

class Ads {
 public:
  enum class Kind { Rewarded, Interstitial };

  struct RewardedEvents {
    std::function<void()> rewarded;
    std::function<void()> showFailed;
    std::function<void()> closed;
  };
  struct InterstitialEvents {
    std::function<void()> shown;
    std::function<void()> showFailed;
    std::function<void()> closed;
  };
  // Puts the notice on screen; false when it cannot (then the show fails). The presenter calls
  // Finish when the notice goes away.
  using Presenter = std::function<bool(Kind kind, std::string_view placement)>;

  static void SetPresenter(Presenter presenter);
  // Whether the network has notices to give at all (true unless switched off).
  static void SetFill(bool hasNotices);

  // A rewarded notice can be shown now: a presenter, fill, and no notice on screen.
  static bool IsRewardedReady();
  static void SetRewardedEvents(RewardedEvents events);
  static void ClearRewardedEvents();
  // Shows a rewarded notice, or reports showFailed when none is ready.
  static void ShowRewarded(std::string_view placement);

  // Loads an interstitial for a later show; it stays loaded until shown.
  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void SetInterstitialEvents(InterstitialEvents events);
  static void ClearInterstitialEvents();
  static void ShowInterstitial(std::string_view placement);

  static bool IsShowing();
  // The notice on screen is gone: `watched` when it ran to its end. A rewarded notice then reports
  // rewarded (when watched) and closed; an interstitial reports closed.
  static void Finish(bool watched);

  // Forgets presenter, events and state; fill back on.
  static void Reset();
};

}  // namespace engine
