/*
 * Checks how the 117 drives are placed on the levels up to 500, how finding them completes
 * details, and how both lists are stored and read back. The code under test keeps its state in two
 * static lists, Inola::InolaDetails and Inola::UsbParts, so the fixture empties them and the
 * preferences before each test. Tests of the placement itself pin the clock and check ranges,
 * while tests of the queries mostly place the drives by hand to have known levels. The storage
 * tests go through PrefsM or hand text straight to Inola::ReadSaved.
 */
#include "collections/inola.h"

#include <gtest/gtest.h>

#include <set>

#include "collections/inola_dialogs.h"
#include "collections/inola_machine.h"
#include "core/ext_prefs.h"
#include "core/fight_mode.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "platform/base/clock.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"

namespace {

class InolaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::DeleteAll();
    Inola::InolaDetails.clear();
    Inola::UsbParts.clear();
  }

  // A hand-made placement: every drive n on level 3 n + 2, in the normal mode.
  static void PlaceByHand() {
    Inola::SetDetails();
    // The real placement supplies the list's length and each drive's detail number; the loop then
    // replaces only levels and modes.
    Inola::SetUSBParts();
    for (size_t n = 0; n < Inola::UsbParts.size(); ++n) {
      // The index counts from 0, so index 0 gets level 5, index 1 level 8 and index 116 level 353.
      // Levels are three apart, which leaves free ones between them for the tests.
      Inola::UsbParts[n].levelNum = 3 * static_cast<int>(n) + 5;
      Inola::UsbParts[n].levelDeep = 0;
    }
  }
  // Sets the flags directly, so unlike SetFindUSBByLevel it writes nothing to the store.
  static void FindAllOf(int detail) {
    for (USB& drive : Inola::UsbParts)
      if (drive.detailNum == detail) drive.isFind = true;
  }
};

TEST_F(InolaTest, APlacementPutsEveryDriveOnItsOwnLevelNearItsShareInTheModesOfItsDetail) {
  for (const int64_t seed : {1, 7, 42, 2024, 99991}) {
    // The clock is pinned to a different value on each pass, before the drives are placed.
    engine::Clock::Override([seed] { return seed; });
    Inola::SetUSBParts();
    ASSERT_EQ(Inola::UsbParts.size(), 117u);
    std::set<int> levels;
    int previousDetail = 1;
    for (size_t i = 0; i < Inola::UsbParts.size(); ++i) {
      const USB& drive = Inola::UsbParts[i];
      const int n = static_cast<int>(i) + 1;
      levels.insert(drive.levelNum);
      EXPECT_GE(drive.detailNum, previousDetail) << "the drives are stored in detail order";
      previousDetail = drive.detailNum;
      EXPECT_FALSE(drive.isFind);
      // The last drive has a fixed place, checked after the loop, so the window below does not
      // apply to it.
      if (n == 117) continue;
      // An even spread is 500 / 117, about 4.27 levels per drive. Drive 1 has share 4, and the
      // lower bound of 5 leaves it levels 5 and 6; drive 58 has share 248 and may lie on 245 to
      // 250.
      const int share = engine::Round(500.0f / 117.0f * static_cast<float>(n));
      EXPECT_GE(drive.levelNum, std::max(5, share - 3)) << "drive " << n << " seed " << seed;
      EXPECT_LE(drive.levelNum, std::min(499, share + 2)) << "drive " << n << " seed " << seed;
      // Modes count from 0: details 1 to 3 allow only mode 0, detail 4 modes 0 and 1, detail 5
      // modes 0 to 2, later ones 0 to 3.
      const int modes = drive.detailNum <= 3 ? 1 : drive.detailNum == 4 ? 2 : drive.detailNum == 5 ? 3 : 4;
      EXPECT_GE(drive.levelDeep, 0);
      EXPECT_LT(drive.levelDeep, modes) << "detail " << drive.detailNum;
    }
    // The windows of neighbours overlap (drive 1 may take 5 or 6, drive 2 anything from 6 to 11),
    // so the ranges alone do not prove that the levels differ.
    EXPECT_EQ(levels.size(), 117u) << "no level holds two drives";
    EXPECT_EQ(Inola::UsbParts.back(), (USB{31, 500, static_cast<int>(FightMode::Survival), false}));
    EXPECT_EQ(Inola::GetUSBByDetail(6).size(), 5u);
  }
  engine::Clock::Override({});
}

TEST_F(InolaTest, PlacingTheDrivesLeavesTheFightsRandomStreamAlone) {
  engine::Random::Seed(5);
  const uint64_t next = engine::Random::Next();
  // Seeding again rewinds the stream, so the draw after the placement equals the first one only if
  // the placement took no number from it.
  engine::Random::Seed(5);
  Inola::SetUSBParts();
  EXPECT_EQ(engine::Random::Next(), next);
}

TEST_F(InolaTest, ADriveAnswersForItsLevelUntilFoundAndIsKeptAsFound) {
  PlaceByHand();
  // Levels 57 and 58 both fall between the hand-made ones (56 and 59), so this drive is alone on
  // 57 and 58 stays empty.
  Inola::UsbParts[20].levelNum = 57;
  Inola::UsbParts[20].levelDeep = static_cast<int>(FightMode::Night);
  // The answer is the drive's mode, here 2 for Night, and not a yes or no; -1 means there is
  // nothing left to find.
  EXPECT_EQ(Inola::IsUSBExistOnLevel(57), 2);
  EXPECT_EQ(Inola::IsUSBExistOnLevel(58), -1);
  EXPECT_FALSE(Inola::GetUsbByLevel(58));
  EXPECT_EQ(Inola::GetAllFindUsbNum(), 0);

  Inola::SetFindUSBByLevel(57);
  EXPECT_EQ(Inola::IsUSBExistOnLevel(57), -1);
  ASSERT_TRUE(Inola::GetUsbByLevel(57));
  EXPECT_TRUE(Inola::GetUsbByLevel(57)->isFind);
  EXPECT_EQ(Inola::GetAllFindUsbNum(), 1);
  // The stored fields are detail, level, mode and found flag; index 20 belongs to detail 7.
  EXPECT_EQ(Logic::Split(ExtPrefs::GetString(pref_keys::kInolaUsbParts, ""), ',')[20], "7|57|2|1")
      << "finding a drive stores the quest";
  Inola::SetFindUSBByLevel(58);
  EXPECT_EQ(Inola::GetAllFindUsbNum(), 1);
}

TEST_F(InolaTest, TheLowestCompleteUnbuiltDetailWaitsAndEveryBuildMovesTheDialogOn) {
  PlaceByHand();
  EXPECT_EQ(Inola::GetFullDetailNum(), 0);
  EXPECT_EQ(Inola::GetDialogNum(), 1);
  // Detail 3 is completed before detail 2, so the answer of 2 below comes from the lower number
  // and not from the order of finding.
  FindAllOf(3);
  FindAllOf(2);
  Inola::UsbParts[0].isFind = true;  // one of detail 1's two
  EXPECT_EQ(Inola::GetFullDetailNum(), 2);
  // Details count from 1 and the list from 0, so index 1 is detail 2.
  Inola::InolaDetails[1].isInstall = true;
  EXPECT_EQ(Inola::GetFullDetailNum(), 3);
  // Detail 1 is still unbuilt, so the dialog number follows how many details are built, plus one,
  // and not which ones.
  EXPECT_EQ(Inola::GetDialogNum(), 2);
  Inola::InolaDetails[2].isInstall = true;
  EXPECT_EQ(Inola::GetFullDetailNum(), 0);
  EXPECT_EQ(Inola::GetDialogNum(), 3);
}

TEST_F(InolaTest, ADrivesPlaceInItsHubCountsTheDrivesOfItsDetailBeforeIt) {
  PlaceByHand();
  const std::vector<USB> sixth = Inola::GetUSBByDetail(6);
  ASSERT_EQ(sixth.size(), 5u);
  EXPECT_EQ(Inola::GetPositionInHub(sixth[0]), 0);
  EXPECT_EQ(Inola::GetPositionInHub(sixth[2]), 2);
  EXPECT_EQ(Inola::GetPositionInHub(sixth[4]), 4);
}

TEST_F(InolaTest, NothingPlacedAnswersNone) {
  EXPECT_EQ(Inola::IsUSBExistOnLevel(5), -1);
  EXPECT_FALSE(Inola::GetUsbByLevel(5));
  EXPECT_TRUE(Inola::GetUSBByDetail(1).empty());
  EXPECT_EQ(Inola::GetFullDetailNum(), 0);
  EXPECT_EQ(Inola::GetDialogNum(), 0);
  EXPECT_EQ(Inola::GetAllFindUsbNum(), 0);
  Inola::SetFindUSBByLevel(5);
  EXPECT_FALSE(ExtPrefs::HasKey(pref_keys::kInolaUsbParts));
}

TEST_F(InolaTest, TheFirstLoadPlacesAndStoresOnceAndLaterLoadsKeepIt) {
  ExtPrefs::SetString(pref_keys::kInolaUsbParts, "1|5|0|1");  // one entry is no save
  PrefsM::LoadInola();
  const std::string placed = ExtPrefs::GetString(pref_keys::kInolaUsbParts, "");
  EXPECT_EQ(Logic::Split(placed, ',').size(), 117u);
  // The found flag of the rejected entry is not carried into the new placement.
  EXPECT_EQ(Inola::GetAllFindUsbNum(), 0);
  const std::vector<USB> first = Inola::UsbParts;

  Inola::UsbParts[4].isFind = true;
  Inola::InolaDetails[0].isInstall = true;
  PrefsM::SaveInola();
  Inola::InolaDetails.clear();
  Inola::UsbParts.clear();
  // The clock now reads another time, so levels equal to the first ones point to the store and not
  // to a second placement.
  engine::Clock::Override([] { return int64_t{4}; });
  PrefsM::LoadInola();
  engine::Clock::Override({});
  ASSERT_EQ(Inola::UsbParts.size(), 117u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Inola::UsbParts[i].levelNum, first[i].levelNum) << i;
  EXPECT_TRUE(Inola::UsbParts[4].isFind);
  EXPECT_TRUE(Inola::InolaDetails[0].isInstall);
  EXPECT_EQ(ExtPrefs::GetString(pref_keys::kInolaDetails, "").substr(0, 4), "1,0,");
}

TEST_F(InolaTest, ADamagedStoredListKeepsThePlacedValueOfEveryBadField) {
  PlaceByHand();
  const std::vector<USB> placed = Inola::UsbParts;
  struct Case {
    const char* stored;
    USB expected;
  };
  // Place 0 belongs to detail 1.
  const Case cases[] = {
      {"1|12|2|1", {1, 12, 2, true}},
      {"1|0|2|1", {1, placed[0].levelNum, 2, true}},    // no level 0
      {"1|501|9|1", {1, placed[0].levelNum, 0, true}},  // past the last level, no mode 9
      {"1|12|-1|7", {1, 12, 0, false}},                 // no mode -1, a flag is 0 or 1
      {"4|12|2|1", placed[0]},                          // a drive of another detail
      {"1|x|2", {1, placed[0].levelNum, 2, false}},     // a field that is no number, one missing
      {"", placed[0]},
  };
  for (const Case& c : cases) {
    // ReadSaved changes the list in place, so every case starts again from the same placement.
    Inola::UsbParts = placed;
    // The second entry is valid in each case, which shows that a bad first entry neither stops the
    // reading nor shifts what follows.
    Inola::ReadSaved("", std::string(c.stored) + ",1|20|0|0");
    EXPECT_EQ(Inola::UsbParts[0], c.expected) << c.stored;
    EXPECT_EQ(Inola::UsbParts[1].levelNum, 20);
    EXPECT_EQ(Inola::UsbParts[2], placed[2]) << "missing drives keep their places";
  }
  // Only a 1 counts as built: the x at index 2 and the 5 at index 4 both read as not built, and
  // the entries after them keep their positions.
  Inola::ReadSaved("1,0,x,1,5,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", "");
  EXPECT_TRUE(Inola::InolaDetails[0].isInstall);
  EXPECT_FALSE(Inola::InolaDetails[2].isInstall);
  EXPECT_FALSE(Inola::InolaDetails[4].isInstall);
  EXPECT_TRUE(Inola::InolaDetails[30].isInstall);
}

TEST_F(InolaTest, ABuildPaysTheFixedPrizeWithAGreatDealForTheLastTwoDetails) {
  struct Case {
    int detail, crystals, gold;
  };
  // Details 29 and 30 stand on either side of the step, where 700 crystals and 2000 gold are added
  // while the fuel stays at 100.
  for (const Case& c : {Case{1, 10, 20}, Case{29, 10, 20}, Case{30, 710, 2020}, Case{31, 710, 2020}}) {
    const InolaFactory::Prize prize = InolaFactory::PrizeOf(c.detail);
    EXPECT_EQ(prize.crystals, c.crystals) << c.detail;
    EXPECT_EQ(prize.gold, c.gold) << c.detail;
    EXPECT_EQ(prize.fuel, 100) << c.detail;
  }
}

TEST_F(InolaTest, TheDialogsHaveTheirSpeakersInOrder) {
  using Hero = DialogWindow::DialogHeroType;
  size_t phrases = 0;
  for (int d = 1; d <= InolaDialogs::kDialogCount; ++d) phrases += InolaDialogs::Speakers(d).size();
  EXPECT_EQ(phrases, 82u);
  EXPECT_EQ(InolaDialogs::Speakers(1), std::vector<Hero>{Hero::AzsHero});
  const std::vector<Hero> last = InolaDialogs::Speakers(31);
  ASSERT_EQ(last.size(), 8u);
  EXPECT_EQ(last[0], Hero::antiHero);
  EXPECT_EQ(last[1], Hero::antiHero);
  EXPECT_EQ(last[7], Hero::TankHero);
  // A number past the last dialog gives an empty list, not an error.
  EXPECT_TRUE(InolaDialogs::Speakers(32).empty());
}

}  // namespace
