/*
 * Starts the save server from the command line and keeps it running until SIGINT or SIGTERM.
 * Options are parsed and checked first, then the stop signals are blocked, the server is built and
 * its address bound, and a second thread waits for a signal while the main one serves. Bad options
 * or a failed start end the process with a non-zero code.
 */
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "save_server.h"

namespace {

// "HOST:PORT", the host possibly in brackets ("[::1]:8750").
bool ParseListen(const std::string& text, ServerOptions& options) {
  // The last colon splits, because an IPv6 host has colons of its own: "[::1]:8750" gives "[::1]"
  // and "8750".
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  try {
    size_t used = 0;
    const int port = std::stoi(text.substr(colon + 1), &used);
    // stoi stops at the first character that is no digit, so `used` must cover the whole rest:
    // "87x" reads as 87 with 2 of 3 characters used and is refused.
    if (used != text.size() - colon - 1 || port < 1 || port > 65535) return false;
    options.host = host;
    options.port = port;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The Iron Detour save server"};
  ServerOptions options;
  std::string listen = "127.0.0.1:8750";
  std::string db = options.db.string();
  std::string cert;
  std::string key;
  app.add_option("--listen", listen, "Address to listen on, HOST:PORT")->capture_default_str();
  app.add_option("--db", db, "The SQLite file of the saves")->capture_default_str();
  auto* certOption = app.add_option("--cert", cert, "TLS certificate chain (PEM)");
  auto* keyOption = app.add_option("--key", key, "TLS private key (PEM)");
  certOption->needs(keyOption);
  keyOption->needs(certOption);
  CLI11_PARSE(app, argc, argv);
  if (!ParseListen(listen, options)) {
    spdlog::critical("--listen wants HOST:PORT, not \"{}\"", listen);
    return 2;
  }
  options.db = db;
  options.cert = cert;
  options.key = key;

  // Termination signals are taken by a thread of their own, which stops the server cleanly.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  // Blocked before any other thread starts, since threads inherit the mask. A thread without it
  // could take the signal and end the process at once, before sigwait sees it.
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

  std::optional<SaveServer> server;
  try {
    server.emplace(options);
  } catch (const std::exception& failure) {
    spdlog::critical("{}", failure.what());
    return 1;
  }
  if (server->Bind() < 0) {
    spdlog::critical("cannot listen on {}", listen);
    return 1;
  }
  if (!server->IsTls() && !IsLoopbackHost(options.host))
    spdlog::warn("plain HTTP on {}: the game sends plain HTTP only to its own machine", options.host);
  std::thread([&server, stopping] {
    int signal = 0;
    sigwait(&stopping, &signal);
    spdlog::info("stopping");
    server->Stop();
  }).detach();
  spdlog::info("listening on {} ({}), saves in {}", listen, server->IsTls() ? "https" : "http", db);
  return server->Listen() ? 0 : 1;
}
