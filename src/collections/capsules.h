#pragma once

// Capsules, won in fights and opened for cards.
class Capsules {
 public:
  // The capsule waiting to be opened: 0 none, 1 simple, 2 rare, 3 legendary.
  static int GetCurrCapsule();
  static void SetCurrCapsule(int num);
};
