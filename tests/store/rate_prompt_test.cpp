/*
 * Starts the map with a chosen number of won levels and checks when the rating button and prompt
 * appear, what each path of taps reports, and what is left after the map starts again. ReachWith
 * boots the whole game, while Restart loads only the map scene, so state changed between the two
 * decides what the next map shows. Answers are read back from three places: the recorded analytics
 * events, the shown flag in preferences and a help step. The last test needs no map and asks
 * RateManager directly.
 */
#include <gtest/gtest.h>

#include "core/prefs_m.h"
#include "global_map/global_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "store/on_the_map.h"
#include "store/rate_manager.h"
#include "store/recording_analytics.h"

namespace {

// Fuel enough and five levels or ten: no timed offer comes before the rating.
class RatePrompt : public OnTheMap {
 protected:
  void ReachWith(int levels) {
    Reach(levels, [] {
      GlobalVars::FuelNum = 60;
      PrefsM::SaveResources();
      PrefsM::SavePay();
    });
  }
  std::vector<std::string> RateEvents() const {
    std::vector<std::string> states;
    // The recorder takes events of every name, so the rating's own are picked out, in the order
    // sent.
    for (const auto& event : *events)
      if (event.name == "Rate_Game") states.push_back(event.Line());
    return states;
  }
  std::shared_ptr<std::vector<RecordingAnalytics::Event>> events = RecordingAnalytics::Install();
};

TEST_F(RatePrompt, TheButtonComesWithTheFourthWinAndThePromptByItselfWithTheTenth) {
  ReachWith(4);
  EXPECT_TRUE(Shown("Canvas/RateBtn"));
  EXPECT_FALSE(Shown("Canvas/RatePrompt/Question"));
  // Index 9 is level 10. Levels 5 to 9 stay unwon, so the prompt follows from winning that level,
  // not from a total of ten wins.
  GlobalVars::levels_normal[9] = 100;
  PrefsM::SaveLevels();
  Restart();
  EXPECT_TRUE(Shown("Canvas/RatePrompt/Question"));
  EXPECT_FALSE(Shown("Canvas/Settings")) << "the main buttons wait while the prompt is up";
}

TEST_F(RatePrompt, FewStarsLeaveItDueAndItsOwnButtonBringsTheMapBack) {
  ReachWith(10);
  ASSERT_TRUE(Shown("Canvas/RatePrompt/Question"));
  // Three stars lead to the Info panel, which sends no event and does not count as an answer, so
  // the next map start asks again.
  Tap("Question/Stars/Star3");
  EXPECT_TRUE(Shown("Canvas/RatePrompt/Info"));
  Tap("Info/Ok");
  EXPECT_FALSE(Shown("Canvas/RatePrompt/Info"));
  EXPECT_TRUE(Shown("Canvas/Settings"));
  EXPECT_TRUE(RateEvents().empty());
  Restart();
  EXPECT_TRUE(Shown("Canvas/RatePrompt/Question"));
}

TEST_F(RatePrompt, EachAnswerEndsAsTabled) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    const char* state;
    bool buttonStays;
  };
  // Five stars and Yes both open the store panel, while No opens the review panel. Only Later in
  // the store panel keeps the map's button.
  for (const Case& c :
       {Case{"rated in the store", {"Question/Stars/Star5", "Store/Rate"}, "PositiveWithRating", false},
        Case{"store closed", {"Question/Yes", "Store/Later"}, "PositiveWithoutRating", true},
        Case{"review offered, accepted", {"Question/No", "Review/Panel/Yes"}, "NegativeWithReport", false},
        Case{"review offered, declined",
             {"Question/No", "Review/Panel/No"},
             "NegativeWithoutReport",
             false}}) {
    SCOPED_TRACE(c.name);
    // Without this the answer of the case before would keep the prompt from coming up.
    engine::Preferences::DeleteKey(RateManager::IS_SHOWN);
    events->clear();
    // Boots only when no map is up; later cases go on in the same game, hence the resets around
    // it.
    if (!GlobalManager::instance) ReachWith(10);
    PrefsM::SetINIT(2, '1');
    // The help flags start clear for each answer.
    GlobalVars::HelpSteps.assign(GlobalVars::HelpSteps.size(), '0');
    Restart();
    ASSERT_TRUE(Shown("Canvas/RatePrompt/Question"));
    for (const char* tap : c.taps) Tap(tap);
    EXPECT_EQ(RateEvents(), std::vector<std::string>{std::string("Rate_Game: State=") + c.state});
    // Two separate marks: this one is set by each of the four answers and stops the prompt, while
    // the help step removes the button and stays clear after Later.
    EXPECT_EQ(engine::Preferences::GetInt(RateManager::IS_SHOWN, 0), 1);
    EXPECT_EQ(PrefsM::CheckHelpStep(RateManager::kRatedHelpStep), !c.buttonStays);
    Restart();
    EXPECT_FALSE(Shown("Canvas/RatePrompt/Question")) << "answered: not queued again";
    EXPECT_EQ(Shown("Canvas/RateBtn"), c.buttonStays);
  }
}

// Levels count from 1 to 500 and are stored from index 0, so level 4 reads entry 3. Numbers
// outside that range must give false without reaching into the list.
TEST(RateLevels, LevelsOutsideTheGameCountAsNotWon) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 100);
  EXPECT_TRUE(RateManager::IsWon(1));
  EXPECT_TRUE(RateManager::IsWon(500));
  EXPECT_FALSE(RateManager::IsWon(0));
  EXPECT_FALSE(RateManager::IsWon(501));
  EXPECT_FALSE(RateManager::IsWon(-4));
  GlobalVars::levels_normal[3] = 0;
  EXPECT_FALSE(RateManager::IsWon(4));
}

}  // namespace
