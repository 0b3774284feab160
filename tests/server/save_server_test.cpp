/*
 * Tests the save server over real HTTP on a loopback port, with a database in a temporary folder
 * for each test. SaveServerTest starts a RunningServer with a fixed clock, and its NewUser, Load
 * and Save helpers post form fields and return the status with the parsed JSON. A test gets a user
 * id through get_id before it saves or loads, then judges the server by its answers, its log or
 * the bytes of its database file. The last two tests build their own options, to cover HTTPS and
 * setups that must be refused.
 */
#include "save_server.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ids.h"
#include "server_fixture.h"

namespace {

using server_test::Answer;
using server_test::Post;

class SaveServerTest : public testing::Test {
 protected:
  void SetUp() override {
    ServerOptions options;
    options.db = folder.path / "saves.db";
    running = std::make_unique<server_test::RunningServer>(options);
    ASSERT_GT(running->port, 0);
    // Fixed before a test sends its first request, so that ct in the replies is known to be
    // "1800000123".
    running->server->now = [] { return int64_t{1'800'000'123}; };
  }
  void TearDown() override { running.reset(); }

  std::string NewUser(const std::string& platformId) {
    const Answer answer = Post(running->port, {{"type", "get_id"}, {"android_id", platformId}});
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value; after a failure the caller may get an empty id.
    EXPECT_EQ(answer.status, 200);
    return answer.body.value("uid", "");
  }
  Answer Load(const std::string& userId) {
    return Post(running->port, {{"type", "load"}, {"user_id", userId}});
  }
  Answer Save(const std::string& userId, const std::string& text) {
    return Post(running->port, {{"type", "save"}, {"user_id", userId}, {"save_str", text}});
  }

  server_test::TempFolder folder;
  std::unique_ptr<server_test::RunningServer> running;
};

TEST_F(SaveServerTest, OnePlatformPlayerHasOneRandomIdAndOnlyItsHashIsStored) {
  const std::string platformId = "player-at-the-game-service-0001";
  const Answer first = Post(running->port, {{"type", "get_id"}, {"android_id", platformId}});
  ASSERT_EQ(first.status, 200);
  const std::string userId = first.body.value("uid", "");
  EXPECT_TRUE(ids::IsUserIdForm(userId)) << userId;
  EXPECT_EQ(first.body.value("new_user", ""), "1");
  EXPECT_EQ(first.body.value("ct", ""), "1800000123");

  // Asking again with the same platform id must find the stored user, so the uid is the same and
  // new_user turns from "1" to "0".
  const Answer again = Post(running->port, {{"type", "get_id"}, {"android_id", platformId}});
  EXPECT_EQ(again.body.value("uid", ""), userId);
  EXPECT_EQ(again.body.value("new_user", ""), "0");
  const std::string other = NewUser("player-at-the-game-service-0002");
  EXPECT_NE(other, userId);
  EXPECT_TRUE(ids::IsUserIdForm(other));

  // The server is destroyed before its file is read, so nothing is writing to the database
  // meanwhile. Finding the hash shows that the user's record is in these bytes, which gives the
  // missing plain id its meaning.
  running.reset();
  std::ifstream file(folder.path / "saves.db", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(bytes.find(ids::HashPlatformId(platformId)), std::string::npos);
  EXPECT_EQ(bytes.find(platformId), std::string::npos);
}

TEST_F(SaveServerTest, LoadGivesTheLastSaveOrNothingAndEveryMemberIsAString) {
  const std::string userId = NewUser("someone");
  const Answer empty = Load(userId);
  ASSERT_EQ(empty.status, 200);
  // The "?" default tells a reply without save_str from one where it is present and empty; a user
  // who has never saved gets the latter.
  EXPECT_EQ(empty.body.value("save_str", "?"), "");

  EXPECT_EQ(Save(userId, "first save").status, 200);
  // Plus, ampersand and equals signs have a meaning in form encoding, so this text comes back
  // whole only if both sides encode and decode it properly.
  EXPECT_EQ(Save(userId, "second+save&with=signs!|,").status, 200);
  const Answer loaded = Load(userId);
  ASSERT_EQ(loaded.status, 200);
  EXPECT_EQ(loaded.body.value("save_str", ""), "second+save&with=signs!|,");
  for (const auto& [name, value] : loaded.body.items()) EXPECT_TRUE(value.is_string()) << name;

  // A second user's empty save shows that saves are kept apart by user id.
  const std::string neighbour = NewUser("someone else");
  EXPECT_EQ(Load(neighbour).body.value("save_str", "?"), "");
}

TEST_F(SaveServerTest, ARefusedRequestGetsAClientErrorAndChangesNothing) {
  const std::string userId = NewUser("careful player");
  ASSERT_EQ(Save(userId, "kept").status, 200);
  // Has the form of a user id but was never handed out, so it is refused with 404 for being
  // unknown; the malformed "111" gets the same status.
  const std::string stranger = "0123456789abcdef0123456789abcdef";
  struct Case {
    const char* what;
    httplib::Params fields;
    int status;
  };
  // The saves carry the text "lost", so one wrongly accepted for the known user would show in the
  // final load. Achievement 94 is one above 93, which another test sees accepted, and "5x" checks
  // that digits followed by other characters aren't taken as 5.
  const Case cases[] = {
      {"no type", {{"user_id", userId}, {"save_str", "lost"}}, 400},
      {"unknown type", {{"type", "wipe"}, {"user_id", userId}}, 400},
      {"the unused log type", {{"type", "log"}, {"user_id", userId}}, 400},
      {"get_id without a platform id", {{"type", "get_id"}}, 400},
      {"get_id with an empty platform id", {{"type", "get_id"}, {"android_id", ""}}, 400},
      {"save without user", {{"type", "save"}, {"save_str", "lost"}}, 400},
      {"save without text", {{"type", "save"}, {"user_id", userId}}, 400},
      {"save with an empty text", {{"type", "save"}, {"user_id", userId}, {"save_str", ""}}, 400},
      {"save of an unknown user", {{"type", "save"}, {"user_id", stranger}, {"save_str", "lost"}}, 404},
      {"save of a malformed user", {{"type", "save"}, {"user_id", "111"}, {"save_str", "lost"}}, 404},
      {"load of an unknown user", {{"type", "load"}, {"user_id", stranger}}, 404},
      {"achievement out of range", {{"type", "achiev"}, {"user_id", userId}, {"achiev_num", "94"}}, 400},
      {"achievement not a number", {{"type", "achiev"}, {"user_id", userId}, {"achiev_num", "5x"}}, 400},
      {"achievement of an unknown user",
       {{"type", "achiev"}, {"user_id", stranger}, {"achiev_num", "5"}},
       404},
      {"friend boost without friend", {{"type", "fb_use"}, {"user_id", userId}}, 400},
      {"friend boost of an unknown user", {{"type", "fb_use"}, {"user_id", stranger}, {"fid", "1"}}, 404},
  };
  for (const Case& one : cases) {
    const Answer answer = Post(running->port, one.fields);
    EXPECT_EQ(answer.status, one.status) << one.what;
    EXPECT_TRUE(answer.body.contains("error")) << one.what;
  }
  httplib::Client client("127.0.0.1", running->port);
  // Sent as a raw body because httplib::Params would be encoded correctly. Apart from its content
  // type this would be a valid save, so the 415 comes from the type alone; the next two fail on an
  // escape cut short, "%2", and on one without hex digits, "%zz".
  const std::string overwrite = "type=save&user_id=" + userId + "&save_str=lost";
  EXPECT_EQ(client.Post("/", overwrite, "application/json")->status, 415);
  EXPECT_EQ(client.Post("/", overwrite + "%2", "application/x-www-form-urlencoded")->status, 400);
  EXPECT_EQ(client.Post("/", overwrite + "%zz", "application/x-www-form-urlencoded")->status, 400);

  const Answer loaded = Load(userId);
  EXPECT_EQ(loaded.body.value("save_str", ""), "kept");
  // Still unknown, so the refused save for this id didn't create a user along the way.
  EXPECT_EQ(Load(stranger).status, 404);
}

TEST_F(SaveServerTest, AnOversizedBodyIsRefusedUnread) {
  const std::string userId = NewUser("big saver");
  ASSERT_EQ(Save(userId, "small").status, 200);
  // The text alone is one byte over the limit, so the body with its other fields is over it as
  // well.
  const Answer answer = Save(userId, std::string(ServerOptions{}.maxBodyBytes + 1, 'a'));
  EXPECT_EQ(answer.status, 413);
  EXPECT_EQ(Load(userId).body.value("save_str", ""), "small");
  // Well under the limit is still a save.
  const std::string large(ServerOptions{}.maxBodyBytes / 2, 'b');
  EXPECT_EQ(Save(userId, large).status, 200);
  // Compared inside EXPECT_TRUE so that a failure doesn't print both large texts.
  EXPECT_TRUE(Load(userId).body.value("save_str", "") == large);
}

TEST_F(SaveServerTest, TakesTheAchievementAndFriendBoostReportsOfAKnownUser) {
  const std::string userId = NewUser("achiever");
  // 93 is the highest number accepted, and the second 50 shows that reporting an achievement again
  // is no error.
  for (const char* number : {"3", "50", "93", "50"}) {
    const Answer answer =
        Post(running->port, {{"type", "achiev"}, {"user_id", userId}, {"achiev_num", number}});
    EXPECT_EQ(answer.status, 200) << number;
    EXPECT_EQ(answer.body.value("ct", ""), "1800000123");
  }
  const Answer boost = Post(running->port, {{"type", "fb_use"}, {"user_id", userId}, {"fid", "1"}});
  EXPECT_EQ(boost.status, 200);
  EXPECT_EQ(boost.body.value("ct", ""), "1800000123");
}

TEST_F(SaveServerTest, LogLinesMaskTheIds) {
  std::ostringstream captured;
  // The _mt sink locks around its writes, which is needed because the server logs from its own
  // threads.
  auto logger = std::make_shared<spdlog::logger>("captured",
                                                 std::make_shared<spdlog::sinks::ostream_sink_mt>(captured));
  // The default logger is shared by the whole process, and the new one writes to a local stream,
  // so the original must be back before this test returns. The checks in between are EXPECTs,
  // which carry on after a failure and so still reach that last line.
  const auto original = spdlog::default_logger();
  spdlog::set_default_logger(logger);
  const std::string platformId = "GPlayer-77711122233";
  const std::string userId = NewUser(platformId);
  Save(userId, "text");
  Load(userId);
  // A refused request may log the id it was given, so an unknown id must stay out of the log too.
  Post(running->port, {{"type", "save"}, {"user_id", "fedcba9876543210fedcba9876543210"}, {"save_str", "x"}});
  logger->flush();
  const std::string lines = captured.str();
  EXPECT_NE(lines.find("save for " + userId.substr(0, 4) + "***"), std::string::npos) << lines;
  EXPECT_EQ(lines.find(userId), std::string::npos) << lines;
  EXPECT_EQ(lines.find(platformId.substr(0, 6)), std::string::npos) << lines;
  EXPECT_EQ(lines.find("fedcba9876543210fedcba9876543210"), std::string::npos) << lines;
  spdlog::set_default_logger(original);
}

TEST(SaveServerTls, AnswersOverHttpsWithTheGivenCertificate) {
  server_test::TempFolder folder;
  const auto cert = folder.path / "cert.pem";
  const auto key = folder.path / "key.pem";
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
      key.string() + " -out " + cert.string() + " >/dev/null 2>&1";
  // A machine without a working openssl command skips the test instead of failing it.
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";
  ServerOptions options;
  options.db = folder.path / "saves.db";
  options.cert = cert;
  options.key = key;
  server_test::RunningServer running(options);
  ASSERT_GT(running.port, 0);
  EXPECT_TRUE(running.server->IsTls());

  httplib::SSLClient client("127.0.0.1", running.port);
  // The certificate is self-signed, so it serves as its own authority when the client verifies it.
  client.set_ca_cert_path(cert.c_str());
  client.enable_server_certificate_verification(true);
  const auto result = client.Post("/", httplib::Params{{"type", "get_id"}, {"android_id", "secure player"}});
  ASSERT_TRUE(result) << httplib::to_string(result.error());
  EXPECT_EQ(result->status, 200);
  EXPECT_TRUE(ids::IsUserIdForm(nlohmann::json::parse(result->body).value("uid", "")));
  // The same port refuses to talk plain HTTP.
  EXPECT_EQ(Post(running.port, {{"type", "get_id"}, {"android_id", "x"}}).status, 0);
}

TEST(SaveServerSetup, RefusesACertificateWithoutItsKeyAndAnUnusableDatabase) {
  server_test::TempFolder folder;
  ServerOptions halfTls;
  halfTls.db = folder.path / "saves.db";
  halfTls.cert = folder.path / "cert.pem";
  // The constructor itself must throw, before Bind is ever called. The three cases are a
  // certificate path without a key path, both paths set but no such files, and a database in a
  // folder that doesn't exist.
  EXPECT_THROW(SaveServer{halfTls}, std::runtime_error);
  ServerOptions missingFiles = halfTls;
  missingFiles.key = folder.path / "key.pem";
  EXPECT_THROW(SaveServer{missingFiles}, std::runtime_error);
  ServerOptions badDb;
  badDb.db = folder.path / "no such folder" / "saves.db";
  EXPECT_THROW(SaveServer{badDb}, std::runtime_error);
}

}  // namespace
