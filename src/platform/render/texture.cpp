/*
 * Owns OpenGL textures through a shared Data record that holds the size, the filter and the GL
 * name. Create makes the GL texture when a context is ready and the size is positive; otherwise
 * the name stays 0. That zero name is what Update, UpdateRegion, Bytes and ReadPixels test before
 * they do any work. Copies of a handle share one record, so an update through one shows in all of
 * them.
 */
#include "platform/render/texture.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/gpu.h"

namespace engine {

struct Texture::Data {
  int width = 0;
  int height = 0;
  TextureFilter filter = TextureFilter::Linear;
  GLuint name = 0;
  // Runs when the last handle goes. The name is deleted only while the GPU layer is ready, since
  // GL calls need a live context.
  ~Data() {
    const gpu::DriverScope driver;
    if (name && gpu::Ready()) glDeleteTextures(1, &name);
  }
};

namespace {

void Upload(Texture::Data& data, std::span<const uint8_t> pixels) {
  const gpu::DriverScope driver;
  glBindTexture(GL_TEXTURE_2D, data.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.width, data.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.empty() ? nullptr : pixels.data());
  // The smaller levels are derived from level 0, so they must be rebuilt after each upload or
  // distant drawing would show the old picture.
  if (data.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Texture Texture::Create(int width, int height, std::span<const uint8_t> pixels, TextureFilter filter) {
  auto data = std::make_shared<Data>();
  data->width = width;
  data->height = height;
  data->filter = filter;
  // GL reads width * height * 4 bytes from the pointer without knowing the span's length, so a
  // span of the wrong size is dropped. The texture is still created, without the given pixels.
  if (!pixels.empty() && pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    log::Error("a texture of {}x{} was given {} bytes", width, height, pixels.size());
    pixels = {};
  }
  if (gpu::Ready() && width > 0 && height > 0) {
    const gpu::DriverScope driver;
    glGenTextures(1, &data->name);
    glBindTexture(GL_TEXTURE_2D, data->name);
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Mipmaps apply only when a picture is drawn smaller; GL accepts no mipmap mode for
    // magnifying, so a mipmapped texture magnifies with GL_LINEAR.
    const GLint minify = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Upload(*data, pixels);
  }
  return Texture(std::move(data));
}

// The GL name stays 0 even when a context is ready, so updates do nothing and Bytes returns 0.
Texture Texture::SizeOnly(int width, int height) {
  auto data = std::make_shared<Data>();
  data->width = width;
  data->height = height;
  return Texture(std::move(data));
}

void Texture::Update(std::span<const uint8_t> pixels) {
  if (!data_ || !data_->name) return;
  // Unlike Create, an empty span is an error here, and the old pixels stay.
  if (pixels.size() != static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4) {
    log::Error("a texture update of {}x{} was given {} bytes", width(), height(), pixels.size());
    return;
  }
  Upload(*data_, pixels);
}

void Texture::UpdateRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  if (!data_ || !data_->name) return;
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > data_->width || y + height > data_->height ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    log::Error("a texture region update {}x{} at {},{} does not fit", width, height, x, y);
    return;
  }
  const gpu::DriverScope driver;
  glBindTexture(GL_TEXTURE_2D, data_->name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (data_->filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

// Adds up the levels by halving each side until both are 1. A mipmapped 4x2 texture counts 32 + 8
// + 4 = 44 bytes; the clamp to 1 keeps the shorter side from reaching 0.
size_t Texture::Bytes() const {
  if (!data_ || !data_->name) return 0;
  size_t bytes = 0;
  int width = data_->width;
  int height = data_->height;
  while (true) {
    bytes += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (data_->filter != TextureFilter::Mipmapped || (width == 1 && height == 1)) break;
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return bytes;
}

int Texture::width() const { return data_ ? data_->width : 0; }
int Texture::height() const { return data_ ? data_->height : 0; }
unsigned Texture::glName() const { return data_ ? data_->name : 0; }

std::vector<uint8_t> Texture::ReadPixels() const {
  std::vector<uint8_t> pixels;
  if (!data_ || !data_->name) return pixels;
  const gpu::DriverScope driver;
  GLuint framebuffer = 0;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer);
  // glReadPixels reads from the bound framebuffer, so the texture is attached to a temporary one.
  // The earlier binding is put back afterwards, so later drawing still goes to its own target.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, data_->name, 0);
  pixels.resize(static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Row 0 of a texture is the picture's top row, as uploaded; no flip is needed.
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

void PremultiplyAlpha(std::span<uint8_t> pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division would give 1. Running this twice on the same pixels darkens them twice.
    for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
  }
}

}  // namespace engine
