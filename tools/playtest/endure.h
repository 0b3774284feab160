#pragma once

#include <cstdint>

// `playtest endure`: the game killed again and again while it buys research with gold, buys
// crystal packs in the store and saves, on one player's folder. Every start must reach the global
// map, and what it finds stored must be a state the game passed through: a price is never paid
// without its goods, nor goods had without their price. The state after each finished step is
// kept in a journal beside the progress (with the step about to be taken), which the next start
// compares with what the game stored.
struct EndureOptions {
  int kills = 100;
  uint64_t seed = 1;
  // Players killed side by side, each on a folder of its own; the kills are shared out.
  int jobs = 1;
};

// Prints a line a player and a closing line; 0 when every start came up and every stored state
// was one the game passed through.
int RunEndure(const EndureOptions& options);
