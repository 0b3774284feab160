#include "platform/services/app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/fake_program.h"

namespace {

using engine::App;

// LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as unset. The part
// from "." or "@" on is cut off. "C" gives an empty result and does not fall through to LANG.
TEST(App, SystemLanguageComesFromTheLocaleVariablesInTheirOrder) {
  const struct {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  } cases[] = {
      {"", "", "ru_RU.UTF-8", "ru_RU"},
      {"tr_TR.UTF-8", "", "de_DE.UTF-8", "tr_TR"},
      {"", "zh_TW.UTF-8", "en_US", "zh_TW"},
      {"", "", "sr_RS@latin", "sr_RS"},
      {"C", "", "fr_FR.UTF-8", ""},
      {"", "", "", ""},
      {"", "", "ja", "ja"},
  };
  for (const auto& test : cases) {
    setenv("LC_ALL", test.all, 1);
    setenv("LC_MESSAGES", test.messages, 1);
    setenv("LANG", test.lang, 1);
    EXPECT_EQ(App::SystemLanguage(), test.expected) << test.all << "/" << test.messages << "/" << test.lang;
  }
}

TEST(App, OpenUrlHandsTheAddressOverAsOneArgumentAndRefusesOtherKinds) {
  FakePrograms programs;
  EXPECT_FALSE(App::OpenUrl("https://example.com/")) << "no opener installed";

  programs.Add("xdg-open", "");
  // Spaces, quotes, a semicolon and $( ) would not survive a shell unchanged, so an exact match
  // shows that none interprets the address.
  const std::string tricky = "https://example.com/a b?x=1;touch $(echo pwned)&y='2'";
  ASSERT_TRUE(App::OpenUrl(tricky));
  EXPECT_EQ(programs.Arguments("xdg-open"), std::vector<std::string>{tricky});
  // Arguments waits just until this file exists, so without the removal it could return the lines
  // of the first run.
  std::filesystem::remove(programs.ArgsFile("xdg-open"));
  EXPECT_TRUE(App::OpenUrl("/home/player/levels/level 1.txt"));
  EXPECT_EQ(programs.Arguments("xdg-open"), std::vector<std::string>{"/home/player/levels/level 1.txt"});

  for (const char* refused : {"--help", "javascript:alert(1)", "steam://run/1", "", "https://"})
    EXPECT_FALSE(App::OpenUrl(refused)) << refused;
}

TEST(App, ReachabilityCanBeFixedAndCountsALoopbackServer) {
  App::OverrideReachable(false);
  App::SetServerAddress("http://127.0.0.1:8080/");
  EXPECT_FALSE(App::IsReachable());
  // Removing the override lets the loopback address decide, which the fixed answer had hidden.
  App::OverrideReachable(std::nullopt);
  EXPECT_TRUE(App::IsReachable()) << "a server on this machine is always reachable";
  App::OverrideReachable(true);
  App::SetServerAddress("https://games.example.com/");
  EXPECT_TRUE(App::IsReachable());
}

TEST(App, FactsAndTheQuitRequest) {
  EXPECT_EQ(App::Version(), IRON_VERSION);
  EXPECT_EQ(App::Platform(), "Linux");
  EXPECT_FALSE(App::IsQuitRequested());
  App::RequestQuit();
  EXPECT_TRUE(App::IsQuitRequested());
}

}  // namespace
