#pragma once

#include <glm/glm.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

// Drawing a sprite into a draw list, shared by sprite renderers, masks, particles and the interface.
namespace engine {

struct SpriteStyle {
  // Premultiplied (PackColor).
  uint32_t color = 0xffffffffu;
  uint32_t effects = 0;
  bool flipX = false;
  bool flipY = false;
  DrawState state;
};

// The sprite at its natural size with its pivot at the local origin, placed by `toWorld`.
void DrawSprite(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, const SpriteStyle& style);
// The whole sprite stretched over a local rectangle (x, y, width, height from the bottom left).
void DrawSpriteStretched(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 rect,
                         const SpriteStyle& style);
// Nine-slice: the corners keep their size (a border pixel is `unitsPerPixel` local units), the
// edges stretch along and the centre both ways. Borders shrink when the rectangle is too small.
void DrawSpriteSliced(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 rect,
                      float unitsPerPixel, const SpriteStyle& style);
// The sprite repeated at its natural size from the rectangle's bottom left, the last row and column
// cut to fit.
void DrawSpriteTiled(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 rect,
                     float unitsPerPixel, const SpriteStyle& style);

// The world rectangle (x, y, width, height) covered by a local rectangle under `toWorld`.
glm::vec4 WorldBounds(const glm::mat4& toWorld, glm::vec4 localRect);

}  // namespace engine
