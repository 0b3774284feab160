#include <gtest/gtest.h>

#include "collections/glu_cards.h"
#include "core/global_vars.h"
#include "global_map/notification_manager.h"

namespace {

TEST(NotificationManager, TheUpgradeBadgeLightsWhenTheGoldReachesTheCheapestNextUpgrade) {
  NotificationManager::MinPricePossibleUpdate.fill(NotificationManager::kNoUpgrade);
  NotificationManager::MinPricePossibleUpdate[3] = 450;
  NotificationManager::MinPricePossibleUpdate[6] = 900;
  GlobalVars::GoldNum = 450;
  EXPECT_TRUE(NotificationManager::CheckUpdates());
  GlobalVars::GoldNum = 449;
  EXPECT_FALSE(NotificationManager::CheckUpdates());
  NotificationManager::MinPricePossibleUpdate.fill(NotificationManager::kNoUpgrade);
  GlobalVars::GoldNum = 99999999;
  EXPECT_FALSE(NotificationManager::CheckUpdates()) << "nothing left to buy";
}

TEST(NotificationManager, OnlyANewCardLightsTheCardBadge) {
  GLUCards::MyCards = {CardObj{}, CardObj{}};
  EXPECT_FALSE(NotificationManager::CheckCards());
  GLUCards::MyCards[1].isNew = 1;
  EXPECT_TRUE(NotificationManager::CheckCards());
}

}  // namespace
