#include "fuzz_game.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/driver.h"
#include "platform/base/log.h"
#include "platform/services/app.h"

namespace fuzz {
namespace {

// When the fuzzer has done, the process ends without its static destructors: the game's objects
// kept across scenes would be destroyed in no fixed order with the engine parts they use. (The
// program itself ends its scenes first; a test holds it to that.)
void EndAtOnce() {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

}  // namespace

PlayDriver& Game() {
  static PlayDriver* driver = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto* opened = new PlayDriver;
    PlayDriver::Options options;
    options.headless = true;
    if (!opened->Open(options)) {
      engine::log::Error("the game cannot be opened for fuzzing: {}", opened->error());
      std::abort();
    }
    engine::App::OverrideReachable(true);
    std::atexit(EndAtOnce);
    return opened;
  }();
  return *driver;
}

bool RunUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    Game().RunFrames(1);
  }
  return done();
}

bool RunUntilSeconds(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Game().RunFrames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

namespace {

class ReplyServer {
 public:
  ReplyServer() {
    const auto answer = [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.set_content(body_, "application/json");
    };
    server_.Post(".*", answer);
    server_.Get(".*", answer);
    const int port = server_.bind_to_any_port("127.0.0.1");
    if (port < 0) {
      engine::log::Error("the loopback reply server cannot listen");
      std::abort();
    }
    url_ = "http://127.0.0.1:" + std::to_string(port) + "/";
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  const std::string& Url() const { return url_; }
  void SetReply(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::string body_;
  std::thread thread_;
  std::string url_;
};

}  // namespace

const std::string& ReplyWith(std::string_view body) {
  // Never destroyed: its thread answers until the process ends at once.
  static ReplyServer* server = new ReplyServer;
  server->SetReply(std::string(body));
  return server->Url();
}

}  // namespace fuzz
