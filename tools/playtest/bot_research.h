#pragma once

// The research a player who has won the levels before `level` in normal mode buys with the gold
// those wins paid: the gold is added to the wallet, then the upgrade window's trees of the tower
// kinds the player has and of the base are bought from, the cheapest buyable node first, by the
// same select-and-buy the window's taps perform, until no buyable node is affordable. Returns the
// number of nodes bought.
int BuyResearchForLevel(int level);

// The gold a full normal-mode win of the level pays.
int GoldOfNormalWin(int level);
