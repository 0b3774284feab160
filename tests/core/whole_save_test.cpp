/*
 * Checks the single text that carries a player's whole progress, with fields separated by '!'.
 * AllVarsToString builds it from the progress, SaveStringToVars writes a received text into the
 * preferences, and LoadAll brings those into the live variables. A restore therefore needs both
 * steps in that order. The fixture empties the preferences before each test, so that nothing is
 * inherited from an earlier one.
 */
#include <gtest/gtest.h>

#include "collections/capsules.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "fight_ui/care_manager.h"
#include "global_map/attack_manager.h"
#include "platform/base/clock.h"
#include "platform/storage/preferences.h"
#include "support/distinct_progress.h"

namespace {

class WholeSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Override([] { return int64_t{1'800'000'000}; });
    engine::Preferences::DeleteAll();
  }
  void TearDown() override { engine::Clock::Override({}); }
};

TEST_F(WholeSaveTest, AFreshDeviceBuildsThirtyEightFields) {
  PrefsM::LoadAll();
  const std::string text = PrefsM::AllVarsToString();
  EXPECT_TRUE(text.starts_with("0!0!0!100!"));
  const auto fields = Logic::Split(text, '!');
  ASSERT_EQ(fields.size(), 38u);
  EXPECT_EQ(fields[8], std::string(500, '0'));
  // Fifteen commas and nothing else: sixteen entries, all empty.
  EXPECT_EQ(fields[17], std::string(15, ','));
  EXPECT_EQ(fields[34], PrefsM::GetManySymbols(6, PrefsM::GetManySymbols(10, "0", ","), "|"));
}

TEST_F(WholeSaveTest, EveryFieldSurvivesTheTripToAnotherDevice) {
  MakeDistinctProgress();
  const std::string original = PrefsM::AllVarsToString();
  const auto fields = Logic::Split(original, '!');
  ASSERT_EQ(fields.size(), 38u);
  // Every field differs from a fresh device's, so a field lost on the way would show.
  engine::Preferences::DeleteAll();
  // Loading from emptied preferences also resets the live variables, so the restored values
  // checked below cannot be leftovers of the original progress.
  PrefsM::LoadAll();
  const auto fresh = Logic::Split(PrefsM::AllVarsToString(), '!');
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_NE(fields[i], fresh[i]) << "field " << i;

  engine::Preferences::DeleteAll();
  // The text goes through the scrambler and back, so its separators and contents are tested
  // against that step too.
  PrefsM::SaveStringToVars(Logic::UnShifrStr(Logic::ShifrStr(original)).value());
  PrefsM::LoadAll();
  EXPECT_EQ(PrefsM::AllVarsToString(), original);
  EXPECT_EQ(GlobalVars::GCount, 41);
  EXPECT_EQ(GlobalVars::levels_survive[3], 7);
  EXPECT_EQ(GLU::updates[GLU::GLUOther][7], 1);
  EXPECT_EQ(Heroes::heroes[5].level, 15);
  EXPECT_TRUE(Heroes::heroes[4].perks[3].isBuy);
  EXPECT_EQ(GLUCards::MyInstallCards[2][1]->level, 4);
  EXPECT_EQ(CareManager::CarePercent, 32);
  EXPECT_EQ(Capsules::GetCurrCapsule(), 2);
  EXPECT_EQ(PrefsM::collectionTexts.inolaUsbParts, "1|12|2|1,3|400|1|0");
}

TEST_F(WholeSaveTest, ReadingIgnoresShortTextsAndSurplusFields) {
  // Eighteen '!' make 19 fields, one short of the 20 needed, and not even the first is written.
  PrefsM::SaveStringToVars("5!" + std::string(17, '!'));
  EXPECT_FALSE(ExtPrefs::HasKey("gcount"));
  // Forty fields, two more than a save has. From the third on each holds its own index, so
  // care_percent reading 36 shows that it came from field 36; 38 and 39 are ignored.
  std::string forty = "0042!12a";
  for (int i = 2; i < 40; ++i) forty += "!" + std::to_string(i);
  PrefsM::SaveStringToVars(forty);
  // The first field is stored as text, zeros included, and becomes the number 42 only in
  // LoadResources. "12a" is no number and reads as 0.
  EXPECT_EQ(ExtPrefs::GetString("gcount", ""), "0042");
  EXPECT_EQ(ExtPrefs::GetInt("crystals", -1), 0);
  EXPECT_EQ(ExtPrefs::GetInt("gold", -1), 2);
  EXPECT_EQ(ExtPrefs::GetInt("care_percent", -1), 36);
  EXPECT_EQ(Capsules::GetCurrCapsule(), 37);
  PrefsM::LoadResources();
  EXPECT_EQ(GlobalVars::GCount, 42);
  // A text of 20 to 37 fields writes those it has.
  PrefsM::SaveStringToVars("1!2!3!4" + std::string(16, '!'));
  EXPECT_EQ(ExtPrefs::GetInt("fuel", -1), 4);
  EXPECT_EQ(ExtPrefs::GetInt("get_group_bonus", -1), 33);
}

}  // namespace
