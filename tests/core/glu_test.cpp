/*
 * Checks how bought research nodes turn into balance constants. Each category has a table text of
 * entries joined by "|", and GLU::updates holds its purchase flags; StartGLU combines the two and
 * leaves the results in GLU's static fields, which the tests read. Those fields outlive a test, so
 * a test recomputes them before relying on them. The exception is the first one, which reads the
 * zeros that exist before any reset and so has to run ahead of the others.
 */
#include "core/glu.h"

#include <gtest/gtest.h>

#include "collections/heroes.h"
#include "core/upgrade_param.h"

namespace {

using P = UpgradeParam;

// Builds a table where category `category` holds the given entries and the others one harmless
// entry, buys the given node ids there, and recomputes the constants.
void Recompute(int category, const std::string& table, const std::vector<int>& boughtIds) {
  std::array<std::string, GLU::kCategoryCount> texts;
  texts.fill("1,0,0,0,0");
  texts[category] = table;
  // Resets the purchases of all categories, so nothing bought by an earlier call counts.
  GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(500, 0));
  // Ids start at 1 and flags at index 0, so id 1 sets index 0. An id outside 1 to 500 would write
  // past the list.
  for (int id : boughtIds) GLU::updates[category][id - 1] = 1;
  GLU::StartGLU(texts);
}

// Writes one entry in the order id, parameter, amount, second parameter, its amount: Entry(1,
// P::Damage, 10) gives "1,1,10,0,0".
std::string Entry(int id, P param, int amount, P extParam = P::none, int extAmount = 0) {
  return std::to_string(id) + "," + std::to_string(static_cast<int>(param)) + "," + std::to_string(amount) +
         "," + std::to_string(static_cast<int>(extParam)) + "," + std::to_string(extAmount);
}

TEST(Glu, EveryFieldIsZeroBeforeTheFirstResetAndItsDefaultAfter) {
  // Reads the fields before anything has reset them, so this test must stay ahead of whatever else
  // recomputes GLU in the same process.
  EXPECT_EQ(GLU::ghouse_Damage, 0.0f);
  EXPECT_EQ(GLU::ghouse_solder_plus, 0);
  Recompute(GLU::GLUGhouse, "1,0,0,0,0", {});
  EXPECT_EQ(GLU::ghouse_Damage, 1.7f);
  EXPECT_EQ(GLU::ghouse_solder_plus, 1);
  EXPECT_EQ(GLU::baza_Recovery_level, 1);
  EXPECT_EQ(GLU::pvo_Rocket_plus, 1);
  EXPECT_EQ(GLU::azs_Many_enemies, 1);
  EXPECT_EQ(GLU::baza_Air_rocket_num, 1);
  EXPECT_EQ(GLU::baza_Recovery, 0.0f);
  EXPECT_FALSE(GLU::ghouse_Is_grenade);
  EXPECT_EQ(GLU::other_Topol_rocket_damage, 25000.0f);
  EXPECT_EQ(GLU::Agerichon_build_time, 50.0f);
  EXPECT_EQ(GLU::other_Sector_damage, 1.0f);
}

TEST(Glu, UpgradeRulesChangeTheirFields) {
  struct Case {
    GLU::GLUType category;
    std::string table;
    std::vector<int> bought;
    // A function rather than a value, because the list is built before Recompute runs and the
    // field must be read after it.
    float (*read)();
    float expected;
  };
  // Most rules scale a default: Damage 10 gives 1.1 * 1.7, while the tank's Firerate 10 takes 5
  // percent off 53. Others depend on what came before. The first KRIT_koef sets 5 whatever its
  // amount, and the second multiplies that by 1.2. A gate entry of 1 after one of 2 leaves level
  // 2. Buldozer reads its amount as a choice: 1 opens it, while 20 leaves it closed and lowers the
  // cost from 70 to 50.
  const Case cases[] = {
      {GLU::GLUGhouse, Entry(1, P::Damage, 10), {1}, [] { return GLU::ghouse_Damage; }, 1.1f * 1.7f},
      {GLU::GLUTank, Entry(1, P::Firerate, 10), {1}, [] { return GLU::tank_Firerate; }, 0.95f * 53.0f},
      // In the hologram tree Firerate drives the Tesla lightning, not the hologram's own value.
      {GLU::GLUHolo, Entry(1, P::Firerate, 10), {1}, [] { return GLU::holo_Tesla_firerate; }, 38.0f},
      {GLU::GLUHolo, Entry(1, P::Firerate, 10), {1}, [] { return GLU::holo_Firerate; }, 1.0f},
      {GLU::GLUAZS, Entry(1, P::Firerate, 10), {1}, [] { return GLU::azs_Burn_time; }, 1.1f * 12.0f},
      {GLU::GLUTank,
       Entry(1, P::KRIT_koef, 10) + "|" + Entry(2, P::KRIT_koef, 20),
       {1},
       [] { return GLU::tank_KRIT_koef; },
       5.0f},
      {GLU::GLUTank,
       Entry(1, P::KRIT_koef, 10) + "|" + Entry(2, P::KRIT_koef, 20),
       {1, 2},
       [] { return GLU::tank_KRIT_koef; },
       1.2f * 5.0f},
      {GLU::GLUBaza, Entry(1, P::Base_recovery, 10), {1}, [] { return GLU::baza_Recovery; }, 1.1f * 0.0015f},
      {GLU::GLUBaza,
       Entry(1, P::Base_recovery, 10),
       {1},
       [] { return float(GLU::baza_Recovery_level); },
       2.0f},
      // Replaced, not multiplied.
      {GLU::GLUBaza,
       Entry(1, P::Base_start_money, 10) + "|" + Entry(2, P::Base_start_money, 25),
       {1, 2},
       [] { return GLU::baza_Start_money; },
       1.25f},
      {GLU::GLUBaza,
       Entry(1, P::Base_gate, 2) + "|" + Entry(2, P::Base_gate, 1),
       {1, 2},
       [] { return float(GLU::baza_Gate_level); },
       2.0f},
      {GLU::GLUPVO, Entry(1, P::Shield_damage, 10), {1}, [] { return GLU::pvo_Armor_damage; }, 1.1f * 0.5f},
      {GLU::GLUPVO, Entry(1, P::Shield_damage, 10), {1}, [] { return GLU::pvo_Shield_damage; }, 0.4f},
      {GLU::GLUPVO, Entry(1, P::Rpg_lifetime, 7), {1}, [] { return GLU::pvo_Rocket_lifetime; }, 137.0f},
      {GLU::GLUOther, Entry(1, P::Buldozer, 1), {1}, [] { return float(GLU::other_Is_Buldozer); }, 1.0f},
      {GLU::GLUOther, Entry(1, P::Buldozer, 20), {1}, [] { return float(GLU::other_Buldozer_cost); }, 50.0f},
      {GLU::GLUOther, Entry(1, P::Buldozer, 20), {1}, [] { return float(GLU::other_Is_Buldozer); }, 0.0f},
      {GLU::GLUOther, Entry(1, P::Buldozer, 0), {1}, [] { return float(GLU::other_Buldozer_cost); }, 70.0f},
      {GLU::GLUOther, Entry(1, P::Oilpump, 0), {1}, [] { return float(GLU::other_Oil_unity); }, 0.0f},
      {GLU::GLUOther,
       Entry(1, P::Oilpump, 0) + "|" + Entry(2, P::Oilpump, 0),
       {1, 2},
       [] { return float(GLU::other_Oil_unity); },
       1.0f},
      {GLU::GLUOther, Entry(1, P::Radar, 8), {1}, [] { return float(GLU::other_Radar_diagonale); }, 1.0f},
      {GLU::GLUOther,
       Entry(1, P::Katana_rocket_plus, 0),
       {1},
       [] { return GLU::other_Katana_rocket_num; },
       3.0f},
      // The second parameter of an entry applies after the first.
      {GLU::GLUHolo,
       Entry(1, P::Neighbors_earn, 30, P::Radius, 10),
       {1},
       [] { return GLU::holo_Unity_2_plus_money; },
       30.0f},
      {GLU::GLUHolo,
       Entry(1, P::Neighbors_earn, 30, P::Radius, 10),
       {1},
       [] { return GLU::holo_Radius; },
       1.1f * 2.0f},
  };
  for (const auto& c : cases) {
    Recompute(c.category, c.table, c.bought);
    // Compared exactly, so the expected values are written as float products instead of rounded
    // decimals: 1.1f * 1.7f, not 1.87f.
    EXPECT_EQ(c.read(), c.expected) << c.table;
  }
}

TEST(Glu, OnlyAFlagOfExactlyOneIsAPurchaseAndMissingIdsTakeTheLastEntry) {
  std::array<std::string, GLU::kCategoryCount> texts;
  texts.fill("1,0,0,0,0");
  texts[GLU::GLUGhouse] = Entry(1, P::Damage, 10) + "|" + Entry(2, P::Radius, 10);
  GLU::updates.assign(GLU::kCategoryCount, {});
  // Id 1 carries a 2, which is no purchase, so damage keeps 1.7. The 1 stands at index 4, which is
  // id 5; the table ends at id 2, so that last entry applies and the radius becomes 1.1 * 1.5. The
  // other categories have empty flag lists, which is accepted too.
  GLU::updates[GLU::GLUGhouse] = {2, 0, 0, 0, 1};
  GLU::StartGLU(texts);
  EXPECT_EQ(GLU::ghouse_Damage, 1.7f);
  EXPECT_EQ(GLU::ghouse_Radius, 1.1f * 1.5f);
  // GetINI falls back in the same way: id 9 yields the entry with id 2.
  EXPECT_EQ(GLU::GetINI(GLU::GLUGhouse, 9).id, 2);
  EXPECT_EQ(GLU::GetINI(GLU::GLUGhouse, 1).param, static_cast<int>(P::Damage));
}

TEST(Glu, ARecomputationDoesNotAccumulate) {
  Recompute(GLU::GLUMinigun, Entry(1, P::Damage, 50), {1});
  // Repeats the same purchase on purpose: without a reset in between, the damage would be 1.5 *
  // 1.5 * 2.3.
  Recompute(GLU::GLUMinigun, Entry(1, P::Damage, 50), {1});
  EXPECT_EQ(GLU::minigun_Damage, 1.5f * 2.3f);
}

TEST(Glu, TheEnteredSectorsNeighbourBonusSurvivesTheFightsReset) {
  Recompute(GLU::GLUOther, Entry(1, P::Sector_neighbors_plus_damage, 500), {1});
  EXPECT_EQ(GLU::other_Sector_neighbors_plus_damage, 500);
  // The bonus of 500 counted twice is 1000 / 10000, so 0.1 on top of 1. It is kept outside the
  // fields that a reset returns to their defaults, and the recomputation below takes it over into
  // other_Sector_damage.
  GLU::enteredSectorDamage = 1.0f + 500.0f * 2 / 10000;
  Recompute(GLU::GLUOther, Entry(1, P::Sector_neighbors_plus_damage, 500), {1});
  EXPECT_EQ(GLU::other_Sector_damage, 1.1f);
}

TEST(Glu, DemonstrationAndClearSetsStartFromTheDefaults) {
  GLU::SetStartParamsForPseudoFight();
  EXPECT_EQ(GLU::tank_Damage, 52.0f);
  EXPECT_EQ(GLU::pvo_Rocket_plus, 5);
  EXPECT_TRUE(GLU::other_Is_Topol);
  EXPECT_EQ(GLU::ghouse_Radius, 1.5f);
  EXPECT_EQ(Heroes::heroes[1].level, 30);
  EXPECT_TRUE(Heroes::heroes[5].perks[9].isBuy);
  EXPECT_FALSE(Heroes::heroes[0].perks[0].isBuy);
  // Called right on top of the demonstration values: tank damage of 12 rather than 52 shows that
  // none of that set carries over.
  GLU::SetClearMode();
  EXPECT_EQ(GLU::tank_Damage, 12.0f);
  EXPECT_EQ(GLU::minigun_Warming_time, 10000.0f);
  EXPECT_TRUE(GLU::tank_Prioritet);
}

TEST(Glu, CategoryNamesForAnalytics) {
  // Matching depends on case: "base" does not reach index 7 and yields 1.
  EXPECT_EQ(GLU::GetTowerIndexByName("Base"), 7);
  EXPECT_EQ(GLU::GetTowerIndexByName("base"), 1);
  EXPECT_EQ(GLU::GetTowerNameByIndex(5), "AirDefense");
  EXPECT_EQ(GLU::GetTowerNameByIndex(0), "SiegeHouse");
  // An index past the eight categories gets the same name as index 0.
  EXPECT_EQ(GLU::GetTowerNameByIndex(9), "SiegeHouse");
}

}  // namespace
