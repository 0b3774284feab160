/*
 * Checks how Settings reads its JSON and which server addresses it accepts. A default-constructed
 * Settings serves as the reference: the shipped file must agree with it, and a rejected value must
 * leave its field equal to it.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "platform/base/paths.h"

namespace {

TEST(Settings, TheShippedFileMatchesTheBuiltInDefaults) {
  const auto text = engine::Paths::ReadData("settings.json");
  ASSERT_TRUE(text.has_value());
  const Settings shipped = Settings::FromJson(*text);
  const Settings builtIn;
  EXPECT_EQ(shipped.server, builtIn.server);
  EXPECT_EQ(shipped.authKey, builtIn.authKey);
  EXPECT_EQ(shipped.privacyPage, builtIn.privacyPage);
  EXPECT_EQ(shipped.termsPage, builtIn.termsPage);
  EXPECT_TRUE(engine::Paths::DataExists(shipped.privacyPage));
  EXPECT_TRUE(engine::Paths::DataExists(shipped.termsPage));
}

TEST(Settings, BadValuesKeepTheirDefaults) {
  // Each bad value fails on its own: plain http to another host, a key of three letters, a
  // negative timeout, a number where text belongs. The good site_page is still taken, so one bad
  // entry does not discard the rest.
  const Settings settings = Settings::FromJson(
      R"({"server": "http://example.org/", "auth_key": "XYZ", "request_timeout_seconds": -1,
          "terms_page": 5, "site_page": "https://example.org/"})");
  const Settings builtIn;
  EXPECT_EQ(settings.server, builtIn.server);
  EXPECT_EQ(settings.authKey, builtIn.authKey);
  EXPECT_EQ(settings.requestTimeoutSeconds, builtIn.requestTimeoutSeconds);
  EXPECT_EQ(settings.termsPage, builtIn.termsPage);
  EXPECT_EQ(settings.sitePage, "https://example.org/");
  EXPECT_EQ(Settings::FromJson("not json").server, builtIn.server);
}

TEST(Settings, PlainHttpOnlyReachesThisMachine) {
  EXPECT_TRUE(Settings::IsAllowedServer("https://saves.example.org/api"));
  EXPECT_TRUE(Settings::IsAllowedServer("http://127.0.0.1:8750/"));
  EXPECT_TRUE(Settings::IsAllowedServer("http://localhost/"));
  // The whole host counts, not its beginning: this one merely starts with the loopback address.
  // Two lines down, "localhost:80" stands before the '@' and is user information, so the host is
  // the name after it.
  EXPECT_FALSE(Settings::IsAllowedServer("http://127.0.0.1.example.org/"));
  EXPECT_FALSE(Settings::IsAllowedServer("http://saves.example.org/"));
  EXPECT_FALSE(Settings::IsAllowedServer("http://localhost:80@saves.example.org/"));
  EXPECT_FALSE(Settings::IsAllowedServer("ftp://127.0.0.1/"));
  EXPECT_FALSE(Settings::IsAllowedServer("https://"));
  EXPECT_FALSE(Settings::IsAllowedServer(""));
}

}  // namespace
