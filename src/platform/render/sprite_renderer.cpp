/*
 * Turns the renderer's fields into one draw call for the chosen mode and reports the world
 * rectangle the sprite covers. Draw and Bounds both test for an empty sprite before anything else,
 * because LocalRect dereferences it unchecked.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/sprite_drawing.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer);

glm::vec4 SpriteRenderer::LocalRect() const {
  if (drawMode == SpriteDrawMode::Simple) return {sprite->origin(), sprite->size()};
  // The pivot lands on the local origin: size (4, 2) with pivot (0.5, 0) gives x -2, y 0, width 4,
  // height 2.
  return {-sprite->pivot * size, size};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  SpriteStyle style;
  style.color = PackColor(color.rgba);
  style.effects = effects.Pack();
  style.flipX = flipX;
  style.flipY = flipY;
  style.state = DrawState{blendMode, StencilFor(maskInteraction)};
  const glm::mat4& toWorld = transform().localToWorld();
  const float unitsPerPixel = 1.0f / sprite->pixelsPerUnit;
  switch (drawMode) {
    case SpriteDrawMode::Simple: DrawSprite(list, *sprite, toWorld, style); break;
    case SpriteDrawMode::Sliced:
      DrawSpriteSliced(list, *sprite, toWorld, LocalRect(), unitsPerPixel, style);
      break;
    case SpriteDrawMode::Tiled:
      DrawSpriteTiled(list, *sprite, toWorld, LocalRect(), unitsPerPixel, style);
      break;
  }
}

std::optional<glm::vec4> SpriteRenderer::Bounds() const {
  if (!sprite) return glm::vec4(transform().position().x, transform().position().y, 0, 0);
  glm::vec4 rect = LocalRect();
  // A flip mirrors about the pivot; the mirrored rectangle bounds both.
  const glm::vec4 mirrored(-(rect.x + rect.z), -(rect.y + rect.w), rect.z, rect.w);
  // With flipX, a rectangle spanning -1 to 3 mirrors to -3 to 1, so the reported span is -3 to 3.
  const float left = std::min(rect.x, flipX ? mirrored.x : rect.x);
  const float bottom = std::min(rect.y, flipY ? mirrored.y : rect.y);
  const float right = std::max(rect.x + rect.z, flipX ? mirrored.x + mirrored.z : rect.x + rect.z);
  const float top = std::max(rect.y + rect.w, flipY ? mirrored.y + mirrored.w : rect.y + rect.w);
  return WorldBounds(transform().localToWorld(), {left, bottom, right - left, top - bottom});
}

}  // namespace engine
