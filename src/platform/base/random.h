#pragma once

#include <cstdint>

// The one random source of the game. It is seeded, so the same seed and taps give the same fight;
// tests and tools inject a seed, the game seeds it from the clock.
namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // A whole number in [a, b); a when b <= a.
  static int Range(int a, int b);
  // A number in [a, b], both ends included.
  static float Range(float a, float b);
  // A number in [0, 1].
  static float Value();
  // The raw generator, for code that needs its own stream of numbers.
  static uint64_t Next();
};

}  // namespace engine
