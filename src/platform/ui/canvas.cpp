#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(Canvas);

namespace {

glm::vec2 ScreenPixels() { return glm::vec2(Screen::size()); }

// Every canvas that exists, so that finding the root canvases each frame looks at these few
// instead of at every component of the scene (a fight holds thousands of objects).
std::vector<Canvas*>& AllCanvases() {
  static std::vector<Canvas*> all;
  return all;
}

// Where a canvas stands in the world's tree: the index of its root among the world's roots, the
// index of each object below among its siblings, then the canvas's index among its object's
// components. Sorting by it gives the order of a walk over the whole tree. Empty when the
// object hangs in no root of the world.
std::vector<size_t> TreeOrder(const Canvas& canvas, const std::vector<Object*>& roots) {
  std::vector<size_t> order;
  const Object* at = &canvas.object();
  const auto& components = at->components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &canvas) order.push_back(i);
  for (; at->parent(); at = at->parent()) {
    const Object* parent = at->parent();
    for (size_t i = 0; i < parent->childCount(); ++i)
      if (parent->child(i) == at) order.push_back(i);
  }
  const auto root = std::find(roots.begin(), roots.end(), at);
  if (root == roots.end()) return {};
  order.push_back(static_cast<size_t>(root - roots.begin()));
  std::reverse(order.begin(), order.end());
  return order;
}

// Layouts are brought up to date after every frame's game code and animation, before drawing.
void EnsureLayoutSystem() {
  static bool added = false;
  if (added) return;
  added = true;
  World::AddSystem(
      FramePhase::Animation, [] { Canvas::UpdateAllLayouts(); }, 1000);
  Graphics::AddOverlay(0, [](DrawList& list) {
    // Back to front; the layout again, in case the window changed since the last frame.
    std::vector<Canvas*> canvases = Canvas::UpdateAllLayouts();
    for (auto at = canvases.rbegin(); at != canvases.rend(); ++at)
      if ((*at)->mode == CanvasMode::Screen) (*at)->DrawTree(list);
  });
}

void DrawObject(const Object& object, DrawList& list) {
  if (!object.activeInHierarchy()) return;
  const RectMask* mask = object.GetComponent<RectMask>();
  const RectTransform* maskRect = mask && mask->enabled() ? object.GetComponent<RectTransform>() : nullptr;
  if (maskRect) {
    const UiRect clip = maskRect->WorldRect();
    list.PushClip({clip.min, clip.size});
  }
  for (const auto& component : object.components())
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->enabled())
      graphic->Draw(list);
  for (size_t i = 0; i < object.childCount(); ++i) DrawObject(*object.child(i), list);
  if (maskRect) list.PopClip();
}

}  // namespace

Canvas::Canvas() { AllCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(AllCanvases(), this); }

bool Canvas::isRoot() const {
  const Object* parent = object().parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Object* at = object().parent(); at; at = at->parent())
    if (Canvas* above = at->GetComponent<Canvas>()) root = above;
  return root;
}

float Canvas::scaleFactor() const {
  if (!isRoot()) return rootCanvas()->scaleFactor();
  if (mode == CanvasMode::World) {
    const Camera* camera = Camera::main();
    if (!camera || camera->orthographicSize <= 0) return 1.0f;
    return static_cast<float>(camera->pixelHeight()) / (2.0f * camera->orthographicSize) *
           std::abs(transform().lossyScale().x);
  }
  if (scaleMode == CanvasScale::PixelUnits) return pixelScale;
  // Blending in log space makes a window twice as wide and half as high come out at scale 1.
  const glm::vec2 screen = ScreenPixels();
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
    const glm::vec2 screen = ScreenPixels();
    if (rect->sizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
    if (rect->pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({screen.x / 2, screen.y / 2, z});
    transform().SetLocalScale({scale, scale, 1.0f});
  }
  RunLayout(*rect);
}

void Canvas::Draw(DrawList& list) {
  if (mode == CanvasMode::World && isRoot()) DrawTree(list);
}

void Canvas::DrawTree(DrawList& list) { DrawObject(object(), list); }

std::vector<Canvas*> Canvas::Sorted() {
  const std::vector<Object*> roots = World::Roots();
  std::vector<std::pair<std::vector<size_t>, Canvas*>> active;
  for (Canvas* canvas : AllCanvases()) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRoot()) continue;
    std::vector<size_t> order = TreeOrder(*canvas, roots);
    if (!order.empty()) active.emplace_back(std::move(order), canvas);
  }
  std::sort(active.begin(), active.end());
  std::vector<Canvas*> screens;
  std::vector<Renderer*> worlds;
  for (const auto& [order, canvas] : active) {
    if (canvas->mode == CanvasMode::Screen) {
      screens.push_back(canvas);
    } else {
      worlds.push_back(canvas);
    }
  }
  // Later in the tree draws later, so it is in front among equal orders.
  std::reverse(screens.begin(), screens.end());
  std::stable_sort(screens.begin(), screens.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  SortForDrawing(worlds);
  for (auto at = worlds.rbegin(); at != worlds.rend(); ++at) screens.push_back(static_cast<Canvas*>(*at));
  return screens;
}

std::vector<Canvas*> Canvas::UpdateAllLayouts() {
  std::vector<Canvas*> roots = Sorted();
  for (Canvas* canvas : roots) canvas->UpdateLayout();
  return roots;
}

}  // namespace engine
