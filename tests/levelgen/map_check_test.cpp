/*
 * Runs CheckChapterMaps first on the shipped maps, where it must return true and write nothing,
 * and then on a copy in which some maps are spoilt. The fixture copies the maps to a temporary
 * folder and points engine::Paths there, so the shipped files stay untouched. A spoiling step
 * reads a map, cuts section 0 into tokens, changes tokens by index and writes the joined text
 * back. All faults are in place before the single check, whose report must name each spoilt file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battlefield/level_text.h"
#include "map_check.h"
#include "platform/base/paths.h"

namespace {

namespace fs = std::filesystem;

TEST(ChapterMapCheck, TheShippedMapsPass) {
  std::ostringstream report;
  EXPECT_TRUE(CheckChapterMaps(report)) << report.str();
  EXPECT_EQ(report.str(), "");
}

// A copy of the shipped chapter maps in a data folder of the test's own, some of them spoilt.
class SpoiltMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path shipped = engine::Paths::Data();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    folder_ = fs::temp_directory_path() / ("map_check_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "levels/global");
    for (const auto& entry : fs::directory_iterator(shipped / "levels/global"))
      fs::copy_file(entry.path(), folder_ / "levels/global" / entry.path().filename());
    engine::Paths::SetData(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Read(int chapter) const {
    std::ifstream file(folder_ / ChapterResourceName(chapter));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  void Write(int chapter, const std::string& text) const {
    std::ofstream(folder_ / ChapterResourceName(chapter)) << text;
  }
  // Section 0's tokens, cut at single blanks.
  static std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    const std::string section = text.substr(0, text.find("&&&"));
    size_t from = 0;
    // Two blanks in a row give an empty token, so every token keeps its index and Join can put
    // back the same text.
    for (size_t blank; (blank = section.find(' ', from)) != std::string::npos; from = blank + 1)
      tokens.push_back(section.substr(from, blank - from));
    tokens.push_back(section.substr(from));
    return tokens;
  }
  // Takes the tokens of section 0 and the original text, from which it copies everything from the
  // first "&&&" on. The text must hold that mark, as substr throws when find returns npos.
  static std::string Join(const std::vector<std::string>& tokens, const std::string& text) {
    std::string joined;
    for (size_t i = 0; i < tokens.size(); ++i) joined += (i ? " " : "") + tokens[i];
    return joined + text.substr(text.find("&&&"));
  }

  fs::path folder_;
};

TEST_F(SpoiltMaps, EachFaultIsReportedWithItsFile) {
  // Chapter 5: one more sector shown (a hidden piece next to a shown one), so the walk numbers
  // one sector too many.
  {
    const std::string text = Read(5);
    std::vector<std::string> tokens = Tokens(text);
    const int w = std::stoi(tokens[0]), h = std::stoi(tokens[1]);
    // Two sizes come first, then two grids of w * h tokens, then 64 relief tokens a sector, then
    // the scenery. For w = 2 and h = 3 the second grid starts at 8, the relief at 14 and the
    // scenery at 398.
    const size_t flags = 2 + static_cast<size_t>(w * h);
    bool grown = false;
    for (int x = 0; x < w && !grown; ++x)
      for (int y = 0; y < h && !grown; ++y) {
        const size_t at = flags + static_cast<size_t>(x * h + y);
        // Sectors are stored column by column, so at + 1 and at - 1 are neighbours in y. The
        // bounds on y stop the test from reaching into the next column.
        const bool besideShown = (y + 1 < h && tokens[at + 1] == "1") || (y > 0 && tokens[at - 1] == "1");
        if (tokens[at] == "0" && besideShown) tokens[at] = "1", grown = true;
      }
    ASSERT_TRUE(grown);
    Write(5, Join(tokens, text));
  }
  // Chapter 13 hides its ground: without relief its sectors have none.
  {
    const std::string text = Read(13);
    std::vector<std::string> tokens = Tokens(text);
    const int w = std::stoi(tokens[0]), h = std::stoi(tokens[1]);
    const size_t relief = 2 + 2 * static_cast<size_t>(w * h);
    // The tokens are blanked, not erased, because the scenery behind them is found by its index.
    for (size_t i = 0; i < static_cast<size_t>(64 * w * h); ++i) tokens[relief + i] = "";
    Write(13, Join(tokens, text));
  }
  // Chapter 8: a scenery name the game does not know.
  {
    const std::string text = Read(8);
    std::vector<std::string> tokens = Tokens(text);
    const int w = std::stoi(tokens[0]), h = std::stoi(tokens[1]);
    tokens[2 + 2 * static_cast<size_t>(w * h) + static_cast<size_t>(64 * w * h)] = "tree36|0";
    Write(8, Join(tokens, text));
  }
  fs::remove(folder_ / ChapterResourceName(20));

  std::ostringstream report;
  EXPECT_FALSE(CheckChapterMaps(report));
  const std::string lines = report.str();
  for (const char* expected :
       {"GM0005.txt: 17 sectors reachable", "GM0008.txt: 1 scenery cells name no scenery",
        "GM0013.txt: sector 211 has no ground", "GM0020.txt"})
    EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
  // A map left alone must stay out of the report even when others fail.
  EXPECT_EQ(lines.find("GM0001.txt"), std::string::npos) << lines;
}

}  // namespace
