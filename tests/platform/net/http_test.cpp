/*
 * Tests the HTTP client against a small server on the loopback interface and, for TLS, against an
 * openssl process. Requests run in the background, but their state changes and callbacks take
 * place only when the main thread runs its queue, which WaitFor does in place of the frame loop.
 * The tests cover success, the separate end states of failures, the rule for which addresses may
 * be asked, and the refusal of a certificate that can't be verified.
 */
#include "platform/net/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/main_thread.h"
#include "support/loopback_port.h"

// POSIX leaves it to the program to declare this variable; posix_spawn below passes it on so the
// child gets the same environment.
extern char** environ;

namespace {

using engine::Http;
using engine::HttpRequest;
using State = HttpRequest::State;
using namespace std::chrono_literals;

// Runs the main thread's queue, as the frame loop does, until the request completes.
bool WaitFor(const HttpRequest& request, std::chrono::milliseconds limit = 5000ms) {
  // A steady clock keeps the limit right even if the system time is changed while waiting.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
    engine::MainThread::RunPending();
    std::this_thread::sleep_for(2ms);
  }
  return request.IsDone();
}

class HttpTest : public testing::Test {
 protected:
  void SetUp() override {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("hi", "text/plain");
    });
    server.Post("/form", [](const httplib::Request& asked, httplib::Response& reply) {
      // Sends back the content type and the decoded fields, so a test can compare what arrived
      // with what was sent.
      reply.set_content(asked.get_header_value("Content-Type") + "|" + asked.get_param_value("type") + "|" +
                            asked.get_param_value("save_str"),
                        "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& reply) {
      reply.status = 404;
      reply.set_content("nope", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
      std::this_thread::sleep_for(800ms);
      reply.set_content("late", "text/plain");
    });
    // Binding comes before the thread starts, so the port is known and Address can be used once
    // SetUp is done.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  void TearDown() override {
    // The client stops first, and callbacks still in the queue are run while the fixture is alive.
    // Stopping the server then makes listen_after_bind return, without which join would wait for
    // ever.
    Http::Shutdown();
    engine::MainThread::RunPending();
    server.stop();
    serving.join();
  }
  std::string Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  httplib::Server server;
  std::thread serving;
  int port = 0;
};

TEST_F(HttpTest, GetAndFormPostCompleteOnTheMainThreadOnly) {
  bool calledOnMain = false;
  auto get = Http::Get(Address("/hello"), [&](const HttpRequest& done) {
    calledOnMain = engine::MainThread::IsMainThread() && done.IsSuccess();
  });
  // Long enough for the reply to arrive in the background, while this thread deliberately leaves
  // the queue alone.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(get->IsDone()) << "nothing changes before the main thread runs its queue";
  ASSERT_TRUE(WaitFor(*get));
  EXPECT_TRUE(calledOnMain);
  EXPECT_EQ(get->Status(), 200);
  EXPECT_EQ(get->StatusText(), "OK");
  EXPECT_EQ(get->Body(), "hi");

  // The characters & = + and the blank have a meaning in form data, and the umlauts are not ASCII.
  // The text comes back unchanged only if it is escaped.
  const std::string save = "a=1&b=2 + ünï!";
  auto post = Http::PostForm(Address("/form"), {{"type", "save"}, {"save_str", save}}, nullptr);
  ASSERT_TRUE(WaitFor(*post));
  EXPECT_EQ(post->Body(), "application/x-www-form-urlencoded|save|" + save);
}

TEST_F(HttpTest, FailuresEndInTheirOwnStates) {
  auto missing = Http::Get(Address("/missing"), nullptr);
  // The limit of 0.3 s runs out well before the 800 ms the server takes to answer.
  auto slow = Http::Get(Address("/slow"), nullptr, {.connectSeconds = 1, .totalSeconds = 0.3f});
  auto aborted = Http::Get(Address("/slow"), nullptr);
  // Gives the request time to get under way before it is aborted.
  std::this_thread::sleep_for(50ms);
  const auto abortedAt = std::chrono::steady_clock::now();
  aborted->Abort();
  ASSERT_TRUE(WaitFor(*aborted));
  EXPECT_EQ(aborted->GetState(), State::Aborted);
  EXPECT_LT(std::chrono::steady_clock::now() - abortedAt, 1000ms);

  ASSERT_TRUE(WaitFor(*missing));
  // An HTTP error status is still a completed exchange: the state is Finished and the body can be
  // read, but IsSuccess is false.
  EXPECT_EQ(missing->GetState(), State::Finished);
  EXPECT_FALSE(missing->IsSuccess());
  EXPECT_EQ(missing->Status(), 404);
  EXPECT_EQ(missing->StatusText(), "Not Found");
  EXPECT_EQ(missing->Body(), "nope");
  ASSERT_TRUE(WaitFor(*slow));
  EXPECT_EQ(slow->GetState(), State::TimedOut);

  // Nothing listens on this port, so the connection itself fails and there is an error text in
  // place of a status.
  auto refused = Http::Get("http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/", nullptr);
  ASSERT_TRUE(WaitFor(*refused));
  EXPECT_EQ(refused->GetState(), State::Error);
  EXPECT_FALSE(refused->ErrorText().empty());

  bool called = false;
  auto plain = Http::PostForm("http://example.com/api", {{"type", "load"}},
                              [&](const HttpRequest&) { called = true; });
  // Even a request refused for its address completes through the queue, not inside PostForm, so
  // callers see the same order of events in every case.
  EXPECT_FALSE(plain->IsDone());
  ASSERT_TRUE(WaitFor(*plain, 100ms));
  EXPECT_TRUE(called);
  EXPECT_EQ(plain->GetState(), State::Error);
  EXPECT_THAT(plain->ErrorText(), testing::HasSubstr("https"));
}

TEST(HttpAddresses, PlainHttpOnlyToThisMachine) {
  // Plain http is allowed for the whole 127 block, for the IPv6 loopback and for localhost in any
  // letter case. A host that merely begins with localhost is refused, as is an IPv4 address
  // wrapped in IPv6 that isn't loopback.
  const std::pair<const char*, bool> cases[] = {
      {"https://games.example.com/api", true},
      {"http://127.0.0.1:8080/api", true},
      {"http://127.12.0.3/", true},
      {"http://localhost:99/", true},
      {"http://LOCALHOST/", true},
      {"http://[::1]:8080/", true},
      {"http://example.com/", false},
      {"http://128.0.0.1/", false},
      {"http://localhost.example.com/", false},
      {"http://[::ffff:10.0.0.1]/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"not an address", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(Http::IsAllowed(url), allowed) << url;
}

TEST(HttpCertificates, AServerWithAnUntrustedCertificateIsRefused) {
  if (access("/usr/bin/openssl", X_OK) != 0) GTEST_SKIP() << "no openssl program to serve TLS";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tls-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string cert = (folder / "cert.pem").string();
  const std::string key = (folder / "key.pem").string();
  // Makes a self-signed certificate, which no known authority vouches for; -nodes leaves the key
  // without a passphrase, so openssl doesn't stop to ask for one.
  const std::string made = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " +
                           key + " -out " + cert + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(made.c_str()), 0);

  const int port = FreeLoopbackPort();
  const std::string portText = std::to_string(port);
  // posix_spawn needs the closing nullptr to find the end of the arguments.
  const char* argv[] = {"openssl",    "s_server", "-quiet",    "-accept", portText.c_str(), "-cert",
                        cert.c_str(), "-key",     key.c_str(), "-www",    nullptr};
  pid_t server = 0;
  ASSERT_EQ(posix_spawn(&server, "/usr/bin/openssl", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  // Tries to connect up to 200 times with pauses of 10 ms, about 2 s in all, because the new
  // process needs a moment before it listens.
  for (int i = 0; i < 200; ++i) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    const bool up = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (up) break;
    std::this_thread::sleep_for(10ms);
  }

  auto request = Http::Get("https://127.0.0.1:" + portText + "/", nullptr);
  // The result is kept and asserted only after the clean-up. An ASSERT here would leave the test
  // at once, with the server process still running and the folder in place.
  const bool done = WaitFor(*request);
  kill(server, SIGTERM);
  // Collects the ended child so that it doesn't remain as a zombie process.
  waitpid(server, nullptr, 0);
  Http::Shutdown();
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(done);
  EXPECT_EQ(request->GetState(), State::Error);
  EXPECT_THAT(request->ErrorText(), testing::HasSubstr("certificate"));
}

}  // namespace
