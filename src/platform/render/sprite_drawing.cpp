/*
 * Turns sprites into textured quads for a draw list: whole, stretched, nine-sliced or tiled. The
 * draw functions work out local rectangles with their texture coordinates, and AddPart transforms
 * the corners to world space and submits the quad. A flip has two halves: AddPart swaps the
 * coordinates within a quad, while DrawSprite or Mirror moves the quad to its mirrored place.
 * WorldBounds stands apart from the drawing and gives the upright box around a transformed
 * rectangle.
 */
#include "platform/render/sprite_drawing.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// One quad: a local rectangle showing a rectangle of texture coordinates (u0, v0 top left, u1, v1
// bottom right).
void AddPart(DrawList& list, const Texture& texture, const glm::mat4& toWorld, glm::vec4 rect, glm::vec4 uv,
             const SpriteStyle& style) {
  // Slices without width or height end here, such as the columns of a border that is zero on one
  // side.
  if (rect.z <= 0 || rect.w <= 0) return;
  float u0 = uv.x, u1 = uv.z, vTop = uv.y, vBottom = uv.w;
  if (style.flipX) std::swap(u0, u1);
  if (style.flipY) std::swap(vTop, vBottom);
  const std::array<glm::vec2, 4> corners{glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y),
                                         glm::vec2(rect.x + rect.z, rect.y + rect.w),
                                         glm::vec2(rect.x, rect.y + rect.w)};
  // In the same order as the corners, from the bottom left round to the top left; the bottom
  // corners take the larger v, as v runs downwards.
  const std::array<glm::vec2, 4> uvs{glm::vec2(u0, vBottom), glm::vec2(u1, vBottom), glm::vec2(u1, vTop),
                                     glm::vec2(u0, vTop)};
  std::array<Vertex, 4> vertices;
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec4 world = toWorld * glm::vec4(corners[i], 0.0f, 1.0f);
    vertices[i] = Vertex{glm::vec2(world), uvs[i], style.color, style.effects};
  }
  list.AddQuad(texture, vertices, style.state);
}

// With a flip the picture mirrors inside the rectangle, so the slices are laid out mirrored too.
glm::vec4 Mirror(glm::vec4 part, glm::vec4 rect, const SpriteStyle& style) {
  // In a rect from 0 to 10, a part at 0 of width 2 moves to 0 + 10 - 0 - 2 = 8.
  if (style.flipX) part.x = rect.x + rect.z - (part.x - rect.x) - part.z;
  if (style.flipY) part.y = rect.y + rect.w - (part.y - rect.y) - part.w;
  return part;
}

}  // namespace

void DrawSprite(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, const SpriteStyle& style) {
  const glm::vec2 origin = sprite.origin();
  const glm::vec2 size = sprite.size();
  glm::vec4 rect(origin, size);
  // A flipped sprite mirrors about its pivot.
  if (style.flipX) rect.x = -(origin.x + size.x);
  // With origin.y = -0.25 and a height of 1 the sprite spans -0.25 to 0.75, and flipped it spans
  // -0.75 to 0.25.
  if (style.flipY) rect.y = -(origin.y + size.y);
  AddPart(list, sprite.texture(), toWorld, rect, sprite.uv(), style);
}

void DrawSpriteStretched(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 rect,
                         const SpriteStyle& style) {
  AddPart(list, sprite.texture(), toWorld, rect, sprite.uv(), style);
}

void DrawSpriteSliced(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 rect,
                      float unitsPerPixel, const SpriteStyle& style) {
  const glm::vec4 border = sprite.border;
  if (border == glm::vec4(0.0f)) {
    DrawSpriteStretched(list, sprite, toWorld, rect, style);
    return;
  }
  // Local sizes of the left, bottom, right and top borders, scaled down together when they do not fit.
  glm::vec4 local = border * unitsPerPixel;
  // Borders of 4 and 4 in a width of 4 give a factor of 0.5, so each takes 2 and no middle is
  // left. The texture coordinates below use the unscaled border, so its whole picture is squeezed,
  // not cut.
  const float fitX = local.x + local.z > rect.z ? rect.z / (local.x + local.z) : 1.0f;
  const float fitY = local.y + local.w > rect.w ? rect.w / (local.y + local.w) : 1.0f;
  local.x *= fitX;
  local.z *= fitX;
  local.y *= fitY;
  local.w *= fitY;
  const glm::vec4 uv = sprite.uv();
  const glm::vec2 texel((uv.z - uv.x) / static_cast<float>(sprite.rect.z),
                        (uv.w - uv.y) / static_cast<float>(sprite.rect.w));
  const std::array<float, 4> xs{rect.x, rect.x + local.x, rect.x + rect.z - local.z, rect.x + rect.z};
  const std::array<float, 4> ys{rect.y, rect.y + local.y, rect.y + rect.w - local.w, rect.y + rect.w};
  const std::array<float, 4> us{uv.x, uv.x + border.x * texel.x, uv.z - border.z * texel.x, uv.z};
  // Texture v runs down from the top, local y runs up from the bottom.
  const std::array<float, 4> vs{uv.w, uv.w - border.y * texel.y, uv.y + border.w * texel.y, uv.y};
  const Texture texture = sprite.texture();
  for (size_t row = 0; row < 3; ++row)
    for (size_t column = 0; column < 3; ++column) {
      const glm::vec4 part(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
      // Rows count from the bottom, so vs[row + 1] is the top edge, which AddPart expects first.
      const glm::vec4 partUv(us[column], vs[row + 1], us[column + 1], vs[row]);
      AddPart(list, texture, toWorld, Mirror(part, rect, style), partUv, style);
    }
}

void DrawSpriteTiled(DrawList& list, const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 rect,
                     float unitsPerPixel, const SpriteStyle& style) {
  const glm::vec2 tile = glm::vec2(sprite.rect.z, sprite.rect.w) * unitsPerPixel;
  // A tile size of zero would never advance the loops below.
  if (tile.x <= 0 || tile.y <= 0) return;
  const glm::vec4 uv = sprite.uv();
  const Texture texture = sprite.texture();
  // Limits the quads of one call over rows and columns together, however small the tiles are.
  constexpr int kMaxTiles = 4096;
  int drawn = 0;
  for (float y = 0; y < rect.w && drawn < kMaxTiles; y += tile.y)
    for (float x = 0; x < rect.z && drawn < kMaxTiles; x += tile.x, ++drawn) {
      // A width of 10 with tiles of 4 gives 4, 4 and 2, the last showing half of the picture's
      // width.
      const float width = std::min(tile.x, rect.z - x);
      const float height = std::min(tile.y, rect.w - y);
      // A cut tile shows its bottom-left part.
      const glm::vec4 partUv(uv.x, uv.w - (uv.w - uv.y) * height / tile.y,
                             uv.x + (uv.z - uv.x) * width / tile.x, uv.w);
      AddPart(list, texture, toWorld, Mirror(glm::vec4(rect.x + x, rect.y + y, width, height), rect, style),
              partUv, style);
    }
}

glm::vec4 WorldBounds(const glm::mat4& toWorld, glm::vec4 localRect) {
  // All four corners are needed because a rotation can make any of them the extreme one. Turned by
  // 90 degrees counterclockwise, the rect {0, 0, 2, 1} gives {-1, 0, 1, 2}.
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec2 corner :
       {glm::vec2(localRect.x, localRect.y), glm::vec2(localRect.x + localRect.z, localRect.y),
        glm::vec2(localRect.x, localRect.y + localRect.w),
        glm::vec2(localRect.x + localRect.z, localRect.y + localRect.w)}) {
    const glm::vec2 world(toWorld * glm::vec4(corner, 0.0f, 1.0f));
    low = glm::min(low, world);
    high = glm::max(high, world);
  }
  return {low, high - low};
}

}  // namespace engine
