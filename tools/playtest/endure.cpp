#include "endure.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/driver.h"
#include "app/won_levels.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/fight_mode.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "enemies/baza.h"
#include "global_map/global_manager.h"
#include "global_map/levels_utils.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/store.h"

namespace {

namespace fs = std::filesystem;

// The player: past the lessons and the research lesson, rich in gold for research.
constexpr int kLevelsWon = 30;
constexpr int kStartGold = 5'000'000;
constexpr const char* kCrystalPack = "crys1";
// Frames a start may take to reach the global map, and a step to finish.
constexpr int kStartFrames = 1800;
constexpr int kStepFrames = 240;
// Frames after the map is up for the store to grant what was paid before a kill.
constexpr int kGrantFrames = 30;
constexpr int kSettleFrames = 10;
// A kill comes in the first part of a life (the start) now and then, else while it works.
constexpr int kKillsDuringStartPercent = 20;
constexpr int kLongestWorkMs = 1500;
constexpr int kLongestStartMs = 4000;
constexpr int kHangSeconds = 120;
constexpr const char* kJournal = "endure.journal";

// What a life reports to the parent.
struct Shared {
  bool ready = false;  // the start reached the map and the stored state was checked
  long long steps = 0;
  char fault[1024] = {};
};

// The stored progress that the steps change.
struct State {
  long long gold = 0;
  long long crystals = 0;
  long long nodes = 0;
  long long ledger = 0;
  long long wins = 0;  // levels won in normal mode
  bool allGranted = true;
};

State Current() {
  State state{GlobalVars::GoldNum, GlobalVars::CrystalNum, 0, 0, 0, true};
  for (const int result : GlobalVars::levels_normal) state.wins += result > 0 ? 1 : 0;
  for (const auto& category : GLU::updates)
    for (const int bought : category) state.nodes += bought;
  for (const auto& purchase : engine::Store::Ledger()) {
    ++state.ledger;
    state.allGranted = state.allGranted && purchase.granted;
  }
  return state;
}

std::string Line(const char* kind, const State& s) {
  return fmt::format("{} {} {} {} {} {}\n", kind, s.gold, s.crystals, s.nodes, s.ledger, s.wins);
}

// Appends a line and makes sure it is on the disk before the step goes on.
void Append(const fs::path& journal, const std::string& line) {
  const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;
  ::fsync(fd);
  ::close(fd);
}

struct Journal {
  std::optional<State> done;
  // The step begun after the last finished one, if any: "research" with the state it was to lead
  // to, or "purchase" or "win" with the state it began from.
  std::string pending;
  State pendingState;
};

Journal ReadJournal(const fs::path& file) {
  Journal journal;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    State s;
    if (!(fields >> kind >> s.gold >> s.crystals >> s.nodes >> s.ledger >> s.wins))
      continue;  // a torn last line
    if (kind == "done") {
      journal.done = s;
      journal.pending.clear();
    } else {
      journal.pending = kind;
      journal.pendingState = s;
    }
  }
  return journal;
}

bool Same(const State& a, const State& b) {
  return a.gold == b.gold && a.crystals == b.crystals && a.nodes == b.nodes && a.ledger == b.ledger &&
         a.wins == b.wins;
}

// Empty when the stored state is one the game passed through.
std::string Verify(const Journal& journal, const State& now) {
  if (!now.allGranted) return "a paid purchase was not granted at the start";
  if (!journal.done) return {};
  const State& done = *journal.done;
  if (Same(now, done)) return {};
  if (journal.pending == "research" && Same(now, journal.pendingState)) return {};
  const bool sameElse = now.nodes == done.nodes && now.wins == done.wins;
  // The ledger keeps only the latest granted records: once full, a purchase leaves its length.
  const bool oneMorePurchase =
      now.ledger == done.ledger + 1 ||
      (now.ledger == done.ledger && now.ledger == engine::Store::kKeptGrantedRecords);
  if (journal.pending == "purchase" && sameElse && now.gold == done.gold && oneMorePurchase &&
      now.crystals > done.crystals)
    return {};
  // A first win in normal mode always pays gold: the level won and its pay go together.
  if (journal.pending == "win" && now.nodes == done.nodes && now.ledger == done.ledger &&
      now.wins == done.wins + 1 && now.gold > done.gold && now.crystals >= done.crystals)
    return {};
  return fmt::format(
      "stored gold {} crystals {} nodes {} purchases {} wins {}; the last finished step left {} {} {} {} "
      "{}{}",
      now.gold, now.crystals, now.nodes, now.ledger, now.wins, done.gold, done.crystals, done.nodes,
      done.ledger, done.wins, journal.pending.empty() ? "" : ", then a " + journal.pending + " began");
}

bool OnMap() { return GlobalManager::instance && !GlobalManager::isPrewarm; }

void Fault(Shared& shared, const std::string& text) {
  std::snprintf(shared.fault, sizeof shared.fault, "%s", text.c_str());
}

// The cheapest node the gold affords in any tree; null when none.
UpdateModule* CheapestNode(GLUWindow& window, int& tab) {
  UpdateModule* best = nullptr;
  for (int candidate = 1; candidate <= GLUpdate::kTabCount; ++candidate) {
    window.OpenTree(candidate);
    GLUPlayManager* tree = window.updateModule ? window.updateModule->CurrentTree() : nullptr;
    if (!tree) continue;
    for (UpdateModule* node : tree->aPossibleModules)
      if (node->Price <= GlobalVars::GoldNum && (!best || node->Price < best->Price)) {
        best = node;
        tab = candidate;
      }
  }
  return best;
}

class Worker {
 public:
  Worker(PlayDriver& driver, Shared& shared, const fs::path& journal, uint64_t seed)
      : driver_(driver), shared_(shared), journal_(journal), rng_(seed) {}

  void Run() {
    for (;;) {
      const int roll = std::uniform_int_distribution<int>(0, 9)(rng_);
      const bool stepped = roll < 5 ? BuyResearch() : roll < 7 ? BuyCrystals() : roll < 9 ? Win() : Save();
      if (!stepped) return;
      ++shared_.steps;
    }
  }

 private:
  bool BuyResearch() {
    GLUWindow* window = Window();
    int tab = 0;
    UpdateModule* node = window ? CheapestNode(*window, tab) : nullptr;
    if (!node) return Save();
    State after = Current();
    after.gold -= node->Price;
    after.nodes += 1;
    Append(journal_, Line("research", after));
    window->OpenTree(tab);
    window->updateModule->CurrentTree()->OnCell(node->gridX, node->gridY, true);
    window->updateModule->OnUpdBtn();
    driver_.RunFrames(1);
    return Finish();
  }

  bool BuyCrystals() {
    const State before = Current();
    Append(journal_, Line("purchase", before));
    if (!engine::Store::Request(kCrystalPack)) return Finish();
    engine::Store::Confirm();
    const auto granted = [&] {
      const State now = Current();
      return now.crystals > before.crystals && now.allGranted;
    };
    if (!driver_.RunUntil(granted, "the crystal pack's grant", kStepFrames)) {
      Fault(shared_, "a paid crystal pack was not granted: " + driver_.error());
      return false;
    }
    return Finish();
  }

  // The next level's fight, won at once, then back to the map through the preloader.
  bool Win() {
    const State before = Current();
    Append(journal_, Line("win", before));
    window_ = nullptr;
    GlobalVars::CurrLevel = static_cast<int>(before.wins) + 1;
    GlobalVars::CurrChapter = LevelsUtils::GetChapterByLevel(GlobalVars::CurrLevel);
    GlobalVars::FightMode = FightMode::Normal;
    GlobalVars::isFight = true;
    if (!driver_.LoadScene(Preloader::kFightScene) ||
        !driver_.RunUntil([] { return Fight::instance && Map::instance; }, "the fight", kStepFrames)) {
      Fault(shared_, "the fight did not open: " + driver_.error());
      return false;
    }
    driver_.RunFrames(kSettleFrames);
    Baza::armor = Baza::totalArmor;
    Fight::instance->StartWin();
    if (!driver_.RunUntil([&] { return Current().wins > before.wins; }, "the win's result", kStepFrames)) {
      Fault(shared_, "the won fight stored no result: " + driver_.error());
      return false;
    }
    driver_.RunFrames(1);
    Finish();
    GlobalVars::isFight = false;
    engine::SceneManager::Load(Preloader::kScene);
    if (!driver_.RunUntil(OnMap, "the map after the win", kStartFrames)) {
      Fault(shared_, "the map did not come back after a win: " + driver_.error());
      return false;
    }
    return true;
  }

  bool Save() {
    GlobalSaveManager::SaveGame(std::uniform_int_distribution<int>(0, 1)(rng_) == 1);
    driver_.RunFrames(1);
    return Finish();
  }

  bool Finish() {
    Append(journal_, Line("done", Current()));
    return true;
  }

  GLUWindow* Window() {
    if (!window_) {
      window_ = GLUWindow::Create(engine::World::Find("Canvas"));
      if (window_) window_->object().SetActive(true);
    }
    return window_;
  }

  PlayDriver& driver_;
  Shared& shared_;
  fs::path journal_;
  std::mt19937_64 rng_;
  GLUWindow* window_ = nullptr;
};

void PreparePlayer() {
  PrefsM::LoadAll();
  WinLevelsBefore(kLevelsWon + 1);
  GlobalVars::GoldNum = kStartGold;
  PrefsM::SaveResources();
}

// One life: starts the game on the folder, checks what it stored, then works until killed.
int Live(const fs::path& userDir, bool first, uint64_t seed, Shared& shared) {
  PlayDriver driver;
  PlayDriver::Options open;
  open.headless = true;
  open.userDir = userDir;
  if (!driver.Open(open)) {
    Fault(shared, "the game cannot be opened: " + driver.error());
    return 1;
  }
  if (first) {
    PreparePlayer();
    driver.RunFrames(1);
  }
  if (!driver.Start() || !driver.RunUntil(OnMap, "the global map", kStartFrames)) {
    Fault(shared, "the game did not start: " + driver.error());
    return 1;
  }
  driver.RunFrames(kGrantFrames);
  const fs::path journal = userDir / kJournal;
  if (const std::string fault = Verify(ReadJournal(journal), Current()); !fault.empty()) {
    Fault(shared, fault);
    return 1;
  }
  Append(journal, Line("done", Current()));
  shared.ready = true;
  Worker(driver, shared, journal, seed).Run();
  return shared.fault[0] ? 1 : 0;
}

// Waits for a life until its kill moment (in its start only when `mayKillDuringStart`); the exit
// code, or -1 when it was killed as planned.
int KillLife(pid_t child, Shared& shared, std::mt19937_64& rng, bool mayKillDuringStart) {
  const bool duringStart =
      mayKillDuringStart && std::uniform_int_distribution<int>(0, 99)(rng) < kKillsDuringStartPercent;
  const auto started = std::chrono::steady_clock::now();
  const int startMs = std::uniform_int_distribution<int>(0, kLongestStartMs)(rng);
  const int workMs = std::uniform_int_distribution<int>(0, kLongestWorkMs)(rng);
  std::optional<std::chrono::steady_clock::time_point> readyAt;
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    const auto now = std::chrono::steady_clock::now();
    if (shared.ready && !readyAt) readyAt = now;
    const bool due = duringStart ? now - started > std::chrono::milliseconds(startMs)
                                 : readyAt && now - *readyAt > std::chrono::milliseconds(workMs);
    if (due || now - started > std::chrono::seconds(kHangSeconds)) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      if (!due) Fault(shared, "the game hung");
      return due ? -1 : 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

struct Tally {
  int kills = 0;
  int starts = 0;  // lives that reached the map and found a consistent state
  long long steps = 0;
  std::string fault;
};

Tally RunPlayer(const EndureOptions& options, int player, int kills) {
  Tally tally;
  const fs::path userDir =
      fs::temp_directory_path() / fmt::format("iron-endure-{}-{}-{}", ::getpid(), options.seed, player);
  fs::remove_all(userDir);
  fs::create_directories(userDir);
  auto* shared = static_cast<Shared*>(
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (shared == MAP_FAILED) {
    tally.fault = "no memory to share";
    return tally;
  }
  std::mt19937_64 rng(options.seed * 1000003 + static_cast<uint64_t>(player));
  // One life more than kills: the last start only checks.
  for (int life = 0; life <= kills && tally.fault.empty(); ++life) {
    new (shared) Shared{};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(Live(userDir, life == 0, rng(), *shared));
    const bool last = life == kills;
    if (last) {
      // The last start runs until it has checked the state, then is let go.
      while (!shared->ready && waitpid(child, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      if (!shared->ready)
        tally.fault = shared->fault[0] ? shared->fault : "the last start failed";
      else
        ++tally.starts;
      break;
    }
    // The first life makes the player; it is not killed before that is stored.
    const int code = KillLife(child, *shared, rng, life > 0);
    tally.steps += shared->steps;
    if (shared->ready) ++tally.starts;
    if (code == -1) {
      ++tally.kills;
      continue;
    }
    tally.fault = shared->fault[0] ? shared->fault : fmt::format("a life ended by itself with code {}", code);
  }
  munmap(shared, sizeof(Shared));
  std::error_code ignored;
  if (tally.fault.empty())
    fs::remove_all(userDir, ignored);
  else
    tally.fault += " (the folder is kept: " + userDir.string() + ")";
  return tally;
}

}  // namespace

int RunEndure(const EndureOptions& options) {
  const int jobs = std::max(1, options.jobs);
  std::vector<pid_t> players;
  // Each player runs in a process of its own, which forks its lives.
  for (int player = 0; player < jobs; ++player) {
    const int kills = options.kills / jobs + (player < options.kills % jobs ? 1 : 0);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      const auto started = std::chrono::steady_clock::now();
      const Tally tally = RunPlayer(options, player, kills);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      std::printf("%s player %d: %d kills, %d checked starts, %lld steps, %.0f s\n",
                  tally.fault.empty() ? "ok  " : "FAIL", player, tally.kills, tally.starts, tally.steps,
                  seconds);
      if (!tally.fault.empty()) std::printf("       %s\n", tally.fault.c_str());
      std::fflush(stdout);
      _exit(tally.fault.empty() ? 0 : 1);
    }
    players.push_back(child);
  }
  int failed = 0;
  for (const pid_t player : players) {
    int status = 0;
    waitpid(player, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  std::printf("endure: %d kills, %d of %d players passed\n", options.kills, jobs - failed, jobs);
  return failed == 0 ? 0 : 1;
}
