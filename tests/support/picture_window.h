#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/app_loop.h"
#include "platform/render/sprite.h"

// A fixture's window for pictures of the game's own sprites: a 1280 x 720 window without vsync, and
// every atlas loaded, so that a picture is drawn the same whatever the test loaded before.
template <class Fixture>
class WithPictureWindow : public Fixture {
 protected:
  static constexpr int kShotWidth = 1280;
  static constexpr int kShotHeight = 720;

  void SetUp() override {
    Fixture::SetUp();
    std::string error;
    engine::AppOptions options;
    options.size = {kShotWidth, kShotHeight};
    options.vsync = false;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
    for (const std::string& atlas : engine::Sprites::Atlases()) engine::Sprites::LoadAtlas(atlas);
  }
  void TearDown() override {
    Fixture::TearDown();
    engine::AppLoop::Close();
  }
};
