/*
 * Converts between world, viewport and screen points for an orthographic view, and draws what that
 * view shows. The values build on each other: pixelRect gives whole pixels, aspect() divides them,
 * halfExtents() scales by that, and the conversions, the culling and the projection all use the
 * result, so a picked point matches the drawn one. Of the transform only the position counts.
 * Render fills one draw list, masks first and then the sorted renderers, and submits it once.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gpu.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_REGISTER(Camera);

namespace {

// Rectangles as x, y, width, height; touching counts, so a renderer just at the view's edge is
// kept.
bool Overlaps(glm::vec4 a, glm::vec4 b) {
  return a.x <= b.x + b.z && b.x <= a.x + a.z && a.y <= b.y + b.w && b.y <= a.y + a.w;
}

}  // namespace

glm::ivec2 Camera::TargetSize() const { return target_ ? target_->texture().size() : Screen::size(); }

glm::ivec4 Camera::pixelRect() const {
  const glm::vec2 target(TargetSize());
  const glm::vec4 clamped(glm::clamp(glm::vec2(rect), 0.0f, 1.0f),
                          glm::clamp(glm::vec2(rect.z, rect.w), 0.0f, 1.0f));
  // Non-negative values, so rounding half up is rounding half away from zero.
  const int x = static_cast<int>(std::lround(clamped.x * target.x));
  const int y = static_cast<int>(std::lround(clamped.y * target.y));
  // The far edge is rounded rather than the width, so neighbouring cameras meet without a gap or
  // overlap: on a target 101 pixels wide, the halves 0 to 0.5 and 0.5 to 1 become pixels 0 to 51
  // and 51 to 101.
  const int right = static_cast<int>(std::lround(std::min(clamped.x + clamped.z, 1.0f) * target.x));
  const int top = static_cast<int>(std::lround(std::min(clamped.y + clamped.w, 1.0f) * target.y));
  // At least one pixel each way, so that aspect() and ScreenToWorldPoint do not divide by zero.
  return {x, y, std::max(1, right - x), std::max(1, top - y)};
}

float Camera::aspect() const {
  const glm::ivec4 pixels = pixelRect();
  return static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
}

glm::vec2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec3 eye = transform().position();
  const glm::vec2 half = halfExtents();
  // The camera's position maps to 0.5, 0.5. With a half width of 8, a point 4 units to its right
  // gives 4 / 16 + 0.5 = 0.75.
  return {(world.x - eye.x) / (2 * half.x) + 0.5f, (world.y - eye.y) / (2 * half.y) + 0.5f, world.z - eye.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const glm::vec3 eye = transform().position();
  const glm::vec2 half = halfExtents();
  return {eye.x + (viewport.x - 0.5f) * 2 * half.x, eye.y + (viewport.y - 0.5f) * 2 * half.y,
          eye.z + viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  const glm::vec4 pixels(pixelRect());
  return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec4 pixels(pixelRect());
  // The rectangle's offset comes off first, because screen points count from the corner of the
  // whole target, not of this camera's part.
  return ViewportToWorldPoint({(screen.x - pixels.x) / pixels.z, (screen.y - pixels.y) / pixels.w, screen.z});
}

std::vector<Renderer*> Camera::VisibleRenderers() const {
  const glm::vec3 eye = transform().position();
  const glm::vec2 half = halfExtents();
  const glm::vec4 view(eye.x - half.x, eye.y - half.y, 2 * half.x, 2 * half.y);
  std::vector<Renderer*> shown;
  for (Renderer* renderer : World::FindComponents<Renderer>()) {
    if (!renderer->enabled() || !cullingMask.Contains(renderer->object().layer())) continue;
    const std::optional<glm::vec4> bounds = renderer->Bounds();
    // A renderer that reports no bounds cannot be tested against the view, so it is kept.
    if (bounds && !Overlaps(*bounds, view)) continue;
    shown.push_back(renderer);
  }
  SortForDrawing(shown);
  return shown;
}

void Camera::Render() {
  if (!gpu::Ready()) return;
  const glm::vec3 eye = transform().position();
  const glm::vec2 half = halfExtents();
  gpu::Pass pass;
  pass.framebuffer = target_ ? target_->framebuffer() : gpu::kBackBuffer;
  pass.viewport = pixelRect();
  pass.projection = glm::ortho(eye.x - half.x, eye.x + half.x, eye.y - half.y, eye.y + half.y);
  // Render textures keep the picture's top in row 0, like uploaded images.
  if (target_) pass.projection = glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)) * pass.projection;
  // Premultiplied like the colours blended onto it: white at alpha 0.5 clears to 0.5 in all four
  // channels.
  const glm::vec4 clear(glm::vec3(backgroundColor.rgba) * backgroundColor.rgba.a, backgroundColor.rgba.a);
  gpu::Clear(pass, clearFlags == CameraClear::Color ? &clear : nullptr);

  DrawList list;
  // Set before anything is drawn into the list, which weighs each submission in pixels as it
  // arrives. A viewport 1080 pixels high over a half height of 5 gives 108.
  list.SetPixelsPerUnit(static_cast<float>(pass.viewport.w) / (2 * half.y));
  // Masks write the stencil that masked renderers test, so they must come before them in the list.
  for (SpriteMask* mask : World::FindComponents<SpriteMask>())
    if (mask->enabled() && cullingMask.Contains(mask->object().layer())) mask->Draw(list);
  for (Renderer* renderer : VisibleRenderers()) renderer->Draw(list);
  gpu::Submit(list, pass);
}

Camera* Camera::main() {
  const std::vector<Camera*> cameras = AllEnabled();
  // The list is sorted by depth, so among several tagged cameras the lowest depth wins, as it does
  // when none is tagged.
  for (Camera* camera : cameras)
    if (camera->object().tag() == "MainCamera") return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllEnabled() {
  std::vector<Camera*> cameras;
  for (Camera* camera : World::FindComponents<Camera>())
    if (camera->enabled()) cameras.push_back(camera);
  // Stable, so cameras of equal depth keep the order in which the world lists them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

}  // namespace engine
