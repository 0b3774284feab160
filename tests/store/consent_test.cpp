#include <gtest/gtest.h>

#include <vector>

#include "core/glu.h"
#include "core/prefs_m.h"
#include "platform/storage/preferences.h"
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

}  // namespace
