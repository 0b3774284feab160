/*
 * Checks how the JSON helpers read loosely typed records, in which a number may come bare or as a
 * quoted string. A value that can't be read gives the caller's fallback or an empty optional, and
 * text that isn't JSON gives no record.
 */
#include "platform/base/json.h"

#include <gtest/gtest.h>

namespace {

namespace json = engine::json;

TEST(Json, IntegersReadBareOrQuotedAndNothingElse) {
  // 2.0 counts as a whole number, 3000000000 doesn't fit an int, and quoted text may carry a plus
  // sign but no blank.
  const auto record = json::Parse(R"({"a": 5, "b": "17", "c": "-3", "d": 2.0, "e": "2.5", "f": "x",
      "g": 3000000000, "h": "", "i": null, "j": "+4", "k": " 6", "l": true})");
  ASSERT_TRUE(record);
  const std::pair<const char*, int> cases[] = {{"a", 5},  {"b", 17}, {"c", -3},      {"d", 2},  {"e", -1},
                                               {"f", -1}, {"g", -1}, {"h", -1},      {"i", -1}, {"j", 4},
                                               {"k", -1}, {"l", -1}, {"missing", -1}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(json::IntOf(*record, key, -1), expected) << key;
}

TEST(Json, RecordsOfTheSettingsRead) {
  const auto chances =
      json::Parse(R"({"simple":["60","25","10","4","1"],"rare":[1,"2",3],"legendary":[1,"x"]})");
  ASSERT_TRUE(chances);
  EXPECT_EQ(json::IntsOf(*chances, "simple"), (std::vector<int>{60, 25, 10, 4, 1}));
  EXPECT_EQ(json::IntsOf(*chances, "rare"), (std::vector<int>{1, 2, 3}));
  // One unreadable element refuses the whole list.
  EXPECT_FALSE(json::IntsOf(*chances, "legendary"));
  EXPECT_FALSE(json::IntsOf(*chances, "missing"));

  const auto reply = json::Parse(R"({"uid":"42","ct":1700000000,"save_str":""})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(json::StringOf(*reply, "uid"), "42");
  EXPECT_EQ(json::StringOf(*reply, "ct"), "1700000000");
  EXPECT_EQ(json::StringOf(*reply, "new_user", "none"), "none");
  EXPECT_FALSE(json::Parse("<html>Bad gateway</html>"));
  // A value that isn't an object gives the fallback too.
  EXPECT_EQ(json::IntOf(nlohmann::json::array(), "a", 9), 9);
}

}  // namespace
