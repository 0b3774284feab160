#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/driver.h"
#include "core/account_connection.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "game_side.h"
#include "ids.h"
#include "platform/scene/world.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "platform/ui/input_field.h"
#include "save_store.h"
#include "server_fixture.h"
#include "store/gpgs_manager.h"
#include "store/local_game_services.h"
#include "store/social_manager.h"

namespace {

using server_test::RecordingView;

// The game's own game service and the real save server on loopback, one device after another in
// the same user folder (the second one starts with its preferences wiped).
class SignInAgainstServer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
    engine::App::OverrideReachable(true);
    options.db = folder.path / "saves.db";
    server.emplace(options);
    ASSERT_GT(server->port, 0);
    GlobalVars::CurrServer = server->Address();
    GlobalVars::UserID = "111";
    GameServices::SetCurrent(nullptr);
    LocalGameServices::Install();
  }
  void TearDown() override {
    engine::App::OverrideReachable(std::nullopt);
    GameServices::SetCurrent(nullptr);
  }
  static SignInWindow* Dialog() { return engine::World::FindComponent<SignInWindow>(); }
  // Frames as the game runs them, for as long as the server may take in real time.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      driver.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  PlayDriver driver;
  server_test::TempFolder folder;
  ServerOptions options;
  std::optional<server_test::RunningServer> server;
};

TEST_F(SignInAgainstServer, AnAccountCodeCarriesProgressToAnotherDeviceAndFreeBoostsReachTheServer) {
  GlobalVars::GoldNum = 4321;
  PrefsM::SaveResources();
  RecordingView first;
  AccountConnection deviceA(first);
  deviceA.OnGPGSBtn();
  ASSERT_NE(Dialog(), nullptr);
  const std::string code = Dialog()->NewAccount();
  EXPECT_EQ(LocalGameServices::NormalCode(code), code);
  Dialog()->OnSignInBtn();
  ASSERT_TRUE(RunUntil([&] { return first.Ended(); }));
  ASSERT_EQ(first.choices, 1);
  deviceA.OnOkSelectProgress();
  const std::string userId = GlobalVars::UserID;
  ASSERT_TRUE(ids::IsUserIdForm(userId));
  GlobalSaveManager::SaveGame(false);
  ASSERT_TRUE(RunUntil([] { return !HTTPSave::isBusy; }));

  // Two free boosters while the first report is under way: one report, two used friends.
  for (int i = 0; i < 2; ++i) {
    HTTPFriendBoost::Send("1");
    SocialManager::FriendsUseStack.push_back(SocialManager::Placeholder());
  }
  ASSERT_TRUE(RunUntil([] { return !HTTPFriendBoost::isBusy; }));
  EXPECT_EQ(SocialManager::FriendsUseStack.size(), 2u);

  // A second device: the code typed in, any case and without its dash, finds the same account.
  engine::Preferences::DeleteAll();
  GlobalVars::UserID = "111";
  RecordingView second;
  AccountConnection deviceB(second);
  deviceB.OnGPGSBtn();
  ASSERT_NE(Dialog(), nullptr);
  std::string typed = code.substr(0, 4) + code.substr(5);
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Dialog()->input->SetText(typed);
  Dialog()->OnSignInBtn();
  ASSERT_TRUE(RunUntil([&] { return second.Ended(); }));
  ASSERT_EQ(second.choices, 1);
  EXPECT_NE(second.offeredSave, "");
  EXPECT_EQ(GlobalVars::UserID, userId);

  server.reset();
  SaveStore store(options.db);
  EXPECT_EQ(store.FriendBoosts(userId), std::vector<std::string>{"1"});
}

TEST_F(SignInAgainstServer, DeclinedSignInsStopTheServiceAskingAndASignedInPlayerIsAnsweredAtOnce) {
  int completed = 0, failed = 0;
  auto start = [&] { GPGSManager::StartGameServices([&] { ++completed; }, [&] { ++failed; }); };
  for (int declined = 1; declined <= LocalGameServices::kMaxDeclined; ++declined) {
    start();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnCancelBtn();
    driver.RunFrames(2);
    EXPECT_EQ(failed, declined);
  }
  // The service has stopped asking: no dialog, the error at once.
  start();
  EXPECT_EQ(failed, LocalGameServices::kMaxDeclined + 1);
  driver.RunFrames(2);
  EXPECT_EQ(Dialog(), nullptr);

  engine::Preferences::SetInt(GPGSManager::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 0);
  start();
  ASSERT_NE(Dialog(), nullptr);
  // A code not in the shape of one is refused in the dialog itself.
  Dialog()->input->SetText("12");
  Dialog()->OnSignInBtn();
  EXPECT_NE(Dialog(), nullptr);
  Dialog()->input->SetText("");
  Dialog()->OnSignInBtn();
  driver.RunFrames(2);
  EXPECT_EQ(completed, 1);
  start();
  EXPECT_EQ(completed, 2) << "signed in already: answered inside the call";
  EXPECT_EQ(failed, LocalGameServices::kMaxDeclined + 1);
}

// A new player connects from the first fight's own settings, by taps: the sign-in and the progress
// choice with this device's card alone. Its close button goes back to the settings unconnected; a
// second try's OK closes the choice too and connects. Neither left the choice standing once.
TEST_F(SignInAgainstServer, ANewPlayerConnectsByTapsFromTheFirstFightsSettings) {
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
  ASSERT_TRUE(RunUntil([&] { return driver.Shows("Accept and play"); }));
  ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
  // The settings button shows once the first fight has loaded.
  ASSERT_TRUE(driver.RunUntil([&] { return driver.Tap("TutorSettingsCanvas/Settings"); },
                              "the first fight's settings", 3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  driver.RunFrames(PlayDriver::kTapFrames);
  const auto openChoice = [&] {
    ASSERT_TRUE(driver.Tap("Account/Connect")) << driver.error();
    driver.RunFrames(PlayDriver::kTapFrames);
    if (Dialog()) {
      ASSERT_TRUE(driver.Tap("SignIn/Panel/Confirm")) << driver.error();
    }
    ASSERT_TRUE(RunUntil([&] { return driver.Shows("Choose your progress"); })) << "the choice";
    EXPECT_TRUE(driver.Shows("This device"));
    EXPECT_FALSE(driver.Shows("Saved online")) << "the server holds no save yet";
  };
  openChoice();
  ASSERT_TRUE(driver.Tap("Progress/Panel/Close")) << driver.error();
  driver.RunFrames(PlayDriver::kTapFrames);
  EXPECT_FALSE(driver.Shows("Choose your progress")) << "the close button closes the choice";
  EXPECT_TRUE(driver.Shows("Connect")) << "back in the settings";
  EXPECT_EQ(GlobalVars::UserID, "111");
  EXPECT_FALSE(AccountConnection::HasPlayerConnectID());

  openChoice();
  ASSERT_TRUE(driver.Tap("Progress/Panel/Ok")) << driver.error();
  driver.RunFrames(PlayDriver::kTapFrames);
  EXPECT_FALSE(driver.Shows("Choose your progress")) << "OK closes the choice";
  EXPECT_TRUE(driver.Shows("Connect")) << "back in the settings";
  EXPECT_TRUE(ids::IsUserIdForm(GlobalVars::UserID));
  EXPECT_EQ(AccountConnection::GetPlayerConnectID(), GlobalVars::UserID);
}

}  // namespace
