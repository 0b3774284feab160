/*
 * Keeps a campaign on disk as a folder holding the state in JSON beside a copy of the game's user
 * folder, and brings both back. Write copies the user folder, folds the copied preferences' log,
 * adds the JSON and only then moves the result into place. Coming back takes two independent
 * calls: Read returns the state without touching the user folder, and CopyUserFolder replaces that
 * folder without looking at the state. Failures come back as an empty or false result with the
 * reason in `why`.
 */
#include "campaign_state.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "bot.h"
#include "platform/storage/preferences_file.h"

namespace kept_point {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStateFile = "campaign.json";
constexpr const char* kUserFolder = "user";
// SQLite rebuilds a database's shared-memory index from its log; a copy of it is of no use.
constexpr std::string_view kSkippedSuffix = "-shm";
constexpr const char* kPreferencesFile = "preferences.db";

// The outer list becomes a JSON object because its entries are pairs that start with a string. The
// small pairs start with a number and so stay arrays: level 12 with count 2 is stored as [12,2].
nlohmann::json ToJson(const CampaignState& s) {
  nlohmann::json side = nlohmann::json::array();
  for (const MapFight& fight : s.spentSideFights) side.push_back({fight.level, FightModeName(fight.mode)});
  // JSON keys are strings: the maps by level are kept as pairs.
  nlohmann::json tries = nlohmann::json::array(), triesToWin = nlohmann::json::array();
  for (const auto& [level, count] : s.tries) tries.push_back({level, count});
  for (const auto& [attempt, count] : s.triesToWin) triesToWin.push_back({attempt, count});
  return {{"seed", s.seed},
          {"no_research", s.noResearch},
          {"tries", tries},
          {"tries_to_win", triesToWin},
          {"spent_side_fights", side},
          {"replayed", s.replayed},
          {"replayed_before", s.replayedBefore},
          {"kept_before", s.keptBefore},
          {"fights", s.fights},
          {"side_fights", s.sideFights},
          {"side_fights_since_loss", s.sideFightsSinceLoss},
          {"levels_won", s.levelsWon},
          {"last_won", s.lastWon},
          {"damaged_wins", s.damagedWins},
          {"fuel_wait_seconds", s.fuelWaitSeconds},
          {"game_seconds", s.gameSeconds},
          {"wall_seconds", s.wallSeconds},
          {"frames", s.frames},
          {"seconds_away", s.secondsAway},
          {"physics_carry", s.physicsCarry}};
}

// Each key is fetched with at(), which throws when it is absent, so an incomplete file is refused
// instead of being filled with defaults. A field added here must also be written by ToJson, and
// points kept before that no longer load.
CampaignState FromJson(const nlohmann::json& j) {
  CampaignState s;
  j.at("seed").get_to(s.seed);
  j.at("no_research").get_to(s.noResearch);
  for (const nlohmann::json& pair : j.at("tries")) s.tries[pair.at(0).get<int>()] = pair.at(1).get<int>();
  for (const nlohmann::json& pair : j.at("tries_to_win"))
    s.triesToWin[pair.at(0).get<int>()] = pair.at(1).get<int>();
  for (const nlohmann::json& pair : j.at("spent_side_fights")) {
    const std::optional<FightMode> mode = ParseFightMode(pair.at(1).get<std::string>());
    if (!mode) throw std::invalid_argument("a side fight's mode is unknown: " + pair.dump());
    s.spentSideFights.insert({pair.at(0).get<int>(), *mode});
  }
  j.at("replayed").get_to(s.replayed);
  j.at("replayed_before").get_to(s.replayedBefore);
  j.at("kept_before").get_to(s.keptBefore);
  j.at("fights").get_to(s.fights);
  j.at("side_fights").get_to(s.sideFights);
  j.at("side_fights_since_loss").get_to(s.sideFightsSinceLoss);
  j.at("levels_won").get_to(s.levelsWon);
  j.at("last_won").get_to(s.lastWon);
  j.at("damaged_wins").get_to(s.damagedWins);
  j.at("fuel_wait_seconds").get_to(s.fuelWaitSeconds);
  j.at("game_seconds").get_to(s.gameSeconds);
  j.at("wall_seconds").get_to(s.wallSeconds);
  j.at("frames").get_to(s.frames);
  j.at("seconds_away").get_to(s.secondsAway);
  j.at("physics_carry").get_to(s.physicsCarry);
  return s;
}

// Merges `from` into `to`: files of the same name are overwritten, others already in `to` stay.
// Callers that want an exact copy empty the target first.
bool CopyFolder(const fs::path& from, const fs::path& to, std::string& why) {
  std::error_code error;
  fs::create_directories(to, error);
  for (auto entry = fs::recursive_directory_iterator(from, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    // The path below `from` is kept: from/a/b.db goes to to/a/b.db. A folder is visited before its
    // contents, so the target's parent already exists.
    const fs::path target = to / fs::relative(entry->path(), from, error);
    if (error) break;
    if (entry->is_directory(error)) {
      fs::create_directories(target, error);
    } else if (!entry->path().string().ends_with(kSkippedSuffix)) {
      fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing, error);
    }
    // Leaves before the loop's increment, which would reuse `error` and could clear the failure.
    if (error) break;
  }
  if (!error) return true;
  why = fmt::format("cannot copy {} to {}: {}", from.string(), to.string(), error.message());
  return false;
}

// The kept copy's preferences take in their write-ahead log, which grows to megabytes over a run:
// a point a level would otherwise fill a disk over the campaign.
bool FoldLog(const fs::path& userDir, std::string& why) {
  const fs::path file = userDir / kPreferencesFile;
  std::error_code error;
  // A user folder without preferences yet has nothing to fold and counts as success.
  if (!fs::exists(file, error)) return true;
  if (engine::preferences_file::FoldLog(file)) return true;
  why = fmt::format("cannot fold the log of {}", file.string());
  return false;
}

}  // namespace

// Pads to three digits, so level 7 gives level-007 and the folders sort by level up to 999.
fs::path ForLevel(const fs::path& keepDir, int level) { return keepDir / fmt::format("level-{:03d}", level); }

bool Write(const fs::path& point, const CampaignState& state, const fs::path& userDir, std::string& why) {
  // Made beside its place and moved there whole, so that a run stopped meanwhile leaves either the
  // old point or the new one.
  const fs::path partial = fs::path(point.string() + ".partial");
  std::error_code error;
  // Leftovers of an interrupted write would otherwise be merged into the new point.
  fs::remove_all(partial, error);
  if (!CopyFolder(userDir, partial / kUserFolder, why) || !FoldLog(partial / kUserFolder, why)) return false;
  {
    std::ofstream file(partial / kStateFile);
    file << ToJson(state).dump() << '\n';
    // Flushing here brings a write error, such as a full disk, to light before the old point is
    // removed.
    if (!file.flush()) {
      why = "cannot write " + (partial / kStateFile).string();
      return false;
    }
  }
  // A rename cannot replace a folder that has contents, so the old point goes first. A point that
  // does not exist yet is no error.
  fs::remove_all(point, error);
  if (!error) fs::rename(partial, point, error);
  if (!error) return true;
  why = fmt::format("cannot put the kept point at {}: {}", point.string(), error.message());
  return false;
}

std::optional<CampaignState> Read(const fs::path& point, std::string& why) {
  std::ifstream file(point / kStateFile);
  if (!file) {
    why = "no kept campaign at " + point.string() + " (" + kStateFile + " is missing)";
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, bad text gives a discarded value, which the throw below sends through the
  // same handler as a missing or mistyped field.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  try {
    if (j.is_discarded()) throw std::invalid_argument("not JSON");
    return FromJson(j);
  } catch (const std::exception& e) {
    why = fmt::format("{} cannot be read: {}", (point / kStateFile).string(), e.what());
    return std::nullopt;
  }
}

bool CopyUserFolder(const fs::path& point, const fs::path& userDir, std::string& why) {
  const fs::path from = point / kUserFolder;
  std::error_code error;
  if (!fs::is_directory(from, error)) {
    why = "the kept point " + point.string() + " holds no user folder";
    return false;
  }
  // Runs only once the source is known to exist, so a wrong point leaves the user folder as it
  // was. Emptying it keeps files that the point lacks from surviving the merge.
  fs::remove_all(userDir, error);
  return CopyFolder(from, userDir, why);
}

}  // namespace kept_point
