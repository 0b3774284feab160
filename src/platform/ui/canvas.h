#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/ui/enum_field.h"

namespace engine {

class RectTransform;

// Screen: drawn over everything, its units mapped onto the window. World: a rectangle placed in
// the world like any object and drawn by the cameras that show its layer.
enum class CanvasMode { Screen, World };
// ScaleWithScreen: laid out for `referenceResolution` and scaled to the window, matching its width,
// its height or a blend (`match` 0 is the width, 1 the height). PixelUnits: a unit is
// `pixelScale` screen pixels, whatever the window.
enum class CanvasScale { ScaleWithScreen, PixelUnits };

// The root of a tree of interface elements. A screen canvas is a root object: it covers the
// window, its world space is the screen in pixels from the lower-left corner, and it reports the
// pixels per unit as `scaleFactor`. Canvases sort by `sortingOrder`, higher in front; a canvas
// inside another one only draws its subtree at its own order.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  CanvasMode mode = CanvasMode::Screen;
  CanvasScale scaleMode = CanvasScale::ScaleWithScreen;
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float match = 0.5f;
  float pixelScale = 1.0f;
  int sortingOrder = 0;

  static void Describe(auto& type) {
    type.Field("mode", &Canvas::mode)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("match", &Canvas::match)
        .Field("pixelScale", &Canvas::pixelScale)
        .Field("sortingOrder", &Canvas::sortingOrder);
  }

  // The window's size in pixels, which screen canvases cover. Set by the window's owner (and by
  // tests); every screen canvas follows at its next layout pass.
  static void SetScreenSize(glm::vec2 pixels);
  static glm::vec2 ScreenSize();

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas at the root of this one's tree (itself when it is a root).
  Canvas* rootCanvas();
  bool isRoot() const;
  // Fits the canvas to the window and runs the layout of its tree: fitters and layout groups.
  void UpdateLayout();
  // The same for every active root canvas, frontmost first in the returned list.
  static std::vector<Canvas*> UpdateAllLayouts();
  // Every active root canvas, frontmost first (higher order, then later in the tree).
  static std::vector<Canvas*> Sorted();

 protected:
  void Created() override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasMode, {"screen", engine::CanvasMode::Screen},
                  {"world", engine::CanvasMode::World});
ENGINE_ENUM_NAMES(engine::CanvasScale, {"scaleWithScreen", engine::CanvasScale::ScaleWithScreen},
                  {"pixels", engine::CanvasScale::PixelUnits});
