#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/named_enum.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

enum class CameraClear : uint8_t { Color, Nothing };

// An orthographic camera looking down the z axis: it shows `orthographicSize` world units above and
// below its position, and as much to each side as its aspect ratio gives. Screen points are pixels
// of its target (the window, or its render texture) from the bottom left; their z is the distance
// in front of the camera.
class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  float orthographicSize = 5;
  Color backgroundColor{0, 0, 0, 1};
  CameraClear clearFlags = CameraClear::Color;
  LayerMask cullingMask;
  // Cameras draw from the lowest depth up.
  float depth = 0;
  // The part of the target it draws into, normalised: x, y, width, height from the bottom left.
  glm::vec4 rect{0, 0, 1, 1};

  static void Describe(auto& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect);
  }

  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }

  // The pixel rectangle it draws into: x, y, width, height.
  glm::ivec4 pixelRect() const;
  int pixelWidth() const { return pixelRect().z; }
  int pixelHeight() const { return pixelRect().w; }
  float aspect() const;
  // Half the view's width and height in world units.
  glm::vec2 halfExtents() const;

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // Viewport points run from 0 to 1 across the camera's rectangle.
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;

  // The renderers it shows, in drawing order.
  std::vector<Renderer*> VisibleRenderers() const;
  // Draws into its target now, also while disabled (shots taken on demand).
  void Render();

  // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();
  // Enabled cameras in drawing order.
  static std::vector<Camera*> AllEnabled();

 private:
  glm::ivec2 TargetSize() const;
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::CameraClear, {"color", engine::CameraClear::Color},
                  {"nothing", engine::CameraClear::Nothing});
