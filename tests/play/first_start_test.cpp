#include <gtest/gtest.h>

#include "app/driver.h"
#include "battlefield/map.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"

namespace {

using engine::World;

class FirstStartTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Open({})) << driver.error(); }

  void StartAtPrivacyWindow() {
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.RunUntil([] { return World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                                "the privacy window"))
        << driver.error();
    driver.RunFrames(1);
  }

  PlayDriver driver;
};

// A new player meets the privacy window and nothing else; choosing Russian there and accepting, by
// taps, stores the acceptance and leads into the first fight.
TEST_F(FirstStartTest, AcceptingThePrivacyTermsByTapsStartsTheFirstFight) {
  StartAtPrivacyWindow();
  EXPECT_TRUE(driver.Shows("Accept and play"));
  driver.RunFrames(PlayDriver::kDefaultWaitFrames / 4);
  EXPECT_EQ(engine::SceneManager::ActiveName(), Preloader::kScene) << "held until the terms are accepted";

  ASSERT_TRUE(driver.Tap("Languages/Lang0")) << driver.error();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  EXPECT_TRUE(driver.Shows("Принять и играть"));

  ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
  EXPECT_TRUE(driver.RunUntil(
      [] { return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance != nullptr; },
      "the first fight", 3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  EXPECT_EQ(PrefsM::GetINIT(2), 1);
  EXPECT_EQ(World::FindComponent<PrivacyPolicyWindow>(), nullptr);
}

TEST_F(FirstStartTest, TappingWhatIsNotShownFailsAndSaysWhatIs) {
  StartAtPrivacyWindow();
  EXPECT_FALSE(driver.Tap("NoSuchButton"));
  EXPECT_NE(driver.error().find("no control 'NoSuchButton'"), std::string::npos) << driver.error();
  EXPECT_NE(driver.error().find("Panel/Accept"), std::string::npos) << "lists the shown controls";
  EXPECT_FALSE(driver.Tap("ccept")) << "a name matches whole path segments only";
  EXPECT_NE(World::FindComponent<PrivacyPolicyWindow>(), nullptr) << "a failed tap taps nothing";
}

}  // namespace
