/*
 * Drives the achievements window headless, from the static achievement table through the rows to
 * the wallet. Each test writes progress and grades into the table first and calls Show()
 * afterwards, because Show() is where the rows are sorted and filled. A tap through OnGet() then
 * changes the table, the wallet and the stored preferences while the row keeps its place. The
 * checks compare all of these with the row's widgets.
 */
#include "collections/achiv_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "support/bare_canvas.h"

namespace {

// The achievements screen on a bare canvas, headless, with no progress anywhere.
class AchivWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(OpenBareCanvas(error)) << error;
    // The table is static and outlives a test, so progress and grades set by an earlier one are
    // dropped before it is filled again.
    Achiv::achivs.clear();
    Achiv::SetAchivs();
    GlobalVars::GoldNum = 0;
    GlobalVars::CrystalNum = 0;
    window = AchivWindow::Create(engine::World::Find("Canvas"));
    ASSERT_NE(window, nullptr) << engine::Templates::LastError();
  }
  void TearDown() override { CloseBareCanvas(); }

  // The place is the row's position on screen from 0, not the index in the achievement table.
  AchiveModule& Row(int place) { return *window->aModules[static_cast<size_t>(place)].get(); }
  // Looks only at the object's own switch, so a hidden parent makes no difference; an empty
  // reference counts as not shown.
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->activeSelf(); }
  static int ShownCount(const std::vector<engine::Ref<engine::Object>>& objects) {
    int n = 0;
    for (const auto& object : objects) n += Shown(object);
    return n;
  }

  AchivWindow* window = nullptr;
};

TEST_F(AchivWindowTest, ReachedGradesComeFirstAndPayOnce) {
  // 150 lies between the first grade and the second, which needs 500, so exactly one reward is
  // waiting.
  Achiv::FindAchivByAlias(AA::Killer)->currProgress = 150;
  Achiv::FindAchivByAlias(AA::Updates)->currProgress = 10;
  Achiv::FindAchivByAlias(AA::OnlyGhouse)->currLevel = 2;  // complete: listed last
  window->Show();
  ASSERT_EQ(window->aModules.size(), 48u);
  EXPECT_EQ(Row(0).alias, AA::Killer);
  EXPECT_EQ(Row(1).alias, AA::Updates);
  EXPECT_EQ(Row(2).alias, AA::AirStrikeKiller);
  EXPECT_EQ(Row(47).alias, AA::OnlyGhouse);
  EXPECT_TRUE(Shown(Row(0).button));
  EXPECT_FALSE(Shown(Row(0).indicator));
  EXPECT_EQ(Row(0).currRewardTxt->text(), "50");

  Row(0).OnGet();
  Row(0).OnGet();  // the second tap finds grade 2 not reached
  // A second payment from the repeated tap would have raised this above 50.
  EXPECT_EQ(GlobalVars::GoldNum, 50);
  EXPECT_EQ(GlobalVars::CrystalNum, 0);
  const AchiveType& killer = *Achiv::FindAchivByAlias(AA::Killer);
  EXPECT_EQ(killer.currLevel, 2);
  EXPECT_FALSE(Shown(Row(0).button));
  EXPECT_TRUE(Shown(Row(0).indicator));
  EXPECT_EQ(Row(0).currProgressTxt->text(), "150/500");
  // 150 of 500 fills 0.3 of the bar, and one lit bullet over five backgrounds marks the one grade
  // passed.
  EXPECT_FLOAT_EQ(Row(0).fillIndicators[0]->fillAmount(), 0.3f);
  EXPECT_EQ(ShownCount(Row(0).bullets), 1);
  EXPECT_EQ(ShownCount(Row(0).bulletsBG), 5);
  // The wallet and the grade were stored together.
  EXPECT_EQ(Logic::Split(ExtPrefs::GetString(pref_keys::kAchivLevels, ""), ',')[0], "2");
  // The default of -1 tells a missing key from a stored amount.
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kGold, -1), 50);

  // The row is not re-sorted until the screen opens again.
  EXPECT_EQ(Row(1).alias, AA::Updates);
  window->Show();
  // Killer has no reward waiting now, so Updates moves up into first place.
  EXPECT_EQ(Row(0).alias, AA::Updates);
}

TEST_F(AchivWindowTest, RowsShowMoneyShortAndSingleGradesWithTheirOwnLook) {
  AchiveType& monet = *Achiv::FindAchivByAlias(AA::AllMonet);
  // Well below the 10M goal of its grade, so this row has no reward waiting and does not sort to
  // the top.
  monet.currProgress = 1'234'567;
  monet.currLevel = 4;
  AchiveType& single = *Achiv::FindAchivByAlias(AA::CombineOils);
  single.currProgress = 1;
  window->Show();

  const auto order = AchivWindow::ShownOrder();
  // ShownOrder lists table indices in display order, so the distance from its start to the wanted
  // index is the row's place.
  const auto place = std::find(order.begin(), order.end(), Achiv::TableIndex(AA::AllMonet)) - order.begin();
  AchiveModule& money = Row(static_cast<int>(place));
  ASSERT_EQ(money.alias, AA::AllMonet);
  EXPECT_EQ(money.currProgressTxt->text(), "1M/10M");
  EXPECT_EQ(money.currRewardTxt->text(), "1000");  // crystals at grade 4
  EXPECT_EQ(money.currencyImage->sprite, money.spritesForCurrency[1]);

  AchiveModule& oils = Row(0);
  ASSERT_EQ(oils.alias, AA::CombineOils);
  // An achievement with one grade uses the second set of level icons in place of the first.
  EXPECT_FALSE(Shown(oils.levelIcosVersions[0]));
  EXPECT_TRUE(Shown(oils.levelIcosVersions[1]));
  oils.OnGet();
  EXPECT_EQ(GlobalVars::CrystalNum, 50);
  // Its only grade is paid, so the check mark takes the place of the button and the reward.
  EXPECT_TRUE(Shown(oils.check));
  EXPECT_FALSE(Shown(oils.button));
  EXPECT_FALSE(Shown(oils.reward));
}

}  // namespace
