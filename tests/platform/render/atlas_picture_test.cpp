#include <gtest/gtest.h>
#include <unistd.h>
#include <webp/encode.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/render/atlas_picture.h"

namespace {

namespace fs = std::filesystem;

fs::path TempFile(const std::string& name) {
  return fs::temp_directory_path() / ("iron-detour-" + std::to_string(::getpid()) + "-" + name);
}

// A 2x2 picture written losslessly: the reader gives its pixels top row first, each colour
// multiplied by its alpha, as the drawing's blending expects.
TEST(AtlasPicture, AWebPPictureReadsPremultipliedAndABrokenOneIsRefused) {
  const std::array<uint8_t, 16> rgba = {255, 0, 0,   255, 0,   255, 0,  128,  // top: red, half green
                                        0,   0, 255, 0,   200, 100, 50, 51};  // bottom: clear, faint
  uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(rgba.data(), 2, 2, 8, &encoded);
  ASSERT_GT(size, 0u);
  const std::string bytes(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);
  const fs::path whole = TempFile("whole.webp");
  std::ofstream(whole, std::ios::binary) << bytes;

  ASSERT_TRUE(engine::ReadsOnAnyThread(whole));
  const engine::AtlasPicture picture = engine::ReadAtlasPicture(whole);
  ASSERT_TRUE(picture.ok()) << picture.error;
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(picture.height, 2);
  const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 40, 20, 10, 51};
  EXPECT_EQ(picture.pixels, expected);

  // Cut short, or not a picture at all: refused with a reason, never a crash or empty success.
  const fs::path cut = TempFile("cut.webp");
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  const fs::path text = TempFile("text.webp");
  std::ofstream(text, std::ios::binary) << "RIFF not a picture";
  for (const fs::path& broken : {cut, text, TempFile("absent.webp")}) {
    const engine::AtlasPicture refused = engine::ReadAtlasPicture(broken);
    EXPECT_FALSE(refused.ok()) << broken;
    EXPECT_FALSE(refused.error.empty()) << broken;
  }
  for (const fs::path& file : {whole, cut, text}) fs::remove(file);
}

}  // namespace
