/*
 * Plays the quest of the data drives from the pickup in a fight to the paid detail, and checks
 * what a restart or a retry leaves of it. SetUp writes a prepared save before the game starts. The
 * tests then follow two static marks: USBInFight::isGet says that the fight's drive was picked up,
 * Inola::UsbParts[n].isFind that it was found. The stages come in a fixed order, pickup, win, map
 * queue, build and payment, and the code waits for one before it touches the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/inola.h"
#include "collections/inola_machine.h"
#include "collections/new_usb_window.h"
#include "collections/usb_in_fight.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "global_map/global_manager.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/text/localization.h"
#include "platform/ui/layout_report.h"
#include "platform/ui/text.h"
#include "player_folder.h"

namespace {

constexpr int kSettleFrames = 10;
constexpr int kCommitFrames = 3;
// A level without lessons and story scenes.
constexpr int kDriveLevel = 9;
constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;

// The quest played by taps on a user folder of its own: detail 1 waits for its second drive, which
// lies in the normal fight of level 9.
class QuestPlay : public PlayerFolderTest {
 protected:
  // The base reads headless when its SetUp opens the driver, so it has to be set here, in the
  // constructor.
  QuestPlay() : PlayerFolderTest("quest") { headless = true; }

  // Prepares the save on the folder the base has just emptied and opened. All of it happens before
  // driver.Start(), so the game begins with this progress.
  void SetUp() override {
    PlayerFolderTest::SetUp();
    // An ASSERT in the base's SetUp leaves that function alone, so a driver that failed to open
    // has to be noticed here.
    if (HasFatalFailure()) return;
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    // Entries count from 0: won runs from 0 to 7, so levels 1 to 8 are won and level 9 is not.
    for (int won = 0; won < kDriveLevel - 1; ++won) GlobalVars::levels_normal[static_cast<size_t>(won)] = 100;
    PrefsM::SaveLevels();
    Inola::SetDetails();
    Inola::SetUSBParts();
    // Spreads the drives over levels 10, 13, 16 and so on. None of these is 9, so after the
    // override below drive 1 is the one part that lies in level 9.
    for (size_t n = 0; n < Inola::UsbParts.size(); ++n)
      Inola::UsbParts[n].levelNum = 3 * static_cast<int>(n) + 10;
    Inola::UsbParts[0].isFind = true;
    Inola::UsbParts[1].levelNum = kDriveLevel;
    Inola::UsbParts[1].levelDeep = 0;
    PrefsM::SaveInola();
    driver.RunFrames(kCommitFrames);
  }

  void ToTheMap() {
    ASSERT_TRUE(driver.RunUntil(
        [] {
          return engine::SceneManager::ActiveName() == Preloader::kGlobalMapScene && GlobalManager::instance;
        },
        "the global map", kLongWait))
        << driver.error() << " in scene " << engine::SceneManager::ActiveName();
    driver.RunFrames(2 * kSettleFrames);
  }

  // The fight of level 9 in the normal mode.
  void InTheDrivesFight() {
    ASSERT_TRUE(driver.Start()) << driver.error();
    ToTheMap();
    GlobalVars::CurrLevel = kDriveLevel;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalManager::GoToScene(SceneName::Figth);
    ASSERT_TRUE(driver.RunUntil(FightIsOn, "the fight", kLongWait)) << driver.error();
    TakeUpTheFight();
  }

  // Taps the drive where the fight's camera shows it.
  void TapTheDrive() {
    // Turns the drive's place in the world into a point on the screen and taps there. The bounds
    // are checked first, since a tap outside the picture could not reach the drive.
    USBInFight* pickup = USBInFight::instance;
    ASSERT_TRUE(pickup && pickup->IsWaiting()) << "the level's drive lies in this fight";
    const glm::vec3 screen =
        engine::Camera::main()->WorldToScreenPoint(pickup->pickup->transform().position());
    ASSERT_GT(screen.x, 0);
    ASSERT_LT(screen.x, static_cast<float>(engine::Screen::width()));
    ASSERT_GT(screen.y, 0);
    ASSERT_LT(screen.y, static_cast<float>(engine::Screen::height()));
    driver.TapAt({screen.x, screen.y});
    driver.RunFrames(kSettleFrames);
  }
};

TEST_F(QuestPlay, ADrivePickedUpAndWonIsPluggedInAndItsDetailBuiltAndPaidOnceAlsoAfterARestart) {
  InTheDrivesFight();
  TapTheDrive();
  ASSERT_TRUE(USBInFight::isGet);
  driver.RunFrames(PlayDriver::kTapFrames + 40);
  EXPECT_FALSE(USBInFight::instance->pickup->activeSelf()) << "the drive spun away";
  // Words where it lay say what the tap did, and go after a few seconds.
  const engine::Object* note = USBInFight::instance->takenNote.TryGet();
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->activeInHierarchy());
  EXPECT_EQ(note->Find("Text")->GetComponent<engine::Text>()->text(),
            engine::Localization::Get("usb_taken_note"));
  // Seconds turned into frames at 60 a second, with 10 frames to spare: a note of 2 seconds would
  // be given 130.
  driver.RunFrames(static_cast<int>(USBInFight::kNoteSeconds * 60) + 10);
  EXPECT_FALSE(note->activeInHierarchy());
  EXPECT_FALSE(Inola::UsbParts[1].isFind) << "only a won fight finds it";

  Fight::instance->StartWin();
  ASSERT_TRUE(driver.RunUntil([this] { return driver.Shows("Data drive"); }, "the win's drive"))
      << driver.error();
  EXPECT_TRUE(Inola::UsbParts[1].isFind);
  // Taken after the win has shown its drive and before the map is reached, so the differences
  // below measure what the built detail pays.
  const int crystals = GlobalVars::CrystalNum;
  const int gold = GlobalVars::GoldNum;
  const int fuel = GlobalVars::FuelNum;
  LeaveTheWonFight(kLongWait);
  if (HasFatalFailure()) return;

  // Back on the map the queue plugs the drive in; its detail is complete, so the machine room
  // opens and the factory builds it.
  ToTheMap();
  // Two waits are needed: first for the flag to rise, then for it to fall. Waiting for the fall
  // alone could succeed at once, before the build had begun.
  ASSERT_TRUE(driver.RunUntil([] { return InolaFactory::IsActivateBuilding; }, "the build", kLongWait))
      << driver.error();
  EXPECT_FALSE(USBInFight::isGet);
  ASSERT_TRUE(
      driver.RunUntil([] { return !InolaFactory::IsActivateBuilding; }, "the built detail", kLongWait))
      << driver.error();
  EXPECT_TRUE(Inola::InolaDetails[0].isInstall);
  EXPECT_EQ(GlobalVars::CrystalNum, crystals + 10);
  EXPECT_EQ(GlobalVars::GoldNum, gold + 20);
  EXPECT_EQ(GlobalVars::FuelNum, fuel + 100);
  driver.RunFrames(3 * kSettleFrames);
  ASSERT_TRUE(driver.Tap("Quest/Close")) << driver.error();
  driver.RunFrames(kSettleFrames);

  // Lets a few frames pass before the driver closes, then opens it on the same folder. Open() is
  // called and not SetUp(), which would delete the folder and with it the progress to be read
  // back.
  driver.RunFrames(kCommitFrames);
  driver.Close();
  Open();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ToTheMap();
  EXPECT_TRUE(Inola::InolaDetails[0].isInstall);
  EXPECT_TRUE(Inola::UsbParts[1].isFind);
  EXPECT_EQ(Inola::GetFullDetailNum(), 0);
  EXPECT_FALSE(NewUSBWindow::instance && NewUSBWindow::instance->object().activeInHierarchy())
      << "nothing new waits in the queue";
  EXPECT_EQ(GlobalVars::GoldNum, gold + 20);
  // The machine room shows the built detail and builds nothing more.
  ASSERT_TRUE(driver.Tap("Canvas/ButtonInola")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("MachineTab")) << driver.error();
  driver.RunFrames(kSettleFrames);
  EXPECT_FALSE(InolaFactory::IsActivateBuilding);
  driver.RunFrames(PlayDriver::kDefaultWaitFrames);
  EXPECT_EQ(GlobalVars::CrystalNum, crystals + 10);
  EXPECT_EQ(GlobalVars::GoldNum, gold + 20);
  EXPECT_EQ(GlobalVars::FuelNum, fuel + 100);
}

// True when the two rectangles share some area. The comparisons are strict, so edges that touch do
// not count: spans 0 to 10 and 10 to 20 fail at 10 < 10.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// The first drive ever brought home: the window plugs it in and Ulm Sarrow's words grow below it.
// They hung off the screen's bottom edge with their name over the window's Continue button.
TEST_F(QuestPlay, TheFirstDrivesWordsStandWholeOnTheScreenClearOfTheWindowsButton) {
  ASSERT_TRUE(driver.Start()) << driver.error();
  ToTheMap();
  if (HasFatalFailure()) return;
  // Takes back the find that SetUp made, then marks the drive anew through its level, 10; the
  // count of 1 proves that no other drive was marked with it.
  USB& first = Inola::UsbParts[0];
  first.isFind = false;
  Inola::SetFindUSBByLevel(first.levelNum);
  ASSERT_EQ(Inola::GetAllFindUsbNum(), 1);
  GlobalVars::CurrLevel = first.levelNum;
  USBInFight::isGet = true;
  GlobalManager::instance->SetWindowStack();
  ASSERT_TRUE(driver.RunUntil([this] { return driver.Shows("Ulm Sarrow"); }, "the first drive's words"))
      << driver.error();
  // The words grow in half a second.
  driver.RunFrames(kLongWait / 3);

  const engine::LayoutReport report = engine::ReportLayout();
  // Finds the first control whose path ends so, or null. The pointer reaches into report, so
  // report has to outlive it.
  const auto control = [&report](std::string_view tail) -> const engine::ControlReport* {
    for (const engine::ControlReport& entry : report.controls)
      if (entry.path.ends_with(tail)) return &entry;
    return nullptr;
  };
  const engine::ControlReport* words = control("NewUSBWindow/Words");
  const engine::ControlReport* button = control("NewUSBWindow/Panel/Continue");
  ASSERT_TRUE(words && button) << "the window shows its button and the words";
  EXPECT_TRUE(words->onScreen);
  EXPECT_TRUE(button->onScreen);
  for (const engine::TextReport& text : report.texts) {
    if (text.path.find("NewUSBWindow/Words") == std::string::npos) continue;
    EXPECT_FALSE(Overlap(text.screenRect, button->screenRect)) << text.path << " lies over the button";
  }
}

// isGet is static and outlives the fight's scene, so a retry has to clear it. Otherwise the second
// attempt would begin with a drive that was picked up in the first.
TEST_F(QuestPlay, ADrivePickedUpAndThenRetriedFromThePauseMustBePickedUpAgain) {
  InTheDrivesFight();
  TapTheDrive();
  ASSERT_TRUE(USBInFight::isGet);
  ASSERT_TRUE(driver.Tap("Hud/Pause")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("Again")) << driver.error();
  driver.RunFrames(kSettleFrames);
  ASSERT_TRUE(driver.Tap("Yes")) << driver.error();
  ASSERT_TRUE(driver.RunUntil(
      [] {
        return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance &&
               USBInFight::instance;
      },
      "the fight again", kLongWait))
      << driver.error();
  driver.RunFrames(kSettleFrames);
  EXPECT_FALSE(USBInFight::isGet);
  EXPECT_TRUE(USBInFight::instance->IsWaiting()) << "the drive lies there again";
  EXPECT_FALSE(Inola::UsbParts[1].isFind);
}

}  // namespace
