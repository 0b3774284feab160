/*
 * Tracks the one notice that may be on screen and turns what happens to it into calls on the
 * registered handlers. A show records its kind in `showing`, then asks the presenter to draw;
 * Finish later clears the kind and fires the closing events. Both readiness checks refuse while
 * `showing` is set, so one notice must finish before the next can start.
 */
#include "platform/services/ads.h"

#include <optional>
#include <utility>

#include "platform/base/log.h"

namespace engine {
namespace {

struct State {
  Ads::Presenter presenter;
  bool fill = true;
  bool interstitialLoaded = false;
  std::optional<Ads::Kind> showing;
  Ads::RewardedEvents rewarded;
  Ads::InterstitialEvents interstitial;
};

State& TheState() {
  static State state;
  return state;
}

// Events are copied before they run: a handler may clear or replace the registration.
void Fire(const std::function<void()>& event) {
  if (auto copy = event) copy();
}

}  // namespace

void Ads::SetPresenter(Presenter presenter) { TheState().presenter = std::move(presenter); }

void Ads::SetFill(bool hasNotices) { TheState().fill = hasNotices; }

bool Ads::IsRewardedReady() {
  const State& state = TheState();
  // An empty std::function tests false, so no presenter means nothing is ready.
  return state.presenter && state.fill && !state.showing;
}

void Ads::SetRewardedEvents(RewardedEvents events) { TheState().rewarded = std::move(events); }

void Ads::ClearRewardedEvents() { TheState().rewarded = {}; }

void Ads::ShowRewarded(std::string_view placement) {
  State& state = TheState();
  if (!IsRewardedReady()) {
    log::Debug("ads: no rewarded notice to show for {}", placement);
    return Fire(state.rewarded.showFailed);
  }
  // Set before the presenter runs, because Finish ignores a call made while nothing is showing. A
  // refusal undoes it.
  state.showing = Kind::Rewarded;
  if (!state.presenter(Kind::Rewarded, placement)) {
    state.showing.reset();
    Fire(state.rewarded.showFailed);
  }
}

void Ads::LoadInterstitial() {
  State& state = TheState();
  // Switching fill off later does not unload an interstitial: fill matters at loading, not at
  // showing.
  if (state.fill) state.interstitialLoaded = true;
}

bool Ads::IsInterstitialReady() {
  const State& state = TheState();
  return state.interstitialLoaded && state.presenter && !state.showing;
}

void Ads::SetInterstitialEvents(InterstitialEvents events) { TheState().interstitial = std::move(events); }

void Ads::ClearInterstitialEvents() { TheState().interstitial = {}; }

void Ads::ShowInterstitial(std::string_view placement) {
  State& state = TheState();
  if (!IsInterstitialReady()) return Fire(state.interstitial.showFailed);
  // The load is spent even if the presenter then refuses, so another try needs LoadInterstitial
  // first.
  state.interstitialLoaded = false;
  state.showing = Kind::Interstitial;
  if (!state.presenter(Kind::Interstitial, placement)) {
    state.showing.reset();
    return Fire(state.interstitial.showFailed);
  }
  Fire(state.interstitial.shown);
}

bool Ads::IsShowing() { return TheState().showing.has_value(); }

void Ads::Finish(bool watched) {
  State& state = TheState();
  if (!state.showing) return;
  const Kind kind = *state.showing;
  // Cleared before any event fires, so a handler already sees the screen as free and a repeated
  // Finish reports nothing.
  state.showing.reset();
  if (kind == Kind::Interstitial) return Fire(state.interstitial.closed);
  // Each event reads the registration as it is then: a handler that unregistered hears no more.
  if (watched) Fire(state.rewarded.rewarded);
  Fire(state.rewarded.closed);
}

void Ads::Reset() { TheState() = State{}; }

}  // namespace engine
