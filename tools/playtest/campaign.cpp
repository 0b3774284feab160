#include "campaign.h"

#include <fmt/format.h>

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
  explicit Campaign(const CampaignOptions& options) : options_(options), map_(driver_) {}

  int Run() {
    const auto started = std::chrono::steady_clock::now();
    const int code = Open() ? Play() : kCannotPlay;
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", SummaryJson().c_str());
    std::fflush(stdout);
    driver_.Close();
    CampaignClock::Restore();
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
    FightRecord record;
    record.number = ++fights_;
    record.level = GlobalVars::CurrLevel;
    record.mode = GlobalVars::FightMode;
    const bool unwon = LevelsUtils::NormalResult(record.level) == 0;
    if (record.mode == FightMode::Normal && unwon) record.attempt = ++tries_[record.level];
    const int gold = GlobalVars::GoldNum, crystals = GlobalVars::CrystalNum;
    const auto started = std::chrono::steady_clock::now();
    // The crystals of many wins are kept for the fights that decide: a level's later tries.
    const int kept = record.attempt >= kBoostFreelyFromTry ? 0 : kBoostersKept * Boosters::PRICE_MONEY_BOOST;
    record.result = PlayFight(driver_, {.trace = options_.trace, .fast = true, .crystalsKept = kept});
    record.result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    record.goldWon = GlobalVars::GoldNum - gold;
    record.crystalsWon = GlobalVars::CrystalNum - crystals;
    gameSeconds_ += record.result.gameSeconds;
    Count(record);
    std::printf("%s\n", RecordJson(record).c_str());
    std::fflush(stdout);
    if (!record.result.failure.empty())
      return Stop(fmt::format("level {} could not be played: {}", record.level, record.result.failure));
    return LeaveFight(record.result.won);
  }

  void Count(const FightRecord& record) {
    if (record.mode != FightMode::Normal || record.attempt == 0) {
      ++sideFights_;
      // A side fight that paid nothing is not tried again until the player has grown stronger.
      if (!record.result.won || record.goldWon == 0) spentSideFights_.insert({record.level, record.mode});
      return;
    }
    if (!record.result.won) return;
    spentSideFights_.clear();
    ++levelsWon_;
    lastWon_ = record.level;
    ++triesToWin_[record.attempt];
    if (record.result.armourPercent < kFullArmour) ++damagedWins_;
    sideFightsSinceLoss_ = 0;
  }

  // The end window's way out: on to the map (or, after the first level's first win, straight into
  // the second level).
  bool LeaveFight(bool won) {
    const std::string button = won ? "Continue" : "Buttons/Exit";
    const UIManager* ended = UIManager::instance;
    const auto left = [ended] { return !InFight() || UIManager::instance != ended; };
    // The button may wait for the window's opening (a capsule being awarded); one tap that takes
    // starts the change of scene, which a second tap would start again.
    const bool tapped = driver_.RunUntil(
        [&] {
          if (left()) return true;
          driver_.RunFrames(kTapFrames);
          return driver_.Tap(button);
        },
        "the end window's button", kSceneChangeFrames);
    if (!tapped) return Stop(driver_.error());
    return driver_.RunUntil(left, "the way out of the fight", kSceneChangeFrames) || Stop(driver_.error());
  }

  // One decision on the map: greetings closed, research bought, the next fight chosen and entered.
  // Returns the exit code when the campaign is over.
  std::optional<int> OnMap() {
    map_.CloseGreetings();
    map_.BuyResearch(options_.noResearch);
    const std::optional<MapFight> next = NextFight();
    if (!next) return kReachedGoal;
    // A side fight may replay a won level in normal mode: only the level still to win counts tries.
    const bool unwon = LevelsUtils::NormalResult(next->level) == 0;
    if (next->mode == FightMode::Normal && unwon && tries_[next->level] >= options_.maxTries) {
      stopped_ = fmt::format("level {} lost {} times", next->level, tries_[next->level]);
      return kStoppedByLevel;
    }
    if (!engine::Paths::ReadData(LevelResourceName(next->level)))
      return Fail(fmt::format("level {} has no level text", next->level));
    fuelWaitSeconds_ += map_.WaitForFuel();
    if (GlobalVars::FuelNum < GlobalVars::FUEL_ON_LEVEL && !GlobalManager::IsInfinityLife())
      return Fail(fmt::format("the tank holds {} fuel after the wait for it", GlobalVars::FuelNum));
    engine::Random::Seed(options_.seed * kSeedStride + static_cast<uint64_t>(fights_));
    std::string why;
    if (!map_.Enter(*next, why)) return Fail(why);
    if (options_.trace)
      std::fprintf(stderr, "campaign: level %d in %s mode, fuel %d\n", next->level,
                   std::string(FightModeName(next->mode)).c_str(), GlobalVars::FuelNum);
    if (!driver_.RunUntil([] { return InFight() || !MapPlayer::OnMap(); }, "the fight's start", kLongWait))
      return Fail(driver_.error());
    return std::nullopt;
  }

  // The first level not yet won; after a loss there, first some fights of won levels that still
  // pay gold for research, when research is bought.
  std::optional<MapFight> NextFight() {
    int level = 1;
    while (level <= options_.to && LevelsUtils::NormalResult(level) > 0) ++level;
    if (level > options_.to) return std::nullopt;
    if (tries_[level] == 0 && replayedBefore_ != level && !options_.noResearch) {
      replayedBefore_ = level;
      if (const std::optional<MapFight> replay = DamagedWinToReplay(level)) return replay;
    }
    if (tries_[level] > 0 && tries_[level] < options_.maxTries && !options_.noResearch &&
        sideFightsSinceLoss_ < kSideFightsPerTry)
      if (const std::optional<MapFight> side = map_.SideFight(spentSideFights_)) {
        ++sideFightsSinceLoss_;
        return side;
      }
    sideFightsSinceLoss_ = 0;
    return MapFight{level, FightMode::Normal};
  }

  // The oldest level won with under `kReplayBelowArmour`, at least `kReplayLevelsBack` before
  // `next`, not replayed yet.
  std::optional<MapFight> DamagedWinToReplay(int next) {
    for (int level = 1; level <= next - kReplayLevelsBack; ++level) {
      const int result = LevelsUtils::NormalResult(level);
      if (result == 0 || result >= kReplayBelowArmour || replayed_.contains(level)) continue;
      replayed_.insert(level);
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
    const double damagedShare = levelsWon_ > 0 ? static_cast<double>(damagedWins_) / levelsWon_ : 0;
    std::string tries;
    for (const auto& [count, levels] : triesToWin_)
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
        options_.to, options_.seed, options_.noResearch, levelsWon_, lastWon_, fights_, sideFights_, tries,
        damagedShare, ResearchOwned(), GlobalVars::GoldNum, GlobalVars::CrystalNum,
        static_cast<double>(fuelWaitSeconds_) / kSecondsPerHour, gameSeconds_ / kSecondsPerHour, wallSeconds_,
        stopped);
  }

  static constexpr int kFullArmour = 100;
  static constexpr uint64_t kSeedStride = 1000003;

  CampaignOptions options_;
  PlayDriver driver_;
  MapPlayer map_;
  std::map<int, int> tries_;       // normal-mode tries by level
  std::map<int, int> triesToWin_;  // levels by the try that won them
  std::set<MapFight> spentSideFights_;
  std::set<int> replayed_;  // levels replayed for the gold their damaged win left
  int replayedBefore_ = 0;  // the new level before which a damaged win was last replayed
  int fights_ = 0;
  int sideFights_ = 0;
  int sideFightsSinceLoss_ = 0;
  int levelsWon_ = 0;
  int lastWon_ = 0;
  int damagedWins_ = 0;
  int64_t fuelWaitSeconds_ = 0;
  double gameSeconds_ = 0;
  double wallSeconds_ = 0;
  std::string stopped_;
};

}  // namespace

int RunCampaign(const CampaignOptions& options) { return Campaign(options).Run(); }
