#include "app/launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/world.h"
#include "platform/services/app.h"

// The program's start and end as main runs them: a quit asked for before the first frame ends
// the loop at once, and the program leaves no object of its scenes to the end of the process
// (the sound player, kept across scenes, outlived the sound device there and unregistered itself
// from a freed list).
TEST(Launch, EndsItsScenesBeforeTheEngineWhenItQuits) {
  const auto userDir = std::filesystem::temp_directory_path() / "iron-launch-test";
  std::filesystem::remove_all(userDir);
  engine::App::RequestQuit();
  std::vector<std::string> args = {"iron-detour", "--no-sound", "--user-dir", userDir.string()};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  EXPECT_EQ(RunGame(static_cast<int>(argv.size()), argv.data()), 0);
  EXPECT_TRUE(engine::World::Roots().empty());
  std::filesystem::remove_all(userDir);
}
