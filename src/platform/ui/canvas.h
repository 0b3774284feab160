#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/named_enum.h"
#include "platform/render/renderer.h"

namespace engine {

class RectTransform;

// Screen: drawn over everything, its units mapped onto the window. World: a rectangle placed in
// the world like any object and drawn by the cameras that show its layer.
enum class CanvasMode { Screen, World };
// ScaleWithScreen: laid out for `referenceResolution` and scaled to the window, matching its width,
// its height or a blend (`match` 0 is the width, 1 the height). PixelUnits: a unit is
// `pixelScale` screen pixels, whatever the window.
enum class CanvasScale { ScaleWithScreen, PixelUnits };

// The root of a tree of interface elements, drawn in tree order (later in front). A screen canvas
// is a root object: it covers the window, its world space is the screen in pixels from the
// lower-left corner, it is drawn over every camera's picture, and it reports the pixels per unit
// as `scaleFactor`. Screen canvases sort by `sortingOrder`, higher in front. A world canvas is
// drawn by the cameras like any renderer (sorting layer, order, depth).
class Canvas : public Renderer {
  ENGINE_COMPONENT(Canvas)
 public:
  CanvasMode mode = CanvasMode::Screen;
  CanvasScale scaleMode = CanvasScale::ScaleWithScreen;
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float match = 0.5f;
  float pixelScale = 1.0f;

  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  static void Describe(auto& type) {
    Renderer::Describe(type);
    type.Field("mode", &Canvas::mode)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("match", &Canvas::match)
        .Field("pixelScale", &Canvas::pixelScale);
  }

  // Screen pixels per canvas unit (for a world canvas, through the main camera).
  float scaleFactor() const;
  // The canvas at the root of this one's tree (itself when it is a root).
  Canvas* rootCanvas() const;
  bool isRoot() const;
  // Fits the canvas to the window and runs the layout of its tree: fitters and layout groups.
  void UpdateLayout();
  // The same for every active root canvas, frontmost first in the returned list.
  static std::vector<Canvas*> UpdateAllLayouts();
  // Every active root canvas, frontmost first: the screen canvases (higher order, then later in
  // the tree), then the world canvases as the cameras sort them.
  static std::vector<Canvas*> Sorted();

  // A world canvas draws its tree here; screen canvases are drawn over the picture instead.
  void Draw(DrawList& list) override;
  // Draws the tree in order, clipping below rectangular masks.
  void DrawTree(DrawList& list);

 protected:
  void Created() override;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::CanvasMode, {"screen", engine::CanvasMode::Screen},
                  {"world", engine::CanvasMode::World});
ENGINE_NAMED_ENUM(engine::CanvasScale, {"scaleWithScreen", engine::CanvasScale::ScaleWithScreen},
                  {"pixels", engine::CanvasScale::PixelUnits});
