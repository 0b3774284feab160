#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(Canvas);

namespace {

glm::vec2& Screen() {
  static glm::vec2 size{1920.0f, 1080.0f};
  return size;
}

// Layouts are brought up to date after every frame's game code and animation, before drawing.
void EnsureLayoutSystem() {
  static bool added = false;
  if (added) return;
  added = true;
  World::AddSystem(
      FramePhase::Animation, [] { Canvas::UpdateAllLayouts(); }, 1000);
}

}  // namespace

void Canvas::SetScreenSize(glm::vec2 pixels) { Screen() = pixels; }
glm::vec2 Canvas::ScreenSize() { return Screen(); }

bool Canvas::isRoot() const {
  const Object* parent = object().parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Object* at = object().parent(); at; at = at->parent())
    if (Canvas* above = at->GetComponent<Canvas>()) root = above;
  return root;
}

float Canvas::scaleFactor() const {
  if (!isRoot()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
  if (mode == CanvasMode::World) return 1.0f;
  if (scaleMode == CanvasScale::PixelUnits) return pixelScale;
  // Blending in log space makes a window twice as wide and half as high come out at scale 1.
  const glm::vec2 screen = Screen();
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::Created() {
  EnsureLayoutSystem();
  if (!GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
}

void Canvas::UpdateLayout() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = object().AddComponent<RectTransform>();
  if (isRoot() && mode == CanvasMode::Screen) {
    const float scale = scaleFactor();
    const glm::vec2 screen = Screen();
    if (rect->sizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
    if (rect->pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({screen.x / 2, screen.y / 2, z});
    transform().SetLocalScale({scale, scale, 1.0f});
  }
  RunLayout(*rect);
}

std::vector<Canvas*> Canvas::Sorted() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : World::FindComponents<Canvas>())
    if (canvas->enabled() && canvas->isRoot()) roots.push_back(canvas);
  // Later in the tree draws later, so it is in front among equal orders.
  std::reverse(roots.begin(), roots.end());
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  return roots;
}

std::vector<Canvas*> Canvas::UpdateAllLayouts() {
  std::vector<Canvas*> roots = Sorted();
  for (Canvas* canvas : roots) canvas->UpdateLayout();
  return roots;
}

}  // namespace engine
