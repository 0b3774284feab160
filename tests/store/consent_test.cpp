#include <gtest/gtest.h>

#include <vector>

#include "app/driver.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/toggle.h"
#include "store/gdpr_manager.h"
#include "store/on_the_map.h"

namespace {

class Consent : public OnTheMap {};

TEST_F(Consent, ThePrivacyChoicesFromTheSettingsAreKeptAndShownAgain) {
  // A player past the map's research lesson, which would otherwise hold the settings button.
  Reach(2, [] {
    GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
    GLU::updates[0][0] = 1;
    PrefsM::SaveUpdates();
  });
  EXPECT_TRUE(GDPRManager::AdsPersonalised()) << "on until chosen otherwise";
  Tap("Canvas/Settings");
  Tap("Links/Consent");
  auto* dialog = engine::World::FindComponent<GDPRManager>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->adsToggle->isOn());
  Tap("Consent/Panel/Ads/Switch");
  Tap("Consent/Panel/Done");
  EXPECT_EQ(engine::World::FindComponent<GDPRManager>(), nullptr);
  EXPECT_FALSE(GDPRManager::AdsPersonalised());
  EXPECT_EQ(engine::Preferences::GetInt(GDPRManager::kAcceptKey, 0), 1);
  Tap("Links/Consent");
  ASSERT_NE(engine::World::FindComponent<GDPRManager>(), nullptr);
  EXPECT_FALSE(engine::World::FindComponent<GDPRManager>()->adsToggle->isOn());
}

// Only a new player is asked at the start: once the dialog was closed, or the terms were accepted
// (a player from before the dialog existed finds it in the settings), the start goes on at once.
TEST(ConsentAtFirstStart, OnlyADeviceThatNeverAnsweredNorAcceptedTheTermsIsAsked) {
  struct Row {
    bool answered, termsAccepted, due;
  };
  for (const Row row :
       {Row{false, false, true}, Row{true, false, false}, Row{false, true, false}, Row{true, true, false}}) {
    engine::Preferences::DeleteAll();
    if (row.answered) engine::Preferences::SetInt(GDPRManager::kAcceptKey, 1);
    PrefsM::SetINIT(2, row.termsAccepted ? '1' : '0');
    EXPECT_EQ(GDPRManager::IsDueAtFirstStart(), row.due) << row.answered << row.termsAccepted;
  }
}

// A new player answers the privacy choices in the first scene, in their own language, before the
// preloader even loads; the answer is kept, the terms come next, and the next start asks nothing.
TEST(ConsentAtFirstStart, ANewPlayerAnswersBeforeAnythingLoadsAndIsNotAskedAgain) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.headless = true;
  options.language = "Russian";
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return engine::World::FindComponent<GDPRManager>() != nullptr; },
                              "the privacy choices"))
      << driver.error();
  driver.RunFrames(PlayDriver::kDefaultWaitFrames / 4);
  EXPECT_EQ(engine::SceneManager::ActiveName(), StartGameManager::kScene) << "held until answered";
  EXPECT_EQ(engine::World::FindComponent<Preloader>(), nullptr);
  EXPECT_TRUE(driver.Shows("Ваша приватность"));

  ASSERT_TRUE(driver.Tap("Consent/Panel/Ads/Switch")) << driver.error();
  ASSERT_TRUE(driver.Tap("Consent/Panel/Done")) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return engine::World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                              "the privacy window"))
      << driver.error();
  EXPECT_EQ(engine::World::FindComponent<GDPRManager>(), nullptr);
  EXPECT_FALSE(GDPRManager::AdsPersonalised());
  EXPECT_EQ(engine::Preferences::GetInt(GDPRManager::kAcceptKey, 0), 1);

  // The game started again on the same device.
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(
      driver.RunUntil([] { return engine::World::FindComponent<Preloader>() != nullptr; }, "the preloader"))
      << driver.error();
  EXPECT_EQ(engine::World::FindComponent<GDPRManager>(), nullptr);
  EXPECT_FALSE(GDPRManager::AdsPersonalised());
}

}  // namespace
