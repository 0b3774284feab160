#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reading an atlas's picture into premultiplied RGBA pixels, apart from its upload: WebP pictures
// decode on any thread, so that a scene's atlases decode side by side while the main thread
// uploads them one after another.
namespace engine {

struct AtlasPicture {
  int width = 0;
  int height = 0;
  // Rows top to bottom, 4 bytes a pixel, colours multiplied by alpha; empty when unreadable.
  std::vector<uint8_t> pixels;
  std::string error;

  bool ok() const { return !pixels.empty(); }
};

// Whether ReadAtlasPicture may run off the main thread for this file (a WebP picture).
bool ReadsOnAnyThread(const std::filesystem::path& path);
// Reads and premultiplies the picture; other formats than WebP go through the image library, on
// the main thread only.
AtlasPicture ReadAtlasPicture(const std::filesystem::path& path);

}  // namespace engine
