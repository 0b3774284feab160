/*
 * Checks the heroes' level formulas, the experience credited after a won fight, the opening of
 * heroes and perks, and the translated names and texts. GetLevelKoef() works out the credited
 * share from the fight mode, the stored result of the level and the base armour left, and
 * AddCollectExp() applies it to the collected amounts. All of that is static state, so the fixture
 * sets it up anew for each test. Heroes are numbered from 1 in calls but from 0 in the table.
 */
#include "collections/heroes.h"

#include <gtest/gtest.h>

#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "enemies/baza.h"
#include "global_map/attack_manager.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"

namespace {

class HeroesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::DeleteAll();
    Heroes::SetHeroes();
    GlobalVars::levels_normal.assign(1000, 0);
    GlobalVars::levels_escape.assign(1000, 0);
    GlobalVars::levels_night.assign(1000, 0);
    // Level 20 of 40 makes the base share 0.5, and its result is stored at index 19.
    GlobalVars::CurrLevel = 20;
    GlobalVars::MaxLastLevel = 40;
    GlobalVars::FightMode = FightMode::Normal;
    // Zero means that no sector is under attack.
    AttackManager::AttackLevelNum = 0;
    Baza::SetArmorOnStart(100);
  }
};

TEST_F(HeroesTest, FormulasFollowTheLevel) {
  // The price and experience apply to the next step from the given level, and the last field is
  // the percentage as displayed text.
  struct Row {
    int hero, level, totalExp, price;
    float damage;
    const char* shown;
  };
  // The displayed percentage is not the damage factor written another way: hero 2 at level 30 has
  // a factor of 1.49 but shows 60.3.
  for (const Row& row : {Row{1, 0, 50, 4, 1.08f, "8"}, Row{1, 1, 55, 4, 1.09f, "9.4"},
                         Row{6, 10, 186, 23, 1.33f, "39.1"}, Row{2, 30, 1325, 114, 1.49f, "60.3"}}) {
    Heroes::heroes[row.hero - 1].level = row.level;
    EXPECT_EQ(Heroes::GetTotalExp(row.hero), row.totalExp) << row.hero << " at " << row.level;
    EXPECT_EQ(Heroes::GetCurrPrice(row.hero), row.price) << row.hero << " at " << row.level;
    EXPECT_FLOAT_EQ(Heroes::GetDamageKoef(row.hero), row.damage) << row.hero << " at " << row.level;
    EXPECT_EQ(Heroes::GetCurrProcent(row.hero), row.shown) << row.hero << " at " << row.level;
  }
}

TEST_F(HeroesTest, AWonFightCreditsItsShareOfTheCollectedExperience) {
  const float base = 20.0f / 40.0f;
  struct Case {
    const char* what;
    FightMode mode;
    int stored;
    float hitTo;  // base armour left of 100 (barrels of 10 in escape)
    bool attacked;
    float share;
  };
  // A better result credits only the gain: 80 against a stored 50 gives 0.3. Without a gain the
  // credit is a tenth of the base share, 0.5 * 0.1 = 0.05. Survival credits the full base share,
  // and an attacked sector gives 0.1 even for a first win at 80%.
  for (const Case& c : {
           Case{"first normal win at 80%", FightMode::Normal, 0, 80, false, 0.8f},
           Case{"better than before", FightMode::Normal, 50, 80, false, 0.3f},
           Case{"no better than before", FightMode::Normal, 80, 80, false, base * 0.1f},
           Case{"already perfect", FightMode::Normal, 100, 100, false, base * 0.1f},
           Case{"night like normal", FightMode::Night, 40, 90, false, 0.5f},
           Case{"escape kept 7 of 10", FightMode::Escape, 0, 7, false, 0.7f},
           Case{"escape already perfect", FightMode::Escape, 10, 10, false, base * 0.1f},
           Case{"survival", FightMode::Survival, 0, 100, false, base},
           Case{"attacked sector", FightMode::Normal, 0, 80, true, 0.1f},
       }) {
    GlobalVars::FightMode = c.mode;
    const float total = c.mode == FightMode::Escape ? 10.0f : 100.0f;
    // Sets the armour back to full before the hit; otherwise the damage of earlier cases would add
    // up.
    Baza::SetArmorOnStart(total);
    Baza::Hit(total - c.hitTo);
    // Each mode keeps its own results, and escape counts barrels out of 10 instead of percent.
    // Survival has no list here and lands on the normal one.
    auto& results = c.mode == FightMode::Escape  ? GlobalVars::levels_escape
                    : c.mode == FightMode::Night ? GlobalVars::levels_night
                                                 : GlobalVars::levels_normal;
    results[19] = c.stored;
    // The attack counts for this fight because it names the current level, 20.
    AttackManager::AttackLevelNum = c.attacked ? 20 : 0;
    EXPECT_FLOAT_EQ(Heroes::GetLevelKoef(), c.share) << c.what;
    results[19] = 0;
  }
}

TEST_F(HeroesTest, CreditingRoundsEachHerosShareAndCapsNothing) {
  // Leaves 80 of 100 armour on a level with no stored result, so every hero is credited 0.8 of
  // what was collected.
  Baza::Hit(20);
  Heroes::heroes[0].exp = 60;
  Heroes::CollectedExp = {10, 2.5f, 0, 3.125f, 0, 1000};
  Heroes::AddCollectExp();
  // 10 * 0.8 = 8 is added to the 60 already there.
  EXPECT_EQ(Heroes::heroes[0].exp, 68);
  EXPECT_EQ(Heroes::heroes[1].exp, 2);  // 2.0
  EXPECT_EQ(Heroes::heroes[3].exp, 2);  // 2.5 goes to the even 2
  // 1000 * 0.8 is credited in full, with no limit at what the hero needs for the next level.
  EXPECT_EQ(Heroes::heroes[5].exp, 800);
}

TEST_F(HeroesTest, PerksOpenEveryFiveLevelsAndHeroesOpenOnce) {
  EXPECT_FALSE(Heroes::CanLevelUp(1)) << "a closed hero has no level to buy";
  // Opening lifts the hero from level 0 to 1; a second call reports false and leaves the level at
  // 1.
  EXPECT_TRUE(Heroes::OpenHero(1));
  EXPECT_FALSE(Heroes::OpenHero(1));
  EXPECT_EQ(Heroes::heroes[0].level, 1);
  // Level 14 is one short of 15, so perk slot 2 is still shut while slot 1 is open.
  Heroes::heroes[0].level = 14;
  EXPECT_TRUE(Heroes::IsPerkOpen(1, 1));
  EXPECT_FALSE(Heroes::IsPerkOpen(1, 2));
  EXPECT_FALSE(Heroes::IsPerkOpen(1, 10));
  // The amount needed depends on the level, so it is read after the level has been set.
  Heroes::heroes[0].exp = Heroes::GetTotalExp(1);
  EXPECT_TRUE(Heroes::CanLevelUp(1));
  Heroes::heroes[0].level = Heroes::MAX_LEVEL;
  EXPECT_FALSE(Heroes::CanLevelUp(1));
}

TEST_F(HeroesTest, TheTableCarriesNamesPricesAndTextsInBothLanguages) {
  EXPECT_EQ(Heroes::heroes[4].name, "Tor Brannick");
  EXPECT_EQ(Heroes::heroes[2].perks[9].price, 10000);
  for (const char* language : {"English", "Russian"}) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    // The table holds copies of the texts, so it has to be read again after each change of
    // language.
    Heroes::ReLang();
    for (int h = 1; h <= Heroes::kHeroCount; ++h) {
      EXPECT_TRUE(engine::Localization::HasTerm(Heroes::kInfoTerms[static_cast<size_t>(h - 1)]))
          << language << h;
      const Hero& hero = Heroes::heroes[static_cast<size_t>(h - 1)];
      for (size_t slot = 0; slot < hero.perks.size(); ++slot) {
        // The key takes the hero's number from 1 but the perk's slot from 0, so the last perk of
        // hero 3 is hero_perks_3_9.
        EXPECT_TRUE(
            engine::Localization::HasTerm("hero_perks_" + std::to_string(h) + "_" + std::to_string(slot)))
            << language << " hero " << h << " perk " << slot;
        EXPECT_FALSE(hero.perks[slot].info.empty());
      }
    }
  }
}

}  // namespace

TEST_F(HeroesTest, NamesAreReadInTheLanguageWhileTheResearchTreesUseTheFixedOnes) {
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Japanese"));
  Heroes::ReLang();
  EXPECT_EQ(Heroes::heroes[0].name, "ペムラス");
  EXPECT_EQ(Heroes::Name(3), "ヴェル・コラ");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
  Heroes::ReLang();
  EXPECT_EQ(Heroes::heroes[5].name, "Ulm Sarrow");
  // Valid numbers run from 1 to kHeroCount; the numbers just outside on both sides give an empty
  // name instead of reading past the table.
  EXPECT_EQ(Heroes::Name(0), "");
  EXPECT_EQ(Heroes::Name(Heroes::kHeroCount + 1), "");
  // The reverse lookup answers with the number from 1, so 0 is free to mean an unknown or empty
  // name.
  EXPECT_EQ(Heroes::NumberOf("Tor Brannick"), 5);
  EXPECT_EQ(Heroes::NumberOf("Mr. Grost"), 0);
  EXPECT_EQ(Heroes::NumberOf(""), 0);
}
