/*
 * Supplies the game's side of the server tests: a sign-in service, a view that counts calls, a
 * frame loop with a time limit and a small HTTP server. Callbacks queued on the main thread run
 * while frames are run, whereas FakeServer answers on threads of its own, so a test has to keep
 * running frames until the reply it waits for has come through.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/account_connection.h"
#include "core/game_services.h"
#include "form.h"
#include "platform/base/main_thread.h"
#include "platform/scene/world.h"

namespace server_test {

// The game service, signing in or refusing as told; its answer comes in a later frame.
class FakeGameServices : public GameServices {
 public:
  bool signsIn = true;
  std::string playerId = "platform-player-0001";
  int quietSignIns = 0;

  std::string_view Name() const override { return "Test Games"; }
  void SignIn(std::function<void()> onSignedIn, std::function<void()> onFailed) override {
    // The callback is picked when SignIn is called, so changing signsIn afterwards doesn't alter
    // an answer already queued.
    engine::MainThread::Post(signsIn ? std::move(onSignedIn) : std::move(onFailed));
  }
  void SignInQuietly() override { ++quietSignIns; }
  std::string PlayerId() const override { return signsIn ? playerId : ""; }
};

// The settings window's side of the flow, recorded.
class RecordingView : public AccountConnectionView {
 public:
  int spinnerShown = 0;
  int spinnerHidden = 0;
  int failures = 0;
  int choices = 0;
  int closed = 0;
  int reboots = 0;
  // Starts as "?" so that an empty save offered by the server differs from none offered.
  std::string offeredSave = "?";

  void ShowSpinner() override { ++spinnerShown; }
  void HideSpinner() override { ++spinnerHidden; }
  void ShowFailure() override { ++failures; }
  void ShowChoice(const std::string& serverSave) override {
    ++choices;
    offeredSave = serverSave;
  }
  void CloseChoice() override { ++closed; }
  void Reboot() override { ++reboots; }
  bool Ended() const { return failures + choices > 0; }
};

// Runs frames, as the game does, until the condition holds or a few seconds have passed.
inline bool RunFramesUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that already holds runs no frame at all.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine::World::RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A stand-in server on a loopback port, answering as the test says and counting the saves.
class FakeServer {
 public:
  using Handler = std::function<void(const form::Fields&, httplib::Response&)>;

  explicit FakeServer(Handler handler) : handler(std::move(handler)) {
    http.Post(
        "/", [this](const httplib::Request&, httplib::Response& reply, const httplib::ContentReader& reader) {
          std::string body;
          reader([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
          });
          // A body that doesn't parse still reaches the handler, as an empty set of fields.
          const auto fields = form::Parse(body).value_or(form::Fields{});
          const auto type = fields.find("type");
          // Counted before the handler runs, so a save the handler refuses counts too.
          if (type != fields.end() && type->second == "save") ++saves;
          this->handler(fields, reply);
        });
    // Binding here, before the thread starts, makes the port known to Address; listen_after_bind
    // then blocks its thread until stop.
    port = http.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeServer() {
    http.stop();
    // The thread uses http and handler, so it must end before they are destroyed.
    serving.join();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  std::atomic<int> saves = 0;

 private:
  Handler handler;
  httplib::Server http;
  int port = 0;
  std::thread serving;
};

}  // namespace server_test
