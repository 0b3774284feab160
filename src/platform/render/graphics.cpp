/*
 * Draws a whole frame to the back buffer and writes pictures to PNG files. RenderFrame zeroes the
 * shared GPU counters, clears the screen, renders the enabled cameras, then submits the overlays
 * on top and keeps the counters as the frame's statistics. A frame drawn through
 * RenderRecordedFrame can be repeated by ReplayRecordedFrame from its recorded clears and
 * submissions. Overlays and statistics live in one static state.
 */
#include "platform/render/graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"

namespace engine {
namespace {

// A lower order is drawn earlier, hence underneath; the id is what RemoveOverlay looks for.
struct OverlayEntry {
  int order;
  int id;
  Graphics::Overlay draw;
};

struct GraphicsState {
  std::vector<OverlayEntry> overlays;
  int nextId = 1;
  DrawStats last;
};

GraphicsState& TheState() {
  static GraphicsState state;
  return state;
}

}  // namespace

bool Graphics::available() { return gpu::Ready(); }

void Graphics::RenderFrame() {
  GraphicsState& state = TheState();
  Sprites::BeginFrame();
  gpu::FrameCounters() = {};
  if (gpu::Ready()) {
    gpu::Pass screen;
    screen.viewport = {0, 0, Screen::width(), Screen::height()};
    screen.projection =
        glm::ortho(0.0f, static_cast<float>(Screen::width()), 0.0f, static_cast<float>(Screen::height()));
    const glm::vec4 black(0, 0, 0, 1);
    gpu::Clear(screen, &black);
    for (Camera* camera : Camera::AllEnabled()) camera->Render();
    // Overlays may add or remove overlays while drawing.
    const std::vector<OverlayEntry> overlays = state.overlays;
    DrawList list;
    for (const OverlayEntry& overlay : overlays) {
      list.Clear();
      overlay.draw(list);
      // Without a colour this clears just the stencil, so a mask left by a camera or an earlier
      // overlay does not cut into this one.
      gpu::Clear(screen, nullptr);
      gpu::Submit(list, screen);
    }
  }
  state.last = {gpu::FrameCounters().drawCalls, gpu::FrameCounters().submissions};
}

void Graphics::RenderRecordedFrame() {
  gpu::StartRecording();
  RenderFrame();
  gpu::StopRecording();
}

bool Graphics::ReplayRecordedFrame() {
  // Starting from zero makes the statistics the replay's own; they stay zero when nothing was
  // recorded.
  gpu::FrameCounters() = {};
  const bool replayed = gpu::Ready() && gpu::Replay();
  TheState().last = {gpu::FrameCounters().drawCalls, gpu::FrameCounters().submissions};
  return replayed;
}

void Graphics::Finish() {
  if (!gpu::Ready()) return;
  const gpu::DriverScope driver;
  // Blocks until the GL commands issued so far are complete, so a time taken afterwards includes
  // their execution.
  glFinish();
}

int Graphics::AddOverlay(int order, Overlay draw) {
  GraphicsState& state = TheState();
  const int id = state.nextId++;
  state.overlays.push_back({order, id, std::move(draw)});
  // Overlays of equal order keep the order they were added in: orders 10, 5, 10 with ids 1, 2, 3
  // are drawn as 2, 1, 3.
  std::stable_sort(state.overlays.begin(), state.overlays.end(),
                   [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
  return id;
}

// An unknown id removes nothing. An overlay removed while a frame's overlays are being drawn can
// still appear in that frame, which walks a copy.
void Graphics::RemoveOverlay(int id) {
  auto& overlays = TheState().overlays;
  std::erase_if(overlays, [id](const OverlayEntry& entry) { return entry.id == id; });
}

DrawStats Graphics::LastFrameStats() { return TheState().last; }

std::vector<uint8_t> Graphics::ReadBackBuffer() {
  std::vector<uint8_t> pixels;
  if (!gpu::Ready()) return pixels;
  const int width = Screen::width();
  const int height = Screen::height();
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  pixels.resize(rowBytes * static_cast<size_t>(height));
  const gpu::DriverScope driver;
  glBindFramebuffer(GL_FRAMEBUFFER, gpu::kBackBuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The back buffer's row 0 is the bottom of the picture.
  std::vector<uint8_t> row(rowBytes);
  // An odd height leaves the middle row in place: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* top = pixels.data() + static_cast<size_t>(y) * rowBytes;
    uint8_t* bottom = pixels.data() + static_cast<size_t>(height - 1 - y) * rowBytes;
    std::copy(top, top + rowBytes, row.begin());
    std::copy(bottom, bottom + rowBytes, top);
    std::copy(row.begin(), row.end(), bottom);
  }
  return pixels;
}

bool Graphics::SaveScreenshot(const std::filesystem::path& file) {
  std::vector<uint8_t> pixels = ReadBackBuffer();
  if (pixels.empty()) return false;
  // The window shows no transparency: the picture is opaque whatever the back buffer's alpha.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return SavePng(file, Screen::width(), Screen::height(), pixels);
}

bool Graphics::SaveCameraShot(Camera& camera, int width, int height, const std::filesystem::path& file) {
  if (!gpu::Ready()) return false;
  const std::shared_ptr<RenderTexture> previous = camera.targetTexture();
  // This pointer keeps the texture alive after the camera gets its previous target back, until the
  // pixels are read.
  const std::shared_ptr<RenderTexture> target = RenderTexture::Create(width, height);
  camera.SetTargetTexture(target);
  camera.Render();
  camera.SetTargetTexture(previous);
  return SavePng(file, width, height, target->ReadPixels());
}

// Takes premultiplied RGBA rows, top first, and stores straight alpha, as PNG requires.
bool Graphics::SavePng(const std::filesystem::path& file, int width, int height,
                       std::span<const uint8_t> pixels) {
  if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
  std::vector<uint8_t> straight(pixels.begin(), pixels.end());
  for (size_t i = 0; i < straight.size(); i += 4) {
    const unsigned alpha = straight[i + 3];
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (alpha == 0 || alpha == 255) continue;
    // Rounded division: colour 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Additive
    // blending adds colour but no alpha, so colour can exceed alpha; 200 at alpha 100 would give
    // 510, hence the cap.
    for (size_t c = 0; c < 3; ++c)
      straight[i + c] = static_cast<uint8_t>(std::min(255u, (straight[i + c] * 255u + alpha / 2) / alpha));
  }
  // The surface borrows the vector's memory, so the vector must outlive it; freeing the surface
  // leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) log::Error("{}: the picture cannot be written: {}", file.string(), IMG_GetError());
  return saved;
}

}  // namespace engine
