#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/driver.h"
#include "core/prefs_m.h"

// The game played by taps on a user folder of the test's own, which a restart of the game (a
// second driver opened on the same folder) reads back; the folder goes with the test. The player
// has accepted the privacy terms, so no window stands before the start.
class PlayerFolderTest : public testing::Test {
 protected:
  explicit PlayerFolderTest(const std::string& name)
      : folder(std::filesystem::temp_directory_path() / ("iron-" + name + "-" + std::to_string(::getpid()))) {
  }

  void SetUp() override {
    std::filesystem::remove_all(folder);
    Open();
  }
  void TearDown() override {
    driver.Close();
    std::filesystem::remove_all(folder);
  }

  void Open() {
    PlayDriver::Options options;
    options.userDir = folder;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
    constexpr int kTermsAcceptedFlag = 2;
    PrefsM::SetINIT(kTermsAcceptedFlag, '1');
    driver.RunFrames(1);
  }

  std::filesystem::path folder;
  PlayDriver driver;
};
