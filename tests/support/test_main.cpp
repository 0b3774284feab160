#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/net/http.h"

namespace {

// The graphics driver is loaded and unloaded by the system libraries; were it unloaded before the
// leak check at exit, its caches would show up as leaks of unknown origin. Kept loaded, they carry
// its name and the suppressions above apply.
void KeepGraphicsDriverLoaded() {
  for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                              "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}

#if defined(__SANITIZE_ADDRESS__)
// The text library sorts fonts on short-lived threads of its own, which may still be starting or
// ending when a test returns. The leak check at exit stops and scans every thread, and one caught
// half made can crash the check itself; so the test program waits, briefly, until it runs alone.
// A loaded machine can hold a thread's last steps back for seconds, hence the long wait; when it runs
// out, the threads still there are named, since a thread that never ends is then the cause.
void LetLibraryThreadsEnd() {
  constexpr auto kLongestWait = std::chrono::seconds(20);
  constexpr auto kPoll = std::chrono::milliseconds(5);
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  const auto threads = [] {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? 1 : std::distance(tasks, std::filesystem::directory_iterator());
  };
  while (threads() > 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPoll);
  if (threads() <= 1) return;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    std::fprintf(stderr, "thread %s (%s) still running at exit\n", task.path().filename().c_str(),
                 name.c_str());
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Tests draw without a display and play into no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  KeepGraphicsDriverLoaded();
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  engine::Http::Shutdown();  // the requests' thread would otherwise live on until the statics go
#if defined(__SANITIZE_ADDRESS__)
  LetLibraryThreadsEnd();  // only the sanitizers' leak check stops the threads
#endif
  return result;
}
