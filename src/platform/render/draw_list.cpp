/*
 * Gathers quads and meshes into one vertex array and groups their triangles into batches that each
 * become a draw call. AddQuad and AddMesh append vertices and put the rebased indices into
 * pending_; Extend then measures the submission, finds or opens a batch, and writes the texture's
 * slot into the new vertices. The top of the clip stack applies to whatever is added next. The
 * pixel scale has to be set before the first submission, since areas and margins are computed on
 * arrival.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

uint32_t ToByte(float value) {
  return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Rectangles as left, bottom, right, top; touching counts as overlapping.
bool Overlaps(glm::vec4 a, glm::vec4 b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

bool Overlaps(const DrawList::Batch& batch, glm::vec4 extent) {
  // The joint rectangle is a cheap first test; it may span gaps that no submission covers, so a
  // hit is confirmed against the single extents.
  if (!Overlaps(batch.extent, extent)) return false;
  return std::any_of(batch.extents.begin(), batch.extents.end(),
                     [extent](glm::vec4 other) { return Overlaps(other, extent); });
}

glm::vec4 Union(glm::vec4 a, glm::vec4 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

}  // namespace

StencilMode StencilFor(MaskInteraction interaction) {
  switch (interaction) {
    case MaskInteraction::VisibleInsideMask: return StencilMode::InsideMask;
    case MaskInteraction::VisibleOutsideMask: return StencilMode::OutsideMask;
    case MaskInteraction::None: break;
  }
  return StencilMode::Off;
}

uint32_t SpriteEffects::Pack() const { return ToByte(burn); }

uint32_t PackColor(glm::vec4 straight) {
  // Alpha is clamped before it multiplies the colour. Pure red at alpha 0.5 packs to 0x80000080:
  // 0.5 x 255 rounds to 128 in both the red and the alpha byte.
  const float alpha = std::clamp(straight.a, 0.0f, 1.0f);
  return ToByte(straight.r * alpha) | ToByte(straight.g * alpha) << 8 | ToByte(straight.b * alpha) << 16 |
         ToByte(alpha) << 24;
}

void DrawList::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners, DrawState state) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  pending_.clear();
  // Two triangles sharing the diagonal from corner 0 to corner 2. With 8 vertices already in the
  // list they become 8, 9, 10 and 8, 10, 11.
  for (uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) pending_.push_back(base + offset);
  Extend(texture, state, 4);
}

void DrawList::AddMesh(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const uint32_t> indices, DrawState state) {
  if (indices.empty()) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  pending_.clear();
  // In a mesh of 4 vertices an index of 9 becomes 3, so it stays within its own submission instead
  // of reaching vertices added later.
  for (uint32_t index : indices)
    pending_.push_back(base + std::min<uint32_t>(index, static_cast<uint32_t>(vertices.size()) - 1));
  Extend(texture, state, static_cast<uint32_t>(vertices.size()));
}

float DrawList::PixelsOf(std::span<const uint32_t> indices) const {
  float area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec2 a = vertices_[indices[i]].position;
    const glm::vec2 ab = vertices_[indices[i + 1]].position - a;
    const glm::vec2 ac = vertices_[indices[i + 2]].position - a;
    // Half the cross product of two edges is the triangle's area; the absolute value makes its
    // winding irrelevant. A quad of 2 x 3 units at 100 pixels a unit counts 6 x 100 x 100 = 60000
    // pixels.
    area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
  }
  return area * pixelsPerUnit_ * pixelsPerUnit_;
}

glm::vec4 DrawList::ExtentOfLast(uint32_t vertexCount) const {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (auto vertex = vertices_.end() - vertexCount; vertex != vertices_.end(); ++vertex) {
    low = glm::min(low, vertex->position);
    high = glm::max(high, vertex->position);
  }
  // A pixel's margin keeps the rasteriser's rounding of the corners on the safe side.
  const float margin = 1.0f / pixelsPerUnit_;
  return {low.x - margin, low.y - margin, high.x + margin, high.y + margin};
}

void DrawList::Extend(const Texture& texture, DrawState state, uint32_t vertexCount) {
  ++submissions_;
  std::optional<glm::vec4> clip;
  if (!clips_.empty()) clip = clips_.back();
  const float pixels = PixelsOf(pending_);
  const glm::vec4 extent = ExtentOfLast(vertexCount);
  const auto fits = [&](const Batch& batch) { return batch.state == state && batch.clip == clip; };
  const auto slotIn = [&texture](const Batch& batch) {
    const auto used = batch.textures.begin() + batch.textureCount;
    const auto found = std::find(batch.textures.begin(), used, texture);
    return found == used ? -1 : static_cast<int>(found - batch.textures.begin());
  };

  // The latest draw that holds the texture, among those the submission may move below.
  Batch* target = nullptr;
  int slot = -1;
  const int last = static_cast<int>(batches_.size()) - 1;
  // Walks back from the newest draw. A draw that can take the submission is accepted before its
  // own overlap is tested, because the new triangles go after its others anyway; only a draw that
  // is passed over must be clear of the submission, or the drawing order would show.
  for (int index = last; index >= 0 && last - index < kDrawsLookedBack; --index) {
    Batch& batch = batches_[static_cast<size_t>(index)];
    if (fits(batch) && (slot = slotIn(batch)) >= 0) {
      target = &batch;
      break;
    }
    if (Overlaps(batch, extent)) break;
  }
  // Else the last draw, if the texture is worth adding to it.
  if (!target && last >= 0) {
    Batch& batch = batches_.back();
    // The left side is the cost of one more texture read over the joined draw. With 10000 pixels
    // over 2 textures, a new picture of 15000 gives 10000 + 15000 x 2 = 40000 and joins; one of
    // 25000 gives 60000 and starts its own draw.
    if (fits(batch) && batch.textureCount < kTextureSlots &&
        batch.pixels + pixels * static_cast<float>(batch.textureCount) < kDrawCallCostInPixels) {
      slot = batch.textureCount++;
      batch.textures[static_cast<size_t>(slot)] = texture;
      target = &batch;
    }
  }
  if (!target) {
    Batch& batch = batches_.emplace_back();
    batch.textures[0] = texture;
    batch.textureCount = 1;
    batch.state = state;
    batch.clip = clip;
    // Starts as the submission's own rectangle, since a union with the default zero one would
    // stretch it to the origin.
    batch.extent = extent;
    target = &batch;
    slot = 0;
  }
  target->indices.insert(target->indices.end(), pending_.begin(), pending_.end());
  target->pixels += pixels;
  target->extents.push_back(extent);
  target->extent = Union(target->extent, extent);

  constexpr uint32_t kBurnByte = 0xffu;
  constexpr uint32_t kSlotByte = 0xff00u;
  constexpr int kSlotShift = 8;
  for (auto vertex = vertices_.end() - vertexCount; vertex != vertices_.end(); ++vertex) {
    // Replaces the second byte only, keeping the burn below it: slot 3 on effects 0x80 gives
    // 0x0380.
    vertex->effects = (vertex->effects & ~kSlotByte) | static_cast<uint32_t>(slot) << kSlotShift;
    if (vertex->effects & kBurnByte) target->burns = true;
  }
}

void DrawList::PushClip(glm::vec4 rect) {
  if (!clips_.empty()) {
    const glm::vec4 outer = clips_.back();
    const float left = std::max(rect.x, outer.x);
    const float bottom = std::max(rect.y, outer.y);
    const float right = std::min(rect.x + rect.z, outer.x + outer.z);
    const float top = std::min(rect.y + rect.w, outer.y + outer.w);
    // Inside an outer clip of 0, 0, 100, 100, a rectangle 80, 10, 50, 20 becomes 80, 10, 20, 20.
    // Clips that do not meet get zero width or height, never a negative one, and are still pushed
    // so that each push has its pop.
    rect = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  clips_.push_back(rect);
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

// The pixel scale is kept, so a list reused at another scale needs SetPixelsPerUnit again.
void DrawList::Clear() {
  vertices_.clear();
  pending_.clear();
  batches_.clear();
  clips_.clear();
  submissions_ = 0;
}

}  // namespace engine
