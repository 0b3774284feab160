#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/app_loop.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

// What the tests that photograph a map share: the window the picture is drawn in, the folder the
// pictures land in to be looked at, and the measure of how much of a picture is meadow.
namespace map_picture {

// For a test's SetUp: a failure here stops the test before its body.
inline void OpenWindow(int width, int height) {
  std::string error;
  engine::AppOptions options;
  options.size = {width, height};
  options.vsync = false;
  ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
}

inline void CloseWindow() {
  engine::World::Reset();
  engine::Tweens::Reset();
  engine::AppLoop::Close();
}

// The temporary folder's iron-detour-map/.
inline std::filesystem::path Folder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "iron-detour-map";
  std::filesystem::create_directories(folder);
  return folder;
}

inline void Save(const std::string& name, int width, int height, const std::vector<uint8_t>& pixels) {
  engine::Graphics::SavePng(Folder() / (name + ".png"), width, height, pixels);
}

// The share of the pixels that show summer meadow: green well over red and blue, unlike the sky
// behind the map, a blank frame or the night's fog.
inline float MeadowShare(const std::vector<uint8_t>& pixels) {
  constexpr int kGreenLead = 10;
  size_t meadow = 0;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4)
    meadow += pixels[i + 1] > pixels[i] + kGreenLead && pixels[i + 1] > pixels[i + 2] + kGreenLead;
  return static_cast<float>(meadow) / static_cast<float>(pixels.size() / 4);
}

}  // namespace map_picture
