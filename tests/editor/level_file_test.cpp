/*
 * Checks that level text passes through the editor unchanged and that a failed load or save leaves
 * the map and its file name as they were. Shipped levels go through Load and Save and are compared
 * byte for byte, while the other tests look at the text that GetStringMap and LevelText build in
 * memory. The CalcBalance values are static, so they belong to no single editor and outlive the
 * one that a test creates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battlefield/calc_balance.h"
#include "battlefield/text_fields.h"
#include "editor/level_editor.h"
#include "platform/base/paths.h"

namespace {

// Binary mode keeps the line ends as stored, which a byte comparison needs. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The process id keeps test runs side by side out of each other's files. Calling it again while
// the folder exists is fine, as create_directories accepts that.
std::filesystem::path TempFolder() {
  auto folder = std::filesystem::temp_directory_path() / ("iron-editor-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

TEST(LevelFile, OpeningAndSavingAShippedLevelGivesTheSameBytes) {
  // Every level and chapter map in the data folder, whoever made it.
  std::vector<std::filesystem::path> levels;
  for (const char* folder : {"levels/complete", "levels/global", "levels/samples", "levels/demo"}) {
    const auto path = engine::Paths::Data() / folder;
    if (!std::filesystem::is_directory(path)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(path))
      if (entry.path().extension() == ".txt") levels.push_back(entry.path());
  }
  // Absent folders are skipped above, so without this floor a wrong data path would leave the list
  // empty and the loop would pass having compared nothing.
  ASSERT_GE(levels.size(), 8u);
  const auto folder = TempFolder();
  for (const auto& level : levels) {
    SCOPED_TRACE(level.string());
    const std::string original = ReadFile(level);
    const auto copy = folder / "level.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // copy before Load opens it.
    std::ofstream(copy, std::ios::binary) << original;
    LevelEditor editor;
    ASSERT_TRUE(editor.Load(copy.string())) << editor.console;
    ASSERT_TRUE(editor.Save()) << editor.console;
    EXPECT_EQ(ReadFile(copy), original);
  }
  std::filesystem::remove_all(folder);
}

TEST(LevelFile, AnEmptyOneSectorLevelHasItsTokensInOrder) {
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(1, 1));
  const std::string map = editor.GetStringMap();
  const auto tokens = SplitKeepEmpty(map, " ");
  // 156 tokens: two sizes, the background, a "1", then 144 empty ones at 4 to 147 and eight "0" at
  // 148 to 155.
  ASSERT_EQ(tokens.size(), 2u + 1 + 1 + 64 + 64 + 16 + 8);
  EXPECT_EQ(tokens[0], "1");
  EXPECT_EQ(tokens[1], "1");
  EXPECT_EQ(tokens[2], editor.level.aBGStr(0, 0));
  EXPECT_EQ(tokens[3], "1");
  for (size_t k = 4; k < 4 + 64 + 64 + 16; ++k) EXPECT_EQ(tokens[k], "") << k;
  for (size_t k = 4 + 144; k < tokens.size(); ++k) EXPECT_EQ(tokens[k], "0");
  // Twelve parts mean eleven separators, and the empty last part shows that the text ends with
  // one.
  EXPECT_EQ(SplitKeepEmpty(editor.LevelText(), "&&&").size(), 12u);
  EXPECT_EQ(SplitKeepEmpty(editor.LevelText(), "&&&").back(), "");
}

TEST(LevelFile, ABadFileKeepsTheMapAndItsName) {
  const auto folder = TempFolder();
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(2, 2));
  editor.road.Click(3, 3);
  ASSERT_TRUE(editor.SaveAs((folder / "good.txt").string()));
  const std::string before = editor.LevelText();

  // Sizes that promise more tokens than the text has: a reader that went ahead would half replace
  // the map, and the next save would overwrite the good file with it.
  std::ofstream(folder / "bad.txt") << "3 3 1 1 1&&&\n";
  EXPECT_FALSE(editor.Load((folder / "bad.txt").string()));
  EXPECT_NE(editor.console.find("bad.txt"), std::string::npos);
  EXPECT_NE(editor.console.find("map section"), std::string::npos) << editor.console;
  EXPECT_EQ(editor.filename, (folder / "good.txt").string());
  EXPECT_EQ(editor.LevelText(), before);

  // A save into a folder that does not exist says so and leaves the name alone.
  EXPECT_FALSE(editor.SaveAs((folder / "missing" / "x.txt").string()));
  EXPECT_NE(editor.console.find("NOT saved"), std::string::npos);
  EXPECT_EQ(editor.filename, (folder / "good.txt").string());
  std::filesystem::remove_all(folder);
}

TEST(LevelFile, TheHandOverStringResetsSettingsAndKeepsTheLevelParameters) {
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(1, 1));
  // These values differ from the ones expected after the parse, so a reset can be told from a
  // field left untouched.
  editor.level.isWinter = true;
  editor.level.bgNum = 3;
  CalcBalance::WavesStr = "1 atv 5 3 22 0 0 0";
  CalcBalance::StartMoney = 450;
  CalcBalance::KMapKoefCorrection = 1.3f;
  ASSERT_TRUE(editor.ParseForMapEditor(editor.GetStringMap()));
  EXPECT_FALSE(editor.level.isWinter);
  EXPECT_EQ(editor.level.bgNum, 0);
  EXPECT_FLOAT_EQ(CalcBalance::KMapKoefCorrection, 1.0f);
  EXPECT_EQ(CalcBalance::WavesStr, "1 atv 5 3 22 0 0 0");
  EXPECT_EQ(CalcBalance::StartMoney, 450);
}

TEST(LevelFile, TheSaveDialogProposesTheFileName) {
  EXPECT_EQ(LevelEditor::getFileName("/a/b/0042.txt"), "0042");
  // The name ends at the first dot, not the last, so "0042.level" is not the answer.
  EXPECT_EQ(LevelEditor::getFileName("0042.level.txt"), "0042");
  EXPECT_EQ(LevelEditor::getFileName(""), "0000");
  EXPECT_EQ(LevelEditor::getFileName("/a/.txt"), "0000");
}
