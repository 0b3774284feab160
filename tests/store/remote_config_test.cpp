/*
 * Fetches remote configuration from an HTTP server on loopback and checks which values are served
 * before a fetch, after it and when it fails. A test sets the reply's status and body and calls
 * Init; the server thread answers, the outcome comes back through the main-thread queue, and a
 * Firebase_Config_Init event marks the end. A good record changes RemoteConfig and the statics
 * copied from it, such as RateManager::rate_me_button. ShopPricesController keeps the mapping it
 * first read until Reset. The tests outside the fixture use defaults and parsing alone, without a
 * server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "collections/capsules.h"
#include "core/settings.h"
#include "platform/base/main_thread.h"
#include "platform/net/http.h"
#include "platform/services/app.h"
#include "platform/services/remote_config.h"
#include "store/rate_manager.h"
#include "store/recording_analytics.h"
#include "store/remote_config_manager.h"
#include "store/shop_prices_controller.h"

namespace {

using engine::RemoteConfig;
using namespace std::chrono_literals;

// A loopback source whose reply each test sets.
class RemoteRecord : public testing::Test {
 protected:
  void SetUp() override {
    events = RecordingAnalytics::Install();
    // Fixes the connection state, so the reported ConnectionState does not depend on the machine
    // running the test.
    engine::App::OverrideReachable(true);
    // The handler reads `status` and `body` at each request, on the server's thread, so a test
    // sets them before starting a fetch and changes them only after its outcome.
    server.Get("/config", [this](const httplib::Request&, httplib::Response& reply) {
      reply.status = status;
      reply.set_content(body, "application/json");
    });
    // Binding comes before the thread starts because the port, picked by the system, is needed for
    // the address below. Listening then blocks, so it gets a thread of its own.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
    Settings settings;
    settings.remoteConfig = "http://127.0.0.1:" + std::to_string(port) + "/config";
    Settings::MakeCurrent(settings);
  }
  // The order matters: the HTTP client stops first, then callbacks already queued run while the
  // fixture still exists, and the server stops before the join, which would otherwise wait
  // forever.
  void TearDown() override {
    engine::Http::Shutdown();
    engine::MainThread::RunPending();
    server.stop();
    serving.join();
    engine::App::OverrideReachable(std::nullopt);
  }
  // Starts remote configuration as the analytics check does, and waits for the outcome.
  void InitAndWait() {
    RemoteConfigManager::Init();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The first recorded event ends the wait, so the list must be empty on entry: a test that
    // fetches twice clears it in between, or the old event would pass for the new outcome. The
    // deadline turns a lost reply into a failure instead of a hang.
    while (events->empty() && std::chrono::steady_clock::now() < deadline) {
      engine::MainThread::RunPending();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_FALSE(events->empty());
  }

  httplib::Server server;
  std::thread serving;
  int port = 0;
  int status = 200;
  std::string body;
  std::shared_ptr<std::vector<RecordingAnalytics::Event>> events;
};

TEST_F(RemoteRecord, ADocumentOnLoopbackChangesTheValuesOnceFetchedAndCopiesTheStatics) {
  // The record mixes forms on purpose: a number sent as text, a nested object, and a key that has
  // no default.
  body = R"({"rate_me_button": 6, "shop_rv_limit": "12", "daily_bonus": true, "daily_bonus_rv_multiply": 3.5,
             "capsule_card_probability": {"simple":[1,1,1,1,96]}, "unknown_key": 5})";
  // Called directly, since InitAndWait would run past the state before the fetch that the next
  // checks look at.
  RemoteConfigManager::Init();
  // Before the fetch completes the defaults are served and the statics keep their own values.
  EXPECT_EQ(RemoteConfig::GetLong("rate_me_button"), 4);
  EXPECT_FALSE(RemoteConfig::GetBool("daily_bonus"));
  EXPECT_EQ(RemoteConfig::GetDouble("daily_bonus_rv_multiply"), 2.0);
  EXPECT_EQ(RateManager::rate_me_button, 4);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (events->empty() && std::chrono::steady_clock::now() < deadline) {
    engine::MainThread::RunPending();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ(events->front().Line(), "Firebase_Config_Init: State=Cloud ConnectionState=Enabled");
  EXPECT_TRUE(RemoteConfigManager::isLoaded);
  EXPECT_EQ(RemoteConfig::GetLong("rate_me_button"), 6);
  EXPECT_EQ(RateManager::rate_me_button, 6);
  EXPECT_EQ(RateManager::rate_me_auto, 10);
  // The text "12" is accepted for a number key.
  EXPECT_EQ(RemoteConfig::GetLong("shop_rv_limit"), 12);
  EXPECT_TRUE(RemoteConfig::GetBool("daily_bonus"));
  EXPECT_EQ(RemoteConfig::GetDouble("daily_bonus_rv_multiply"), 3.5);
  // An object arrives as compact JSON text, to be parsed by whoever uses it.
  EXPECT_EQ(Capsules::capsule_card_probability, R"({"simple":[1,1,1,1,96]})");
  // Reads as empty text although the record carries 5 for it.
  EXPECT_EQ(RemoteConfig::GetString("unknown_key"), "");
  // Keys the record leaves out keep their defaults.
  EXPECT_EQ(RemoteConfig::GetLong("shop_rv_crystals"), 20);
}

// A remote price mapping sells the products it marks "b" under their other id, from the first
// use after the fetch on (the mapping is read once a process: the use before the fetch keeps the
// ids until the next start); the rest, and ids it does not name, keep theirs.
TEST_F(RemoteRecord, AnAlternativePriceMappingSellsItsProductsUnderTheirOtherId) {
  body = R"({"alternative_price": {"IAPs": [{"crys1": "b", "crys2": "a", "com.morvik.gold_badge": "b"},
                                           {"crys2": "b"}]}})";
  // An earlier test in the same process may already have had a mapping read; this drops it.
  ShopPricesController::Reset();
  // This first use reads the mapping and keeps it, which is why the same question after the fetch
  // still gives the old id.
  EXPECT_EQ(ShopPricesController::SoldAs("crys1"), "crys1");
  InitAndWait();
  EXPECT_EQ(ShopPricesController::SoldAs("crys1"), "crys1") << "read once a process";
  // Plays the next start: the mapping is read again, now from the fetched record.
  ShopPricesController::Reset();
  // "b" adds the suffix, giving crys1_b, and "a" keeps the plain id. The "b" for crys2 stands in
  // the second entry and is ignored.
  EXPECT_EQ(ShopPricesController::SoldAs("crys1"), "crys1_b");
  EXPECT_EQ(ShopPricesController::SoldAs("crys2"), "crys2") << "only the first mapping counts";
  EXPECT_EQ(ShopPricesController::SoldAs("capsule1"), "capsule1");
  EXPECT_THAT(ShopPricesController::GetSubsItems(),
              testing::ElementsAre("com.morvik.silver_badge", "com.morvik.gold_badge_b"));
}

TEST(AlternativePrices, AMappingThatDoesNotReadKeepsEveryId) {
  // A mapping needs an object whose "IAPs" is an array starting with an object; the key's case
  // counts, so "iaps" is not found.
  for (const char* rubbish : {"", "[1]", R"({"IAPs": 3})", R"({"IAPs": []})", R"({"IAPs": ["crys1"]})",
                              R"({"iaps": [{"crys1": "b"}]})"})
    EXPECT_FALSE(ShopPricesController::ParseList(rubbish)) << rubbish;
  // One bad value does not spoil the rest: crys3 with the number 1 is dropped and crys1 stays.
  const auto mapping = ShopPricesController::ParseList(R"({"IAPs": [{"crys1": "b", "crys3": 1}]})");
  ASSERT_TRUE(mapping);
  EXPECT_EQ(mapping->size(), 1u) << "a value that is not a text is left out";
  engine::RemoteConfig::SetDefaults({{ShopPricesController::kRemoteKey, std::string("not json")}});
  ShopPricesController::Reset();
  EXPECT_EQ(ShopPricesController::SoldAs("crys1"), "crys1");
  engine::RemoteConfig::Reset();
}

TEST_F(RemoteRecord, RubbishWrongTypesAndRefusalsChangeNothing) {
  struct Case {
    int status;
    std::string body;
  };
  // The first three replies arrive with status 200 but hold no JSON object. The last is a proper
  // record refused for its status alone, so its 9 must not show up.
  for (const Case& reply : {Case{200, "<html>not json</html>"}, Case{200, "[1,2,3]"}, Case{200, R"("text")"},
                            Case{500, R"({"rate_me_button": 9})"}}) {
    SCOPED_TRACE(reply.body);
    events->clear();
    status = reply.status;
    body = reply.body;
    InitAndWait();
    EXPECT_EQ(events->front().Line(), "Firebase_Config_Init: State=Local ConnectionState=Enabled");
    EXPECT_FALSE(RemoteConfigManager::isLoaded);
    EXPECT_EQ(RemoteConfig::GetLong("rate_me_button"), 4);
    EXPECT_EQ(RateManager::rate_me_button, 4);
  }
  // Within a record, a member of the wrong type keeps its key's value; the others count.
  events->clear();
  status = 200;
  body = R"({"rate_me_button": "six", "rate_me_auto": 12, "daily_bonus_enable": "no"})";
  InitAndWait();
  // "six" does not read as a number, unlike the "12" accepted earlier, so 4 stays; likewise "no"
  // leaves the flag true, while 12 is taken.
  EXPECT_EQ(RemoteConfig::GetLong("rate_me_button"), 4);
  EXPECT_EQ(RemoteConfig::GetLong("rate_me_auto"), 12);
  EXPECT_TRUE(RemoteConfig::GetBool("daily_bonus_enable"));
}

TEST_F(RemoteRecord, ATooManyRequestsReplyThrottlesTheNextFetchWithoutAsking) {
  status = 429;
  body = "{}";
  InitAndWait();
  EXPECT_EQ(RemoteConfig::LastFailureReason(), RemoteConfig::FailureReason::Throttled);
  // The refusal sets a moment until which further fetches fail at once.
  EXPECT_GT(RemoteConfig::ThrottledEndTime(), 0);
  // The server would now give a good record with 3. The value staying at 10 shows that the
  // throttled fetch did not take it.
  status = 200;
  body = R"({"rate_me_auto": 3})";
  events->clear();
  InitAndWait();
  EXPECT_EQ(RemoteConfig::LastFailureReason(), RemoteConfig::FailureReason::Throttled);
  EXPECT_EQ(RemoteConfig::GetLong("rate_me_auto"), 10);
}

TEST(RemoteConfigDefaults, NoAddressKeepsTheDefaultsAndReportsLocal) {
  auto events = RecordingAnalytics::Install();
  engine::App::OverrideReachable(false);
  // The fixture leaves its server's address in the current settings; default ones carry none.
  Settings::MakeCurrent(Settings{});
  RemoteConfigManager::Init();
  // With no request to wait for, a single pass of the queue brings the outcome.
  engine::MainThread::RunPending();
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ(events->front().Line(), "Firebase_Config_Init: State=Local ConnectionState=Disabled");
  EXPECT_EQ(RateManager::rate_me_auto, 10);
  EXPECT_EQ(RemoteConfig::GetLong("level_end_interstitial_time_interval"), 300);
  EXPECT_TRUE(RemoteConfig::GetBool("level_end_interstitial_win_only"));
  EXPECT_EQ(nlohmann::json::parse(RemoteConfig::GetString("alternative_price"))["IAPs"][0].size(), 19u);
  engine::App::OverrideReachable(std::nullopt);
}

TEST(RemoteConfigDefaults, TheDailyCalendarHoldsSeventyDaysAsTabled) {
  const auto table = nlohmann::json::parse(RemoteConfigManager::DailyBonusDefault());
  const auto& days = table["DailyBonusRewards"];
  ASSERT_EQ(days.size(), 70u);
  // Day n sits at index n - 1 and must also name itself n, so a missing or shifted record fails
  // here. The result joins type and amount, as in "Gold 25".
  auto day = [&](int n) {
    const auto& record = days[static_cast<size_t>(n - 1)];
    EXPECT_EQ(record["RewardDay"], n);
    return record["RewardType"].get<std::string>() + " " + std::to_string(record["RewardAmount"].get<int>());
  };
  EXPECT_EQ(day(1), "Gold 25");
  EXPECT_EQ(day(2), "Crystals 25");
  EXPECT_EQ(day(6), "Crystals 80");
  EXPECT_EQ(day(7), "Card 2");
  EXPECT_EQ(day(14), "Card 3");
  EXPECT_EQ(day(61), "Gold 1000");
  EXPECT_EQ(day(62), "Crystals 1000");
  EXPECT_EQ(day(69), "Crystals 1120");
  EXPECT_EQ(day(70), "Card 5");
  // The default is kept as compact JSON, without a single space.
  EXPECT_EQ(RemoteConfigManager::DailyBonusDefault().find(' '), std::string::npos);
}

}  // namespace
