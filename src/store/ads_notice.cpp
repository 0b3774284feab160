/*
 * Shows the game's own notice whenever the advertising service asks its presenter for one.
 * `Install` registers the presenter, which makes the window from a template and calls `Begin`.
 * `Frame` then advances the countdown until it is complete. Closing and destruction both lead to
 * `End`, which reports the outcome to the service exactly once for each `Begin`.
 */
#include "store/ads_notice.h"

#include <array>
#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/ads.h"
#include "platform/text/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(AdsNotice);

namespace {

// The workshop's notices: a tip about the game each.
constexpr std::array<const char*, 5> kTips = {"ads_tip_maze", "ads_tip_research", "ads_tip_cards",
                                              "ads_tip_heroes", "ads_tip_strikes"};

}  // namespace

void AdsNotice::Install() {
  engine::Ads::SetPresenter([](engine::Ads::Kind kind, std::string_view placement) {
    engine::Object* made = engine::Templates::Instantiate(kTemplate);
    auto* notice = made ? made->GetComponent<AdsNotice>() : nullptr;
    // Either the template could not be made or it lacks this component. A half-usable object is
    // destroyed again, and false tells the service that nothing was shown.
    if (!notice) {
      engine::log::Error("ads: {}", engine::Templates::LastError());
      if (made) engine::Object::Destroy(made);
      return false;
    }
    engine::log::Debug("ads: showing the workshop's notice for {}", placement);
    // Over everything, also the scene that comes next: a level's end changes scene at once.
    engine::World::KeepAcrossScenes(made);
    notice->Begin(kind == engine::Ads::Kind::Rewarded);
    return true;
  });
}

void AdsNotice::Begin(bool isRewarded) {
  rewarded = isRewarded;
  duration = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  elapsed = 0;
  ended = false;
  if (tipTxt) {
    // In turn rather than drawn: the fight's random source stays the fight's.
    static size_t nextTip = 0;
    // The counter is shared by all notices, so five in a row show five different tips and the
    // sixth starts over.
    tipTxt->SetText(engine::Localization::Get(kTips[nextTip++ % kTips.size()]));
  }
  Redraw();
}

void AdsNotice::Frame() {
  // Counting stops once the time is reached. The frame that reaches it still redraws, which
  // switches the texts to their finished form.
  if (ended || IsWatched()) return;
  elapsed += engine::Time::deltaTime();
  Redraw();
}

void AdsNotice::Redraw() {
  // Capped at the duration, so the last frame's overshoot neither overfills the bar nor makes the
  // remaining time negative. At 2.3 of 5 seconds the bar stands at 0.46 and the countdown, rounded
  // up, at 3.
  const float shown = std::min(elapsed, duration);
  if (bar) bar->SetFillAmount(duration > 0 ? shown / duration : 1);
  const int left = static_cast<int>(std::ceil(duration - shown));
  if (countdownTxt) {
    if (IsWatched())
      countdownTxt->SetText(engine::Localization::Get(rewarded ? "ads_reward_earned" : "ads_notice_over"));
    else
      countdownTxt->SetText(engine::Localization::Get(rewarded ? "ads_reward_in" : "ads_notice_in") + " " +
                            std::to_string(left));
  }
  if (closeTxt)
    closeTxt->SetText(engine::Localization::Get(rewarded && IsWatched() ? "ads_collect" : "ads_close"));
}

void AdsNotice::OnCloseBtn() {
  End();
  engine::Object::Destroy(&object());
}

// Destroying the object after the close button leads here a second time through `Destroyed`, and
// `ended` stops a second report. The outcome is taken at this moment, so a notice that goes before
// its time is up counts as not watched.
void AdsNotice::End() {
  if (ended) return;
  ended = true;
  engine::Ads::Finish(IsWatched());
}

void AdsNotice::Destroyed() { End(); }
