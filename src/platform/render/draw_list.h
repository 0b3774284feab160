#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"

namespace engine {

// How a picture is combined with what is below it. Colours are premultiplied, so normal blending
// is "source + destination x (1 - source alpha)" and additive is "source + destination".
enum class BlendMode : uint8_t { Normal, Additive };

// How a renderer relates to the sprite masks its camera sees.
enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

// The stencil use of one submission: masks write it, masked renderers test it.
enum class StencilMode : uint8_t { Off, WriteMask, InsideMask, OutsideMask };
StencilMode StencilFor(MaskInteraction interaction);

struct DrawState {
  BlendMode blend = BlendMode::Normal;
  StencilMode stencil = StencilMode::Off;
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

// Per-vertex picture effects, from 0 (off) to 1: the burn-away that eats the picture through a
// noise pattern with a glowing rim (1 is all gone). Per vertex, so effects do not break batches.
struct SpriteEffects {
  float burn = 0;
  uint32_t Pack() const;
  friend bool operator==(const SpriteEffects&, const SpriteEffects&) = default;
};

struct Vertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  // Premultiplied RGBA8, red in the lowest byte (PackColor).
  uint32_t color = 0xffffffffu;
  // The lowest byte is SpriteEffects::Pack; the next one the vertex's texture in its batch, which
  // the draw list sets.
  uint32_t effects = 0;
};

// Packs a straight (not premultiplied) colour, premultiplying it.
uint32_t PackColor(glm::vec4 straight);

// What one pass draws, in submission order: textured quads and small meshes, in the pass's own
// space (world units for a camera, pixels from the bottom left for a screen overlay). Consecutive
// submissions with the same state and clip become one draw call over up to kTextureSlots textures
// (each vertex names its own), so that sprites of several atlases interleaved by their sorting
// order still draw together. An empty texture draws the vertex colour alone.
//
// A draw over n textures reads all n for every pixel it covers on a software renderer, which runs
// every branch of the shader's choice. So a texture new to a draw joins it only while the pixels
// that would then read one texture more (the draw's so far and the new one's) cost less than a draw
// call of their own: large pictures (the baked ground, a bake's pieces) draw over few textures, and
// small sprites still share their draws.
//
// A submission may also join one of the few draws before the last, if that draw holds its texture
// already and the submission covers nothing that the draws after it cover: pictures that do not
// overlap look the same in either order, and the draws then need fewer textures each.
class DrawList {
 public:
  static constexpr int kTextureSlots = 8;
  struct Batch {
    std::array<Texture, kTextureSlots> textures;
    int textureCount = 0;
    DrawState state;
    std::optional<glm::vec4> clip;
    // Into the list's vertices, in drawing order.
    std::vector<uint32_t> indices;
    // The pixels the batch's triangles cover, overlaps counted again.
    float pixels = 0;
    // Whether any of its vertices burns away (SpriteEffects): the others draw with a shader
    // without the burn, which a software renderer would otherwise run for every pixel.
    bool burns = false;
    // What its submissions cover (left, bottom, right, top, in the list's space, widened by a
    // pixel), one by one and together: later submissions may only move below it where they are
    // clear of all of it.
    std::vector<glm::vec4> extents;
    glm::vec4 extent{0.0f};
  };
  // What a draw call costs, in pixels read once more from a texture: a square of some 220 pixels
  // a side. Found by measuring the crowded fight's frame and the ground's bake with the software
  // renderer; less gave more draw calls than the frame may take, more gave slower frames.
  static constexpr float kDrawCallCostInPixels = 50000;
  // How many draws back a submission may look for one that holds its texture.
  static constexpr int kDrawsLookedBack = 8;

  // The size of a unit of the list's space in pixels of the target (1 for a pass in pixels).
  void SetPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }

  // Corners in the order bottom-left, bottom-right, top-right, top-left.
  void AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners, DrawState state = {});
  // Triangles given by `indices` into `vertices`.
  void AddMesh(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
               DrawState state = {});

  // Limits what follows to a rectangle (x, y, width, height from its bottom left, in the pass's
  // space) intersected with the enclosing clip; pops restore the enclosing one.
  void PushClip(glm::vec4 rect);
  void PopClip();

  void Clear();
  bool empty() const { return batches_.empty(); }
  // Quads and meshes submitted since the last Clear, for the draw statistics.
  int submissions() const { return submissions_; }

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  // Puts the last submission (its vertices already added, its triangles in `indices`) into a batch
  // that may take it, or starts one, and marks its vertices with their texture's slot.
  void Extend(const Texture& texture, DrawState state, uint32_t vertexCount);
  // The pixels covered by the triangles of `indices`.
  float PixelsOf(std::span<const uint32_t> indices) const;
  // The rectangle around the last `vertexCount` vertices, widened by a pixel on each side.
  glm::vec4 ExtentOfLast(uint32_t vertexCount) const;

  std::vector<Vertex> vertices_;
  // The submission being placed, its indices into vertices_.
  std::vector<uint32_t> pending_;
  std::vector<Batch> batches_;
  std::vector<glm::vec4> clips_;
  int submissions_ = 0;
  float pixelsPerUnit_ = 1;
};

}  // namespace engine
