/*
 * Forks a server process, lets 32 client threads save without pause, kills the process with
 * SIGKILL and starts another on the same database file. Each client notes a save's number in
 * attempted before sending it and in acknowledged after a 200. Once the threads are joined, the
 * save loaded for a client must lie between those two numbers.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "save_server.h"
#include "server_fixture.h"
#include "support/loopback_port.h"

namespace {

using namespace std::chrono_literals;
using server_test::Post;

constexpr int kClients = 32;
// Acknowledged saves to wait for before the kill, so that it lands among saves in flight.
constexpr int kSavesBeforeKill = kClients * 6;

// The server in a process of its own, as it runs in production, so that it can be killed.
pid_t StartServerProcess(const std::filesystem::path& db, int port) {
  // fork copies only the calling thread, so both calls come while no client threads exist: before
  // they start and after they are joined.
  const pid_t child = fork();
  if (child == 0) {
    spdlog::set_level(spdlog::level::warn);
    ServerOptions options;
    options.db = db;
    options.port = port;
    SaveServer server(options);
    if (server.Bind() == port) server.Listen();
    // Reached when binding gives another port or Listen returns; _exit keeps the child from
    // running the parent's exit handlers or later tests.
    _exit(1);
  }
  return child;
}

bool WaitUntilServing(int port) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    // Any status but 0 will do, even a refusal, since it shows that something answered.
    if (Post(port, {{"type", "load"}, {"user_id", "-"}}).status != 0) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

int SaveNumber(const std::string& text) {
  // "client 7 save #12" gives 12, and an empty text gives 0, meaning nothing was stored.
  return text.empty() ? 0 : std::stoi(text.substr(text.find('#') + 1));
}

TEST(SaveServerCrash, EveryAcknowledgedSaveOutlivesAKillAmongThirtyTwoSavingClients) {
  server_test::TempFolder folder;
  const auto db = folder.path / "saves.db";
  int port = FreeLoopbackPort();
  pid_t server = StartServerProcess(db, port);
  ASSERT_GT(server, 0);
  ASSERT_TRUE(WaitUntilServing(port));

  std::array<std::string, kClients> users;
  for (int c = 0; c < kClients; ++c) {
    users[c] =
        Post(port, {{"type", "get_id"}, {"android_id", "client " + std::to_string(c)}}).body.value("uid", "");
    ASSERT_FALSE(users[c].empty());
  }

  std::array<std::atomic<int>, kClients> acknowledged{};
  std::array<std::atomic<int>, kClients> attempted{};
  std::atomic<int> total = 0;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      for (int n = 1;; ++n) {
        // Set before sending, because the server may store a save whose answer never arrives.
        attempted[c] = n;
        const auto answer =
            Post(port, {{"type", "save"},
                        {"user_id", users[c]},
                        {"save_str", "client " + std::to_string(c) + " save #" + std::to_string(n)}});
        // The kill makes requests fail, which ends the endless loops and lets join return.
        if (answer.status != 200) return;
        acknowledged[c] = n;
        ++total;
      }
    });
  }
  const auto deadline = std::chrono::steady_clock::now() + 8s;
  while (total < kSavesBeforeKill && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  kill(server, SIGKILL);
  for (auto& client : clients) client.join();
  waitpid(server, nullptr, 0);
  ASSERT_GE(total, kSavesBeforeKill);

  port = FreeLoopbackPort();
  server = StartServerProcess(db, port);
  ASSERT_TRUE(WaitUntilServing(port));
  for (int c = 0; c < kClients; ++c) {
    const auto loaded = Post(port, {{"type", "load"}, {"user_id", users[c]}});
    ASSERT_EQ(loaded.status, 200);
    // With 6 acknowledged and 7 attempted, 6 or 7 passes and 5 is a lost save.
    const int stored = SaveNumber(loaded.body.value("save_str", ""));
    // The last acknowledged save, or the one that was in flight at the kill.
    EXPECT_GE(stored, acknowledged[c].load()) << "client " << c;
    EXPECT_LE(stored, attempted[c].load()) << "client " << c;
  }
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
}

}  // namespace
