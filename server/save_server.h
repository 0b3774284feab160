#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "save_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

struct ServerOptions {
  std::string host = "127.0.0.1";
  // 0 takes any free port (tests).
  int port = 8750;
  std::filesystem::path db = "iron-detour-saves.db";
  // Both given: HTTPS with this certificate chain and private key (PEM files).
  std::filesystem::path cert;
  std::filesystem::path key;
  // A request body beyond this is refused (413) before it is read.
  size_t maxBodyBytes = size_t{1} << 20;
};

// The game's save server: one endpoint, "/", taking form POSTs whose field `type` names the
// request ("get_id", "load", "save", "achiev", "fb_use"), and answering a JSON object whose
// members are all strings, `ct` (the server's time in seconds since 1970) among them. A refused
// request gets a 4xx reply with an `error` member and changes nothing.
class SaveServer {
 public:
  // Opens the database and prepares the endpoint; throws std::runtime_error when either fails
  // (a missing or bad certificate, an unusable database file).
  explicit SaveServer(ServerOptions options);
  ~SaveServer();
  SaveServer(const SaveServer&) = delete;
  SaveServer& operator=(const SaveServer&) = delete;

  // Takes the address; the port listened on (the free one chosen for port 0), or -1.
  int Bind();
  // Serves until Stop; false when serving could not start.
  bool Listen();
  // Safe from any thread.
  void Stop();
  bool IsRunning() const;
  bool IsTls() const { return tls; }

  // The clock of the replies' `ct`, replaceable by tests.
  std::function<int64_t()> now;

 private:
  void Answer(const httplib::Request& request, const std::optional<std::string>& body,
              httplib::Response& reply);

  ServerOptions options;
  bool tls = false;
  SaveStore store;
  std::unique_ptr<httplib::Server> http;
};
