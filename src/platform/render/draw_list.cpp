#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t ToByte(float value) {
  return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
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
  const float alpha = std::clamp(straight.a, 0.0f, 1.0f);
  return ToByte(straight.r * alpha) | ToByte(straight.g * alpha) << 8 | ToByte(straight.b * alpha) << 16 |
         ToByte(alpha) << 24;
}

void DrawList::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners, DrawState state) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + offset);
  Extend(texture, state, 4, 6);
}

void DrawList::AddMesh(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const uint32_t> indices, DrawState state) {
  if (indices.empty()) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t index : indices)
    indices_.push_back(base + std::min<uint32_t>(index, static_cast<uint32_t>(vertices.size()) - 1));
  Extend(texture, state, static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(indices.size()));
}

float DrawList::PixelsOfLast(uint32_t indexCount) const {
  float area = 0;
  for (size_t i = indices_.size() - indexCount; i + 2 < indices_.size(); i += 3) {
    const glm::vec2 a = vertices_[indices_[i]].position;
    const glm::vec2 ab = vertices_[indices_[i + 1]].position - a;
    const glm::vec2 ac = vertices_[indices_[i + 2]].position - a;
    area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
  }
  return area * pixelsPerUnit_ * pixelsPerUnit_;
}

void DrawList::Extend(const Texture& texture, DrawState state, uint32_t vertexCount, uint32_t indexCount) {
  ++submissions_;
  std::optional<glm::vec4> clip;
  if (!clips_.empty()) clip = clips_.back();
  const float pixels = PixelsOfLast(indexCount);
  int slot = -1;
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.state == state && last.clip == clip) {
      const auto used = last.textures.begin() + last.textureCount;
      const auto found = std::find(last.textures.begin(), used, texture);
      if (found != used) {
        slot = static_cast<int>(found - last.textures.begin());
      } else if (last.textureCount < kTextureSlots &&
                 last.pixels + pixels * static_cast<float>(last.textureCount) < kDrawCallCostInPixels) {
        slot = last.textureCount++;
        last.textures[static_cast<size_t>(slot)] = texture;
      }
      if (slot >= 0) {
        last.indexCount += indexCount;
        last.pixels += pixels;
      }
    }
  }
  if (slot < 0) {
    Batch batch;
    batch.textures[0] = texture;
    batch.textureCount = 1;
    batch.state = state;
    batch.clip = clip;
    batch.firstIndex = static_cast<uint32_t>(indices_.size()) - indexCount;
    batch.indexCount = indexCount;
    batch.pixels = pixels;
    batches_.push_back(std::move(batch));
    slot = 0;
  }
  constexpr uint32_t kBurnByte = 0xffu;
  constexpr uint32_t kSlotByte = 0xff00u;
  constexpr int kSlotShift = 8;
  for (auto vertex = vertices_.end() - vertexCount; vertex != vertices_.end(); ++vertex) {
    vertex->effects = (vertex->effects & ~kSlotByte) | static_cast<uint32_t>(slot) << kSlotShift;
    if (vertex->effects & kBurnByte) batches_.back().burns = true;
  }
}

void DrawList::PushClip(glm::vec4 rect) {
  if (!clips_.empty()) {
    const glm::vec4 outer = clips_.back();
    const float left = std::max(rect.x, outer.x);
    const float bottom = std::max(rect.y, outer.y);
    const float right = std::min(rect.x + rect.z, outer.x + outer.z);
    const float top = std::min(rect.y + rect.w, outer.y + outer.w);
    rect = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  clips_.push_back(rect);
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
  submissions_ = 0;
}

}  // namespace engine
