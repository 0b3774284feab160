/*
 * Plays the quest screen by running real frames. Once all drives of a detail are found, entering
 * the machine room starts a build, and a dialogue runs beside it. At completeAt the detail is
 * marked built and its prize paid and stored, and at endAt the rooms are free again. Drives must
 * therefore be marked as found before the room is entered. The drives, details, wallet and
 * building flag are static and are set up anew for each test.
 */
#include <gtest/gtest.h>

#include "collections/inola.h"
#include "collections/inola_dialogs.h"
#include "collections/inola_machine.h"
#include "collections/usb_hub.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "platform/app/app_loop.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "support/bare_canvas.h"

namespace {

// Converts seconds to frames, which assumes that the loop advances a sixtieth of a second per
// frame.
constexpr int kFramesPerSecond = 60;

// The quest screen on a bare canvas, headless, with every drive n on level 3 n + 5.
class InolaScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(OpenBareCanvas(error)) << error;
    Inola::SetDetails();
    Inola::SetUSBParts();
    for (size_t n = 0; n < Inola::UsbParts.size(); ++n)
      Inola::UsbParts[n].levelNum = 3 * static_cast<int>(n) + 5;
    // A test may end in the middle of a build; a flag left on would keep the rooms of the next
    // test from switching.
    InolaFactory::IsActivateBuilding = false;
    GlobalVars::CrystalNum = 0;
    GlobalVars::GoldNum = 0;
    GlobalVars::FuelNum = 0;
    screen = Inola::Create(engine::World::Find("Canvas"));
    ASSERT_NE(screen, nullptr) << engine::Templates::LastError();
    screen->Init();
  }
  void TearDown() override { CloseBareCanvas(); }

  // Completes a detail without starting anything; the build begins when the machine room is
  // entered.
  static void FindAllOf(int detail) {
    for (USB& drive : Inola::UsbParts)
      if (drive.detailNum == detail) drive.isFind = true;
  }
  // A few frames more than the time asks: each wait of a routine ends in the frame after it.
  static void Seconds(float seconds) {
    // Four frames are about 0.07 s, so checks just before a deadline have to leave a larger margin
    // than that.
    constexpr int kSlack = 4;
    engine::AppLoop::RunFrames(static_cast<int>(seconds * kFramesPerSecond) + kSlack);
  }
  InolaMachineRoom& Machine() { return *screen->machineRoom; }
  InolaFactory& Factory() { return *Machine().factory; }
  InolaDialogs& Talk() { return *Factory().inolaDialogs; }
  // Takes the parents into account, so a widget inside a hidden room counts as not shown.
  static bool Shown(const engine::Object* object) { return object && object->activeInHierarchy(); }

  Inola* screen = nullptr;
};

TEST_F(InolaScreenTest, AHubShowsItsDetailsSlotsWithTheFoundDrivesPluggedIn) {
  Inola::UsbParts[0].isFind = true;  // detail 1 needs two drives
  // True opens the room with the hubs, false the machine room.
  screen->SetStartParams(true);
  ASSERT_EQ(screen->createRoom->aModules.size(), 31u);
  ModuleUSBHub& first = *screen->createRoom->aModules[0];
  EXPECT_EQ(first.detailNumTxt->text(), "Blueprint #1");
  EXPECT_EQ(first.detailNameTxt->text(), "Drive Gear");
  for (int slot = 0; slot < ModuleUSBHub::kSlotCount; ++slot)
    EXPECT_EQ(first.USBSlots[static_cast<size_t>(slot)]->activeSelf(), slot < 2) << slot;
  EXPECT_TRUE(first.USBFlashes[0]->activeSelf());
  EXPECT_FALSE(first.USBShadows[0]->activeSelf());
  // The diode is white for a found drive and black for one still missing.
  EXPECT_EQ(first.Diodes[0]->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(first.USBFlashes[1]->activeSelf());
  EXPECT_TRUE(first.USBShadows[1]->activeSelf());
  EXPECT_EQ(first.Diodes[1]->color, (engine::Color{0, 0, 0, 1}));
  // The second drive has n = 1, so its level is 3 * 1 + 5 = 8.
  EXPECT_EQ(first.USBLevelsTxt[1]->text(), "Sector\n8");
  EXPECT_EQ(first.USBColors[0]->color, Inola::DetailColor(1));
  EXPECT_EQ(screen->createRoom->aModules[5]->USBSlots[4]->activeSelf(), true) << "detail 6 has five";
}

TEST_F(InolaScreenTest, AMachineWithNothingCompleteOnlyTogglesItsHint) {
  // No drive is found, so entering the room starts no build and the factory stays hidden.
  screen->SetStartParams(false);
  EXPECT_FALSE(Shown(&Factory().object()));
  EXPECT_FALSE(Shown(Machine().hintInfo.TryGet()));
  Machine().OnMachine();
  EXPECT_TRUE(Shown(Machine().hintInfo.TryGet()));
  Machine().OnMachine();
  EXPECT_FALSE(Shown(Machine().hintInfo.TryGet()));
  // After the move to the other room, a tap on the machine must not leave the hint permitted.
  screen->ToCreateRoom(true);
  Machine().OnMachine();
  EXPECT_FALSE(InolaMachineRoom::IsOpenHintPermission);
}

TEST_F(InolaScreenTest, ACompleteDetailIsBuiltOnceWithItsPrizeStoredInTheSameFrame) {
  FindAllOf(2);
  Inola::InolaDetails[0].isInstall = true;  // one build done before: this one plays dialog 2
  screen->SetStartParams(false);
  ASSERT_TRUE(InolaFactory::IsActivateBuilding);
  EXPECT_EQ(Factory().detailNum, 2);
  // Details are numbered from 1 but stored from 0, so detail 2 is at index 1.
  EXPECT_TRUE(Shown(&Factory().details[1]->object()));
  EXPECT_FALSE(Shown(&Factory().details[0]->object()));
  EXPECT_EQ(Talk().dialogNum, 2);

  // While it builds, the rooms stay and the hint stays shut.
  screen->ToCreateRoom(true);
  screen->ToMachineRoom(true);
  EXPECT_FALSE(Shown(&screen->createRoom->object()));
  Machine().OnMachine();
  EXPECT_FALSE(Shown(Machine().hintInfo.TryGet()));

  // 0.1 s is 6 frames and the helper adds 4, so this stops about 2 frames before the prize is due.
  Seconds(Factory().completeAt - 0.1f);
  EXPECT_FALSE(Inola::InolaDetails[1].isInstall);
  EXPECT_EQ(GlobalVars::GoldNum, 0);
  // Steps one frame at a time and stops in the frame that marks the detail as built, so the checks
  // below would catch a prize paid even one frame later. The limit of one second keeps a build
  // that never completes from hanging the test.
  for (int frame = 0; frame < kFramesPerSecond && !Inola::InolaDetails[1].isInstall; ++frame)
    engine::AppLoop::RunFrames(1);
  ASSERT_TRUE(Inola::InolaDetails[1].isInstall);
  EXPECT_EQ(GlobalVars::CrystalNum, 10);
  EXPECT_EQ(GlobalVars::GoldNum, 20);
  EXPECT_EQ(GlobalVars::FuelNum, 100);
  // The built detail and the wallet are written together.
  const auto built = Logic::Split(ExtPrefs::GetString(pref_keys::kInolaDetails, ""), ',');
  // The stored text has one entry per detail, and the second one belongs to detail 2.
  ASSERT_EQ(built.size(), 31u);
  EXPECT_EQ(built[1], "1");
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kGold, -1), 20);
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kCrystals, -1), 10);

  Seconds(Factory().endAt - Factory().completeAt);
  EXPECT_FALSE(InolaFactory::IsActivateBuilding);
  EXPECT_TRUE(Shown(Machine().details[1].TryGet()));
  // The broken part stays for a while after the new one appears, so its removal is checked later.
  Seconds(3);
  EXPECT_FALSE(Shown(Machine().brokenDetails[1].TryGet()));

  // Entering again builds nothing and pays nothing.
  screen->ToMachineRoom(true);
  // The drives of detail 2 are still marked as found; only its built mark keeps it from being
  // built again.
  EXPECT_FALSE(InolaFactory::IsActivateBuilding);
  EXPECT_EQ(GlobalVars::GoldNum, 20);
  // Waits as long as a whole build takes, which would reveal a prize paid late.
  Seconds(Factory().endAt);
  EXPECT_EQ(GlobalVars::GoldNum, 20);
}

TEST_F(InolaScreenTest, EveryBuildTalksFromItsFirstPhraseAndATapPastTheLastEndsTheTalk) {
  FindAllOf(3);
  screen->SetStartParams(false);
  EXPECT_EQ(Talk().dialogNum, 1) << "the first build plays dialog 1 whichever detail it is";
  Seconds(InolaDialogs::kFirstPhraseDelay);
  DialogWindow& bubble = *Talk().dialogWindow;
  ASSERT_TRUE(Shown(&bubble.object()));
  EXPECT_EQ(bubble.nameTxtTutor->text(), "Ulm Sarrow");
  // The first dialogue has a single phrase, so this one tap already goes past its end.
  Talk().NextPhrase();
  EXPECT_FALSE(Shown(&Talk().object()));

  // A second build in the same visit: dialog 2, from its first phrase again.
  Seconds(Factory().endAt);
  // Plants a leftover position, so the check below proves that a new dialogue goes back to phrase
  // 0.
  Talk().phraseIndex = 3;
  // Detail 3 is already built, so detail 1 is now the only complete one waiting, and it is the
  // second build that selects dialogue 2.
  FindAllOf(1);
  screen->ToMachineRoom(false);
  EXPECT_EQ(Talk().dialogNum, 2);
  EXPECT_EQ(Talk().phraseIndex, 0);
  Seconds(InolaDialogs::kFirstPhraseDelay);
  EXPECT_EQ(bubble.nameTxtTutor->text(), "Ulm Sarrow");
  // Unlike the first dialogue, this one goes on after a tap, with another speaker.
  Talk().NextPhrase();
  EXPECT_EQ(bubble.nameTxtTutor->text(), "Fennick");
}

}  // namespace
