#pragma once

// The rating prompt's settings, which remote configuration may replace.
class RateManager {
 public:
  static constexpr long kDefaultRateMeButton = 4;
  static constexpr long kDefaultRateMeAuto = 10;

  // The level from which the menu shows the rating button, and the level after whose win the
  // prompt opens by itself.
  static inline long rate_me_button = kDefaultRateMeButton;
  static inline long rate_me_auto = kDefaultRateMeAuto;
};
