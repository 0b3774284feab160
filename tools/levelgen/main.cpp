/*
 * Turns the command line into a list of level numbers, makes and writes each of them, and then
 * checks the folder if asked. Making comes first, so a run with both judges the new files. The
 * exit code is 1 when a level fails or the check finds faults, and 2 when nothing was asked for or
 * the level is a hand-drawn one.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "chapter_table.h"
#include "level_check.h"
#include "level_maker.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace {

namespace fs = std::filesystem;

fs::path LevelFile(const fs::path& folder, int level) { return folder / fmt::format("{:04}.txt", level); }

// Writes a level's text, with the line end the editor's writer puts after it, through a new file
// renamed over the old one.
bool WriteLevel(const fs::path& folder, int level, const std::string& text) {
  const fs::path path = LevelFile(folder, level);
  // The new file sits in the same folder, so the rename stays on one file system, and a failed
  // write leaves the old level as it was.
  const fs::path temporary = path.string() + ".new";
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

int Generate(const std::vector<int>& levels, const fs::path& folder) {
  std::error_code error;
  // The error is not looked at here; a folder that could not be made shows up as a write failure
  // for each level.
  fs::create_directories(folder, error);
  int failed = 0;
  for (int level : levels) {
    const auto started = std::chrono::steady_clock::now();
    std::string why;
    const auto text = MakeLevelText(level, why);
    if (!text || !WriteLevel(folder, level, *text)) {
      std::cerr << fmt::format("levelgen: level {}: {}\n", level, text ? "could not be written" : why);
      // One failure does not stop the rest, but it does turn the exit code to 1.
      ++failed;
      continue;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << fmt::format("{:04}  chapter {:2}  {:.2f} s\n", level, ChapterOfLevel(level), seconds);
  }
  return failed == 0 ? 0 : 1;
}

std::vector<int> GeneratedLevels(int from, int to) {
  std::vector<int> levels;
  for (int level = std::max(from, kFirstGeneratedLevel); level <= std::min(to, kLastLevel); ++level)
    if (!IsHandMadeLevel(level)) levels.push_back(level);
  return levels;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"levelgen: makes and checks the campaign's levels, for developers"};
  int level = 0;
  int chapter = 0;
  bool all = false;
  bool check = false;
  bool verbose = false;
  std::string folder;
  // The range applies only to a value that is given, so 0 still means the option was left out.
  app.add_option("--level", level, "Make this level again")
      ->check(CLI::Range(kFirstGeneratedLevel, kLastLevel));
  app.add_option("--chapter", chapter, "Make the levels of this chapter again")->check(CLI::Range(1, 23));
  app.add_flag("--all", all, "Make every level again");
  app.add_flag("--check", check, "Check every level and chapter map against the fight's rules");
  app.add_option("--levels", folder, "The folder of the level files (default: the game's data)");
  app.add_flag("--verbose", verbose, "Write the debug log to standard error");
  CLI11_PARSE(app, argc, argv);
  engine::log::SetVerbose(verbose);

  const fs::path levels = folder.empty() ? engine::Paths::Data() / "levels" / "complete" : fs::path(folder);
  std::vector<int> wanted;
  // The narrower option wins: --chapter replaces the list from --all, and --level replaces both.
  if (all) wanted = GeneratedLevels(kFirstGeneratedLevel, kLastLevel);
  if (chapter > 0) wanted = GeneratedLevels(FirstLevelOfChapter(chapter), LastLevelOfChapter(chapter));
  if (level > 0) {
    if (IsHandMadeLevel(level)) {
      std::cerr << fmt::format("levelgen: level {} is drawn by hand and not made here\n", level);
      return 2;
    }
    wanted = {level};
  }
  if (wanted.empty() && !check) {
    std::cerr << "levelgen: say --level N, --chapter C, --all or --check\n";
    return 2;
  }
  int result = wanted.empty() ? 0 : Generate(wanted, levels);
  // Only ever raises the result to 1, so a clean check does not hide a failed generation.
  if (check && !CheckAll(levels, std::cout)) result = 1;
  return result;
}
