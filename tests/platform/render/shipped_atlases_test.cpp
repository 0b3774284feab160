#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/app_loop.h"
#include "platform/render/sprite.h"

// The atlases the game ships, checked picture by picture on the decoded pixels: every name shows
// a picture of its own, and no picture of a thing in the world is cut off by the frame it was
// rendered in. The art build checks the same before it packs; these keep the committed atlases
// honest however they were made.
namespace {

struct Picture {
  std::string name;
  glm::ivec4 rect;  // x, y, width, height in the atlas, from its top left
};

// Premultiplied RGBA of one atlas, rows from the top.
struct Pixels {
  std::vector<uint8_t> bytes;
  int width = 0;
  const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
  int Alpha(int x, int y) const { return At(x, y)[3]; }
};

class ShippedAtlases : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    engine::AppOptions options;
    options.size = {64, 64};
    options.vsync = false;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
    for (const std::string& name : engine::Sprites::Names()) {
      const engine::Sprite* sprite = engine::Sprites::Find(name);
      if (sprite) byAtlas[std::string(sprite->atlas())].push_back({name, sprite->rect});
    }
    ASSERT_GT(byAtlas.size(), 20u) << "the game's atlases were not found";
  }
  void TearDown() override { engine::AppLoop::Close(); }

  // Decodes an atlas (without mipmaps: only its own size is read back) and frees it again.
  Pixels Decode(const std::string& atlas) {
    Pixels pixels;
    if (!engine::Sprites::LoadAtlas(atlas, false)) return pixels;
    const engine::Texture texture = engine::Sprites::Find(byAtlas[atlas].front().name)->texture();
    pixels.bytes = texture.ReadPixels();
    pixels.width = texture.width();
    engine::Sprites::UnloadAtlas(atlas);
    return pixels;
  }

  std::map<std::string, std::vector<Picture>> byAtlas;
};

// ---- No two names share a picture -------------------------------------------------------------

// The atlases are stored lossily: the same picture packed at two places decodes a little
// differently (measured: under 1 level on average, never more than 18 in a channel). Two
// pictures within that of each other, but for a speck, are one picture to the eye.
constexpr double kSameMeanDifference = 1.0;
constexpr int kClearDifference = 32;
constexpr double kSpeck = 0.005;  // of the picture's pixels

// Frames of one animation or turn (names that differ only in their last "_NN") may repeat a
// pose; numbered names of a family ("building_big12") are things of their own. Ground and road pieces are
// cells of one surface: a hand-placed road arm and a generator piece of the same shape are the same stretch
// of road under two numbers, so they are left out.
std::string ThingOf(const std::string& name) {
  static const std::regex kFrameNumber("_[0-9]+$");
  return std::regex_replace(name, kFrameNumber, "");
}
bool IsSurfacePiece(const std::string& name) {
  return name.starts_with("ground/") || name.starts_with("road/");
}

struct Cut {
  std::string name;
  const Pixels* pixels;
  glm::ivec4 rect;
};

bool Indistinguishable(const Cut& a, const Cut& b) {
  const int w = a.rect.z;
  const int h = a.rect.w;
  const double limit = kSameMeanDifference * w * h * 4;
  const double speck = kSpeck * w * h;
  double total = 0;
  int clearlyApart = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* pa = a.pixels->At(a.rect.x, a.rect.y + y);
    const uint8_t* pb = b.pixels->At(b.rect.x, b.rect.y + y);
    for (int x = 0; x < w; ++x) {
      int largest = 0;
      for (int c = 0; c < 4; ++c) {
        const int d = std::abs(static_cast<int>(pa[x * 4 + c]) - static_cast<int>(pb[x * 4 + c]));
        largest = std::max(largest, d);
        total += d;
      }
      if (largest > kClearDifference && ++clearlyApart > speck) return false;
    }
    if (total > limit) return false;
  }
  return true;
}

TEST_F(ShippedAtlases, NoTwoNamesShowTheSamePicture) {
  std::map<std::string, Pixels> decoded;
  std::map<std::pair<int, int>, std::vector<Cut>> bySize;
  for (const auto& [atlas, pictures] : byAtlas) {
    decoded[atlas] = Decode(atlas);
    ASSERT_FALSE(decoded[atlas].bytes.empty()) << atlas << " cannot be decoded";
    for (const Picture& picture : pictures)
      if (!IsSurfacePiece(picture.name))
        bySize[{picture.rect.z, picture.rect.w}].push_back({picture.name, &decoded[atlas], picture.rect});
  }
  std::vector<std::string> shared;
  for (const auto& [size, cuts] : bySize)
    for (size_t i = 0; i < cuts.size(); ++i)
      for (size_t j = i + 1; j < cuts.size(); ++j)
        if (ThingOf(cuts[i].name) != ThingOf(cuts[j].name) && Indistinguishable(cuts[i], cuts[j]))
          shared.push_back(cuts[i].name + " = " + cuts[j].name);
  EXPECT_TRUE(shared.empty()) << testing::PrintToString(shared);
}

TEST(ShippedAtlasNames, FramesOfOneThingAreToldFromThings) {
  EXPECT_EQ(ThingOf("enemy/solder/run090_02"), "enemy/solder/run090");
  EXPECT_NE(ThingOf("scenery/building_big12"), ThingOf("scenery/building_big5"));
  EXPECT_NE(ThingOf("enemy/bus/part_wheel"), ThingOf("enemy/fisher/part_wheel"));
  EXPECT_TRUE(IsSurfacePiece("road/asphalt/arm_16"));
  EXPECT_FALSE(IsSurfacePiece("relief/water_01"));
}

// ---- Nothing is clipped ----------------------------------------------------------------------

// A picture is trimmed to its visible pixels, so it always touches its rectangle; one the frame
// cut off shows it as a straight edge where the thing (or its shadow, or its smoke) goes on at
// full strength: the outermost row and the few rows behind it are all visible and alike, all
// along a stretch. A natural outline fades in over those few pixels, and a thin line lying along
// the edge (a wire, a rail, a roll bar) has nothing behind it. Upright sides of solid things (a
// pole, a wall) are vertical on the screen, so on the left and right only see-through pixels
// (a shadow, smoke, a glow) count.
constexpr int kDepth = 3;
constexpr int kVisible = 16;
constexpr int kSolid = 235;
// The shadow of a pole or a barrel is only a few pixels thick where a frame cuts it.
constexpr int kLongestStraightStretch = 2;

// Pictures of things in the world; the interface, ground, roads and flat markers are cut to
// their frames on purpose.
bool IsWorldAtlas(std::string_view atlas) {
  for (std::string_view prefix :
       {"enemy_", "tower_", "base", "scenery_", "fx_", "strike", "projectiles", "mines"})
    if (atlas.starts_with(prefix)) return true;
  return false;
}
// Pictures meant to end at their frame (the art build knows them as pictures that fill it):
// health bars and lightning are drawn as flat strips, the ship's target marks as flat squares, a
// muzzle flash starts at the muzzle (its pivot), a ship's wake starts under its stern.
bool EndsAtItsFrame(std::string_view name) {
  for (std::string_view prefix :
       {"fx/bar_", "fx/bolt_", "enemy/doomsday/target_", "fx/tank_fire_", "enemy/doomsday/wake"})
    if (name.starts_with(prefix)) return true;
  return false;
}

// The longest straight stretch along one side: side 0 top, 1 bottom, 2 left, 3 right.
int StraightStretch(const Pixels& pixels, const glm::ivec4& r, int side) {
  const bool across = side < 2;
  const int length = across ? r.z : r.w;
  // The pixel `depth` steps in from the side, at `i` along it.
  const auto alpha = [&](int i, int depth) {
    switch (side) {
      case 0: return pixels.Alpha(r.x + i, r.y + depth);
      case 1: return pixels.Alpha(r.x + i, r.y + r.w - 1 - depth);
      case 2: return pixels.Alpha(r.x + depth, r.y + i);
      default: return pixels.Alpha(r.x + r.z - 1 - depth, r.y + i);
    }
  };
  int run = 0;
  int longest = 0;
  for (int i = 0; i < length; ++i) {
    const int outer = alpha(i, 0);
    bool straight = outer >= kVisible;
    for (int depth = 1; depth <= kDepth && straight; ++depth) {
      const int inner = alpha(i, depth);
      straight = inner >= kVisible && std::abs(outer - inner) * 5 <= std::max(outer, inner) &&
                 (across || std::max(outer, inner) < kSolid);
    }
    run = straight ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST_F(ShippedAtlases, NoThingInTheWorldIsCutByItsFrame) {
  std::vector<std::string> cut;
  for (const auto& [atlas, pictures] : byAtlas) {
    if (!IsWorldAtlas(atlas)) continue;
    const Pixels pixels = Decode(atlas);
    ASSERT_FALSE(pixels.bytes.empty()) << atlas << " cannot be decoded";
    for (const Picture& picture : pictures) {
      if (EndsAtItsFrame(picture.name) || std::min(picture.rect.z, picture.rect.w) <= 2 * kDepth) continue;
      static constexpr std::array<const char*, 4> kSides = {"top", "bottom", "left", "right"};
      for (int side = 0; side < 4; ++side)
        if (StraightStretch(pixels, picture.rect, side) > kLongestStraightStretch)
          cut.push_back(picture.name + " (" + kSides[side] + ")");
    }
  }
  EXPECT_TRUE(cut.empty()) << testing::PrintToString(cut);
}

}  // namespace
