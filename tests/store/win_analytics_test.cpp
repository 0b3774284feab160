/*
 * Plays the winning of a chapter's last level in a headless fight scene and looks through the
 * analytics events it sends. The recorder is installed after the scene opens and before the win
 * window starts, so the lines searched come from that span. Events are compared as text lines by
 * their beginnings, which leaves later parameters free.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/global_vars.h"
#include "enemies/baza.h"
#include "fight_ui/fight_scene.h"
#include "fight_ui/tutor_manager.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "store/recording_analytics.h"

namespace {

// The win of a chapter's last level reports the chapter's end with the win itself: the report
// goes out once the level counts as won.
TEST(WinAnalytics, TheWinThatCompletesAChapterReportsItsEnd) {
  engine::Preferences::DeleteAll();
  TutorManager::isActive = false;
  FightScene scene;
  ASSERT_TRUE(scene.Open({1280, 720}, true));
  const auto events = RecordingAnalytics::Install();
  engine::App::OverrideReachable(false);
  const int chapterOne = GlobalVars::LEVELS_ON_CHAPTER[0];
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  // Wins every level of chapter one but the last, whose entry stays 0; the win below is therefore
  // what completes the chapter.
  for (int level = 1; level < chapterOne; ++level)
    GlobalVars::levels_normal[static_cast<size_t>(level - 1)] = 100;
  GlobalVars::CurrLevel = chapterOne;
  Baza::armor = Baza::totalArmor;
  scene.ui->StartWinWindow();

  std::vector<std::string> lines;
  for (const auto& event : *events) lines.push_back(event.Line());
  const auto sent = [&lines](const std::string& start) {
    return std::ranges::any_of(lines, [&start](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_TRUE(sent("Level_End: ")) << testing::PrintToString(lines);
  EXPECT_TRUE(sent("Chapter_End: Number=1")) << testing::PrintToString(lines);
  // The reachability override outlives the scene, so it is lifted here for whatever test runs next
  // in this process.
  engine::App::OverrideReachable(std::nullopt);
  scene.Close();
}

}  // namespace
