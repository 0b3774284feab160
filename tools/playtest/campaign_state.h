#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "campaign_map.h"

// What the campaign's player remembers beside the game's own save: its tries, the levels it has
// replayed, its counts for the summary and its clock. Together with a copy of the user folder it
// is a point the campaign can go on from (`--keep`, `--resume`).
struct CampaignState {
  uint64_t seed = 1;
  bool noResearch = false;
  std::map<int, int> tries;       // normal-mode tries by level not yet won
  std::map<int, int> triesToWin;  // levels by the try that won them
  std::set<MapFight> spentSideFights;
  std::set<int> replayed;  // levels replayed for the gold their damaged win left
  int replayedBefore = 0;  // the new level before which a damaged win was last replayed
  int keptBefore = 0;      // the new level at whose first sight the point was last taken
  int fights = 0;
  int sideFights = 0;
  int sideFightsSinceLoss = 0;
  int levelsWon = 0;
  int lastWon = 0;
  int damagedWins = 0;
  int64_t fuelWaitSeconds = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  // The game's frames run so far and the seconds spent away from it: the campaign's clock.
  int64_t frames = 0;
  int64_t secondsAway = 0;
  // The frame loop's physics carry at the point (see World::PhysicsCarry).
  float physicsCarry = 0;
};

// A kept point is a folder: the player's state in `campaign.json` beside a copy of the user folder.
namespace kept_point {

// The folder of the point taken before `level`'s first try, inside the folder given to `--keep`.
std::filesystem::path ForLevel(const std::filesystem::path& keepDir, int level);

// Writes the point anew (a point there before is replaced). False with `why` on a failure.
bool Write(const std::filesystem::path& point, const CampaignState& state,
           const std::filesystem::path& userDir, std::string& why);

// Reads the player's state of a point; nothing, with `why`, when the file is missing, not JSON or
// lacks a field.
std::optional<CampaignState> Read(const std::filesystem::path& point, std::string& why);

// Copies the point's user folder into `userDir` (made empty first). False with `why` on a failure.
bool CopyUserFolder(const std::filesystem::path& point, const std::filesystem::path& userDir,
                    std::string& why);

}  // namespace kept_point
