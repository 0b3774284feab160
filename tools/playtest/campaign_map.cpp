#include "campaign_map.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/driver.h"
#include "bot_research.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/preloader.h"
#include "core/small_windows_class.h"
#include "global_map/fuel_refill.h"
#include "global_map/gl_top_panel.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/gsector_mode_window.h"
#include "global_map/levels_utils.h"
#include "global_map/research/glu_window.h"
#include "platform/base/clock.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace {

// 2026-01-05 08:00 UTC, a Monday: the morning the campaign's player starts.
constexpr int64_t kFirstMorning = 1767600000;
constexpr int64_t kFramesPerSecond = 60;
// The map's start: the rewards fly in for about three seconds, a new chapter slides in.
constexpr int kSettleFrames = 5 * 60;
constexpr int kTapFrames = 10;
// A window queue longer than this is not drained: something reopens itself.
constexpr int kMostGreetings = 20;
constexpr std::string_view kUpgradesButton = "Canvas/Upgrades";
constexpr std::string_view kUpgradesClose = "UpgradeWindow/Panel/Close";
// The two trees of the map's upgrade lesson: the siege house's and the minigun's.
constexpr int kLessonTabs[] = {GLU::GLUGhouse + 1, GLU::GLUMinigun + 1};
constexpr int kFullNormal = 100;
// The buttons that say no to a window, in the order a player in a hurry looks for them.
constexpr std::string_view kDeclineAnswers[] = {"No", "Later", "Ok", "Close"};

bool Shown(const engine::Object& object) { return object.activeInHierarchy(); }

}  // namespace

void CampaignClock::Install(int64_t frames, int64_t away, bool held) {
  frames_ = frames;
  away_ = away;
  held_ = held;
  installed_ = true;
  // The frame loop keeps its systems for the life of the process.
  static const bool kHooked = (engine::World::AddSystem(engine::FramePhase::Input, CountFrame), true);
  (void)kHooked;
  engine::Clock::Override([] { return kFirstMorning + frames_ / kFramesPerSecond + away_; });
}

void CampaignClock::CountFrame() {
  const std::string& scene = engine::SceneManager::ActiveName();
  if (installed_ && !held_ && scene != Preloader::kScene && scene != StartGameManager::kScene) ++frames_;
}

void CampaignClock::Restore() {
  installed_ = false;
  engine::Clock::Override({});
}

void CampaignClock::SpendAway(int64_t seconds) {
  engine::World::BroadcastFocus(false);
  away_ += seconds;
  engine::World::BroadcastFocus(true);
}

int ResearchOwned() {
  int owned = 0;
  for (const std::vector<int>& tree : GLU::updates)
    owned += static_cast<int>(std::count(tree.begin(), tree.end(), 1));
  return owned;
}

bool MapPlayer::OnMap() {
  return engine::SceneManager::ActiveName() == Preloader::kGlobalMapScene && GlobalManager::instance &&
         GLTopPanel::instance;
}

bool MapPlayer::Settle() {
  driver_.RunFrames(kSettleFrames);
  return OnMap();
}

int MapPlayer::CloseGreetings() {
  int closed = 0;
  while (closed < kMostGreetings) {
    engine::Ref<SmallWindowsClass> open;
    for (SmallWindowsClass* window : engine::World::FindComponents<SmallWindowsClass>())
      if (Shown(window->object())) open = engine::Ref<SmallWindowsClass>(window);
    if (!open) break;
    // A tap on the backdrop beside the window closes it; the queue then shows the next one. A
    // window that asks for an answer (the rating question, a timed offer) stays, and is declined by
    // its own buttons; while one is up the map's top panel is hidden and counts no fuel.
    open->Close();
    driver_.RunFrames(kTapFrames);
    if (open && Shown(open->object())) {
      if (!Decline(open->object())) break;
      driver_.RunFrames(kTapFrames);
    }
    ++closed;
  }
  return closed;
}

bool MapPlayer::Decline(const engine::Object& window) {
  const std::string inside = window.Path() + "/";
  const engine::LayoutReport layout = driver_.Layout();
  for (const std::string_view answer : kDeclineAnswers)
    for (const engine::ControlReport& control : layout.controls)
      if (control.interactable && control.onScreen && control.path.starts_with(inside) &&
          control.path.ends_with(answer) && control.path[control.path.size() - answer.size() - 1] == '/')
        return driver_.Tap(control.path);
  return false;
}

int MapPlayer::BuyResearch(bool onlyLessonNodes) {
  if (!driver_.Tap(kUpgradesButton)) return 0;
  driver_.RunFrames(kTapFrames);
  GLUWindow* window = engine::World::FindComponent<GLUWindow>();
  int bought = 0;
  if (window && onlyLessonNodes) {
    for (const int tab : kLessonTabs)
      if (GLU::updates.size() >= static_cast<size_t>(tab) &&
          !GLU::updates[static_cast<size_t>(tab - 1)].empty() &&
          GLU::updates[static_cast<size_t>(tab - 1)][0] == 0)
        bought += BuyCheapestResearch(*window, {tab}, 1);
  } else if (window) {
    bought = BuyCheapestResearch(*window, UsefulResearchTabs(), std::numeric_limits<int>::max());
  }
  driver_.Tap(kUpgradesClose);
  driver_.RunFrames(kTapFrames);
  return bought;
}

int64_t MapPlayer::WaitForFuel() {
  if (GlobalVars::FuelNum >= GlobalVars::FUEL_ON_LEVEL || GlobalManager::IsInfinityLife()) return 0;
  const int64_t units = GlobalVars::FUEL_ON_LEVEL - GlobalVars::FuelNum;
  const int64_t seconds = units * FuelRefill::kSecondsPerUnit;
  CampaignClock::SpendAway(seconds);
  driver_.RunFrames(kTapFrames);
  return seconds;
}

std::optional<MapFight> MapPlayer::SideFight(const std::set<MapFight>& avoid) const {
  const GlobalManager* map = GlobalManager::instance;
  if (!map) return std::nullopt;
  for (int level = LevelsUtils::GetMaxLastLevel(); level >= 1; --level) {
    const int normal = LevelsUtils::NormalResult(level);
    if (normal == 0 || !map->GetGSectorByLevel(level)) continue;
    std::vector<MapFight> paying;
    if (normal < kFullNormal) paying.push_back({level, FightMode::Normal});
    if (GSectorModeWindow::EscapeGoldStillToWin(level) > 0) paying.push_back({level, FightMode::Escape});
    if (LevelsUtils::EscapeResult(level) > 0 && GSectorModeWindow::NightGoldStillToWin(level) > 0)
      paying.push_back({level, FightMode::Night});
    for (const MapFight& fight : paying)
      if (!avoid.contains(fight)) return fight;
  }
  return std::nullopt;
}

bool MapPlayer::Enter(const MapFight& fight, std::string& why) {
  GlobalManager* map = GlobalManager::instance;
  const int chapter = LevelsUtils::GetChapterByLevel(fight.level);
  if (map && !map->GetGSectorByLevel(fight.level) && GlobalVars::CurrChapter != chapter) {
    map->GoToChapter(chapter);
    driver_.RunFrames(kSettleFrames);
  }
  GSector* sector = map ? map->GetGSectorByLevel(fight.level) : nullptr;
  if (!sector) {
    why = "level " + std::to_string(fight.level) + " has no sector on the map of chapter " +
          std::to_string(chapter);
    return false;
  }
  const MapCell cell{sector->coordX, sector->coordY};
  // The first tap selects the sector; on a sector not yet won in full the second enters its
  // normal fight, on a won one the first opens the window of the other modes.
  map->OnSector(cell);
  driver_.RunFrames(kTapFrames);
  if (fight.mode == FightMode::Normal) {
    map->OnSector(cell);
  } else if (map->modesWindow) {
    GSectorModeWindow& modes = *map->modesWindow;
    if (fight.mode == FightMode::Escape) modes.InEscapeMode();
    if (fight.mode == FightMode::Night) modes.InNightMode();
  }
  // No frames are run here: the caller waits for the scene change, so that the fight's first
  // frames are played by the bot however long the load takes.
  return true;
}
