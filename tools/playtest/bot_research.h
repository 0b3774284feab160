#pragma once

#include <vector>

class GLUWindow;

// The upgrade window's tabs worth buying from: the trees of the attack kinds the player has, and
// the base's.
std::vector<int> UsefulResearchTabs();

// Buys research in the upgrade window as its taps do: selects the cheapest buyable node that the
// gold affords among the trees of `tabs` and takes the buy button, again and again, until no
// buyable node is affordable or `limit` nodes are bought. Returns the number bought.
int BuyCheapestResearch(GLUWindow& window, const std::vector<int>& tabs, int limit);

// The research a player who has won the levels before `level` in normal mode buys with the gold
// those wins paid: the gold is added to the wallet, then the useful trees are bought from, in a
// window of its own (no global map is loaded). With `onlyKind` (Weapon::WName, 0 for none), only that
// kind's tree and the base's are bought from. Returns the number of nodes bought.
int BuyResearchForLevel(int level, int onlyKind = 0);
