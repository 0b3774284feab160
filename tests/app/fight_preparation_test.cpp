/*
 * Checks which ground atlases a level asks for and that they are already being read while the
 * fight scene is prepared. The second test opens the game through PlayDriver, picks a winter level
 * and adds a preparation step that records the reading state in the middle of loading. After the
 * load it checks that the atlas has moved from being read to being loaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/fight_preparation.h"
#include "battlefield/level_text.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_manager.h"

namespace {

TEST(FightPreparation, EachLookNamesItsOwnGroundAtlases) {
  struct Case {
    bool winter;
    bool lava;
    const char* look;
  };
  // The last case sets both flags and expects the winter names, so winter takes precedence over
  // lava.
  for (const Case& look : {Case{false, false, "summer"}, Case{true, false, "winter"},
                           Case{false, true, "lava"}, Case{true, true, "winter"}}) {
    LevelText level;
    level.isWinter = look.winter;
    level.isLava = look.lava;
    const std::string prefix = std::string("ground_") + look.look + "_";
    EXPECT_EQ(GroundLookAtlases(level), (std::vector<std::string>{prefix + "1", prefix + "2", prefix + "3"}))
        << "winter " << look.winter << ", lava " << look.lava;
  }
}

// The first winter level of the campaign.
std::optional<int> AWinterLevel() {
  // Level numbers start at 1. A level that fails to parse is passed over, and no winter level at
  // all gives nullopt.
  for (int number = 1; number <= GlobalVars::ALL_LEVEL_NUM; ++number)
    if (const Parsed<LevelText> level = LoadLevelResource(LevelResourceName(number));
        level && level.value->isWinter)
      return number;
  return std::nullopt;
}

// On the way into a winter fight the winter ground's pictures are read on other threads while the
// fight's own atlases load, and the map's bake then loads them from what was read.
TEST(FightPreparation, TheLevelsGroundIsReadAheadWhileTheFightIsPrepared) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.size = {640, 360};
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  const std::optional<int> winter = AWinterLevel();
  ASSERT_TRUE(winter.has_value());
  GlobalVars::CurrLevel = *winter;
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 1);
  GlobalVars::MaxLastLevel = *winter;
  GlobalVars::FightMode = FightMode::Normal;

  std::vector<bool> readingWhilePrepared;
  // The probe has to be registered before LoadScene, since its step runs as part of that load.
  // Scenes other than the fight get an empty list of steps.
  engine::SceneManager::AddPreparation([&readingWhilePrepared](const std::string& scene) {
    std::vector<std::function<void()>> steps;
    if (scene == Preloader::kFightScene)
      steps.emplace_back([&readingWhilePrepared] {
        for (const char* atlas : {"ground_winter_1", "ground_winter_2", "ground_winter_3", "ground_summer_1"})
          readingWhilePrepared.push_back(engine::Sprites::IsReadingAhead(atlas));
      });
    return steps;
  });
  ASSERT_TRUE(driver.LoadScene(Preloader::kFightScene)) << driver.error();
  // The summer atlas is the control: its false shows that only the chosen look's ground is read
  // ahead, not just anything asked about.
  EXPECT_EQ(readingWhilePrepared, (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(engine::Sprites::IsReadingAhead("ground_winter_1")) << "the bake took what was read";
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("ground_winter_1"));
  driver.Close();
}

}  // namespace
