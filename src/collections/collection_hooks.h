#pragma once

#include <functional>
#include <string>

// What the hero, card and capsule screens ask of the global map, which sets these when its scene
// starts: redraw the wallet, open a menu state (the shop's tabs), recompute the menu badges, show the
// capsule-opening window. Unset (outside the global map) they are skipped.
struct CollectionHooks {
  static inline std::function<void()> walletChanged;
  static inline std::function<void(const std::string& state)> openMenuState;
  static inline std::function<void()> badgesChanged;
  // Shows the capsule-opening window for the pending capsule (a bought or given capsule).
  static inline std::function<void()> showOpenCapsuleWindow;

  static void WalletChanged() {
    if (walletChanged) walletChanged();
  }
  static void OpenMenuState(const std::string& state) {
    if (openMenuState) openMenuState(state);
  }
  static void ShowOpenCapsuleWindow() {
    if (showOpenCapsuleWindow) showOpenCapsuleWindow();
  }
  static void BadgesChanged() {
    if (badgesChanged) badgesChanged();
  }
};
