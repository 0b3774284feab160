#pragma once

#include <glm/glm.hpp>

#include "platform/render/named_enum.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// How a sprite renderer fills its `size`: simple draws the sprite at its own size (scaled by the
// transform), sliced stretches it by its nine-slice border, tiled repeats it.
enum class SpriteDrawMode : uint8_t { Simple, Sliced, Tiled };

// A sprite in the world, tinted by `color` (straight alpha), mirrored about its pivot by the flips.
class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)
 public:
  SpriteRef sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  BlendMode blendMode = BlendMode::Normal;
  MaskInteraction maskInteraction = MaskInteraction::None;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World size for the sliced and tiled modes, with the pivot at the same relative place.
  glm::vec2 size{1.0f};
  SpriteEffects effects;

  static void Describe(auto& type) {
    Renderer::Describe(type);
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("blendMode", &SpriteRenderer::blendMode)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Property("alpha", &SpriteRenderer::alpha, &SpriteRenderer::SetAlpha)
        .Property("burn", &SpriteRenderer::burn, &SpriteRenderer::SetBurn);
  }

  float alpha() const { return color.rgba.a; }
  void SetAlpha(float value) { color.rgba.a = value; }
  // The burn-away effect's destroyed amount, 0 whole to 1 gone.
  float burn() const { return effects.burn; }
  void SetBurn(float value) { effects.burn = value; }

  void Draw(DrawList& list) override;
  std::optional<glm::vec4> Bounds() const override;

 private:
  glm::vec4 LocalRect() const;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::SpriteDrawMode, {"simple", engine::SpriteDrawMode::Simple},
                  {"sliced", engine::SpriteDrawMode::Sliced}, {"tiled", engine::SpriteDrawMode::Tiled});
