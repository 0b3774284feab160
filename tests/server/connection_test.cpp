/*
 * Runs the game's account connection and whole-game saves against a server the test starts: the
 * real one where progress has to survive a journey, a scripted one where a wrong, slow or counted
 * answer is needed. A test taps connect through AccountConnection, runs frames until the
 * RecordingView has seen a choice or a failure, then reads what the flow left behind. That state
 * is global: GlobalVars::UserID, the stored connect id and the flags of HTTPSave and HTTPLoad. A
 * scripted server has to be stopped before the objects its handler refers to are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/account_connection.h"
#include "core/ext_prefs.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "core/settings.h"
#include "game_side.h"
#include "ids.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "server_fixture.h"
#include "support/distinct_progress.h"

namespace {

using namespace std::chrono_literals;
using server_test::FakeServer;
using server_test::RecordingView;
using server_test::RunFramesUntil;

constexpr const char* kServerUid = "5e7a1c0b9d3f42e8a6b1c7d9e0f21a34";
constexpr const char* kEarlierUid = "0123456789abcdef0123456789abcdef";

// Takes the boot controller's place and counts how often loading lets the start go on.
class BootRecorder : public BootController {
 public:
  int continued = 0;
  void ManageStartCourse() override { ++continued; }
  bool IsAmazon() const override { return false; }
};

class GameAgainstServer : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::App::OverrideReachable(true);
    Settings settings;
    // Short limits keep the failure cases quick. The slow server below sleeps 0.9 seconds, which
    // is past the 0.5 allowed for a request.
    settings.connectTimeoutSeconds = 1;
    settings.requestTimeoutSeconds = 0.5;
    Settings::MakeCurrent(settings);
    GameServices::SetCurrent(&services);
    // In these tests, the id of a player who is not connected yet; a failed or cancelled
    // connection has to bring it back.
    GlobalVars::UserID = "111";
    engine::Preferences::DeleteAll();
  }
  void TearDown() override {
    StopServers();
    GameServices::SetCurrent(nullptr);
    engine::App::OverrideReachable(std::nullopt);
    engine::Preferences::Close();
    engine::World::Reset();
  }

  // Taps the connect button and runs frames until the flow shows its choice or its failure.
  void Connect(AccountConnection& connection, const RecordingView& view) {
    connection.OnGPGSBtn();
    ASSERT_TRUE(RunFramesUntil([&] { return view.Ended(); }));
  }
  // A whole-game save sent now, run to its end.
  void SaveNow() {
    GlobalSaveManager::SaveGame(false);
    ASSERT_TRUE(RunFramesUntil([] { return !HTTPSave::isBusy; }));
  }

  // The game's connections go first, so that no server waits for an idle one to time out.
  void StopServers() {
    // Closes the client, then runs the work left for the main thread, then drops the servers.
    // Resetting an empty optional does nothing, so a repeated call, such as TearDown's after a
    // test's own, is allowed.
    engine::Http::Shutdown();
    engine::MainThread::RunPending();
    realServer.reset();
    fakeServer.reset();
  }
  void StartRealServer() {
    ServerOptions options;
    options.db = folder.path / "saves.db";
    realServer.emplace(options);
    GlobalVars::CurrServer = realServer->Address();
  }
  // Replaces the running server. The handler may be called while the test's own thread runs
  // frames, so counters it shares with the test are atomic.
  void StartFakeServer(FakeServer::Handler handler) {
    StopServers();
    fakeServer.emplace(std::move(handler));
    GlobalVars::CurrServer = fakeServer->Address();
  }

  server_test::FakeGameServices services;
  // Declared before the servers, so it is destroyed after them: the real server keeps its database
  // in this folder.
  server_test::TempFolder folder;
  std::optional<server_test::RunningServer> realServer;
  std::optional<FakeServer> fakeServer;
};

// The flow ended in the message, with the spinner shown once and hidden again.
void ExpectFailureShown(const RecordingView& view) {
  EXPECT_EQ(view.failures, 1);
  EXPECT_EQ(view.choices, 0);
  EXPECT_EQ(view.spinnerShown, 1);
  EXPECT_EQ(view.spinnerHidden, 1);
}

// The server's answer to "get_id", and to "load" with the given scrambled text.
FakeServer::Handler Answering(std::function<void(httplib::Response&)> load) {
  return [load](const form::Fields& fields, httplib::Response& reply) {
    const std::string type = fields.contains("type") ? fields.at("type") : "";
    if (type == "load") return load(reply);
    if (type == "get_id")
      reply.set_content(std::string(R"({"uid":")") + kServerUid + R"(","ct":"1800000000"})",
                        "application/json");
    else
      reply.set_content(R"({"ct":"1800000000"})", "application/json");
  };
}

FakeServer::Handler HoldingSave(const std::string& wholeSave) {
  return Answering([text = Logic::ShifrStr(wholeSave)](httplib::Response& reply) {
    reply.set_content(nlohmann::json{{"save_str", text}, {"ct", "1800000000"}}.dump(), "application/json");
  });
}

TEST_F(GameAgainstServer, ProgressMovesToASecondDeviceWithAllThirtyEightFields) {
  StartRealServer();
  std::filesystem::create_directories(folder.path / "device-a");
  std::filesystem::create_directories(folder.path / "device-b");
  ASSERT_TRUE(engine::Preferences::Open(folder.path / "device-a" / "prefs.db"));
  MakeDistinctProgress();
  RecordingView first;
  AccountConnection connectA(first);
  Connect(connectA, first);
  ASSERT_EQ(first.choices, 1);
  EXPECT_EQ(first.offeredSave, "");
  connectA.OnOkSelectProgress();
  EXPECT_EQ(first.closed, 1);
  const std::string userId = GlobalVars::UserID;
  EXPECT_TRUE(ids::IsUserIdForm(userId));
  EXPECT_EQ(AccountConnection::GetPlayerConnectID(), userId);
  SaveNow();
  const std::string original = PrefsM::AllVarsToString();
  ASSERT_EQ(Logic::Split(original, '!').size(), 38u);
  engine::World::RunFrame();
  engine::Preferences::Close();

  ASSERT_TRUE(engine::Preferences::Open(folder.path / "device-b" / "prefs.db"));
  // Both devices share one process and its globals. The starting id is put back and LoadAll reads
  // the second device's new file, which replaces the first device's progress by a fresh player's.
  GlobalVars::UserID = "111";
  PrefsM::LoadAll();
  const auto fresh = Logic::Split(PrefsM::AllVarsToString(), '!');
  const auto fields = Logic::Split(original, '!');
  // Proves that the test can notice a loss: a field equal to its fresh value would look right on
  // the second device even if it had not been carried over.
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_NE(fields[i], fresh[i]) << "field " << i;

  RecordingView second;
  AccountConnection connectB(second);
  Connect(connectB, second);
  ASSERT_EQ(second.choices, 1);
  EXPECT_EQ(second.offeredSave, original);
  connectB.OnSelect(AccountConnection::Option::Server);
  connectB.OnOkSelectProgress();
  EXPECT_EQ(second.reboots, 1);

  // The reboot's pass through the boot scene.
  BootRecorder boot;
  // Boots as a restarted game would: the id in memory is back at 111, so LoadGame has to find the
  // player through what the connection stored. No frame runs before the checks, so it has to
  // finish within the call.
  auto* saves = engine::Object::Create("saves")->AddComponent<GlobalSaveManager>();
  GlobalVars::UserID = "111";
  saves->SetStartParams(&boot);
  saves->LoadGame();
  EXPECT_EQ(boot.continued, 1);
  EXPECT_EQ(services.quietSignIns, 1);
  EXPECT_EQ(GlobalVars::UserID, userId);
  EXPECT_EQ(PrefsM::AllVarsToString(), original);

  engine::World::RunFrame();
  engine::Preferences::Close();
  ASSERT_TRUE(engine::Preferences::Open(folder.path / "device-b" / "prefs.db"));
  PrefsM::LoadAll();
  EXPECT_EQ(PrefsM::AllVarsToString(), original);
  EXPECT_EQ(AccountConnection::GetPlayerConnectID(), userId);
}

// Five bad answers to load, given by turns to new and to connected players. After each, the
// earlier id, the stored connection and the progress have to stand as before, and nothing may be
// saved under the id the server offered.
TEST_F(GameAgainstServer, AFailedLoadShowsTheMessageAndLosesNothingOnEitherSide) {
  struct Case {
    const char* what;
    std::function<void(httplib::Response&)> load;
    bool connectedBefore;
  };
  const auto json = [](httplib::Response& reply, const nlohmann::json& body) {
    reply.set_content(body.dump(), "application/json");
  };
  const Case cases[] = {
      {"a server error", [](httplib::Response& reply) { reply.status = 500; }, false},
      {"rubbish", [](httplib::Response& reply) { reply.set_content("<html>busy</html>", "text/html"); },
       true},
      {"a slow server",
       [&](httplib::Response& reply) {
         std::this_thread::sleep_for(900ms);
         json(reply, {{"save_str", ""}});
       },
       false},
      {"a damaged save text",
       [&](httplib::Response& reply) {
         json(reply, {{"save_str", "@@not-scrambled@@"}});
       },
       true},
      {"a save of too few fields",
       [&](httplib::Response& reply) {
         // Scrambled properly, yet the text splits at '!' into 5 fields where a whole save has 38;
         // the 300 leading characters make it long, so its length alone does not give it away.
         json(reply, {{"save_str", Logic::ShifrStr(std::string(300, '1') + "!2!3!4!5")}});
       },
       false},
  };
  MakeDistinctProgress();
  engine::World::RunFrame();
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    std::atomic<int> savesToNewId = 0;
    const auto answer = Answering(one.load);
    StartFakeServer([&](const form::Fields& fields, httplib::Response& reply) {
      if (fields.contains("type") && fields.at("type") == "save" && fields.at("user_id") == kServerUid)
        ++savesToNewId;
      answer(fields, reply);
    });
    // Sets both places that hold an id, the one in memory and the stored one, since the case
    // before may have left the other kind.
    GlobalVars::UserID = one.connectedBefore ? kEarlierUid : "111";
    if (one.connectedBefore)
      ExtPrefs::SetString(pref_keys::kConnectId, kEarlierUid);
    else
      engine::Preferences::DeleteKey(pref_keys::kConnectId);
    const std::string before = PrefsM::AllVarsToString();

    RecordingView view;
    {
      AccountConnection connection(view);
      Connect(connection, view);
      ExpectFailureShown(view);
      EXPECT_EQ(GlobalVars::UserID, one.connectedBefore ? kEarlierUid : "111");
      EXPECT_EQ(AccountConnection::HasPlayerConnectID(), one.connectedBefore);
      if (one.connectedBefore) {
        EXPECT_EQ(AccountConnection::GetPlayerConnectID(), kEarlierUid);
      }
      EXPECT_EQ(PrefsM::AllVarsToString(), before);
    }
    // The connection is gone by now. A connected player's save belongs under the earlier id, so
    // the count for the offered id has to stay 0.
    if (one.connectedBefore) SaveNow();
    EXPECT_EQ(savesToNewId, 0);
    EXPECT_FALSE(HTTPSave::isHeldForChoice);
    // The slow server may still be answering; it must be gone before this case's handler is.
    StopServers();
  }
}

TEST_F(GameAgainstServer, EveryEarlierFailureHidesTheSpinnerAndShowsTheMessage) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  StartRealServer();
  const std::string address = GlobalVars::CurrServer;
  // Each fault strikes before load can answer. The stopped server comes last because nothing
  // starts it again, while the other faults are undone at the end of the loop.
  const Case cases[] = {
      {"the sign-in is refused", [&] { services.signsIn = false; }},
      {"there is no game service", [] { GameServices::SetCurrent(nullptr); }},
      {"there is no network", [] { engine::App::OverrideReachable(false); }},
      {"the server is down", [&] { StopServers(); }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    GlobalVars::CurrServer = address;
    one.arrange();
    RecordingView view;
    AccountConnection connection(view);
    Connect(connection, view);
    ExpectFailureShown(view);
    EXPECT_EQ(GlobalVars::UserID, "111");
    EXPECT_FALSE(AccountConnection::HasPlayerConnectID());
    services.signsIn = true;
    GameServices::SetCurrent(&services);
    engine::App::OverrideReachable(true);
  }
}

TEST_F(GameAgainstServer, NothingIsUploadedUntilThePlayerHasChosen) {
  PrefsM::LoadAll();
  std::string serverProgress = PrefsM::AllVarsToString();
  serverProgress[0] = '7';
  std::atomic<int> savesToNewId = 0;
  const auto answer = HoldingSave(serverProgress);
  StartFakeServer([&](const form::Fields& fields, httplib::Response& reply) {
    if (fields.at("type") == "save" && fields.at("user_id") == kServerUid) ++savesToNewId;
    answer(fields, reply);
  });

  RecordingView view;
  AccountConnection connection(view);
  Connect(connection, view);
  ASSERT_EQ(view.choices, 1);
  EXPECT_EQ(view.offeredSave, serverProgress);
  // While the choice is open the offered id is already the current one, though it is not stored as
  // connected. A save now would go to the account under that id, which is why it has to be held.
  EXPECT_EQ(GlobalVars::UserID, kServerUid);
  EXPECT_FALSE(AccountConnection::HasPlayerConnectID());
  SaveNow();
  EXPECT_EQ(savesToNewId, 0);

  // Closing the window without confirming is no choice: the earlier state comes back.
  connection.OnCloseSelectProgress();
  EXPECT_EQ(GlobalVars::UserID, "111");
  EXPECT_FALSE(AccountConnection::HasPlayerConnectID());

  RecordingView again;
  AccountConnection secondTry(again);
  Connect(secondTry, again);
  ASSERT_EQ(again.choices, 1);
  secondTry.OnSelect(AccountConnection::Option::ThisDevice);
  secondTry.OnOkSelectProgress();
  EXPECT_EQ(AccountConnection::GetPlayerConnectID(), kServerUid);
  SaveNow();
  EXPECT_EQ(savesToNewId, 1);
}

// The connection is destroyed while its load is under way. The answer is sent after 300 ms, inside
// the 0.5 second limit, so it can still arrive, and it must touch neither the view nor the id.
TEST_F(GameAgainstServer, AConnectionGoneDuringTheLoadPutsTheEarlierIdBack) {
  StartFakeServer(Answering([](httplib::Response& reply) {
    std::this_thread::sleep_for(300ms);
    reply.set_content(R"({"save_str":""})", "application/json");
  }));
  RecordingView view;
  auto connection = std::make_unique<AccountConnection>(view);
  connection->OnGPGSBtn();
  // The load comes after get_id, so once it is busy the id has been switched and there is
  // something to put back.
  ASSERT_TRUE(RunFramesUntil([] { return HTTPLoad::isBusy; }));
  connection.reset();
  EXPECT_EQ(GlobalVars::UserID, "111");
  EXPECT_FALSE(HTTPSave::isHeldForChoice);
  ASSERT_TRUE(RunFramesUntil([] { return !HTTPLoad::isBusy; }));
  EXPECT_EQ(view.choices + view.failures, 0);
  EXPECT_EQ(GlobalVars::UserID, "111");
}

TEST_F(GameAgainstServer, AnOptionTwoWithoutAServerSaveKeepsThisDevice) {
  StartFakeServer(Answering(
      [](httplib::Response& reply) { reply.set_content(R"({"save_str":""})", "application/json"); }));
  PrefsM::LoadAll();
  const std::string before = PrefsM::AllVarsToString();
  RecordingView view;
  AccountConnection connection(view);
  Connect(connection, view);
  ASSERT_EQ(view.choices, 1);
  // An empty save_str means that there is nothing to load, so the selection stays on this device
  // and confirming it causes no reboot.
  connection.OnSelect(AccountConnection::Option::Server);
  EXPECT_EQ(connection.CurrSelect(), AccountConnection::Option::ThisDevice);
  connection.OnOkSelectProgress();
  EXPECT_EQ(view.reboots, 0);
  EXPECT_EQ(view.closed, 1);
  EXPECT_EQ(PrefsM::AllVarsToString(), before);
  EXPECT_EQ(AccountConnection::ServiceName(), "Test Games");
}

}  // namespace
