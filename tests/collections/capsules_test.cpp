/*
 * Checks how capsules and cards are drawn from bags: strings in the preferences that hold one
 * character per outcome and lose their first character with each draw. Over a full bag the counts
 * therefore match the weights exactly, not just on average. The weights and the forced list are
 * JSON texts in static fields, which the tests overwrite and the fixture puts back. The forced
 * list takes effect only after SetForcedSpec() has parsed it.
 */
#include "collections/capsules.h"
#include "collections/capsule_in_fight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/ext_prefs.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"

namespace {

class CapsulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bags stay in the preferences between draws, so one left half used by an earlier test would
    // upset the exact counts.
    engine::Preferences::DeleteAll();
    engine::Random::Seed(11);
    Capsules::capsule_on_sector_type_probability = Capsules::kDefaultTypeProbability;
    Capsules::capsule_card_probability = Capsules::kDefaultCardProbability;
    Capsules::capsule_on_sector_probability = Capsules::kDefaultProbability;
    Capsules::capsule_forced_specs = Capsules::kDefaultForcedSpecs;
    Capsules::capsule_forced = false;
    // The parsed list is held apart from its text, so restoring the text alone would leave the old
    // entries in force.
    Capsules::ForcedSpec.reset();
  }
};

TEST_F(CapsulesTest, OneBagOfDrawsFollowsTheWeightsExactly) {
  std::array<int, 4> rarities{};
  // 175 is 100 + 50 + 25, one whole bag; a different number of draws would end inside a bag and
  // the counts would no longer be exact. Rarities run from 1 to 3, so slot 0 stays empty.
  for (int i = 0; i < 175; ++i) ++rarities[static_cast<size_t>(Capsules::GetNextCapsuleTypeFromPool())];
  EXPECT_EQ(rarities[1], 100);
  EXPECT_EQ(rarities[2], 50);
  EXPECT_EQ(rarities[3], 25);
  std::array<int, 6> levels{};
  for (int i = 0; i < 100; ++i) ++levels[static_cast<size_t>(Capsules::GetNextCardTypeFromPool(1))];
  // Card levels run from 1 to 5, and a hundred draws empty one bag of the rare weights 60, 20, 10,
  // 7 and 3.
  EXPECT_EQ(levels, (std::array<int, 6>{0, 60, 20, 10, 7, 3}));
  // The fallback "x" would come back only if no bag had been stored under the rare key.
  EXPECT_NE(ExtPrefs::GetString("cards_pool_Rare", "x"), "x");
}

TEST_F(CapsulesTest, TheDropChanceBagHasTenEntries) {
  // The percentage becomes a number of ones out of ten, with halves going to the even number: 25
  // is 2.5 and gives 2, 35 is 3.5 and gives 4. Anything above 100 is held at ten.
  for (const auto& [probability, ones] :
       std::array<std::pair<long, int>, 6>{{{0, 0}, {25, 2}, {30, 3}, {35, 4}, {100, 10}, {250, 10}}}) {
    Capsules::capsule_on_sector_probability = probability;
    const std::string bag = Capsules::GetNewCapsuleChanceAvailablePoolString();
    EXPECT_EQ(bag.size(), 10u);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), '1'), ones) << probability;
  }
}

TEST_F(CapsulesTest, APeekStoresTheBagAndTheNextDrawGivesThePeekedRarity) {
  const int peeked = Capsules::GetNextCapsuleTypeFromPoolReadOnly();
  // The first peek has to create and store the bag; otherwise the next draw could come from a
  // different one.
  EXPECT_EQ(ExtPrefs::GetString("capsules_types_pool", "").size(), 175u);
  EXPECT_EQ(Capsules::GetNextCapsuleTypeFromPoolReadOnly(), peeked);
  EXPECT_EQ(Capsules::GetNextCapsuleTypeFromPool(), peeked);
  EXPECT_EQ(ExtPrefs::GetString("capsules_types_pool", "").size(), 174u);
}

TEST_F(CapsulesTest, AStrayCharacterInABagGivesTheDefaultAndTheRestGoesOn) {
  // The stray character is used up by the first draw, which falls back to rarity 1, so the second
  // draw reaches the 3.
  ExtPrefs::SetString("capsules_types_pool", "x3");
  EXPECT_EQ(Capsules::GetNextCapsuleTypeFromPool(), 1);
  EXPECT_EQ(Capsules::GetNextCapsuleTypeFromPool(), 3);
  ExtPrefs::SetString("capsule_available_pool", "?1");
  EXPECT_FALSE(Capsules::GetCapsuleChanceAvailable());
  EXPECT_TRUE(Capsules::GetCapsuleChanceAvailable());
}

TEST_F(CapsulesTest, UnusableRemoteWeightsGiveWayToTheBuiltInOnes) {
  // In turn: unreadable text, a missing weight, a negative one, a sum of zero and a word instead
  // of a number. One bad value discards the whole set, even where the other weights are usable.
  for (const char* bad :
       {"not json", R"({"simple":100,"rare":50})", R"({"simple":-5,"rare":50,"legendary":25})",
        R"({"simple":0,"rare":"0","legendary":0})", R"({"simple":"a","rare":1,"legendary":1})"}) {
    Capsules::capsule_on_sector_type_probability = bad;
    EXPECT_EQ(Capsules::GetTypeWeights(), (std::array<int, 3>{100, 50, 25})) << bad;
  }
  Capsules::capsule_on_sector_type_probability = R"({"simple":"3","rare":0,"legendary":1})";
  // Numbers in quotes are accepted and a single zero is allowed as long as the sum is positive: 3
  // + 0 + 1 gives a bag of 4.
  EXPECT_EQ(Capsules::GetNewCapsulesTypesPoolString().size(), 4u) << "usable remote weights are taken";
  // The first text has a different fault for each rarity: too few levels, a sum of zero and a
  // negative weight. The second is an array where an object is expected.
  for (const char* bad : {R"({"simple":[1,1,1],"rare":[0,0,0,0,0],"legendary":[1,-1,1,1,1]})", "[]"}) {
    Capsules::capsule_card_probability = bad;
    EXPECT_EQ(Capsules::GetCardsChances(0), (Capsules::LevelWeights{85, 7, 5, 2, 1})) << bad;
    EXPECT_EQ(Capsules::GetCardsChances(1), (Capsules::LevelWeights{60, 20, 10, 7, 3})) << bad;
    EXPECT_EQ(Capsules::GetCardsChances(2), (Capsules::LevelWeights{40, 25, 20, 10, 5})) << bad;
  }
  // A rarity index outside 0 to 2 gets the weights of the simple capsule.
  EXPECT_EQ(Capsules::GetCardsChances(7), (Capsules::LevelWeights{85, 7, 5, 2, 1}));
}

TEST_F(CapsulesTest, ForcedLevelsGiveTheirCapsuleOnlyWhileSwitchedOn) {
  // The built-in list does name sector 5, but the switch is still off.
  EXPECT_FALSE(Capsules::IsForcedCapsuleInFight(5));
  Capsules::capsule_forced = true;
  Capsules::SetForcedSpec();
  EXPECT_TRUE(Capsules::IsForcedCapsuleInFight(5));
  EXPECT_EQ(Capsules::GetForcedCapsuleTypeOnSector(5), 3);
  EXPECT_EQ(Capsules::GetForcedCardTypeOnSector(5), 1);
  EXPECT_EQ(Capsules::GetForcedCardLevelOnSector(5), 4);
  EXPECT_EQ(Capsules::GetForcedCapsuleTypeOnSector(10), 2);
  EXPECT_EQ(Capsules::GetForcedCardTypeOnSector(10), 4);
  EXPECT_FALSE(Capsules::IsForcedCapsuleInFight(6));
  // A sector that is not in the list answers 0, which is no valid card type.
  EXPECT_EQ(Capsules::GetForcedCardTypeOnSector(6), 0);

  // Unknown words and a level above 5 do not drop the entry; each such field falls back to 1.
  Capsules::capsule_forced_specs =
      R"({"spec":[{"sector":7,"type":"epic","cardtype":"Spaceship","cardlevel":"9"}]})";
  Capsules::SetForcedSpec();
  EXPECT_EQ(Capsules::GetForcedCapsuleTypeOnSector(7), 1);
  EXPECT_EQ(Capsules::GetForcedCardTypeOnSector(7), 1);
  EXPECT_EQ(Capsules::GetForcedCardLevelOnSector(7), 1);
  Capsules::capsule_forced_specs = "{broken";
  Capsules::SetForcedSpec();
  EXPECT_TRUE(Capsules::IsForcedCapsuleInFight(5)) << "an unreadable forced list gives the built-in one";
}

}  // namespace
