/*
 * Wraps a texture in a framebuffer so that it can be drawn into, read back, copied or handed over.
 * Without a graphics context only a texture size is kept and the framebuffer name stays zero,
 * which is what reading, copying and clearing test before they touch the driver. The same zero
 * marks an object whose texture has been taken. Code that binds the framebuffer here puts the
 * previous binding back, so a pass in progress keeps its target.
 */
#include "platform/render/render_texture.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/render/gpu.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, Stencil stencil) {
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<RenderTexture> made(new RenderTexture());
  if (!gpu::Ready()) {
    made->texture_ = Texture::SizeOnly(width, height);
    return made;
  }
  made->texture_ = Texture::Create(width, height, {}, TextureFilter::Linear);
  const gpu::DriverScope driver;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &made->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made->texture_.glName(), 0);
  if (stencil == Stencil::With) {
    glGenRenderbuffers(1, &made->stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, made->stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, made->stencil_);
  }
  // An incomplete framebuffer is logged but still returned, so callers get a non-null pointer
  // either way.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log::Error("a render texture of {}x{} cannot be drawn into", width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  made->Clear();
  return made;
}

RenderTexture::~RenderTexture() { FreeDrawingSide(); }

void RenderTexture::FreeDrawingSide() {
  if (gpu::Ready()) {
    const gpu::DriverScope driver;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  }
  // Zeroing the names makes a second call harmless, as when the destructor runs after TakeTexture.
  framebuffer_ = 0;
  stencil_ = 0;
}

Texture RenderTexture::TakeTexture() {
  FreeDrawingSide();
  return std::exchange(texture_, Texture());
}

std::vector<uint8_t> RenderTexture::ReadPixels() const {
  std::vector<uint8_t> pixels;
  if (!framebuffer_) return pixels;
  const gpu::DriverScope driver;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Four bytes a pixel, so 64 by 32 needs 8192. Rows come out in texture order, and row 0 is the
  // picture's top, so no flip is needed.
  pixels.resize(static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return pixels;
}

Texture RenderTexture::CopyToTexture(TextureFilter filter) const {
  if (!framebuffer_) return Texture::SizeOnly(width(), height());
  return Texture::Create(width(), height(), ReadPixels(), filter);
}

void RenderTexture::Clear(glm::vec4 straightColor) {
  if (!framebuffer_) return;
  // Stored pixels are premultiplied: a straight red of (1, 0, 0, 0.5) is written as (0.5, 0, 0,
  // 0.5).
  const glm::vec4 premultiplied(glm::vec3(straightColor) * straightColor.a, straightColor.a);
  gpu::Pass pass;
  pass.framebuffer = framebuffer_;
  pass.viewport = {0, 0, width(), height()};
  gpu::Clear(pass, &premultiplied);
}

}  // namespace engine
