/*
 * Visits the tour's screens one after another, each in a forked child that opens the game, brings
 * the screen up, checks it, saves its picture and prints its result. The parent never opens a
 * driver: it waits for each child before forking the next and learns the outcome from the exit
 * status alone. Children print their own failures, while the parent reports duplicate names,
 * failed forks and crashes, then prints the total.
 */
#include "tour.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/text/localization.h"

namespace {

// Both a child's exit status and the result of the whole run, so it must stay non-zero and fit the
// eight bits that a process can return.
constexpr int kScreenFailed = 1;
constexpr int kUnknownScreen = 2;

// What is wrong with the screen shown now; empty when nothing is.
std::vector<std::string> Faults(const PlayDriver& driver) {
  std::vector<std::string> faults;
  const engine::LayoutReport report = driver.Layout();
  for (const auto& text : report.texts) {
    if (text.overflows) faults.push_back("text overflows its box: " + text.path + " '" + text.text + "'");
    if (text.missingGlyphs > 0)
      faults.push_back("text lacks " + std::to_string(text.missingGlyphs) + " glyphs: " + text.path);
  }
  for (const auto& control : report.controls)
    if (!control.onScreen) faults.push_back("control outside the screen: " + control.path);
  for (const auto& term : engine::Localization::MissingTerms()) faults.push_back("missing term: " + term);
  for (const auto& sprite : engine::Sprites::MissingNames()) faults.push_back("missing sprite: " + sprite);
  if (const int errors = engine::log::ErrorCount(); errors > 0)
    faults.push_back(std::to_string(errors) + " errors logged (shown above)");
  return faults;
}

// Runs in the screen's own process.
int VisitScreen(const TourScreen& screen, const TourOptions& options) {
  PlayDriver driver;
  PlayDriver::Options open;
  open.size = options.size;
  // Only the state a screen reaches is photographed: drawing every frame on the way made the tour
  // ten times slower.
  open.drawEveryFrame = options.drawEveryFrame;
  // With no language asked for, the driver's own default stands.
  if (!options.language.empty()) open.language = options.language;
  if (!driver.Open(open)) {
    std::printf("FAIL %-14s cannot start the game: %s\n", screen.name, driver.error().c_str());
    return kScreenFailed;
  }
  // A screen that cannot be reached ends here, with neither checks nor a picture.
  if (!screen.open(driver)) {
    std::printf("FAIL %-14s cannot be opened: %s\n", screen.name, driver.error().c_str());
    return kScreenFailed;
  }
  const auto file = options.out / (std::string(screen.name) + ".png");
  std::vector<std::string> faults = Faults(driver);
  // A picture that cannot be saved counts as one more fault, so the result line and the other
  // faults are still printed.
  if (!driver.Screenshot(file)) faults.push_back(driver.error());
  const size_t texts = driver.VisibleTexts().size();
  std::printf("%s %-14s %s, %zu texts, %zu controls -> %s\n", faults.empty() ? "ok  " : "FAIL", screen.name,
              screen.what, texts, driver.Layout().controls.size(), file.string().c_str());
  for (const auto& fault : faults) std::printf("       %s\n", fault.c_str());
  return faults.empty() ? 0 : kScreenFailed;
}

}  // namespace

int RunTour(const TourOptions& options) {
  // Two screens of one name would save over each other's picture and hide one of them.
  std::set<std::string_view> names;
  for (const TourScreen& screen : TourScreens())
    if (!names.insert(screen.name).second) {
      std::printf("FAIL %-14s two screens have this name\n", screen.name);
      return kScreenFailed;
    }
  int failed = 0, visited = 0;
  for (const TourScreen& screen : TourScreens()) {
    if (!options.only.empty() && options.only != screen.name) continue;
    ++visited;
    // The child inherits a copy of any unflushed output and would print it a second time.
    std::fflush(stdout);
    // The game's state is static: every screen starts from a process that has not run it.
    const pid_t child = fork();
    if (child == 0) {
      const int code = VisitScreen(screen, options);
      // _exit skips the flushing of stdio buffers, so without this the child's lines could be
      // lost.
      std::fflush(stdout);
      _exit(code);
    }
    int status = 0;
    // The order matters: after a failed fork, waitpid would be given -1, which means any child.
    if (child < 0 || waitpid(child, &status, 0) != child) {
      std::printf("FAIL %-14s cannot be run in a process of its own\n", screen.name);
      ++failed;
      continue;
    }
    if (WIFSIGNALED(status)) {
      std::printf("FAIL %-14s crashed (signal %d)\n", screen.name, WTERMSIG(status));
      ++failed;
    } else if (WEXITSTATUS(status) != 0) {
      // Only counted, since VisitScreen has already printed the reason.
      ++failed;
    }
  }
  if (visited == 0) {
    std::printf("playtest: no screen is named '%s'\n", options.only.c_str());
    return kUnknownScreen;
  }
  // With 3 screens visited and 1 failed this prints "2 of 3 screens passed" and the run returns 1.
  std::printf("%d of %d screens passed\n", visited - failed, visited);
  return failed == 0 ? 0 : kScreenFailed;
}
