#pragma once

#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "save_server.h"

namespace server_test {

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    path = std::filesystem::temp_directory_path() / ("iron-server-test-" + std::to_string(getpid()) + "-" +
                                                     std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// The save server running in this process on a free loopback port.
class RunningServer {
 public:
  explicit RunningServer(ServerOptions options) {
    options.host = "127.0.0.1";
    options.port = 0;
    server = std::make_unique<SaveServer>(options);
    port = server->Bind();
    if (port > 0) {
      serving = std::thread([this] { server->Listen(); });
      while (!server->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~RunningServer() {
    server->Stop();
    if (serving.joinable()) serving.join();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  std::unique_ptr<SaveServer> server;
  int port = -1;
  std::thread serving;
};

struct Answer {
  int status = 0;
  nlohmann::json body;
};

// Posts a form to the server at 127.0.0.1:port; status 0 when no reply came.
inline Answer Post(int port, const httplib::Params& fields) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(2);
  client.set_read_timeout(5);
  const auto result = client.Post("/", fields);
  if (!result) return {};
  Answer answer{result->status, nlohmann::json::parse(result->body, nullptr, false)};
  return answer;
}

}  // namespace server_test
