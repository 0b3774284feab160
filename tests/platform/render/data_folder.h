#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/app_loop.h"
#include "platform/base/paths.h"
#include "platform/render/animation_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/layers.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

// A headless run over a data folder of the test's own, made of the files that `Files` lists
// (paths relative to the folder); atlas indexes there may name pictures that do not exist.
class DataFolderTest : public testing::Test {
 protected:
  using FileList = std::vector<std::pair<std::string, std::string>>;
  virtual FileList Files() const = 0;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("iron-detour-data-" + std::to_string(::getpid()));
    WriteFile("project.xml", "<project/>");
    for (const auto& [path, text] : Files()) WriteFile(path, text);
    engine::Paths::SetData(folder);
    engine::Layers::Reload();
    engine::Sprites::Reset();
    engine::AnimationClip::ClearCache();
    engine::Templates::ClearCache();
    engine::World::Reset();
    std::string error;
    engine::AppOptions options;
    options.headless = true;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
  }
  void TearDown() override {
    engine::World::Reset();
    engine::AppLoop::Close();
    std::filesystem::remove_all(folder);
  }
  void WriteFile(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  std::filesystem::path folder;
};
