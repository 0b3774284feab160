#include "monkey.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/driver.h"
#include "app/won_levels.h"
#include "battlefield/fight.h"
#include "bot_research.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "editor/map_canvas.h"
#include "global_map/levels_utils.h"
#include "global_map/research/glu_window.h"
#include "platform/app/app_loop.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/app.h"
#include "platform/ui/canvas.h"
#include "save_server.h"

namespace {

using engine::Input;
using engine::Key;

constexpr int kFramesPerSecond = 60;
// A screen without an enabled control, a running fight or a scene on its way for this long has no
// way on. Cut scenes and level-end count-ups stay well below it.
constexpr int kStuckSeconds = 30;
// How often the screen is looked at for a way on; the other checks run every frame.
constexpr int kWayOnEvery = 15;
// A life whose frame count has not moved for this long (wall time, sanitizers included) hangs.
constexpr int kHangSeconds = 180;
// The actions kept for the report of a fault.
constexpr size_t kRecentActions = 12;
constexpr int kLeftButton = 0;
// Controls the monkey does not tap: the editor's developers' panel loads a test account from the
// development copy of the save server, which does not run beside the monkey, so each tap could
// only end in the logged request error.
constexpr std::array<std::string_view, 1> kLeftAlone = {"/Dev/Load/"};
constexpr int kRedraws = 8;
// The fingers of a pinch: the mouse is finger 0.
constexpr int kPinchFingers[] = {1, 2};

// The three players the monkey is let loose on, made through the game's own save paths.
struct Profile {
  const char* name;
  // Levels won before this one in normal mode; 0 for a new player who has not even accepted the
  // privacy terms.
  int level;
  // Research nodes bought, the cheapest first, as the upgrade window sells them.
  int research;
  int gold;
  int crystals;
  int fuel;
};
constexpr std::array<Profile, 3> kProfiles = {{
    {"fresh", 0, 0, 0, 0, 0},
    {"middle", 120, 25, 4000, 600, 80},
    {"late", 411, 70, 60000, 9000, 300},
}};
// Gold enough for any node while the profile's research is bought.
constexpr int kResearchPurse = 50'000'000;

// What a life (one run of the game in a process of its own) reports to the parent through memory
// both share.
struct Shared {
  long long frames = 0;
  long long actions = 0;
  int lives = 0;
  char fault[2048] = {};
};

enum LifeEnd { kBudgetSpent = 0, kFault = 1, kQuit = 3 };

constexpr std::array kKeys = {Key::Escape, Key::Enter,  Key::Space, Key::Backspace, Key::Delete, Key::Tab,
                              Key::Left,   Key::Right,  Key::Up,    Key::Down,      Key::Plus,   Key::Minus,
                              Key::Digit1, Key::Digit2, Key::Z,     Key::Y,         Key::S,      Key::P,
                              Key::F1,     Key::F5,     Key::Home,  Key::End};
// Typed into whatever field has the focus: the separators of the saved texts among them.
constexpr std::array<const char*, 9> kTexts = {
    "7", "-1", "abc", "|", "!", "&&&", ",,", "\xc3\xa9\xd0\x96", "999999999"};

class Monkey {
 public:
  Monkey(PlayDriver& driver, Shared& shared, long long budget, uint64_t seed, bool trace)
      : driver_(driver), shared_(shared), budget_(budget), rng_(seed), trace_(trace) {
    errorsAtStart_ = engine::log::ErrorCount();
  }

  // Acts until the budget is spent, a check fails or the game quits.
  LifeEnd Run() {
    while (shared_.frames < budget_) {
      if (!Act()) return end_;
      ++shared_.actions;
    }
    return kBudgetSpent;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  float Fraction() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
  // A point of the screen, outside the controls left alone (a few more draws, then any point).
  glm::vec2 AnyPoint() {
    const glm::vec2 size = glm::vec2(engine::Screen::size());
    const auto draw = [&] { return glm::vec2(Fraction() * size.x, Fraction() * size.y); };
    std::vector<engine::UiRect> avoided;
    for (const auto& control : driver_.Layout().controls)
      if (LeftAlone(control.path)) avoided.push_back(control.screenRect);
    glm::vec2 point = draw();
    for (int tries = 0; tries < kRedraws; ++tries) {
      if (std::none_of(avoided.begin(), avoided.end(),
                       [&](const engine::UiRect& rect) { return rect.Contains(point); }))
        break;
      point = draw();
    }
    return point;
  }

  void Note(std::string action) {
    if (trace_) std::fprintf(stderr, "monkey %lld: %s\n", shared_.frames, action.c_str());
    recent_.push_back(fmt::format("frame {}: {}", shared_.frames, std::move(action)));
    if (recent_.size() > kRecentActions) recent_.pop_front();
  }

  bool Act() {
    const int roll = Between(0, 99);
    if (roll < 40) return TapControl();
    if (roll < 55) return Tap(AnyPoint(), "anywhere");
    if (roll < 65) return Drag();
    if (roll < 70) return Wheel();
    if (roll < 74) return Pinch();
    if (roll < 84) return PressKey();
    if (roll < 88) return Type();
    if (roll < 92) return Hold();
    return Wait(Between(1, 90));
  }

  static bool LeftAlone(std::string_view path) {
    return std::any_of(kLeftAlone.begin(), kLeftAlone.end(),
                       [&](std::string_view part) { return path.find(part) != std::string_view::npos; });
  }

  bool TapControl() {
    std::vector<engine::ControlReport> usable;
    for (auto& control : driver_.Layout().controls)
      if (control.interactable && control.onScreen && !LeftAlone(control.path))
        usable.push_back(std::move(control));
    if (usable.empty()) return Wait(kWayOnEvery);
    const auto& control = usable[static_cast<size_t>(Between(0, static_cast<int>(usable.size()) - 1))];
    const glm::vec2 at = control.screenRect.min + control.screenRect.size * glm::vec2(Fraction(), Fraction());
    return Tap(at, control.path);
  }

  bool Tap(glm::vec2 at, const std::string& what) {
    Note(fmt::format("tap {} at {:.0f},{:.0f}", what, at.x, at.y));
    Input::InjectMouseMove(at);
    Input::InjectMouseButton(kLeftButton, true, at);
    if (!Step()) return false;
    Input::InjectMouseButton(kLeftButton, false, at);
    return Step();
  }

  bool Hold() {
    const glm::vec2 at = AnyPoint();
    const int frames = Between(20, 90);
    Note(fmt::format("hold at {:.0f},{:.0f} for {} frames", at.x, at.y, frames));
    Input::InjectMouseMove(at);
    Input::InjectMouseButton(kLeftButton, true, at);
    for (int i = 0; i < frames; ++i)
      if (!Step()) return false;
    Input::InjectMouseButton(kLeftButton, false, at);
    return Step();
  }

  bool Drag() {
    const glm::vec2 from = AnyPoint(), to = AnyPoint();
    const int frames = Between(2, 24);
    Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {} frames", from.x, from.y, to.x, to.y, frames));
    Input::InjectMouseMove(from);
    Input::InjectMouseButton(kLeftButton, true, from);
    if (!Step()) return false;
    for (int i = 1; i <= frames; ++i) {
      Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      if (!Step()) return false;
    }
    Input::InjectMouseButton(kLeftButton, false, to);
    return Step();
  }

  bool Wheel() {
    const int notches = Between(-3, 3);
    Note(fmt::format("wheel {}", notches));
    Input::InjectMouseMove(AnyPoint());
    Input::InjectWheel(static_cast<float>(notches));
    return Step();
  }

  bool Pinch() {
    const glm::vec2 centre = AnyPoint();
    const float from = 20.0f + Fraction() * 200.0f, to = 20.0f + Fraction() * 200.0f;
    const int frames = Between(3, 20);
    Note(fmt::format("pinch at {:.0f},{:.0f} from {:.0f} to {:.0f}", centre.x, centre.y, from, to));
    const auto place = [&](float spread, engine::TouchAction action) {
      Input::InjectTouch(kPinchFingers[0], action, centre - glm::vec2(spread, 0));
      Input::InjectTouch(kPinchFingers[1], action, centre + glm::vec2(spread, 0));
    };
    place(from, engine::TouchAction::Down);
    if (!Step()) return false;
    for (int i = 1; i <= frames; ++i) {
      place(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)),
            engine::TouchAction::Move);
      if (!Step()) return false;
    }
    place(to, engine::TouchAction::Up);
    return Step();
  }

  bool PressKey() {
    const Key key = kKeys[static_cast<size_t>(Between(0, static_cast<int>(kKeys.size()) - 1))];
    Note(fmt::format("key {}", engine::NameOf(key)));
    Input::InjectKey(key, true);
    if (!Step()) return false;
    Input::InjectKey(key, false);
    return Step();
  }

  bool Type() {
    const char* text = kTexts[static_cast<size_t>(Between(0, static_cast<int>(kTexts.size()) - 1))];
    Note(fmt::format("type '{}'", text));
    Input::InjectText(text);
    return Step();
  }

  bool Wait(int frames) {
    for (int i = 0; i < frames; ++i)
      if (!Step()) return false;
    return true;
  }

  // One frame, then every check.
  bool Step() {
    driver_.RunFrames(1);
    ++shared_.frames;
    if (engine::AppLoop::quitting()) {
      Note("the game quit");
      end_ = kQuit;
      return false;
    }
    if (const std::string fault = Check(); !fault.empty()) return Fault(fault);
    return true;
  }

  std::string Check() {
    if (GlobalVars::GoldNum < 0) return fmt::format("gold below zero: {}", GlobalVars::GoldNum);
    if (GlobalVars::CrystalNum < 0) return fmt::format("crystals below zero: {}", GlobalVars::CrystalNum);
    if (GlobalVars::FuelNum < 0) return fmt::format("fuel below zero: {}", GlobalVars::FuelNum);
    if (Fight::instance && Fight::money < 0) return fmt::format("fight money below zero: {}", Fight::money);
    if (const int errors = engine::log::ErrorCount() - errorsAtStart_; errors > 0)
      return fmt::format("{} errors logged (shown above)", errors);
    if (!engine::SceneManager::Failure().empty())
      return "a scene failed to build: " + engine::SceneManager::Failure();
    if (shared_.frames % kWayOnEvery == 0) {
      stuckFrames_ = HasWayOn() ? 0 : stuckFrames_ + kWayOnEvery;
      if (stuckFrames_ > kStuckSeconds * kFramesPerSecond)
        return fmt::format("no way on for {} s on the scene '{}': no enabled control, no fight running",
                           kStuckSeconds, engine::SceneManager::ActiveName());
    }
    return {};
  }

  bool HasWayOn() const {
    if (Fight::instance && !Fight::isGlobalPause) return true;
    for (const auto& control : driver_.Layout().controls)
      if (control.interactable && control.onScreen) return true;
    return false;
  }

  bool Fault(const std::string& fault) {
    std::string text = fmt::format("frame {} on '{}': {}\n  last actions:", shared_.frames,
                                   engine::SceneManager::ActiveName(), fault);
    for (const auto& action : recent_) text += "\n    " + action;
    std::snprintf(shared_.fault, sizeof shared_.fault, "%s", text.c_str());
    end_ = kFault;
    return false;
  }

  PlayDriver& driver_;
  Shared& shared_;
  long long budget_;
  std::mt19937_64 rng_;
  bool trace_;
  int errorsAtStart_ = 0;
  int stuckFrames_ = 0;
  LifeEnd end_ = kBudgetSpent;
  std::deque<std::string> recent_;
};

// The player's progress written as the game writes it: wins with what they unlock, the research
// those wins pay for, and the wallet.
void PrepareProfile(const Profile& profile) {
  if (profile.level == 0) return;
  PrefsM::LoadAll();
  WinLevelsBefore(profile.level);
  // The window needs a canvas to stand on; no scene is loaded yet.
  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  if (GLUWindow* window = GLUWindow::Create(canvas)) {
    window->object().SetActive(true);
    GlobalVars::GoldNum = kResearchPurse;
    BuyCheapestResearch(*window, UsefulResearchTabs(), profile.research);
  }
  engine::Object::Destroy(canvas);
  GlobalVars::GoldNum = profile.gold;
  GlobalVars::CrystalNum = profile.crystals;
  GlobalVars::FuelNum = profile.fuel;
  GlobalVars::CurrLevel = profile.level;
  GlobalVars::CurrChapter = LevelsUtils::GetChapterByLevel(profile.level);
  PrefsM::SaveResources();
  PrefsM::SaveFuel();
}

// Made by the parent before the game's processes are forked, which inherit it.
std::filesystem::path desktopFolder;

// A folder with the two desktop programs the game starts: the page opener, which succeeds, and the
// file dialog, whose user cancels.
std::filesystem::path MakeDesktop(uint64_t seed) {
  auto folder =
      std::filesystem::temp_directory_path() / fmt::format("iron-monkey-{}-{}-desktop", ::getpid(), seed);
  std::filesystem::create_directories(folder);
  const std::pair<const char*, const char*> programs[] = {{"xdg-open", "#!/bin/sh\nexit 0\n"},
                                                          {"zenity", "#!/bin/sh\nexit 1\n"}};
  for (const auto& [name, script] : programs) {
    const auto file = folder / name;
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) continue;
    std::fputs(script, out);
    std::fclose(out);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  return folder;
}

// One run of the game on the profile's folder, in the child process.
int Live(const MonkeyOptions& options, const Profile* profile, const std::filesystem::path& userDir,
         bool first, long long budget, const std::string& server, Shared& shared) {
  // The desktop's programs are stood in for: a page "opens" and a file dialog is cancelled, so
  // that no browser or dialog comes up on the developer's screen.
  ::setenv("PATH", desktopFolder.c_str(), 1);
  PlayDriver driver;
  PlayDriver::Options open;
  open.headless = true;
  open.userDir = userDir;
  if (!driver.Open(open)) {
    std::snprintf(shared.fault, sizeof shared.fault, "the game cannot be opened: %s", driver.error().c_str());
    return kFault;
  }
  const uint64_t lifeSeed = options.seed * 7919 + static_cast<uint64_t>(shared.lives) * 104729 +
                            static_cast<uint64_t>(profile ? profile - kProfiles.data() : 9);
  engine::Random::Seed(lifeSeed);
  // The game's requests go to a save server of the monkey's own, as a player's go to theirs.
  GlobalVars::CurrServer = server;
  engine::App::SetServerAddress(server);
  if (profile && first) {
    PrepareProfile(*profile);
    driver.RunFrames(1);
  }
  const bool started = options.editor ? driver.LoadScene(std::string(MapCanvas::kScene)) : driver.Start();
  if (!started) {
    std::snprintf(shared.fault, sizeof shared.fault, "the game does not start: %s", driver.error().c_str());
    return kFault;
  }
  Monkey monkey(driver, shared, budget, lifeSeed, options.trace);
  const LifeEnd end = monkey.Run();
  std::fflush(stdout);
  return end;
}

// Waits for a life, killing it when its frame count stops moving. The exit code, or kFault.
int AwaitLife(pid_t child, Shared& shared) {
  long long lastFrames = -1;
  auto lastMove = std::chrono::steady_clock::now();
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      std::snprintf(shared.fault, sizeof shared.fault, "the game crashed at frame %lld (signal %d)",
                    shared.frames, WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      return kFault;
    }
    if (done < 0) {
      std::snprintf(shared.fault, sizeof shared.fault, "the game's process was lost");
      return kFault;
    }
    const auto now = std::chrono::steady_clock::now();
    if (shared.frames != lastFrames) {
      lastFrames = shared.frames;
      lastMove = now;
    } else if (now - lastMove > std::chrono::seconds(kHangSeconds)) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      std::snprintf(shared.fault, sizeof shared.fault, "the game hung at frame %lld for %d s", shared.frames,
                    kHangSeconds);
      return kFault;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Runs lives on one profile until its frames are spent: a life that quits is followed by a new
// start on the same folder, as a player starts the game again. True when no check failed.
bool RunProfile(const MonkeyOptions& options, const Profile* profile, long long budget,
                const std::string& server) {
  const char* name = profile ? profile->name : "editor";
  const auto userDir = std::filesystem::temp_directory_path() /
                       fmt::format("iron-monkey-{}-{}-{}", ::getpid(), options.seed, name);
  std::filesystem::remove_all(userDir);
  std::filesystem::create_directories(userDir);
  auto* shared = static_cast<Shared*>(
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (shared == MAP_FAILED) {
    std::printf("FAIL %-7s no memory to share with the game's process\n", name);
    return false;
  }
  new (shared) Shared{};
  int quits = 0, code = kBudgetSpent;
  const auto started = std::chrono::steady_clock::now();
  while (shared->frames < budget) {
    const bool first = shared->lives == 0;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) _exit(Live(options, profile, userDir, first, budget, server, *shared));
    if (child < 0) {
      std::snprintf(shared->fault, sizeof shared->fault, "no process can be started");
      code = kFault;
      break;
    }
    code = AwaitLife(child, *shared);
    ++shared->lives;
    if (code == kQuit) {
      ++quits;
      continue;
    }
    break;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const bool passed = code == kBudgetSpent || code == kQuit;
  std::printf("%s %-7s seed %llu: %lld frames, %lld actions, %d starts (%d after a quit), %.0f s\n",
              passed ? "ok  " : "FAIL", name, static_cast<unsigned long long>(options.seed), shared->frames,
              shared->actions, shared->lives, quits, seconds);
  if (!passed) std::printf("       %s\n", shared->fault[0] ? shared->fault : "the game's process failed");
  munmap(shared, sizeof(Shared));
  std::error_code ignored;
  std::filesystem::remove_all(userDir, ignored);
  return passed;
}

// A save server on a free loopback port, in a process of its own (started before any thread, so
// that the game's processes fork from a parent without threads). Its address, or "" when it
// cannot be started.
struct SaveServerProcess {
  pid_t pid = -1;
  std::string url;
  std::filesystem::path db;

  explicit SaveServerProcess(uint64_t seed) {
    db = std::filesystem::temp_directory_path() / fmt::format("iron-monkey-{}-{}-saves.db", ::getpid(), seed);
    int ports[2];
    if (pipe(ports) != 0) return;
    std::fflush(stdout);
    pid = fork();
    if (pid == 0) {
      close(ports[0]);
      int port = -1;
      try {
        ServerOptions serverOptions;
        serverOptions.port = 0;
        serverOptions.db = db;
        SaveServer server(serverOptions);
        port = server.Bind();
        if (write(ports[1], &port, sizeof port) != sizeof port || port < 0) _exit(1);
        close(ports[1]);
        server.Listen();
      } catch (const std::exception&) {
        if (port < 0 && write(ports[1], &port, sizeof port) != sizeof port) _exit(1);
      }
      _exit(0);
    }
    close(ports[1]);
    int port = -1;
    if (pid > 0 && read(ports[0], &port, sizeof port) == sizeof port && port > 0)
      url = fmt::format("http://127.0.0.1:{}/", port);
    close(ports[0]);
  }
  ~SaveServerProcess() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix, ignored);
  }
};

}  // namespace

int RunMonkey(const MonkeyOptions& options) {
  desktopFolder = MakeDesktop(options.seed);
  const SaveServerProcess server(options.seed);
  if (server.url.empty()) {
    std::printf("FAIL the monkey's save server cannot be started\n");
    return 1;
  }
  long long frames = 0;
  int failed = 0;
  if (options.editor) {
    failed += RunProfile(options, nullptr, options.frames, server.url) ? 0 : 1;
    frames = options.frames;
  } else {
    const long long share = options.frames / static_cast<long long>(kProfiles.size());
    for (const Profile& profile : kProfiles) {
      failed += RunProfile(options, &profile, share, server.url) ? 0 : 1;
      frames += share;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(desktopFolder, ignored);
  std::printf("monkey: %lld frames, %d of %d profiles passed\n", frames,
              (options.editor ? 1 : static_cast<int>(kProfiles.size())) - failed,
              options.editor ? 1 : static_cast<int>(kProfiles.size()));
  return failed == 0 ? 0 : 1;
}
