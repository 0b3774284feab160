#pragma once

#include <cstdint>

// `playtest campaign`: the whole game played from an empty user folder by the bot, through the
// real global map: its progress, the rewards of each fight, research bought with the gold earned
// and fuel, for which the player may wait (the game's clock is the campaign's own and jumps ahead
// while the player is away). Nothing is bought with money and no video is watched.
struct CampaignOptions {
  // The last level to win in normal mode.
  int to = 411;
  uint64_t seed = 1;
  // No research but the two nodes the map's upgrade lesson buys.
  bool noResearch = false;
  // Writes the bot's moves and the campaign's choices to standard error.
  bool trace = false;
  // Losses of one level after which the campaign stops.
  int maxTries = 3;
};

// Plays the campaign, printing one JSON line a fight and a summary line at the end. The exit code
// is 0 when every level to `to` was won, 3 when the campaign was stopped by a level it lost
// `maxTries` times, 1 when the game could not be played on (a level without its text or sector, a
// fight that stood still).
int RunCampaign(const CampaignOptions& options);
