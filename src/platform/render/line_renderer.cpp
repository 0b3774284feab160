/*
 * Turns a list of points into a textured triangle strip with mitred joints. Drawing first flattens
 * the points to world x and y and works out a width and colour for each, then passes them to the
 * strip builder, which adds one mesh to the draw list. The bounds are computed separately from the
 * same points, so a change to how far the strip can reach must be made in both places.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/renderer.h"

namespace engine {

ENGINE_REGISTER(LineRenderer);

namespace {

// How far a corner's offset may reach beyond the half width before the joint is cut.
constexpr float kMaxMiter = 3.0f;

// Two equal points have no direction; the fixed normal avoids a division by zero.
glm::vec2 Normal(glm::vec2 direction) {
  const float length = glm::length(direction);
  return length > 0 ? glm::vec2(-direction.y, direction.x) / length : glm::vec2(0, 1);
}

}  // namespace

// Widths and colours must hold at least as many entries as points, because they are read by the
// same index.
void DrawStrip(DrawList& list, const std::vector<glm::vec2>& points, const std::vector<float>& widths,
               const std::vector<glm::vec4>& colors, const Sprite* sprite, DrawState state) {
  const size_t count = points.size();
  if (count < 2) return;
  glm::vec4 uv(0, 0, 1, 1);
  Texture texture;
  if (sprite) {
    uv = sprite->uv();
    texture = sprite->texture();
  }
  std::vector<float> along(count, 0.0f);
  for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
  const float total = along.back() > 0 ? along.back() : 1.0f;
  std::vector<Vertex> vertices;
  vertices.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 before = i > 0 ? points[i] - points[i - 1] : points[1] - points[0];
    const glm::vec2 after = i + 1 < count ? points[i + 1] - points[i] : before;
    const glm::vec2 n0 = Normal(before);
    const glm::vec2 n1 = Normal(after);
    glm::vec2 miter = n0 + n1;
    const float miterLength = glm::length(miter);
    miter = miterLength > 1e-4f ? miter / miterLength : n1;
    // Dividing by the cosine keeps the strip's width through a bend: at a right angle it is 0.707,
    // so the corner lies 1.41 half widths out. The lower limit stops sharp bends from growing long
    // spikes.
    const float cosine = std::max(glm::dot(miter, n1), 1.0f / kMaxMiter);
    const glm::vec2 offset = miter * (widths[i] * 0.5f / cosine);
    const float u = uv.x + (uv.z - uv.x) * along[i] / total;
    const uint32_t color = PackColor(colors[i]);
    vertices.push_back(Vertex{points[i] - offset, {u, uv.w}, color, 0});
    vertices.push_back(Vertex{points[i] + offset, {u, uv.y}, color, 0});
  }
  std::vector<uint32_t> indices;
  indices.reserve((count - 1) * 6);
  for (uint32_t i = 0; i + 1 < count; ++i) {
    const uint32_t a = i * 2;
    // Each point owns two vertices, so these two triangles join the pair at a with the pair at a +
    // 2.
    for (uint32_t offset : {0u, 2u, 3u, 0u, 3u, 1u}) indices.push_back(a + offset);
  }
  list.AddMesh(texture, vertices, indices, state);
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0) return;
  if (static_cast<size_t>(index) >= positions.size()) positions.resize(static_cast<size_t>(index) + 1);
  positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(DrawList& list) {
  const size_t count = positions.size();
  if (count < 2) return;
  std::vector<glm::vec2> points(count);
  std::vector<float> widths(count);
  std::vector<glm::vec4> colors(count);
  for (size_t i = 0; i < count; ++i) {
    // Width and colour advance by point number, not by distance as the sprite does: the third of
    // five points is at 0.5 however the points are spaced.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    points[i] = useWorldSpace ? glm::vec2(positions[i]) : glm::vec2(transform().TransformPoint(positions[i]));
    widths[i] = (startWidth + (endWidth - startWidth) * t) * widthCurve.Evaluate(t);
    colors[i] = colorGradient.Evaluate(t);
  }
  DrawStrip(list, points, widths, colors, sprite.get(), DrawState{blendMode, StencilFor(maskInteraction)});
}

std::optional<glm::vec4> LineRenderer::Bounds() const {
  if (positions.empty()) return glm::vec4(0.0f);
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& position : positions) {
    const glm::vec2 point =
        useWorldSpace ? glm::vec2(position) : glm::vec2(transform().TransformPoint(position));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // A joint reaches at most three half widths, or 1.5 widths before the width curve, and the
  // margin is two.
  const float margin = std::max(startWidth, endWidth) * 2;
  return glm::vec4(low - margin, high - low + 2 * margin);
}

}  // namespace engine
