/*
 * Plays the game from code: it opens the game on a user folder, injects mouse input, runs frames
 * and reads back the controls and texts on show. Open has to succeed before the playing methods
 * are used, and Close takes down what it set up. The game advances through RunFrames, which taps,
 * drags and waits all go through; with a sound mix rate set, a frame also adds its sound to
 * `mix_`. Steps that can fail return false through Fail, which keeps the reason in `error_`.
 */
#include "app/driver.h"

#include <unistd.h>

#include <atomic>
#include <optional>

#include "battlefield/map.h"
#include "core/languages.h"
#include "core/preloader.h"
#include "core/settings.h"
#include "platform/app/app_loop.h"
#include "platform/audio/audio.h"
#include "platform/base/paths.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"
#include "store/gdpr_manager.h"

namespace {

constexpr int kLeftButton = 0;
// How many candidates an error about a control lists.
constexpr size_t kListedControls = 40;

std::filesystem::path FreshUserDir() {
  static std::atomic<int> serial = 0;
  // The process id keeps processes apart and the serial keeps drivers within one process apart.
  auto dir = std::filesystem::temp_directory_path() /
             ("iron-play-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  // An earlier process with the same id may have left a folder of this name, and its preferences
  // must not leak into a new player's run.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Matches whole path segments only: "Panel/Done" fits "Consent/Panel/Done", but "one" does not, as
// the character before it is "D" and not a slash.
bool EndsWithSegment(std::string_view path, std::string_view tail) {
  if (path == tail) return true;
  return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/';
}

std::string ListControls(const std::vector<engine::ControlReport>& controls) {
  std::string list;
  for (size_t i = 0; i < controls.size() && i < kListedControls; ++i) list += "\n  " + controls[i].path;
  if (controls.size() > kListedControls) list += "\n  ...";
  return list.empty() ? " none" : list;
}

}  // namespace

PlayDriver::~PlayDriver() { Close(); }

bool PlayDriver::Open(const Options& options) {
  // Comes before the fields below are overwritten, because Close needs the old `userDir_` and
  // `ownsUserDir_` to remove an earlier temporary folder.
  Close();
  error_.clear();
  ownsUserDir_ = options.userDir.empty();
  userDir_ = ownsUserDir_ ? FreshUserDir() : options.userDir;
  std::filesystem::create_directories(userDir_);
  engine::Paths::SetUser(userDir_);
  if (engine::Paths::Data().empty()) return Fail("the game's data folder cannot be found");

  Settings::Load();
  if (!engine::Preferences::Open(userDir_ / "preferences.db"))
    return Fail("the preferences cannot be opened in " + userDir_.string());
  engine::AppOptions app;
  app.size = options.size;
  app.headless = options.headless;
  app.vsync = false;
  std::string error;
  // Until `open_` is set, Close skips the shutdown of the engine, so a failure from here on has to
  // close by hand what is already open.
  if (!engine::AppLoop::Open(app, error)) {
    engine::Preferences::Close();
    return Fail(error);
  }
  mixRate_ = 0;
  mix_.clear();
  if (options.soundMixRate > 0) {
    if (!engine::Audio::InitLoopback(options.soundMixRate)) {
      engine::AppLoop::Close();
      engine::Preferences::Close();
      return Fail("the sound cannot be mixed into memory on this machine");
    }
    // Set before KeepMixedSound, which turns seconds into samples by this rate.
    mixRate_ = options.soundMixRate;
    KeepMixedSound(kDefaultMixSeconds);
  } else {
    engine::Audio::Init(false);
  }
  headless_ = options.headless;
  drawEveryFrame_ = options.drawEveryFrame;
  // Set before the language is chosen: if that fails, Open returns false with the game still open,
  // and Close or the destructor shuts it down.
  open_ = true;
  return ChooseLanguage(options.language);
}

// Can be called repeatedly: `open_` and the emptied `userDir_` make a second call do nothing. A
// folder given by the caller is kept; only one made by FreshUserDir is removed.
void PlayDriver::Close() {
  if (open_) {
    // The world goes first, while the preferences, the sound and the app loop are still there for
    // any object that uses them on its way out.
    engine::World::Reset();
    engine::Preferences::Close();
    engine::Audio::Shutdown();
    engine::AppLoop::Close();
    open_ = false;
  }
  if (ownsUserDir_ && !userDir_.empty()) {
    std::error_code ignored;
    // The error_code form does not throw when a file cannot be removed, which matters because the
    // destructor runs this.
    std::filesystem::remove_all(userDir_, ignored);
    userDir_.clear();
  }
}

bool PlayDriver::ChooseLanguage(const std::string& name) {
  // Must succeed first, as CurrentCode below gives the code of the language set here.
  if (!engine::Localization::SetCurrentLanguage(name))
    return Fail("no translations for the language '" + name + "'");
  // A new player gets the system's language, a returning one the remembered choice: this player's
  // machine speaks the language and the choice is remembered, whichever the start goes by.
  ::setenv("LC_ALL", (engine::Localization::CurrentCode() + ".UTF-8").c_str(), 1);
  languages::Set(name);
  return true;
}

bool PlayDriver::Start() { return LoadScene(StartGameManager::kScene); }

bool PlayDriver::AnswerConsent() {
  // The dialog counts as open while a GDPRManager exists, so its appearing and its going are what
  // the two waits look for.
  if (!RunUntil([] { return engine::World::FindComponent<GDPRManager>() != nullptr; }, "the privacy choices"))
    return false;
  // Drawn once before the tap, as a player sees the dialog before answering it.
  RunFrames(1);
  if (!Tap("Consent/Panel/Done")) return false;
  return RunUntil([] { return engine::World::FindComponent<GDPRManager>() == nullptr; },
                  "the privacy choices to close");
}

bool PlayDriver::LoadScene(const std::string& name) {
  if (engine::SceneManager::LoadNow(name)) return true;
  return Fail("the scene '" + name + "' cannot be opened: " + engine::SceneManager::Failure());
}

void PlayDriver::RunFrames(int frames) {
  // Without mixing, the frames go to the loop in one call. With it they run one at a time, so that
  // a frame's sound is taken before the next frame changes it.
  if (mixRate_ == 0) {
    engine::AppLoop::RunFrames(frames, drawEveryFrame_);
    return;
  }
  for (int i = 0; i < frames && !engine::AppLoop::quitting(); ++i) {
    engine::AppLoop::RunFrames(1, drawEveryFrame_);
    MixFrame();
  }
}

void PlayDriver::KeepMixedSound(double keepSeconds, double skipSeconds) {
  // Counted in floats, two for a sound frame: half a second at 48000 is 24000 frames, or 48000
  // floats. Rounding down before doubling keeps the count even, so a pair is never split.
  mixLimit_ = static_cast<size_t>(keepSeconds * mixRate_) * 2;
  mixSkip_ = static_cast<size_t>(skipSeconds * mixRate_) * 2;
  mix_.clear();
}

void PlayDriver::MixFrame() {
  // A frame is a 60th of a second of sound; the fraction of a sample left over is carried on, so
  // that a minute of frames mixes exactly a minute of sound.
  mixDebt_ += static_cast<double>(mixRate_) * engine::Time::kFrameTime;
  // At a rate of 22050 a frame owes about 367.5: the first takes 367 and carries 0.5 over, the
  // second takes 368.
  const auto frames = static_cast<size_t>(mixDebt_);
  mixDebt_ -= static_cast<double>(frames);
  if (frames == 0) return;
  std::vector<float> chunk(frames * 2);
  // Rendered before the skip and the limit are applied, so neither changes how much sound is taken
  // for a frame.
  engine::Audio::RenderLoopback(chunk);
  // The skip can span several chunks: with 2000 floats to skip and chunks of 1600, the first is
  // dropped whole and the second loses 400.
  const size_t skipped = std::min(mixSkip_, chunk.size());
  mixSkip_ -= skipped;
  chunk.erase(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(skipped));
  // Comparing first keeps the unsigned subtraction from wrapping. Once the limit is reached later
  // sound is dropped, so `mix_` holds the start of the recording and not its end.
  const size_t room = mixLimit_ > mix_.size() ? mixLimit_ - mix_.size() : 0;
  mix_.insert(mix_.end(), chunk.begin(),
              chunk.begin() + static_cast<std::ptrdiff_t>(std::min(room, chunk.size())));
}

bool PlayDriver::RunUntil(const std::function<bool()>& done, std::string_view what, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    RunFrames(1);
  }
  // Checked again after the last frame, which may be the one that met the condition. A condition
  // that holds at the start runs no frame.
  if (done()) return true;
  return Fail("still waiting for " + std::string(what) + " after " + std::to_string(limit) + " frames");
}

bool PlayDriver::Tap(std::string_view control) {
  const engine::LayoutReport report = Layout();
  // Every match is gathered, not just the first, because a short name may fit several controls,
  // and tapping whichever came first would hide the mistake.
  std::vector<engine::ControlReport> found;
  for (const auto& shown : report.controls)
    if (EndsWithSegment(shown.path, control)) found.push_back(shown);
  if (found.empty())
    return Fail("no control '" + std::string(control) +
                "' is shown; the shown ones:" + ListControls(report.controls));
  if (found.size() > 1)
    return Fail("the control '" + std::string(control) + "' is ambiguous:" + ListControls(found));
  const engine::ControlReport& target = found.front();
  if (!target.interactable) return Fail("the control " + target.path + " is disabled");
  if (!target.onScreen) return Fail("the control " + target.path + " is outside the screen");
  TapAt(target.screenRect.center());
  return true;
}

// Looks the two ends up among the world's RectTransforms and not in the layout report, so they
// need not be controls. Unlike Tap, it does not check that they are enabled or on the screen.
bool PlayDriver::Drag(std::string_view from, std::string_view to, int frames) {
  const auto centre = [this](std::string_view path) -> std::optional<glm::vec2> {
    std::optional<glm::vec2> found;
    int matches = 0;
    for (const engine::Object* root : engine::World::Roots())
      for (const auto* rect : root->GetComponentsInChildren<engine::RectTransform>(false)) {
        std::string full;
        // Climbs from the element to its root, putting names in front: "Done", then "Panel/Done",
        // then "Consent/Panel/Done".
        for (const engine::Object* at = &rect->object(); at; at = at->parent()) {
          if (!full.empty()) full.insert(0, 1, '/');
          full.insert(0, at->name());
        }
        if (!EndsWithSegment(full, path)) continue;
        ++matches;
        found = rect->WorldRect().center();
      }
    // Fail stores the reason here, so the callers of `centre` only have to return false.
    if (matches != 1) {
      Fail("the element '" + std::string(path) + "' is shown " + std::to_string(matches) +
           " times, not once");
      return std::nullopt;
    }
    return found;
  };
  const auto start = centre(from);
  if (!start) return false;
  // The target is looked for once the drag has begun: some only show while something is dragged.
  constexpr glm::vec2 kFirstStep{0, 24};
  engine::Input::InjectMouseMove(*start);
  engine::Input::InjectMouseButton(kLeftButton, true, *start);
  // The press gets a frame of its own before the pointer moves, so the game sees a button going
  // down and then a drag, not both at once.
  RunFrames(1);
  const glm::vec2 moved = *start + kFirstStep;
  engine::Input::InjectMouseMove(moved);
  RunFrames(1);
  const auto end = centre(to);
  if (!end) {
    // Without this release the button would stay down and spoil the taps and drags that follow.
    engine::Input::InjectMouseButton(kLeftButton, false, moved);
    RunFrames(kTapFrames);
    return false;
  }
  // Goes in equal parts from `moved` to the target: with 4 frames, a quarter, half, three quarters
  // and the whole way. With 0 frames the button is released at the target without the moves
  // between.
  for (int step = 1; step <= frames; ++step) {
    engine::Input::InjectMouseMove(moved +
                                   (*end - moved) * (static_cast<float>(step) / static_cast<float>(frames)));
    RunFrames(1);
  }
  engine::Input::InjectMouseButton(kLeftButton, false, *end);
  RunFrames(kTapFrames);
  return true;
}

void PlayDriver::TapAt(glm::vec2 screen) {
  engine::Input::InjectMouseMove(screen);
  engine::Input::InjectMouseButton(kLeftButton, true, screen);
  // Press and release fall in different frames so that the game can see both. The held frame
  // counts as one of the kTapFrames.
  RunFrames(1);
  engine::Input::InjectMouseButton(kLeftButton, false, screen);
  RunFrames(kTapFrames - 1);
}

// Finds the cell by its place on the map and taps that point of the screen. Nothing checks whether
// a control lies over it, in which case the control may get the tap.
bool PlayDriver::TapCell(int mapX, int mapY) {
  if (!Map::instance) return Fail("there is no map to tap");
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return Fail("the map has no main camera");
  const glm::vec3 world = Map::iMapToStage(float(mapX), float(mapY), Map::ST);
  const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(world));
  const glm::vec2 size = glm::vec2(engine::Screen::size());
  if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
    return Fail("the cell " + std::to_string(mapX) + "," + std::to_string(mapY) + " is outside the screen");
  TapAt(screen);
  return true;
}

engine::LayoutReport PlayDriver::Layout() const { return engine::ReportLayout(); }

std::vector<engine::TextReport> PlayDriver::VisibleTexts() const { return Layout().texts; }

// Looks for the fragment inside single texts, with case counting; words spread over two texts are
// not found together.
bool PlayDriver::Shows(std::string_view fragment) const {
  for (const auto& text : VisibleTexts())
    if (text.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool PlayDriver::Screenshot(const std::filesystem::path& file) {
  if (headless_) return Fail("a headless run has no picture to save");
  // Frames may have run without being drawn, so the current state is drawn before it is saved.
  engine::AppLoop::DrawNow();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (engine::Graphics::SaveScreenshot(file)) return true;
  return Fail("the picture cannot be saved as " + file.string());
}

// Returns false so that a caller can report and leave in one statement. A later success does not
// clear the message, so `error_` means something only after a failure.
bool PlayDriver::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}
