/*
 * Drives the game's request classes and GlobalSaveManager against a FakeServer and checks what is
 * sent, which callbacks run and what reaches the log. A test calls Serve to choose one fixed reply
 * and point GlobalVars::CurrServer at it, then makes requests and advances with RunFramesUntil,
 * RunFrames or Settle. Game state is global, so SetUp and TearDown put much of it back around each
 * test. Frames move the delayed-save timer while Settle doesn't, which lets the timing tests count
 * exact frames.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <optional>
#include <sstream>

#include "core/account_connection.h"
#include "core/fight_mode.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/server_manager.h"
#include "core/server_requests.h"
#include "core/settings.h"
#include "core/time_manager.h"
#include "game_side.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "server_fixture.h"

namespace {

using namespace std::chrono_literals;
using server_test::FakeServer;
using server_test::RunFramesUntil;

constexpr const char* kUserId = "9f0e1d2c3b4a59687766554433221100";
constexpr int kFramesPerSecond = 60;

class ServerRequests : public testing::Test {
 protected:
  // Preferences are emptied before LoadAll, so loading starts from a blank store, and UserID is
  // set last so that nothing loaded can replace it.
  void SetUp() override {
    engine::World::Reset();
    engine::App::OverrideReachable(true);
    Settings::MakeCurrent(Settings{});
    engine::Preferences::DeleteAll();
    PrefsM::LoadAll();
    GlobalVars::UserID = kUserId;
  }
  void TearDown() override {
    engine::Http::Shutdown();
    engine::MainThread::RunPending();
    // Destroying the server here joins its thread while loads and getIds still exist; being
    // declared after server, they would otherwise be destroyed before it.
    server.reset();
    engine::App::OverrideReachable(std::nullopt);
    engine::World::Reset();
  }
  // A server answering every request with the given body, counting the requests of each type.
  void Serve(std::string body) {
    // The handler runs on a server thread, hence the atomic counters; body is captured by value
    // because it must outlive this call.
    server.emplace([this, body](const form::Fields& fields, httplib::Response& reply) {
      const auto type = fields.find("type");
      if (type != fields.end() && type->second == "load") ++loads;
      if (type != fields.end() && type->second == "get_id") ++getIds;
      reply.set_content(body, "application/json");
    });
    GlobalVars::CurrServer = server->Address();
  }
  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::World::RunFrame();
  }
  // Lets a request that was sent arrive and complete, without advancing the game's time.
  static void Settle() {
    // The busy flags cover saves and loads but not GetID, and the wait gives up after 3 s. The
    // further 50 ms give a request sent by mistake time to arrive, so that a test expecting none
    // would notice it. RunPending delivers callbacks without running a frame.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while ((HTTPSave::isBusy || HTTPLoad::isBusy) && std::chrono::steady_clock::now() < deadline) {
      engine::MainThread::RunPending();
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(50ms);
    engine::MainThread::RunPending();
  }

  std::optional<FakeServer> server;
  std::atomic<int> loads = 0;
  std::atomic<int> getIds = 0;
};

TEST_F(ServerRequests, ASaveNeedsANetworkAndAUserIdAndOnlyOneIsInFlight) {
  Serve(R"({"ct":"1"})");
  // Both "111" and the empty text count as having no user id.
  for (const char* noId : {"111", ""}) {
    GlobalVars::UserID = noId;
    HTTPSave::Save();
    EXPECT_FALSE(HTTPSave::isBusy) << noId;
  }
  GlobalVars::UserID = kUserId;
  engine::App::OverrideReachable(false);
  HTTPSave::Save();
  EXPECT_FALSE(HTTPSave::isBusy);
  engine::App::OverrideReachable(true);

  HTTPSave::Save();
  // Dropped rather than queued, since the server has still seen one save after everything settles.
  HTTPSave::Save();
  EXPECT_TRUE(HTTPSave::isBusy);
  Settle();
  EXPECT_EQ(server->saves, 1);
}

TEST_F(ServerRequests, LoadAndGetIdHandTheirRepliesToTheLatestCallbacks) {
  Serve(R"({"save_str":"","uid":"","ct":"86400"})");
  std::vector<std::string> trace;
  HTTPLoad::Load([&](const std::string& save) { trace.push_back("first " + save); },
                 [&] { trace.push_back("x"); }, false);
  // Made while the first load is in flight: it sends no request of its own, as loads stays 1, but
  // its callbacks replace the first pair. The empty save_str then gives "second []".
  HTTPLoad::Load([&](const std::string& save) { trace.push_back("second [" + save + "]"); },
                 [&] { trace.push_back("second failed"); }, false);
  ASSERT_TRUE(RunFramesUntil([&] { return !trace.empty(); }));
  EXPECT_EQ(trace, std::vector<std::string>{"second []"});
  EXPECT_EQ(loads, 1);

  // A reply that parses, with an empty uid, is a failure once the server time is taken.
  TimeManager::ServerTime = kUnsetMoment;
  // The load's reply carried the same ct, so ServerTime is cleared first to prove that this reply
  // sets it to 86400 even though the failure callback runs.
  HTTPGetID::GetID(
      "platform player", [&](const std::string& uid) { trace.push_back("uid " + uid); },
      [&] { trace.push_back("no uid"); });
  ASSERT_TRUE(RunFramesUntil([&] { return trace.size() == 2; }));
  EXPECT_EQ(trace.back(), "no uid");
  EXPECT_EQ(TimeManager::TimeToStamp(TimeManager::ServerTime), 86400);
}

TEST_F(ServerRequests, RepliesAreReadAsRecordsOfTexts) {
  // A member missing from the reply, here new_user, reads as an empty text, while a reply that
  // isn't a JSON object gives no record.
  const auto record =
      ServerManager::GetPSFromJson(R"({"uid":"u1","ct":"42","save_str":"s","sub_price":"9"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->uid, "u1");
  EXPECT_EQ(record->save_str, "s");
  EXPECT_EQ(record->sub_price, "9");
  EXPECT_EQ(record->new_user, "");
  EXPECT_FALSE(ServerManager::GetPSFromJson("<html>"));
  EXPECT_FALSE(ServerManager::GetPSFromJson(R"(["uid"])"));

  ServerManager::SetServerTime("1800000000");
  EXPECT_EQ(TimeManager::TimeToStamp(TimeManager::ServerTime), 1800000000);
  // An empty time keeps the previous value, but a text that isn't a number resets it to 0.
  ServerManager::SetServerTime("");
  EXPECT_EQ(TimeManager::TimeToStamp(TimeManager::ServerTime), 1800000000);
  ServerManager::SetServerTime("abc");
  EXPECT_EQ(TimeManager::TimeToStamp(TimeManager::ServerTime), 0);
}

TEST_F(ServerRequests, DelayedSavesSendOnlyTheLastOneTwoSecondsLater) {
  Serve(R"({"ct":"1"})");
  auto* manager = engine::Object::Create("saves")->AddComponent<GlobalSaveManager>();
  manager->SetStartParams(nullptr);
  const int64_t counter = GlobalVars::GCount;
  // Requests fall at frames 0, 30 and 60, and the loop ends at frame 90. Each one restarts the
  // two-second delay, so the save is due 120 frames after the last, at frame 180. The next 88
  // frames reach 178 with nothing sent, and 3 more reach 181, just past it.
  for (int i = 0; i < 3; ++i) {
    GlobalSaveManager::SaveGame(true);
    RunFrames(kFramesPerSecond / 2);
  }
  EXPECT_EQ(GlobalVars::GCount, counter + 3);
  RunFrames(kFramesPerSecond * 3 / 2 - 2);
  Settle();
  EXPECT_EQ(server->saves, 0);
  RunFrames(3);
  Settle();
  EXPECT_EQ(server->saves, 1);

  // An immediate save leaves a pending delayed one alone.
  GlobalSaveManager::SaveGame(true);
  // The delayed save is 60 frames old when the immediate one goes out as the second save; 61 more
  // frames bring it to 121, past its 120, and it becomes the third.
  RunFrames(kFramesPerSecond);
  GlobalSaveManager::SaveGame(false);
  Settle();
  EXPECT_EQ(server->saves, 2);
  RunFrames(kFramesPerSecond + 1);
  Settle();
  EXPECT_EQ(server->saves, 3);
}

TEST_F(ServerRequests, AClearModeFightSavesNothingAtAll) {
  Serve(R"({"ct":"1"})");
  GlobalVars::FightMode = FightMode::Clear;
  const int64_t counter = GlobalVars::GCount;
  GlobalSaveManager::SaveGame(false);
  GlobalSaveManager::SaveGame(true);
  // The skip comes before any bookkeeping: the counter neither rises in memory nor is written to
  // the preferences.
  EXPECT_EQ(GlobalVars::GCount, counter);
  EXPECT_FALSE(engine::Preferences::HasKey(pref_keys::kGCount));
  Settle();
  EXPECT_EQ(server->saves, 0);
}

TEST_F(ServerRequests, WithoutAUserIdTheCounterStillRisesAndNothingIsSent) {
  Serve(R"({"ct":"1"})");
  GlobalVars::UserID = "111";
  const int64_t counter = GlobalVars::GCount;
  GlobalSaveManager::SaveGame(false);
  EXPECT_EQ(GlobalVars::GCount, counter + 1);
  Settle();
  EXPECT_EQ(server->saves, 0);
}

TEST_F(ServerRequests, LogLinesAndLoggedRepliesMaskTheIds) {
  const std::string platformId = "platform-player-7712345";
  Serve(std::string(R"({"uid":")") + kUserId + R"(","ct":"1"})");
  // spdlog::get gives null for a name that isn't registered, so a line is logged before the logger
  // is looked up.
  engine::log::Warning("the log is ready");
  std::ostringstream captured;
  spdlog::get("iron-detour")->sinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_st>(captured));
  engine::log::SetVerbose(true);

  std::string received;
  HTTPGetID::GetID(platformId, [&](const std::string& uid) { received = uid; }, {});
  ASSERT_TRUE(RunFramesUntil([&] { return !received.empty(); }));
  EXPECT_EQ(received, kUserId);
  HTTPSave::Save();
  Settle();
  auto saves = engine::Object::Create("saves")->AddComponent<GlobalSaveManager>();
  // A stored connect id makes LoadGame log the "true" line looked for below, which must not show
  // the id itself.
  engine::Preferences::SetString(pref_keys::kConnectId, kUserId);
  saves->LoadGame();
  engine::log::SetVerbose(false);

  const std::string lines = captured.str();
  // Finding these lines first proves that the log was captured; without that, the checks for
  // absent ids would pass on an empty text. The user id may appear as "9f0e***".
  EXPECT_NE(lines.find("GetID resp.IsSuccess"), std::string::npos) << lines;
  EXPECT_NE(lines.find(std::string("SaveToServer() ") + std::string(kUserId).substr(0, 4) + "***"),
            std::string::npos)
      << lines;
  EXPECT_NE(lines.find("HasPlayerConnectID() true "), std::string::npos) << lines;
  EXPECT_EQ(lines.find(kUserId), std::string::npos) << lines;
  // Stricter than looking for the whole id: even its first eight characters, "platform", must not
  // appear.
  EXPECT_EQ(lines.find(platformId.substr(0, 8)), std::string::npos) << lines;
}

}  // namespace
