#pragma once

#include <string_view>

class GlobalManager;

// The store's part in each start of the global map: the daily bonus's menu state, the conditions
// of the store's main buttons, and the greeting windows it queues.
class StoreMap {
 public:
  // When the main menu sets itself up: registers the "every_day" state, whose preparation decides
  // whether today's bonus waits.
  static void RegisterScreens();
  // While the window queue is built, after the tower-level window: the timed offer, the rating
  // prompt, then the daily bonus.
  static void QueueGreetings(GlobalManager& manager);
  // Whether a main button of the store may show now; true for the others.
  static bool MayShowButton(std::string_view name);
};
