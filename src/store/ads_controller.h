#pragma once

#include <functional>

// The one door to the advertising network's rewarded-video events: only one placement's handlers
// are registered at a time, and the music is muted while they are.
class AdsController {
 public:
  using Handler = std::function<void()>;

  // Some placement's handlers are registered.
  static inline bool IsEventEnabled = false;

  // Registers the three handlers and mutes the music; nothing (false) while another placement's
  // are in.
  static bool AddEvents(Handler onRewarded, Handler onShowFailed, Handler onClosed);
  // Unregisters whatever is registered and unmutes the music; nothing when none is.
  static void RemoveEvents();
};
