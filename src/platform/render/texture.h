#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TextureFilter : uint8_t { Nearest, Linear, Mipmapped };

// A picture on the graphics card, shared by every copy of the handle and freed with the last one.
// Pixels are RGBA8 with premultiplied alpha, rows from the top of the picture. Without a graphics
// context (headless runs) a texture keeps its size only, so layout and sprite sizes stay the same.
class Texture {
 public:
  Texture() = default;

  // `pixels` holds width * height * 4 bytes, or is empty for a cleared texture.
  static Texture Create(int width, int height, std::span<const uint8_t> pixels,
                        TextureFilter filter = TextureFilter::Linear);
  // A texture that only knows its size (atlases in headless runs, tests).
  static Texture SizeOnly(int width, int height);

  // Replaces all pixels, or a rectangle of them (x, y from the top left).
  void Update(std::span<const uint8_t> pixels);
  void UpdateRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels);

  int width() const;
  int height() const;
  glm::ivec2 size() const { return {width(), height()}; }
  // What the picture takes on the card, every mipmap level included; 0 when it is not there.
  size_t Bytes() const;
  bool empty() const { return !data_; }
  explicit operator bool() const { return data_ != nullptr; }

  // The card's name for it; 0 in headless runs. For the drawing code.
  unsigned glName() const;
  // Reads the pixels back (premultiplied, rows from the top); empty without a graphics context.
  std::vector<uint8_t> ReadPixels() const;

  friend bool operator==(const Texture& a, const Texture& b) { return a.data_ == b.data_; }

  struct Data;
  explicit Texture(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  const std::shared_ptr<Data>& data() const { return data_; }

 private:
  std::shared_ptr<Data> data_;
};

// Converts straight RGBA8 pixels to premultiplied alpha in place.
void PremultiplyAlpha(std::span<uint8_t> pixels);

}  // namespace engine
