#include "platform/services/file_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/base/main_thread.h"
#include "platform/services/fake_program.h"

namespace {

using engine::FileDialog;

// Runs the main thread's queue until the dialog's answer arrives.
std::optional<std::string> AnswerOf(std::optional<std::string>& answer) {
  // Gives up after 1000 rounds of 2 ms, about two seconds, and then returns nullopt, so the
  // caller's comparison fails instead of hanging.
  for (int i = 0; i < 1000 && !answer; ++i) {
    engine::MainThread::RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return answer;
}

TEST(FileDialog, SaveAndOpenPassTheirArgumentsAndReturnThePathOnTheMainThread) {
  FakePrograms programs;
  programs.Add("zenity", "echo '/home/player/my level'");
  std::optional<std::string> answer;
  bool onMain = false;
  ASSERT_TRUE(FileDialog::Save("Save File", "", "level 7", "txt", [&](const std::string& path) {
    onMain = engine::MainThread::IsMainThread();
    answer = path;
  }));
  EXPECT_EQ(AnswerOf(answer), "/home/player/my level.txt") << "the extension is added when missing";
  EXPECT_TRUE(onMain);
  EXPECT_EQ(
      programs.Arguments("zenity"),
      (std::vector<std::string>{"--file-selection", "--title=Save File", "--file-filter=*.txt",
                                "--file-filter=*", "--save", "--confirm-overwrite", "--filename=level 7"}));

  programs.Add("zenity", "echo '/levels/a.txt'");
  answer.reset();
  ASSERT_TRUE(
      FileDialog::Open("Open File", "/levels", "txt", [&](const std::string& path) { answer = path; }));
  EXPECT_EQ(AnswerOf(answer), "/levels/a.txt");
  // The folder gets a trailing slash, so "/levels" is passed as "/levels/".
  EXPECT_EQ(programs.Arguments("zenity").back(), "--filename=/levels/");
}

TEST(FileDialog, CancelAMissingProgramAndASecondDialogAllAnswerEmpty) {
  FakePrograms programs;
  std::optional<std::string> answer;
  // Open returns false, yet the callback still runs later with an empty path.
  EXPECT_FALSE(FileDialog::Open("Open File", "", "txt", [&](const std::string& path) { answer = path; }));
  EXPECT_EQ(AnswerOf(answer), "") << "no zenity: the answer is empty, on the main thread";

  programs.Add("zenity", "/bin/sleep 0.3; exit 1");
  answer.reset();
  ASSERT_TRUE(FileDialog::Open("Open File", "", "txt", [&](const std::string& path) { answer = path; }));
  EXPECT_TRUE(FileDialog::IsShowing());
  std::optional<std::string> second;
  EXPECT_FALSE(FileDialog::Open("Open File", "", "txt", [&](const std::string& path) { second = path; }));
  EXPECT_EQ(AnswerOf(second), "");
  EXPECT_EQ(AnswerOf(answer), "") << "cancelled";
  EXPECT_FALSE(FileDialog::IsShowing());
}

}  // namespace
