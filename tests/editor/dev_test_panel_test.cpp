/*
 * Checks that the developer panel restores the server and user after a failed load, and that the
 * roulette's pause grows as it steps.
 */
#include <gtest/gtest.h>

#include "app/driver.h"
#include "core/global_vars.h"
#include "core/server_requests.h"
#include "editor/dev_test_panel.h"
#include "platform/scene/object.h"

TEST(DevTestPanel, AFailedLoadPutsTheServerAndUserBack) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
  GlobalVars::CurrServer = "https://game.example";
  GlobalVars::UserID = "4242";
  auto* panel = engine::Object::Create("Panel")->AddComponent<test>();
  driver.RunFrames(1);
  ASSERT_EQ(panel->aDataList.size(), 4u);
  panel->StartLoad();  // no dropdown or field: the id is empty, so the load fails
  // The load ends some frames later, so frames run until the busy flag clears; two more let the
  // panel put the values back.
  ASSERT_TRUE(driver.RunUntil([] { return !HTTPLoad::isBusy; }, "the load")) << driver.error();
  driver.RunFrames(2);
  EXPECT_EQ(GlobalVars::CurrServer, "https://game.example");
  EXPECT_EQ(GlobalVars::UserID, "4242");
  EXPECT_TRUE(panel->LoadMap(1));
  EXPECT_FALSE(panel->LoadMap(9999));
}

TEST(DevTestPanel, TheRouletteSlowsItsPaceStepByStep) {
  Roulette roulette;
  std::vector<float> pauses = {roulette.delta};
  for (int k = 0; k < 5; ++k) {
    roulette.Step();
    pauses.push_back(roulette.delta);
  }
  // The increase itself grows by 0.0001 a step: 0, 0.0001, 0.0002, 0.0003, 0.0004, which together
  // lift the starting 0.0001 to 0.0011.
  const std::vector<float> expected = {0.0001f, 0.0001f, 0.0002f, 0.0004f, 0.0007f, 0.0011f};
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(pauses[k], expected[k], 1e-7f) << k;
  for (int k = 0; k < 19; ++k) roulette.Step();
  EXPECT_EQ(roulette.currSprite, 0);  // 24 steps go round once
}
