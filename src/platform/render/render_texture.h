#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace engine {

// A texture that cameras draw into, with a stencil buffer for masks unless told it needs none. Its row 0 is
// the picture's top, like a texture uploaded from an image, so it can be shown through a sprite as it is.
// Headless, it keeps its size only.
class RenderTexture {
 public:
  enum class Stencil : uint8_t { With, Without };
  static std::shared_ptr<RenderTexture> Create(int width, int height, Stencil stencil = Stencil::With);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  const Texture& texture() const { return texture_; }
  int width() const { return texture_.width(); }
  int height() const { return texture_.height(); }

  // Premultiplied RGBA rows from the top; empty headless.
  std::vector<uint8_t> ReadPixels() const;
  // A plain texture holding a copy of the pixels (the render texture may then go).
  Texture CopyToTexture(TextureFilter filter = TextureFilter::Linear) const;
  // Hands over the drawn texture itself and frees the framebuffer and its stencil: a picture kept
  // for good costs its pixels once, where a copy costs them three times while it is made. The
  // render texture is empty afterwards and can no longer be drawn into.
  Texture TakeTexture();
  void Clear(glm::vec4 straightColor = glm::vec4(0.0f));

  // The drawing side.
  unsigned framebuffer() const { return framebuffer_; }

 private:
  RenderTexture() = default;
  void FreeDrawingSide();
  Texture texture_;
  unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace engine
