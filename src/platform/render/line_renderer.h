#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gradient.h"
#include "platform/render/named_enum.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// A strip through a list of points, its width and colour changing along its length (0 at the first
// point, 1 at the last). Points are world positions, or local ones with `useWorldSpace` false.
// A sprite, when given, is stretched along the whole strip.
class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer)
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  // Multiplies the width along the length.
  Curve widthCurve;
  Gradient colorGradient;
  SpriteRef sprite;
  BlendMode blendMode = BlendMode::Normal;
  MaskInteraction maskInteraction = MaskInteraction::None;

  static void Describe(auto& type) {
    Renderer::Describe(type);
    type.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthCurve", &LineRenderer::widthCurve)
        .Field("colorGradient", &LineRenderer::colorGradient)
        .Field("sprite", &LineRenderer::sprite)
        .Field("blendMode", &LineRenderer::blendMode)
        .Field("maskInteraction", &LineRenderer::maskInteraction);
  }

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPosition(int index, glm::vec3 position);
  void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }

  void Draw(DrawList& list) override;
  std::optional<glm::vec4> Bounds() const override;
};

// A strip through world points: width and straight colour per point. Shared by lines and bolts.
void DrawStrip(DrawList& list, const std::vector<glm::vec2>& points, const std::vector<float>& widths,
               const std::vector<glm::vec4>& colors, const Sprite* sprite, DrawState state);

}  // namespace engine
