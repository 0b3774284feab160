/*
 * Checks the map's three badge conditions, for upgrades, cards and heroes, by writing the static
 * game state they read and then asking for the answer. That state outlives a test, so each test
 * first sets the gold, prices, cards or heroes it relies on.
 */
#include <gtest/gtest.h>

#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/global_vars.h"
#include "global_map/notification_manager.h"
#include "global_map/research/glu_play_manager.h"

namespace {

TEST(NotificationManager, TheUpgradeBadgeLightsWhenTheGoldReachesTheCheapestNextUpgrade) {
  GLUPlayManager::MinPricePossibleUpdate.fill(GLUPlayManager::kNoPrice);
  GLUPlayManager::MinPricePossibleUpdate[3] = 450;
  GLUPlayManager::MinPricePossibleUpdate[6] = 900;
  // Gold equal to the lowest price is enough: 450 against 450 lights the badge, 449 does not, and
  // the 900 in slot 6 plays no part.
  GlobalVars::GoldNum = 450;
  EXPECT_TRUE(NotificationManager::CheckUpdates());
  GlobalVars::GoldNum = 449;
  EXPECT_FALSE(NotificationManager::CheckUpdates());
  GLUPlayManager::MinPricePossibleUpdate.fill(GLUPlayManager::kNoPrice);
  GlobalVars::GoldNum = 99999999;
  EXPECT_FALSE(NotificationManager::CheckUpdates()) << "nothing left to buy";
}

TEST(NotificationManager, OnlyANewCardLightsTheCardBadge) {
  GLUCards::MyCards = {CardObj{}, CardObj{}};
  for (CardObj& card : GLUCards::MyCards) card.isNew = 0;
  EXPECT_FALSE(NotificationManager::CheckCards());
  GLUCards::MyCards[1].isNew = 1;
  EXPECT_TRUE(NotificationManager::CheckCards());
}

TEST(NotificationManager, AHeroBadgeNeedsAnAffordableLevelOrUnlockedPerk) {
  Heroes::SetHeroes();
  GlobalVars::GoldNum = 1000000;
  // Only hero 0 is raised; the others stay as SetHeroes leaves them, and must offer nothing even
  // to a million gold.
  Heroes::heroes[0].level = Heroes::MAX_LEVEL;
  for (auto& perk : Heroes::heroes[0].perks) perk.isBuy = true;
  EXPECT_FALSE(NotificationManager::CheckHeroes()) << "a hero at the top with every perk bought";

  Heroes::SetHeroes();
  Heroes::heroes[2].level = 5;
  GlobalVars::GoldNum = Heroes::kPerkPrices[2][0];
  EXPECT_TRUE(NotificationManager::CheckHeroes()) << "perk slot 0 opens at level 5";
  EXPECT_TRUE(Heroes::heroes[2].perks[0].isUnblock);
  EXPECT_FALSE(Heroes::heroes[2].perks[1].isUnblock);
  // One coin below the perk's price turns the badge off, so no level or other perk on offer may
  // cost less.
  GlobalVars::GoldNum -= 1;
  EXPECT_FALSE(NotificationManager::CheckHeroes());
}

}  // namespace
