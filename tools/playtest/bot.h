#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/sound_mix.h"
#include "bot_fight.h"
#include "core/fight_mode.h"

// `playtest bot`: one fight played headless by a fixed strategy, with the rights of a player.
struct BotOptions {
  int level = 1;
  FightMode mode = FightMode::Normal;
  uint64_t seed = 1;
  // Builds nothing, on a profile without research where the level counts as won (no lesson).
  bool idle = false;
  // Writes each move the bot makes to standard error.
  bool trace = false;
  // Taps the speed button, as the campaign's player does: the fight runs at double speed.
  bool fast = false;
  // Builds towers of this attack kind only (Weapon::WName), and buys research only in its tree and
  // the base's; 0: any kind.
  int onlyKind = 0;
  // A fight still running after this much game time is given up as lost.
  double maxGameSeconds = 3 * 60 * 60;
  // Non-empty: the fight's sound is mixed in memory and its first `mixSeconds` written here as a
  // wave file, with a summary in the line.
  std::filesystem::path mixFile;
  double mixSeconds = 60;
  // Seconds of the fight before the part that is kept.
  double mixSkip = 0;
  // The settings' two switches, for the mix.
  bool music = true;
  bool effects = true;
};

// "normal", "escape", "night", "survival", "clear", "craft".
std::optional<FightMode> ParseFightMode(std::string_view name);
std::string_view FightModeName(FightMode mode);
// The attack kinds by the names the level files give them: "ghouse", "minigun", "hologram",
// "tank", "pvo", "azs"; as Weapon::WName.
std::optional<int> ParseTowerKind(std::string_view name);
std::string_view TowerKindName(int kind);

// The one line printed for a fight: a JSON object. All but wall_seconds depend on the options only.
std::string BotResultJson(const BotOptions& options, const BotResult& result);

// Plays the fight on a throw-away profile and prints its line; the exit code is 0 when the fight
// came to its end (won or lost), 1 when it could not be played.
int RunBot(const BotOptions& options);
