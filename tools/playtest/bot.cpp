/*
 * Turns a set of options into one played fight and one printed line. RunBot opens the driver,
 * seeds the random numbers, prepares the profile and loads the scene, then hands over to
 * PlayFight. Whatever goes wrong on the way ends up as text in the result's failure, so the line
 * is printed in either case and the exit code follows from that text alone. The name tables serve
 * both the parsing of names and the printing of them.
 */
#include "bot.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

#include "app/driver.h"
#include "battlefield/level_text.h"
#include "bot_profile.h"
#include "core/afx.h"
#include "core/preloader.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"

namespace {

// The sample rate of a mixed fight's sound.
constexpr int kMixRate = 44100;

constexpr std::array<std::pair<FightMode, std::string_view>, 6> kModeNames = {{
    {FightMode::Normal, "normal"},
    {FightMode::Escape, "escape"},
    {FightMode::Night, "night"},
    {FightMode::Survival, "survival"},
    {FightMode::Clear, "clear"},
    {FightMode::Craft, "craft"},
}};

// A kind is its position here plus one, so "tank" is 4; reordering the names would change the
// kinds they select.
constexpr std::array<std::string_view, 6> kTowerKindNames = {"ghouse", "minigun", "hologram",
                                                             "tank",   "pvo",     "azs"};

// The summary is set before the file is written and so survives a failed write. An earlier failure
// of the fight is kept, as it tells more than the missing file.
void WriteMix(const BotOptions& options, const PlayDriver& driver, BotResult& result) {
  result.mix = SummariseMix(driver.MixedSound(), driver.soundMixRate());
  if (!WriteWave(options.mixFile, driver.MixedSound(), driver.soundMixRate()) && result.failure.empty())
    result.failure = "the mix cannot be written to " + options.mixFile.string();
}

}  // namespace

std::optional<FightMode> ParseFightMode(std::string_view name) {
  for (const auto& [mode, modeName] : kModeNames)
    if (modeName == name) return mode;
  return std::nullopt;
}

// A mode missing from the table prints as "none", which ParseFightMode does not accept back.
std::string_view FightModeName(FightMode mode) {
  for (const auto& [known, name] : kModeNames)
    if (known == mode) return name;
  return "none";
}

std::optional<int> ParseTowerKind(std::string_view name) {
  for (size_t k = 0; k < kTowerKindNames.size(); ++k)
    if (kTowerKindNames[k] == name) return static_cast<int>(k) + 1;
  return std::nullopt;
}

// The range test comes before the index, so 0 and numbers past the table give "any".
std::string_view TowerKindName(int kind) {
  return kind >= 1 && kind <= static_cast<int>(kTowerKindNames.size())
             ? kTowerKindNames[static_cast<size_t>(kind - 1)]
             : "any";
}

std::string BotResultJson(const BotOptions& options, const BotResult& result) {
  // The object stays open here so that optional fields can follow, each bringing its own leading
  // comma; the last line closes it. Doubled braces print as single ones.
  std::string line =
      fmt::format(R"({{"level":{},"mode":"{}","seed":{},"idle":{},"won":{},"armour_percent":{},"waves":{},)"
                  R"("waves_total":{},"towers":{},"research":{},"game_seconds":{:.2f},"wall_seconds":{:.2f})",
                  options.level, FightModeName(options.mode), options.seed, options.idle, result.won,
                  result.armourPercent, result.waves, result.wavesTotal, result.towers, result.research,
                  result.gameSeconds, result.wallSeconds);
  if (options.onlyKind != 0) line += fmt::format(R"(,"only":"{}")", TowerKindName(options.onlyKind));
  if (!result.failure.empty()) {
    std::string escaped;
    for (const char c : result.failure) {
      // A quote or backslash in the message would end or distort the JSON string, so say "x"
      // becomes say \"x\".
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    line += fmt::format(R"(,"error":"{}")", escaped);
  }
  if (result.mix) {
    const SoundMixSummary& mix = *result.mix;
    line += fmt::format(R"(,"mix":{{"seconds":{:.2f},"peak":{:.4f},"rms_left":{:.5f},"rms_right":{:.5f},)"
                        R"("clipped":{},"left_seconds":{},"right_seconds":{},"silent_seconds":{}}})",
                        mix.seconds, mix.peak, mix.rmsLeft, mix.rmsRight, mix.clipped, mix.leftSeconds,
                        mix.rightSeconds, mix.silentSeconds);
  }
  return line + "}";
}

int RunBot(const BotOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  BotResult result;
  PlayDriver driver;
  PlayDriver::Options open;
  open.headless = true;
  // The mixing rate is one of the options for opening, so it has to be set before the driver
  // opens.
  if (!options.mixFile.empty()) open.soundMixRate = kMixRate;
  if (!driver.Open(open)) {
    result.failure = driver.error();
  } else {
    // Seeding after the driver is open and before the profile and scene means that draws made
    // while opening do not shift the fight's own.
    engine::Random::Seed(options.seed);
    if (!engine::Paths::ReadData(LevelResourceName(options.level))) {
      result.failure = fmt::format("level {} has no level text", options.level);
    } else {
      // Held in a local because PlayFight's result replaces the whole struct; it is put back after
      // the fight.
      const int research = PrepareBotProfile(options);
      if (!options.music) AFX::OnOffMusic(false);
      if (!options.effects) AFX::OnOffSound(false);
      if (!options.mixFile.empty()) driver.KeepMixedSound(options.mixSeconds, options.mixSkip);
      if (driver.LoadScene(Preloader::kFightScene))
        result = PlayFight(driver, {.idle = options.idle,
                                    .trace = options.trace,
                                    .fast = options.fast,
                                    .maxGameSeconds = options.maxGameSeconds,
                                    .onlyKind = options.onlyKind});
      else
        result.failure = driver.error();
      result.research = research;
      // This also runs after a failed load or fight, so the sound up to that point is still
      // summarised.
      if (!options.mixFile.empty()) WriteMix(options, driver, result);
    }
  }
  // Taken last, so the time includes opening, loading and writing the mix.
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s\n", BotResultJson(options, result).c_str());
  std::fflush(stdout);
  // A lost fight counts as ended too: only a failure text gives exit code 1.
  const bool ended = result.failure.empty();
  driver.Close();
  return ended ? 0 : 1;
}
