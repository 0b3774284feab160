#include "campaign.h"

#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/level_text.h"
#include "bot.h"
#include "bot_fight.h"
#include "campaign_map.h"
#include "campaign_state.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "fight_ui/boosters.h"
#include "fight_ui/ui_manager.h"
#include "global_map/global_manager.h"
#include "global_map/levels_utils.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace {

constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;
// A scene change from the end window's button, through the preloader.
constexpr int kSceneChangeFrames = 20 * 60;
constexpr int kTapFrames = 10;
// Fights of won levels played for their gold before another try at a lost level.
constexpr int kSideFightsPerTry = 3;
// A normal win pays only the share of the level's gold by which it beats the level's best, so a
// player who keeps winning with damage falls behind on research. Before a new level it replays one
// level won with under this much armour, some levels back, where it has grown since: once each.
constexpr int kReplayBelowArmour = 70;
constexpr int kReplayLevelsBack = 10;
// Before a level's second try, and in side fights, the money booster is bought only with the
// crystals above this many boosters' price.
constexpr int kBoostFreelyFromTry = 2;
constexpr int kBoostersKept = 3;
constexpr double kSecondsPerHour = 3600;

bool InFight() {
  return engine::SceneManager::ActiveName() == Preloader::kFightScene && UIManager::instance &&
         Fight::instance != nullptr;
}

// One fight as the campaign plays it and the line it prints.
struct FightRecord {
  int number = 0;
  int level = 0;
  FightMode mode = FightMode::Normal;
  // The try at the level in normal mode (0 for a fight of a level already won).
  int attempt = 0;
  BotResult result;
  int goldWon = 0;
  int crystalsWon = 0;
};

std::string RecordJson(const FightRecord& record) {
  const BotResult& r = record.result;
  std::string line = fmt::format(
      R"({{"fight":{},"level":{},"mode":"{}","try":{},"won":{},"armour_percent":{},"waves":{},"waves_total":{},)"
      R"("towers":{},"gold_won":{},"crystals_won":{},"gold":{},"crystals":{},"fuel":{},"research":{},)"
      R"("game_seconds":{:.2f},"wall_seconds":{:.2f})",
      record.number, record.level, FightModeName(record.mode), record.attempt, r.won, r.armourPercent,
      r.waves, r.wavesTotal, r.towers, record.goldWon, record.crystalsWon, GlobalVars::GoldNum,
      GlobalVars::CrystalNum, GlobalVars::FuelNum, ResearchOwned(), r.gameSeconds, r.wallSeconds);
  if (!r.failure.empty()) line += fmt::format(R"(,"error":"{}")", r.failure);
  return line + "}";
}

class Campaign {
 public:
  explicit Campaign(const CampaignOptions& options) : options_(options), map_(driver_) {
    state_.seed = options.seed;
    state_.noResearch = options.noResearch;
  }

  int Run() {
    running_ = this;
    static const bool kHooked = (engine::SceneManager::AddUnloadListener([] {
                                   if (running_) running_->StartSceneAfresh();
                                 }),
                                 true);
    (void)kHooked;
    started_ = std::chrono::steady_clock::now();
    const bool opened = options_.resumeFrom.empty() ? Open() : OpenKept();
    const int code = opened ? Play() : kCannotPlay;
    wallSeconds_ = WallSeconds();
    std::printf("%s\n", SummaryJson().c_str());
    std::fflush(stdout);
    driver_.Close();
    CampaignClock::Restore();
    running_ = nullptr;
    if (!resumedUserDir_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(resumedUserDir_, ignored);
    }
    return code;
  }

 private:
  static constexpr int kReachedGoal = 0;
  static constexpr int kCannotPlay = 1;
  static constexpr int kStoppedByLevel = 3;

  // A new player on an empty user folder starts the game, closes the privacy choices and accepts
  // the privacy terms.
  bool Open() {
    PlayDriver::Options open;
    open.headless = true;
    if (!driver_.Open(open)) return Stop(driver_.error());
    CampaignClock::Install();
    engine::Random::Seed(options_.seed);
    if (!driver_.Start() || !driver_.AnswerConsent()) return Stop(driver_.error());
    if (!driver_.RunUntil([] { return engine::World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                          "the privacy window"))
      return Stop(driver_.error());
    driver_.RunFrames(1);
    if (!driver_.Tap("Accept")) return Stop(driver_.error());
    return true;
  }

  // The player comes back to the game on a copy of the kept point's user folder; the clock stands
  // at the point's time until the map is reached, where the kept run stood (`ReachKeptPoint`).
  bool OpenKept() {
    std::string why;
    const std::optional<CampaignState> kept = kept_point::Read(options_.resumeFrom, why);
    if (!kept) return Stop(why);
    state_ = *kept;
    wallBefore_ = state_.wallSeconds;
    options_.seed = state_.seed;
    options_.noResearch = state_.noResearch;
    resumedUserDir_ = std::filesystem::temp_directory_path() / fmt::format("iron-campaign-{}", ::getpid());
    if (!kept_point::CopyUserFolder(options_.resumeFrom, resumedUserDir_, why)) return Stop(why);
    PlayDriver::Options open;
    open.headless = true;
    open.userDir = resumedUserDir_;
    if (!driver_.Open(open)) return Stop(driver_.error());
    CampaignClock::Install(state_.frames, state_.secondsAway, /*held=*/true);
    resumePending_ = true;
    if (!driver_.Start()) return Stop(driver_.error());
    return true;
  }

  int Play() {
    for (;;) {
      if (!driver_.RunUntil([] { return InFight() || MapPlayer::OnMap(); }, "a fight or the map", kLongWait))
        return Fail(driver_.error());
      if (InFight()) {
        if (!PlayCurrentFight()) return kCannotPlay;
        continue;
      }
      if (!map_.Settle()) continue;
      const std::optional<int> code = OnMap();
      if (code) return *code;
    }
  }

  bool PlayCurrentFight() {
    scenesSinceMark_ = 0;
    FightRecord record;
    record.number = ++state_.fights;
    record.level = GlobalVars::CurrLevel;
    record.mode = GlobalVars::FightMode;
    const bool unwon = LevelsUtils::NormalResult(record.level) == 0;
    if (record.mode == FightMode::Normal && unwon) record.attempt = ++state_.tries[record.level];
    const int gold = GlobalVars::GoldNum, crystals = GlobalVars::CrystalNum;
    const auto started = std::chrono::steady_clock::now();
    // The crystals of many wins are kept for the fights that decide: a level's later tries.
    const int kept = record.attempt >= kBoostFreelyFromTry ? 0 : kBoostersKept * Boosters::PRICE_MONEY_BOOST;
    record.result = PlayFight(driver_, {.trace = options_.trace, .fast = true, .crystalsKept = kept});
    record.result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    record.goldWon = GlobalVars::GoldNum - gold;
    record.crystalsWon = GlobalVars::CrystalNum - crystals;
    state_.gameSeconds += record.result.gameSeconds;
    Count(record);
    std::printf("%s\n", RecordJson(record).c_str());
    std::fflush(stdout);
    if (!record.result.failure.empty())
      return Stop(fmt::format("level {} could not be played: {}", record.level, record.result.failure));
    return LeaveFight(record.result.won);
  }

  void Count(const FightRecord& record) {
    if (record.mode != FightMode::Normal || record.attempt == 0) {
      ++state_.sideFights;
      // A side fight that paid nothing is not tried again until the player has grown stronger.
      if (!record.result.won || record.goldWon == 0)
        state_.spentSideFights.insert({record.level, record.mode});
      return;
    }
    if (!record.result.won) return;
    state_.spentSideFights.clear();
    ++state_.levelsWon;
    state_.lastWon = record.level;
    ++state_.triesToWin[record.attempt];
    if (record.result.armourPercent < kFullArmour) ++state_.damagedWins;
    state_.sideFightsSinceLoss = 0;
  }

  // The end window's way out: on to the map (or, after the first level's first win, straight into
  // the second level).
  bool LeaveFight(bool won) {
    const std::string button = won ? "Continue" : "Buttons/Exit";
    const UIManager* ended = UIManager::instance;
    const auto left = [ended] { return !InFight() || UIManager::instance != ended; };
    // The button may wait for the window's opening (a capsule being awarded), and the defeat window
    // swallows taps for a moment after it opens: the player taps again until one takes, which
    // changes the scene at once (so no tap follows one that took).
    std::string tapError;
    const bool gone = driver_.RunUntil(
        [&] {
          if (left()) return true;
          driver_.RunFrames(kTapFrames);
          if (!left() && !driver_.Tap(button)) tapError = driver_.error();
          return left();
        },
        "the way out of the fight", kSceneChangeFrames);
    if (gone) return true;
    return Stop(tapError.empty() ? driver_.error() : driver_.error() + " (" + tapError + ")");
  }

  // One decision on the map: greetings closed, research bought, the next fight chosen and entered.
  // Returns the exit code when the campaign is over.
  std::optional<int> OnMap() {
    map_.CloseGreetings();
    map_.BuyResearch(options_.noResearch);
    if (resumePending_) {
      if (!ReachKeptPoint()) return kCannotPlay;
    } else if (!TakePoint()) {
      return kCannotPlay;
    }
    const std::optional<MapFight> next = NextFight();
    if (!next) return kReachedGoal;
    // A side fight may replay a won level in normal mode: only the level still to win counts tries.
    const bool unwon = LevelsUtils::NormalResult(next->level) == 0;
    if (next->mode == FightMode::Normal && unwon && state_.tries[next->level] >= options_.maxTries) {
      stopped_ = fmt::format("level {} lost {} times", next->level, state_.tries[next->level]);
      return kStoppedByLevel;
    }
    if (!engine::Paths::ReadData(LevelResourceName(next->level)))
      return Fail(fmt::format("level {} has no level text", next->level));
    state_.fuelWaitSeconds += map_.WaitForFuel();
    if (GlobalVars::FuelNum < GlobalVars::FUEL_ON_LEVEL && !GlobalManager::IsInfinityLife())
      return Fail(fmt::format("the tank holds {} fuel after the wait for it", GlobalVars::FuelNum));
    std::string why;
    if (!map_.Enter(*next, why)) return Fail(why);
    if (options_.trace)
      std::fprintf(stderr, "campaign: level %d in %s mode, fuel %d, frame %lld\n", next->level,
                   std::string(FightModeName(next->mode)).c_str(), GlobalVars::FuelNum,
                   static_cast<long long>(CampaignClock::FramesPlayed()));
    if (!driver_.RunUntil([] { return InFight() || !MapPlayer::OnMap(); }, "the fight's start", kLongWait))
      return Fail(driver_.error());
    return std::nullopt;
  }

  int FirstUnwon() const {
    int level = 1;
    while (level <= options_.to && LevelsUtils::NormalResult(level) > 0) ++level;
    return level;
  }

  // On the map before a new level's first try, and on the map where the run reaches its goal, the
  // player's state is taken down (and, with `--keep`, written with the user folder) and the random
  // source is seeded afresh, so that a run resumed here goes on as this one does.
  bool TakePoint() {
    const int level = FirstUnwon();
    if (level == state_.keptBefore) return true;
    state_.keptBefore = level;
    state_.frames = CampaignClock::FramesPlayed();
    state_.secondsAway = CampaignClock::SecondsAway();
    state_.physicsCarry = engine::World::PhysicsCarry();
    state_.wallSeconds = WallSeconds();
    if (!options_.keepDir.empty()) {
      std::string why;
      if (!kept_point::Write(kept_point::ForLevel(options_.keepDir, level), state_, driver_.userDir(), why))
        return Stop(why);
    }
    MarkScenes();
    return true;
  }

  // The resumed game reaches the map, where the kept run stood: the clock goes on from the point's
  // time, and the physics carry and the random source are as they were there.
  bool ReachKeptPoint() {
    resumePending_ = false;
    if (FirstUnwon() != state_.keptBefore)
      return Stop(fmt::format("the kept point was taken before level {}, but the game's save has {} next",
                              state_.keptBefore, FirstUnwon()));
    CampaignClock::GoOn();
    engine::World::SetPhysicsCarry(state_.physicsCarry);
    MarkScenes();
    return true;
  }

  // A kept point and a fight's start mark the count of scenes from which the random source of each
  // scene is seeded.
  void MarkScenes() {
    scenesSinceMark_ = 0;
    engine::Random::Seed(SceneSeed());
  }

  // Before each scene is built its physics steps start afresh and the random source is seeded
  // from the fights played and the scenes built since the last mark: otherwise both would carry
  // what the frames of the loading screen did, whose number depends on what the process had
  // loaded before, and a resumed run would part from the run that kept its point.
  void StartSceneAfresh() {
    ++scenesSinceMark_;
    engine::World::SetPhysicsCarry(0);
    engine::Random::Seed(SceneSeed());
  }

  uint64_t SceneSeed() const {
    return (options_.seed * kSeedStride + static_cast<uint64_t>(state_.fights)) * kSceneStride +
           static_cast<uint64_t>(scenesSinceMark_);
  }

  // The kept run's wall time before the point it was resumed from, and this process's since.
  double WallSeconds() const {
    return wallBefore_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  }

  // The first level not yet won; after a loss there, first some fights of won levels that still
  // pay gold for research, when research is bought.
  std::optional<MapFight> NextFight() {
    const int level = FirstUnwon();
    if (level > options_.to) return std::nullopt;
    if (state_.tries[level] == 0 && state_.replayedBefore != level && !options_.noResearch) {
      state_.replayedBefore = level;
      if (const std::optional<MapFight> replay = DamagedWinToReplay(level)) return replay;
    }
    if (state_.tries[level] > 0 && state_.tries[level] < options_.maxTries && !options_.noResearch &&
        state_.sideFightsSinceLoss < kSideFightsPerTry)
      if (const std::optional<MapFight> side = map_.SideFight(state_.spentSideFights)) {
        ++state_.sideFightsSinceLoss;
        return side;
      }
    state_.sideFightsSinceLoss = 0;
    return MapFight{level, FightMode::Normal};
  }

  // The oldest level won with under `kReplayBelowArmour`, at least `kReplayLevelsBack` before
  // `next`, not replayed yet.
  std::optional<MapFight> DamagedWinToReplay(int next) {
    for (int level = 1; level <= next - kReplayLevelsBack; ++level) {
      const int result = LevelsUtils::NormalResult(level);
      if (result == 0 || result >= kReplayBelowArmour || state_.replayed.contains(level)) continue;
      state_.replayed.insert(level);
      return MapFight{level, FightMode::Normal};
    }
    return std::nullopt;
  }

  bool Stop(const std::string& why) {
    if (stopped_.empty()) stopped_ = why;
    return false;
  }
  int Fail(const std::string& why) {
    Stop(why);
    return kCannotPlay;
  }

  std::string SummaryJson() const {
    const double damagedShare =
        state_.levelsWon > 0 ? static_cast<double>(state_.damagedWins) / state_.levelsWon : 0;
    std::string tries;
    for (const auto& [count, levels] : state_.triesToWin)
      tries += fmt::format(R"({}"{}":{})", tries.empty() ? "" : ",", count, levels);
    std::string stopped;
    for (const char c : stopped_) {
      if (c == '"' || c == '\\') stopped += '\\';
      stopped += c;
    }
    return fmt::format(
        R"({{"summary":true,"to":{},"seed":{},"no_research":{},"levels_won":{},"last_won":{},"fights":{},)"
        R"("side_fights":{},"wins_by_try":{{{}}},"damaged_share":{:.3f},"research":{},"gold":{},"crystals":{},)"
        R"("fuel_wait_hours":{:.1f},"game_hours":{:.2f},"wall_seconds":{:.1f},"stopped":"{}"}})",
        options_.to, options_.seed, options_.noResearch, state_.levelsWon, state_.lastWon, state_.fights,
        state_.sideFights, tries, damagedShare, ResearchOwned(), GlobalVars::GoldNum, GlobalVars::CrystalNum,
        static_cast<double>(state_.fuelWaitSeconds) / kSecondsPerHour, state_.gameSeconds / kSecondsPerHour,
        wallSeconds_, stopped);
  }

  static constexpr int kFullArmour = 100;
  static constexpr uint64_t kSeedStride = 1000003;
  static constexpr uint64_t kSceneStride = 101;
  static inline Campaign* running_ = nullptr;

  CampaignOptions options_;
  PlayDriver driver_;
  MapPlayer map_;
  CampaignState state_;
  // A resumed run reaches the kept point on its first visit to the map.
  bool resumePending_ = false;
  int scenesSinceMark_ = 0;
  std::filesystem::path resumedUserDir_;
  std::chrono::steady_clock::time_point started_;
  double wallBefore_ = 0;
  double wallSeconds_ = 0;
  std::string stopped_;
};

}  // namespace

int RunCampaign(const CampaignOptions& options) { return Campaign(options).Run(); }
