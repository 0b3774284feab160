#pragma once

#include <cstdint>
#include <filesystem>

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
  // When set, before each new level's first try (and where the run reaches its goal or stops) the
  // user folder and the player's own state are written to `keepDir`/level-NNN.
  std::filesystem::path keepDir;
  // When set, the campaign goes on from this kept point instead of an empty user folder, with the
  // point's seed and research choice and the current level files.
  std::filesystem::path resumeFrom;
};

// Plays the campaign, printing one JSON line a fight and a summary line at the end. The exit code
// is 0 when every level to `to` was won, 3 when the campaign was stopped by a level it lost
// `maxTries` times, 1 when the game could not be played on (a level without its text or sector, a
// fight that stood still).
int RunCampaign(const CampaignOptions& options);
