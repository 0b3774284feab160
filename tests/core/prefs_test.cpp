/*
 * Checks how PrefsM loads and saves the player's progress. Tests write raw strings through
 * ExtPrefs or change the game's static fields, run the load and save calls, and compare what
 * arrives on the other side. The fixture freezes the clock and empties the store, but the static
 * fields keep their values from one test to the next, so each test loads before it relies on them.
 */
#include "core/prefs_m.h"

#include <gtest/gtest.h>

#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/logic.h"
#include "core/time_manager.h"
#include "platform/base/clock.h"
#include "platform/storage/preferences.h"

namespace {

using namespace std::chrono;

// The frozen present; with it, dates can be compared for equality instead of within a margin.
constexpr int64_t kNow = 1'800'000'000;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Override([] { return kNow; });
    engine::Preferences::DeleteAll();
  }
  // Drops the frozen clock, so that tests outside this fixture do not inherit it.
  void TearDown() override { engine::Clock::Override({}); }
};

TEST_F(PrefsTest, AFreshStoreLoadsTheDefaults) {
  PrefsM::LoadAll();
  EXPECT_EQ(GlobalVars::CrystalNum, 0);
  EXPECT_EQ(GlobalVars::GoldNum, 0);
  EXPECT_EQ(GlobalVars::FuelNum, 100);
  EXPECT_EQ(GlobalVars::CardChance, 5);
  EXPECT_EQ(GlobalVars::OpenChapter, 1);
  EXPECT_EQ(GlobalVars::GCount, 0);
  // A date missing from the store reads as 100 days ago, so the infinite life of a new player has
  // already run out.
  const Moment longAgo = TimeManager::Now() - days(100);
  EXPECT_EQ(GlobalVars::LastPayDate, longAgo);
  EXPECT_EQ(GlobalVars::InfLifeEndTime, longAgo);
  EXPECT_EQ(GlobalVars::EveryDayLastDate, longAgo);
  // Loading also writes the defaults back: the keys were deleted in SetUp and now hold a thousand
  // zeros.
  for (const char* key : {"levels_normal", "levels_escape", "levels_night", "levels_survive"})
    EXPECT_EQ(ExtPrefs::GetString(key, ""), PrefsM::GetManySymbols(1000, "0", ",")) << key;
  EXPECT_EQ(GlobalVars::levels_normal, std::vector<int>(1000, 0));
  ASSERT_EQ(GLU::updates.size(), 8u);
  for (const auto& flags : GLU::updates) EXPECT_EQ(flags, std::vector<int>(500, 0));
  EXPECT_TRUE(GLUCards::MyCards.empty());
  for (const auto& row : GLUCards::MyInstallCards)
    for (const auto& cell : row) EXPECT_FALSE(cell.has_value());
  for (const Hero& hero : Heroes::heroes) {
    EXPECT_EQ(hero.level, 0);
    for (const HeroPerk& perk : hero.perks) EXPECT_FALSE(perk.isBuy);
  }
  // The unnamed elements are false, so a new player has the first two towers and none of the
  // boosters.
  EXPECT_EQ(GlobalVars::aOpenWeapon, (std::array<bool, 10>{true, true}));
  EXPECT_EQ(GlobalVars::aOpenBoosters, (std::array<bool, 3>{}));
  EXPECT_EQ(GlobalVars::WeaponCurrLevel, 2);
  EXPECT_EQ(AFX::SoundOn, 1);
  EXPECT_EQ(AFX::MusicVolume, 1.0f);
}

TEST_F(PrefsTest, VolumesAreLoadedAtBoot) {
  AFX::SoundOn = 0;
  AFX::MusicOn = 1;
  AFX::SoundVolume = 0.25f;
  AFX::MusicVolume = 0.0f;
  PrefsM::SaveSoundAndMusic();
  // Moves the fields away from the saved values, so that what is read after LoadAll must come from
  // the store.
  AFX::SoundOn = 1;
  AFX::SoundVolume = AFX::MusicVolume = 1.0f;
  PrefsM::LoadAll();
  EXPECT_EQ(AFX::SoundOn, 0);
  EXPECT_EQ(AFX::SoundVolume, 0.25f);
  EXPECT_EQ(AFX::MusicVolume, 0.0f);
  ExtPrefs::SetFloat("sound_volume", 7.0f);
  PrefsM::LoadAFXAndMusic();
  // A stored volume of 7 is out of range and comes back as 1.
  EXPECT_EQ(AFX::SoundVolume, 1.0f);
}

TEST_F(PrefsTest, BadListsKeepTheirDefaultsInsteadOfBreakingTheBoot) {
  // Far more separators than there are levels. Empty items are dropped and "x" counts as 0, which
  // leaves 1, 0, 3, 4.
  ExtPrefs::SetString("levels_normal", "1,x,3,,4" + std::string(3000, ','));
  ExtPrefs::SetString("levels_escape", "5,6,7,8,9,10");
  ExtPrefs::SetString("levels_night", "zzz");
  // Upgrade flags are one character each, without separators: "11a" gives 1, 1, 0, and the rest of
  // the 500 are filled with 0.
  ExtPrefs::SetString("glu_tank", "11a");
  // The empty item is dropped, so the items move up: 1, 0, 1 and then "junk", which reads as
  // closed.
  ExtPrefs::SetString("open_weapons", "1,,0,1,junk");
  ExtPrefs::SetString("open_boosters", "1");
  ExtPrefs::SetString("hero_levels", "150,7");
  ExtPrefs::SetString("hero_exps", "9,x");
  // "|" parts the heroes and a comma the perks of one hero, so the second hero owns the perk at
  // index 1.
  ExtPrefs::SetString("hero_perks", "1,1,0|0,1");
  // Here an empty item keeps its place, because position decides the cell: with two cells per row,
  // the third item, "0|7", lands in row 1, column 0. Its missing fields take defaults, such as
  // level 1.
  ExtPrefs::SetString("installed_cards", "0|1|2|3|4|5|6,,0|7");
  // The trailing comma adds a second, empty item, and in this list it still counts as a card,
  // hence the size of 2 below.
  ExtPrefs::SetString("my_cards", "0|2|x,");
  // Shorter than the ten flags: flag 2 is read from the second character and flag 10, past the
  // end, is 0.
  ExtPrefs::SetString("start_flags", "01");
  ExtPrefs::SetString("help_steps", "");
  ExtPrefs::SetString("gcount", "many");
  ExtPrefs::SetString("last_pay_date_utc", "abc");
  PrefsM::LoadINIT();
  PrefsM::LoadAll();

  EXPECT_EQ((std::vector<int>(GlobalVars::levels_normal.begin(), GlobalVars::levels_normal.begin() + 4)),
            (std::vector<int>{1, 0, 3, 4}));
  // The other modes are read as far as the normal list reaches: four items.
  EXPECT_EQ((std::vector<int>(GlobalVars::levels_escape.begin(), GlobalVars::levels_escape.begin() + 5)),
            (std::vector<int>{5, 6, 7, 8, 0}));
  EXPECT_EQ(GlobalVars::levels_night[0], 0);
  EXPECT_EQ(GlobalVars::levels_survive.size(), 1000u);
  ASSERT_EQ(GLU::updates[GLU::GLUTank].size(), 500u);
  EXPECT_EQ((std::vector<int>(GLU::updates[GLU::GLUTank].begin(), GLU::updates[GLU::GLUTank].begin() + 4)),
            (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(GlobalVars::aOpenWeapon, (std::array<bool, 10>{true, false, true}));
  EXPECT_EQ(GlobalVars::aOpenBoosters, (std::array<bool, 3>{true}));
  // The stored 150 is limited to the top level of 100.
  EXPECT_EQ(Heroes::heroes[0].level, 100);
  EXPECT_EQ(Heroes::heroes[0].exp, 0);
  EXPECT_EQ(Heroes::heroes[1].level, 7);
  EXPECT_EQ(Heroes::heroes[1].exp, 0);
  EXPECT_EQ(Heroes::heroes[5].level, 0);
  EXPECT_TRUE(Heroes::heroes[0].perks[1].isBuy);
  EXPECT_FALSE(Heroes::heroes[0].perks[2].isBuy);
  EXPECT_TRUE(Heroes::heroes[1].perks[1].isBuy);
  EXPECT_FALSE(Heroes::heroes[2].perks[0].isBuy);
  ASSERT_TRUE(GLUCards::MyInstallCards[0][0].has_value());
  EXPECT_EQ(GLUCards::MyInstallCards[0][0]->isNew, 0) << "a seen mark out of range reads as seen";
  EXPECT_FALSE(GLUCards::MyInstallCards[0][1].has_value());
  ASSERT_TRUE(GLUCards::MyInstallCards[1][0].has_value());
  EXPECT_EQ(GLUCards::MyInstallCards[1][0]->category, 7);
  EXPECT_EQ(GLUCards::MyInstallCards[1][0]->level, 1);
  EXPECT_FALSE(GLUCards::MyInstallCards[7][1].has_value());
  ASSERT_EQ(GLUCards::MyCards.size(), 2u);
  EXPECT_EQ(GLUCards::MyCards[0].category, 2);
  EXPECT_EQ(GLUCards::MyCards[0].perk, 0);
  EXPECT_EQ(GLUCards::MyCards[0].spriteNum, 1);
  EXPECT_EQ(PrefsM::GetINIT(2), 1);
  EXPECT_EQ(PrefsM::GetINIT(10), 0);
  EXPECT_FALSE(PrefsM::CheckHelpStep(10));
  EXPECT_EQ(GlobalVars::GCount, 0);
  // An unreadable date becomes the zero moment, not the 100 days ago that a missing key gets.
  EXPECT_EQ(GlobalVars::LastPayDate, Moment{});
}

TEST_F(PrefsTest, ListsRoundTripThroughTheirSaves) {
  PrefsM::LoadAll();
  // The values sit at the far end of their lists (level 1000, node 500, perk 10, the last cell),
  // so a save that stops short would lose them.
  GlobalVars::levels_night[999] = 3;
  GLU::updates[GLU::GLUOther][499] = 1;
  Heroes::heroes[3] = Hero{42, 17, {}};
  Heroes::heroes[3].perks[9].isBuy = true;
  GLUCards::MyCards = {CardObj{"0", 1, 2, 3, 4, 5, 1}};
  GLUCards::MyInstallCards[7][1] = CardObj{"0", 7, 1, 50, 2, 3, 0};
  PrefsM::SaveLevels();
  PrefsM::SaveUpdates();
  PrefsM::SaveHeroes();
  PrefsM::SaveMyCards();
  PrefsM::SaveInstalledCards();
  // Wipes the night levels and resets the heroes, so that their values below can only come from
  // the store.
  GlobalVars::levels_night.clear();
  Heroes::SetHeroes();
  PrefsM::LoadAll();
  EXPECT_EQ(GlobalVars::levels_night[999], 3);
  EXPECT_EQ(GLU::updates[GLU::GLUOther][499], 1);
  EXPECT_EQ(Heroes::heroes[3].level, 42);
  EXPECT_EQ(Heroes::heroes[3].exp, 17);
  EXPECT_TRUE(Heroes::heroes[3].perks[9].isBuy);
  EXPECT_EQ(ExtPrefs::GetString("my_cards", ""), "0|1|2|3|4|5|1");
  // Sixteen cells are written, the vacant ones as empty items. Row 7, column 1 is index 7 * 2 + 1
  // = 15, hence fifteen commas before the card.
  EXPECT_EQ(ExtPrefs::GetString("installed_cards", ""), std::string(15, ',') + "0|7|1|50|2|3|0");
  ASSERT_TRUE(GLUCards::MyInstallCards[7][1].has_value());
  EXPECT_EQ(GLUCards::MyInstallCards[7][1]->amount, 50);
}

TEST_F(PrefsTest, StartAndHintFlags) {
  PrefsM::LoadINIT();
  PrefsM::LoadResources();
  EXPECT_EQ(PrefsM::GetINIT(2), 0);
  // Flags are numbered from 1, so flag 2 changes the second character of the stored text.
  PrefsM::SetINIT(2, '1');
  EXPECT_EQ(PrefsM::GetINIT(2), 1);
  EXPECT_EQ(ExtPrefs::GetString("start_flags", ""), "0100000000");
  EXPECT_EQ(PrefsM::GetINIT(11), 0);
  PrefsM::SetHelpStep(3);
  EXPECT_EQ(ExtPrefs::GetString("help_steps", ""), "0010000000");
  EXPECT_TRUE(PrefsM::CheckHelpStep(3));
  // Overwrites the stored text behind the loaded copy. Setting a step that is already set writes
  // nothing, so "changed" survives.
  ExtPrefs::SetString("help_steps", "changed");
  PrefsM::SetHelpStep(3);
  EXPECT_EQ(ExtPrefs::GetString("help_steps", ""), "changed");
}

TEST_F(PrefsTest, DatedRecords) {
  PrefsM::LoadResources();
  PrefsM::SaveAddInfLife();
  // Each call adds 24 hours. The first counts from now, as the loaded end lies in the past; the
  // second extends the end just set, which makes 48.
  PrefsM::SaveAddInfLife();
  EXPECT_EQ(GlobalVars::InfLifeEndTime, TimeManager::Now() + hours(48));
  PrefsM::SavePay();
  EXPECT_EQ(GlobalVars::PayNum, 1);
  EXPECT_EQ(ExtPrefs::GetString("last_pay_date_utc", ""),
            std::to_string(TimeManager::TimeToStamp(TimeManager::Now())));
  // Stores a moment 30 seconds before now, not the number itself.
  PrefsM::SaveLastTime(30);
  PrefsM::LoadLastTime();
  EXPECT_EQ(GlobalVars::LastTime, TimeManager::Now() - seconds(30));
  PrefsM::SaveGetEveryDay();
  PrefsM::SaveGCount();
  // Saving also raises the counter, so two calls leave 2 after the reload.
  PrefsM::SaveGCount();
  PrefsM::LoadResources();
  EXPECT_EQ(GlobalVars::EveryDayLastDay, 1);
  EXPECT_EQ(GlobalVars::EveryDayLastDate, TimeManager::Now());
  EXPECT_EQ(GlobalVars::GCount, 2);
}

}  // namespace
