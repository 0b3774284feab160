// The save server's requests: each input is the body of a form POST to a server running on
// loopback over a database of its own. Every answer is a success or a refusal (never a server
// error) and is a JSON object whose members are all strings.
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "fuzz_game.h"
#include "save_server.h"

namespace {

constexpr int kRefusedBelow = 500;

struct Running {
  std::unique_ptr<SaveServer> server;
  std::thread thread;
  int port = -1;
};

Running& Server() {
  static Running* running = [] {
    auto* started = new Running;
    ServerOptions options;
    options.port = 0;
    options.db =
        std::filesystem::temp_directory_path() / ("iron-fuzz-saves-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(options.db);
    started->server = std::make_unique<SaveServer>(options);
    started->port = started->server->Bind();
    if (started->port < 0) std::abort();
    started->thread = std::thread([server = started->server.get()] { server->Listen(); });
    while (!started->server->IsRunning()) std::this_thread::yield();
    return started;
  }();
  return *running;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  httplib::Client client("127.0.0.1", Server().port);
  const auto reply =
      client.Post("/", std::string(fuzz::AsText(data, size)), "application/x-www-form-urlencoded");
  if (!reply || reply->status >= kRefusedBelow) std::abort();
  const auto body = nlohmann::json::parse(reply->body, nullptr, false);
  if (!body.is_object()) std::abort();
  for (const auto& [name, value] : body.items())
    if (!value.is_string()) std::abort();
  return 0;
}
