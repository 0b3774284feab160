#include "bot_fight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/driver.h"
#include "app/lesson_player.h"
#include "battlefield/enemy_name.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/wave_manager.h"
#include "bot_planner.h"
#include "bot_player.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "enemies/enemies_type_panel.h"
#include "enemies/enemy.h"
#include "fight_ui/boosters.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/scene/time.h"
#include "store/ads_before_fight.h"
#include "towers/weapon.h"

namespace {

constexpr int kFramesPerSecond = 60;
// The player looks at the field and decides four times a second.
constexpr int kFramesPerLook = 15;
constexpr const char* kSpeedButton = "Hud/Speed";
// A craft battle opens with its help window over the paused fight; a tap anywhere closes it.
constexpr const char* kCraftHelp = "CraftPanel/Help";
constexpr const char* kMoneyBoosterButton = "Hud/BoostMoney";
// The armour percent under which the player spends crystals on the money booster.
constexpr int kMoneyBoostBelowArmour = 80;
constexpr int kTapFrames = 2;
constexpr const char* kMoneyOfferClose = "AdsBeforeFight/Window/Panel/Close";

std::vector<MapCell> BuildablePlates(const BotPlayer& player) {
  std::vector<MapCell> plates;
  for (int x = 0; x < Map::aMap.Width(); ++x)
    for (int y = 0; y < Map::aMap.Height(); ++y)
      if (player.CanBuildOn({x, y})) plates.push_back({x, y});
  return plates;
}

int PlayerTowerCount() {
  int count = 0;
  std::vector<const Weapon*> counted;
  for (int x = 0; x < Map::aWeaponPlace.Width(); ++x)
    for (int y = 0; y < Map::aWeaponPlace.Height(); ++y) {
      const Weapon* tower = Map::aWeaponPlace(x, y);
      if (!tower || tower->isBase || std::find(counted.begin(), counted.end(), tower) != counted.end())
        continue;
      counted.push_back(tower);
      ++count;
    }
  return count;
}

bool MoneyOfferShown() {
  const AdsBeforeFight* offer = AdsBeforeFight::Current();
  return offer && offer->window && offer->window->activeInHierarchy();
}

// One look at the field: what a player sees of the enemies, then the moves the money allows.
void Trace(const BotPlanner::Move& move, bool done, long frame) {
  const bool build = move.kind == BotPlanner::Move::Kind::Build;
  std::fprintf(stderr,
               "%8.2f s  wave %2d  armour %3d%%  money %5d  %s %s %d at %d,%d for %d (worth %.4f a coin)%s\n",
               static_cast<double>(frame) / kFramesPerSecond, WaveManager::tempNumWave,
               Baza::GetCurrPercent(), Fight::money, build ? "build" : "upgrade", build ? "kind" : "level",
               build ? move.towerKind : (move.tower ? move.tower->level : 0), move.cell.x, move.cell.y,
               move.price, static_cast<double>(move.worth), done ? "" : " REFUSED");
}

// Once the bases have taken a blow, the crystals the player has earned buy the money booster, as
// its two taps do (choose, use).
void UseMoneyBooster(PlayDriver& driver, int crystalsKept, bool trace) {
  const Boosters* boosters = Boosters::instance;
  if (!boosters || Fight::isGlobalPause || Baza::GetCurrPercent() >= kMoneyBoostBelowArmour ||
      GlobalVars::CrystalNum < Boosters::PRICE_MONEY_BOOST + crystalsKept ||
      !boosters->IsReady(Boosters::BoostType::Money))
    return;
  if (!driver.Tap(kMoneyBoosterButton)) return;
  driver.RunFrames(kTapFrames);
  driver.Tap(kMoneyBoosterButton);
  driver.RunFrames(kTapFrames);
  if (trace) std::fprintf(stderr, "money booster, crystals left %d\n", GlobalVars::CrystalNum);
}

// The enemies on the field at the last look, to count each arrival once however long it stays.
using OnField = std::set<const Enemy*>;

// When the bases lose armour, what is on the field: kind, life left of total, position on its path.
void TraceArmourLoss(const Fight& fight, int& lastPercent, long frame) {
  const int percent = Baza::GetCurrPercent();
  if (percent == lastPercent) return;
  lastPercent = percent;
  std::fprintf(stderr, "%8.2f s  armour %3d%%, on the field:", static_cast<double>(frame) / kFramesPerSecond,
               percent);
  for (const auto& handle : *fight.aEnemy) {
    const Enemy* enemy = handle.TryGet();
    if (!enemy || !enemy->object().activeInHierarchy()) continue;
    std::fprintf(stderr, " %s%s %.0f/%.0f@%zu", EnemyNameToString(enemy->enemyName).c_str(),
                 enemy->isBoss ? "(boss)" : "", static_cast<double>(enemy->life),
                 static_cast<double>(enemy->totalLife), enemy->path.size());
  }
  std::fprintf(stderr, "\n");
}

void Look(Fight& fight, BotPlayer& player, BotPlanner& planner, OnField& onField, bool trace, long frame) {
  int flyers = 0, enemies = 0;
  OnField now;
  for (const auto& handle : *fight.aEnemy) {
    const Enemy* enemy = handle.TryGet();
    if (!enemy || !enemy->object().activeInHierarchy()) continue;
    now.insert(enemy);
    if (onField.contains(enemy)) continue;
    ++enemies;
    if (enemy->flying)
      ++flyers;
    else
      planner.NoteGroundLife(enemy->category, enemy->totalLife);
  }
  onField = std::move(now);
  // The wave-type panel shows, before a wave, an icon for each kind of enemy it brings.
  const EnemiesTypePanel* panel = EnemiesTypePanel::instance;
  const bool panelShown = panel && panel->object().activeInHierarchy();
  const auto shows = [](const engine::Ref<engine::Object>& icon) {
    return icon && icon->activeInHierarchy();
  };
  // Flyers come with the flyers' icon or the road flyers' (airships and drones over the road; the
  // jumpers it also stands for are no flyers, but the icon does not tell them apart).
  const bool announced = panelShown && (shows(panel->fly) || shows(panel->onRoad));
  planner.NoteFlyersSeen(flyers, enemies, announced);
  if (panelShown && (shows(panel->heavy) || shows(panel->spec))) planner.NoteHeavyAnnounced();
  // Several moves may fit the money; a refused one (the path check) ends the look.
  while (!FightEnded()) {
    const std::optional<BotPlanner::Move> move = planner.Choose(Fight::money, BuildablePlates(player));
    if (!move) return;
    if (trace) Trace(*move, true, frame);
    const bool done = move->kind == BotPlanner::Move::Kind::Build ? player.Build(move->cell, move->towerKind)
                                                                  : player.Upgrade(*move->tower);
    if (!done) {
      if (trace) Trace(*move, false, frame);
      return;
    }
  }
}

// The field as the bot leaves it: road '.', free plate 'o', tower by kind, route '*'.
void TraceField(const Fight& fight) {
  std::vector<std::string> rows(static_cast<size_t>(Map::aMap.Height()),
                                std::string(static_cast<size_t>(Map::aMap.Width()), ' '));
  for (int x = 0; x < Map::aMap.Width(); ++x)
    for (int y = 0; y < Map::aMap.Height(); ++y) {
      char& c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      const MapObjType kind = Map::aMap(x, y);
      if (kind == MapObjType::Plate)
        c = 'o';
      else if (kind != MapObjType::nul)
        c = static_cast<char>('0' + static_cast<int>(kind) - 1);
      else if (Map::roadGraph(x, y))
        c = '.';
    }
  for (const Path& path : fight.aPathes)
    for (const GraphNode& node : path)
      if (Map::aMap.Contains(node.x, node.y) && Map::aMap(node.x, node.y) == MapObjType::nul)
        rows[static_cast<size_t>(node.y)][static_cast<size_t>(node.x)] = '*';
  for (const std::string& row : rows) std::fprintf(stderr, "|%s|\n", row.c_str());
}

}  // namespace

bool FightEnded() { return UIManager::instance && !UIManager::instance->openWindow.empty(); }

BotResult PlayFight(PlayDriver& driver, const FightPlan& options) {
  BotResult result;
  Map* map = Map::instance;
  Fight* fight = map ? map->fight : nullptr;
  if (!fight || !UIManager::instance) {
    result.failure = "the fight scene has no map, fight or interface";
    return result;
  }
  BotPlayer player(*map);
  BotPlanner planner(*map);
  planner.KeepTo(options.onlyKind);
  LessonPlayer lesson(driver);
  OnField onField;
  const auto frameLimit = static_cast<long>(options.maxGameSeconds * kFramesPerSecond);
  const long firstFrame = engine::Time::frameCount();
  long frames = 0;
  // A fight in which nothing moves for this long waits for something the player cannot give.
  constexpr long kStandstillFrames = 10L * 60 * kFramesPerSecond;
  long lastChange = 0;
  // Frames of game time at normal speed: a frame at double speed counts twice.
  long gameFrames = 0;
  auto state = [&fight] { return std::tuple(WaveManager::tempNumWave, fight->aEnemy->size(), Fight::money); };
  auto lastState = state();
  int lastPercent = Baza::GetCurrPercent();
  while (!FightEnded() && gameFrames < frameLimit) {
    if (state() != lastState) {
      lastState = state();
      lastChange = frames;
    } else if (frames - lastChange > kStandstillFrames) {
      result.failure = "the fight stands still";
      break;
    }
    // The fight's money video is offered once in a window over the field: the player declines it.
    if (MoneyOfferShown()) {
      if (!driver.Tap(kMoneyOfferClose)) {
        result.failure = "the money offer could not be declined: " + driver.error();
        break;
      }
      driver.RunFrames(kTapFrames);
      continue;
    }
    // A lesson's request comes first: it locks the field until the player does what it asks.
    const bool lessonAsks = (TutorManager::isActive || TutorManager::isCutscene) && lesson.HasRequest();
    if (lessonAsks) {
      const long before = engine::Time::frameCount();
      if (!lesson.Step()) {
        result.failure = "the lesson could not be followed: " + driver.error();
        break;
      }
      gameFrames += (engine::Time::frameCount() - before) * Fight::kTime;
    } else {
      const CraftMode* craft = CraftMode::instance;
      if (craft && craft->tutorWindow && craft->tutorWindow->object().activeInHierarchy())
        driver.Tap(kCraftHelp);
      if (options.fast && Fight::kTime == 1 && !Fight::isGlobalPause) driver.Tap(kSpeedButton);
      if (options.trace) TraceArmourLoss(*fight, lastPercent, frames);
      if (!options.idle) {
        UseMoneyBooster(driver, options.crystalsKept, options.trace);
        Look(*fight, player, planner, onField, options.trace, frames);
      }
      driver.RunFrames(kFramesPerLook);
      gameFrames += kFramesPerLook * Fight::kTime;
    }
    frames = engine::Time::frameCount() - firstFrame;
  }
  if (options.trace) TraceField(*fight);
  if (!FightEnded() && result.failure.empty())
    result.failure = fmt::format("no end after {} s of game time", options.maxGameSeconds);
  if (!result.failure.empty() && TutorManager::isActive)
    result.failure += fmt::format(", the lesson waiting at step {}", TutorManager::stepNum);
  if (options.trace) {
    for (const std::string& move : lesson.log) std::fprintf(stderr, "lesson: %s\n", move.c_str());
    for (const auto& control : driver.Layout().controls)
      if (control.interactable && control.onScreen)
        std::fprintf(stderr, "tappable: %s\n", control.path.c_str());
  }
  result.won = UIManager::instance->openWindow == "win";
  result.armourPercent = Baza::GetCurrPercent();
  const bool survival = GlobalVars::FightMode == FightMode::Survival;
  result.waves = survival ? WaveManager::surviveWaveNum : WaveManager::tempNumWave;
  result.wavesTotal = survival ? 0 : WaveManager::WaveCount();
  result.towers = PlayerTowerCount();
  result.gameSeconds = static_cast<double>(gameFrames) / kFramesPerSecond;
  return result;
}
