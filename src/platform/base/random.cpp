/*
 * Draws all numbers from one shared generator, so each draw shifts the results of the later ones,
 * whoever makes it. Until Seed is called it runs from a fixed state and gives the same sequence in
 * each run.
 */
#include "platform/base/random.h"

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: fast, small state, and identical on every platform.
struct Generator {
  uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                   0x2545F4914F6CDD1Dull};

  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Seed(uint64_t seed) {
    // The four words come from four different counter values, so they cannot all be zero, a state
    // xoshiro would never leave.
    for (uint64_t& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }

  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Instance() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Instance().Seed(seed); }

uint64_t Random::Next() { return Instance().Next(); }

int Random::Range(int a, int b) {
  // An empty range uses up no draw.
  if (b <= a) return a;
  // Widening first keeps the span of far-apart bounds from overflowing int. Range(-3, 4) has span
  // 7, so remainders 0 to 6 give -3 to 3.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace engine
