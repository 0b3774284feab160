/*
 * Runs the settings window's connect block through whole sign-in attempts against a fake game
 * service that answers at once. The fixture publishes the fake as the current service, builds the
 * spinner and the window from their templates, and the tests then press the button or refresh the
 * window and check which objects are active. The current service and the spinner reference are
 * static state, so SetUp installs both before the window first reads them. The last test bypasses
 * sign-in and hands save strings straight to the progress choice window.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "boot_fixture.h"
#include "core/game_services.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/services_connector.h"
#include "core/setting_windows.h"
#include "core/small_windows.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"

namespace {

using engine::World;

class FakeServices : public GameServices {
 public:
  // Set it before pressing the button: SignIn reads it to pick the callback it runs.
  bool signInWorks = true;
  std::string_view Name() const override { return "Test Games"; }
  void SignIn(std::function<void()> onSignedIn, std::function<void()> onFailed) override {
    ++signIns;
    // Sampled inside the call, because a failure has already hidden the spinner by the time the
    // test regains control. The first operand guards against an unset reference.
    spinnerShownAtSignIn = FadeManager::cicleFade && FadeManager::cicleFade->object().activeSelf();
    // Must precede the callback, so that code run by onSignedIn already gets a player id from
    // PlayerId.
    signedIn = signInWorks;
    signInWorks ? onSignedIn() : onFailed();
  }
  void SignInQuietly() override {}
  // Nobody until a sign-in succeeds: a signed-in player is not asked again.
  std::string PlayerId() const override { return signedIn ? "player-1" : ""; }
  bool signedIn = false;
  int signIns = 0;
  bool spinnerShownAtSignIn = false;
};

// The settings window's connect block over the real connection flow: the spinner is up from
// the moment sign-in starts and gone after every failure, which shows the message.
class ConnectViewTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    GameServices::SetCurrent(&services);
    engine::Object* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* spinner = engine::Templates::Instantiate("ui/cicle_fade");
    // A fatal failure here makes gtest skip the test body, so no test runs with null window
    // pointers.
    ASSERT_NE(spinner, nullptr) << engine::Templates::LastError();
    FadeManager::cicleFade = engine::Ref<CicleFade>(spinner->GetComponent<CicleFade>());
    // Starts hidden, so a spinner seen later was shown by the sign-in itself.
    FadeManager::Show(false);
    settings = engine::Templates::Instantiate("windows/setting_window", canvas);
    ASSERT_NE(settings, nullptr) << engine::Templates::LastError();
    window = settings->Find("Window")->GetComponent<SettingWindow>();
    connector = settings->Find("Window")->GetComponent<ServicesConnector>();
    // Fills the block from the current service, hence after SetCurrent; a test that swaps the
    // service has to call it again.
    window->SetStartParams();
  }
  void TearDown() override {
    // The fake is a member of the fixture and dies with it, so the static pointer is dropped
    // first.
    GameServices::SetCurrent(nullptr);
    BootTest::TearDown();
  }
  bool SpinnerShown() const { return FadeManager::cicleFade->object().activeSelf(); }
  bool MessageShown() const { return settings->Find("Info")->activeSelf(); }

  FakeServices services;
  engine::Object* settings = nullptr;
  SettingWindow* window = nullptr;
  ServicesConnector* connector = nullptr;
};

TEST_F(ConnectViewTest, TheBlockNamesTheServiceInUse) {
  EXPECT_TRUE(settings->Find("Window/Panel/Account")->activeSelf());
  EXPECT_EQ(connector->GSTxt->text(), "Test Games");
  EXPECT_TRUE(connector->btnTexts[0]->activeSelf());
  EXPECT_FALSE(connector->btnTexts[1]->activeSelf());
  GameServices::SetCurrent(nullptr);
  window->SetStartParams();
  EXPECT_FALSE(settings->Find("Window/Panel/Account")->activeSelf()) << "nothing to connect to";
}

TEST_F(ConnectViewTest, AFailedSignInHidesTheSpinnerAndShowsTheMessage) {
  services.signInWorks = false;
  connector->OnGPGSBtn();
  EXPECT_TRUE(services.spinnerShownAtSignIn);
  EXPECT_FALSE(SpinnerShown());
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(settings->Find("Info")->GetComponent<InfoWindow>()->txt->text(),
            "Something went wrong. Please try again.");
}

TEST_F(ConnectViewTest, AnUnreachableServerHidesTheSpinnerAndShowsTheMessage) {
  // Port 1 of the loopback address normally has no listener, so the request fails without leaving
  // the machine.
  GlobalVars::CurrServer = "http://127.0.0.1:1/";
  connector->OnGPGSBtn();
  EXPECT_EQ(services.signIns, 1);
  EXPECT_TRUE(SpinnerShown()) << "waiting for the server";
  // The failure arrives during later frames, so the loop keeps running them; the deadline turns a
  // missing answer into a failed check instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!MessageShown() && std::chrono::steady_clock::now() < deadline) {
    World::RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(MessageShown());
  EXPECT_FALSE(SpinnerShown());
  EXPECT_EQ(GlobalVars::UserID, "111") << "no id was taken";
}

// Each option shows the highest level won on its side and that level's chapter; a device that has
// won nothing shows where it stands, level 1 of chapter 1. The server's option is offered only
// when the server holds a save.
TEST_F(ConnectViewTest, TheChoiceShowsEachSidesHighestWonLevelAndItsChapter) {
  ProgressSelectWindow* choice = connector->progressSelectWindow.TryGet();
  ASSERT_NE(choice, nullptr);
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  std::vector<int> serverResults(GlobalVars::ALL_LEVEL_NUM, 0);
  // Levels 1 to 37 get a result of 100, so 37 is the highest won on the server's side.
  std::fill_n(serverResults.begin(), 37, 100);
  // A save is a list of fields joined by "!"; the one at index 4 carries the level results,
  // themselves joined by commas.
  std::vector<std::string> fields(38, "0");
  fields[4] = Logic::aIntJoin(serverResults, ",");
  choice->object().SetActive(true);

  choice->SetStart(Logic::aStringListJoin(fields, "!"));
  // The leading space matters: without it "11" or "21" would also pass as level 1.
  EXPECT_TRUE(choice->levelsTxt[0]->text().ends_with(" 1"));
  EXPECT_TRUE(choice->chaptersTxt[0]->text().ends_with(" 1"));
  EXPECT_TRUE(choice->levelsTxt[1]->text().ends_with(" 37")) << choice->levelsTxt[1]->text();
  EXPECT_TRUE(choice->chaptersTxt[1]->text().ends_with(" 3")) << "chapters 1 and 2 hold levels 1 to 23";
  EXPECT_TRUE(choice->modules[1]->activeSelf());

  // Index 9 is level 10, since the list counts from 0. The nine levels before it stay unwon, so a
  // count of wins would give 1 instead of 10.
  GlobalVars::levels_normal[9] = 80;
  choice->SetStart("");
  EXPECT_TRUE(choice->levelsTxt[0]->text().ends_with(" 10"));
  EXPECT_TRUE(choice->chaptersTxt[0]->text().ends_with(" 2"));
  EXPECT_FALSE(choice->modules[1]->activeSelf()) << "the server holds no save";
}

}  // namespace
