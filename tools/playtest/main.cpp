/*
 * Turns one command line into one run of the game under test. Options are bound straight to the
 * fields of one options struct per subcommand, so parsing fills those structs and leaves the
 * defaults of whatever was not given. Values the parser cannot judge, such as a window size, a
 * fight mode or a tower kind, are taken as text and converted after parsing, before any game code
 * is started. The struct of the chosen subcommand then goes to its Run function, whose result
 * becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "bot.h"
#include "campaign.h"
#include "endure.h"
#include "monkey.h"
#include "platform/base/log.h"
#include "tour.h"
#include "towers/weapon.h"

namespace {

// Leaves `size` untouched on failure, so the caller's default is never half overwritten.
bool ParseSize(const std::string& text, glm::ivec2& size) {
  int width = 0, height = 0;
  char x = 0, rest = 0;
  constexpr int kSmallest = 64;
  // The fourth conversion is there to catch trailing text, so exactly three must succeed:
  // "1280x720" gives 3, "1280x720p" gives 4 and "1280x" gives 2. Signs are accepted by %d, and the
  // smallest size then turns negative numbers away.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X') ||
      width < kSmallest || height < kSmallest)
    return false;
  size = {width, height};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"playtest: the game driven as a player would, for developers"};
  // Exactly one subcommand must be given, which lets the end of main treat "none of the others" as
  // the tour.
  app.require_subcommand(1);
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Write the debug log to standard error");

  TourOptions tour;
  // Stays empty when --size is not given, and `tour.size` then keeps its default.
  std::string size;
  CLI::App* tourCommand =
      app.add_subcommand("tour", "Save a picture of every screen and window and check each");
  tourCommand->add_option("--out", tour.out, "Folder for the pictures")->required();
  tourCommand->add_option("--language", tour.language, "Language name, e.g. English or Russian");
  tourCommand->add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)");
  tourCommand->add_option("--screen", tour.only, "Only the screen of this name");
  tourCommand->add_flag("--draw-every-frame", tour.drawEveryFrame,
                        "Draw each frame on the way, not only the screen's picture (slower)");

  BotOptions bot;
  std::string mode = "normal";
  CLI::App* botCommand =
      app.add_subcommand("bot", "Play one fight headless with a maze-building strategy; print one JSON line");
  // Required only once `bot` is the chosen subcommand; the others parse without it.
  botCommand->add_option("--level", bot.level, "The level to play, from 1")
      ->required()
      ->check(CLI::PositiveNumber);
  botCommand->add_option("--mode", mode, "normal, escape, night, survival, clear or craft");
  botCommand->add_option("--seed", bot.seed, "The random seed: one seed, one result");
  botCommand->add_flag("--idle", bot.idle, "Build nothing, on a profile without research or lesson");
  botCommand->add_flag("--trace", bot.trace, "Write every move to standard error");
  botCommand->add_flag("--fast", bot.fast, "Play at double speed, as the campaign does");
  std::string only;
  botCommand->add_option("--only", only,
                         "Build towers of this kind only: ghouse, minigun, hologram, tank, pvo or azs");
  botCommand->add_option("--mix", bot.mixFile,
                         "Mix the fight's sound in memory and write its start as a wave file");
  botCommand->add_option("--mix-seconds", bot.mixSeconds, "How much of the mix to keep (60 s)");
  botCommand->add_option("--mix-skip", bot.mixSkip, "Seconds of the fight before the part kept (0)");
  // The leading "!" makes this a negative flag: giving --no-music stores false in `bot.music`.
  botCommand->add_flag("!--no-music", bot.music, "Play with the music switched off");
  botCommand->add_flag("!--no-effects", bot.effects, "Play with the sound effects switched off");

  CampaignOptions campaign;
  CLI::App* campaignCommand = app.add_subcommand(
      "campaign", "Play the game from an empty user folder through the global map; one JSON line a fight");
  campaignCommand->add_option("--to", campaign.to, "The last level to win")->check(CLI::Range(1, 500));
  // The option handles are kept because --resume below has to name the options it cannot be
  // combined with.
  CLI::Option* campaignSeed =
      campaignCommand->add_option("--seed", campaign.seed, "The random seed of the first fight");
  CLI::Option* noResearch = campaignCommand->add_flag(
      "--no-research", campaign.noResearch, "Buy no research but the two nodes of the map's upgrade lesson");
  campaignCommand->add_option("--keep", campaign.keepDir,
                              "Write a point to go on from before each new level, as DIR/level-NNN");
  // A kept point carries its own seed and research choice in CampaignState, so giving either one
  // again is a parse error, even with an equal value.
  campaignCommand
      ->add_option("--resume", campaign.resumeFrom,
                   "Go on from a kept point (DIR/level-NNN), with its seed and research choice")
      ->check(CLI::ExistingDirectory)
      ->excludes(campaignSeed)
      ->excludes(noResearch);
  campaignCommand->add_flag("--trace", campaign.trace, "Write every move and choice to standard error");

  MonkeyOptions monkey;
  CLI::App* monkeyCommand = app.add_subcommand(
      "monkey",
      "Handle the game at random, headless, from fresh, middle and late progress; check every frame");
  monkeyCommand->add_option("--seed", monkey.seed, "The random seed of the taps");
  // Split by whole division among the three profiles: 100 frames give each 33, and 99 are run.
  // With --editor the single run gets them all.
  monkeyCommand->add_option("--frames", monkey.frames, "Frames in all, shared by the profiles")
      ->check(CLI::PositiveNumber);
  monkeyCommand->add_flag("--editor", monkey.editor, "Handle the level editor instead");
  monkeyCommand->add_flag("--trace", monkey.trace, "Write every action to standard error");

  EndureOptions endure;
  CLI::App* endureCommand = app.add_subcommand(
      "endure",
      "Kill the game again and again while it buys and saves; check every start and what it stored");
  endureCommand->add_option("--kills", endure.kills, "Kills in all")->check(CLI::PositiveNumber);
  endureCommand->add_option("--seed", endure.seed, "The random seed of the kill moments and the steps");
  // Each job is a process of its own, and the first ones take the remainder of the kills: 100
  // kills over 16 jobs are 7 for four players and 6 for the other twelve.
  endureCommand->add_option("--jobs", endure.jobs, "Players killed side by side")->check(CLI::Range(1, 16));
  // Returns from main on --help or a parse error. Every option must be registered above it, and
  // the bound variables hold their final values only below it.
  CLI11_PARSE(app, argc, argv);

  engine::log::SetVerbose(verbose);
  if (!size.empty() && !ParseSize(size, tour.size)) {
    std::cerr << "playtest: --size wants WIDTHxHEIGHT of at least 64x64, not '" << size << "'\n";
    return 2;
  }
  // No display is needed: the pictures are drawn offscreen unless told otherwise.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The last argument 0 keeps a value already in the environment. Both variables are set before
  // the Run functions, so the processes that endure and monkey fork inherit them.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (botCommand->parsed()) {
    // The default "normal" takes the same path as a typed mode. A wrong name ends with 2, while
    // RunEndure and RunMonkey report a failed run with 1.
    const std::optional<FightMode> fightMode = ParseFightMode(mode);
    if (!fightMode) {
      std::cerr << "playtest: --mode wants normal, escape, night, survival, clear or craft, not '" << mode
                << "'\n";
      return 2;
    }
    bot.mode = *fightMode;
    if (!only.empty()) {
      const std::optional<int> kind = ParseTowerKind(only);
      if (!kind) {
        std::cerr << "playtest: --only wants ghouse, minigun, hologram, tank, pvo or azs, not '" << only
                  << "'\n";
        return 2;
      }
      // The planner weighs towers by the damage they bring; a hologram only slows until its Tesla
      // mode is bought, which the bot does not do.
      if (*kind == static_cast<int>(Weapon::WName::Hologram)) {
        std::cerr << "playtest: the bot builds no holograms, so it cannot be kept to them\n";
        return 2;
      }
      // Written only when --only was given; otherwise the default of `onlyKind` stands.
      bot.onlyKind = *kind;
    }
    return RunBot(bot);
  }
  if (campaignCommand->parsed()) return RunCampaign(campaign);
  if (monkeyCommand->parsed()) return RunMonkey(monkey);
  if (endureCommand->parsed()) return RunEndure(endure);
  // Reached only for `tour`, as the other four subcommands have returned by now.
  return RunTour(tour);
}
