/*
 * Decodes a picture file into tightly packed premultiplied RGBA pixels, or returns an empty
 * picture with an error text. ReadAtlasPicture picks the decoder from the path's extension, asking
 * the same ReadsOnAnyThread that callers use, so the two cannot disagree about which files may be
 * read in parallel. Both decoders premultiply as their last step.
 */
#include "platform/render/atlas_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/render/texture.h"

namespace engine {
namespace {

// A picture larger than this on a side is refused before its pixels are allocated.
constexpr int kLargestSide = 16384;

// The pixels stay empty, which is what ok() tests, so a refusal needs no flag of its own.
AtlasPicture Refused(std::string error) {
  AtlasPicture picture;
  picture.error = std::move(error);
  return picture;
}

AtlasPicture ReadWebP(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Refused("cannot be opened");
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return Refused("not a WebP picture");
  // At the limit itself the buffer takes 16384 x 16384 x 4 bytes, 1 GiB, and the stride of 65536
  // still fits the int that the decoder takes.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return Refused("a picture of " + std::to_string(width) + "x" + std::to_string(height));
  AtlasPicture picture;
  picture.width = width;
  picture.height = height;
  const size_t stride = static_cast<size_t>(width) * 4;
  picture.pixels.resize(stride * static_cast<size_t>(height));
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), picture.pixels.data(), picture.pixels.size(),
                          static_cast<int>(stride)))
    return Refused("the WebP data cannot be decoded");
  PremultiplyAlpha(picture.pixels);
  return picture;
}

// Any other format the image library reads (not safe off the main thread).
AtlasPicture ReadThroughImageLibrary(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  // A failed load passes on as null, so the one test of `rgba` below covers both a failed load and
  // a failed conversion.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) return Refused(IMG_GetError());
  AtlasPicture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  const size_t stride = static_cast<size_t>(rgba->w) * 4;
  picture.pixels.resize(stride * static_cast<size_t>(rgba->h));
  // Copied row by row because a surface's pitch may be larger than width x 4, while the picture's
  // rows have no padding.
  for (int row = 0; row < rgba->h; ++row)
    std::memcpy(picture.pixels.data() + static_cast<size_t>(row) * stride,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                stride);
  SDL_FreeSurface(rgba);
  PremultiplyAlpha(picture.pixels);
  return picture;
}

}  // namespace

// The comparison is case-sensitive: a name ending in ".WEBP" goes through the image library.
bool ReadsOnAnyThread(const std::filesystem::path& path) { return path.extension() == ".webp"; }

AtlasPicture ReadAtlasPicture(const std::filesystem::path& path) {
  return ReadsOnAnyThread(path) ? ReadWebP(path) : ReadThroughImageLibrary(path);
}

}  // namespace engine
