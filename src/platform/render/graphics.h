#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace engine {

class Camera;

struct DrawStats {
  int drawCalls = 0;
  // Quads and meshes submitted (a sprite is one).
  int sprites = 0;
};

// The picture of a frame: every enabled camera from the lowest depth up, then the screen overlays
// (interface canvases in pixels from the bottom left) from the lowest order up.
class Graphics {
 public:
  // True when a graphics context exists (false in headless runs).
  static bool available();

  static void RenderFrame();

  using Overlay = std::function<void(DrawList& list)>;
  static int AddOverlay(int order, Overlay draw);
  static void RemoveOverlay(int id);

  static DrawStats LastFrameStats();

  // For measuring the drawing: RenderRecordedFrame draws as RenderFrame does and keeps the frame's
  // clears and submissions; ReplayRecordedFrame draws exactly those again, with no scene walk,
  // culling, sorting or batching (false when none are kept).
  static void RenderRecordedFrame();
  static bool ReplayRecordedFrame();
  // Waits until the driver has drawn everything submitted, for timing it.
  static void Finish();

  // The back buffer as premultiplied RGBA rows from the top; empty headless.
  static std::vector<uint8_t> ReadBackBuffer();
  // Writes the back buffer as a PNG.
  static bool SaveScreenshot(const std::filesystem::path& file);
  // Renders one camera into a picture of the given size and writes it as a PNG.
  static bool SaveCameraShot(Camera& camera, int width, int height, const std::filesystem::path& file);
  // Writes premultiplied RGBA rows from the top as a PNG with straight alpha.
  static bool SavePng(const std::filesystem::path& file, int width, int height,
                      std::span<const uint8_t> pixels);
};

}  // namespace engine
