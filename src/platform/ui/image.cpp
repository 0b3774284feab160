/*
 * Turns an image's sprite, colour and fill settings into geometry for a `DrawList`, and reports
 * the sprite's size to layout. Simple and sliced pictures go to the sprite drawing helpers, while
 * filled ones get their triangles from `BuildFillMesh`. That mesh is built in the element's local
 * space and moved to world space only in `Draw`. Native size, layout sizes and sliced borders
 * share one scale, `unitsPerPixel`, so they agree with each other.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_drawing.h"

namespace engine {

ENGINE_REGISTER(Image);

namespace {

// Units per sprite pixel at 100 pixels per unit, the interface's reference.
constexpr float kReferencePixelsPerUnit = 100;
constexpr float kPi = 3.14159265358979f;

// Divides by the size of `rect`, so neither side may be zero; `BuildFillMesh` returns before it
// gets here with an empty rectangle.
glm::vec2 UvAt(UiRect rect, glm::vec4 uv, glm::vec2 point) {
  const glm::vec2 t = (point - rect.min) / rect.size;
  // v runs down from the top.
  return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
}

// `part` is the piece to cover, but its coordinates are taken relative to the whole `rect`, so the
// picture is cut off rather than squeezed into the piece.
void AddQuad(FillMesh& mesh, UiRect rect, glm::vec4 uv, UiRect part) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (const glm::vec2 corner :
       {part.min, glm::vec2(part.max().x, part.min.y), part.max(), glm::vec2(part.min.x, part.max().y)}) {
    mesh.positions.push_back(corner);
    mesh.uvs.push_back(UvAt(rect, uv, corner));
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

// Where a ray from the centre at `degrees` leaves the rectangle.
glm::vec2 EdgePoint(UiRect rect, float degrees) {
  const float radians = degrees * kPi / 180.0f;
  const glm::vec2 direction(std::cos(radians), std::sin(radians));
  const glm::vec2 half = rect.size * 0.5f;
  // The ray meets a vertical side and a horizontal side at two distances, and the nearer one is
  // the outline. A direction almost parallel to a side skips that side, which avoids dividing by
  // nearly zero. In a 200 by 100 rectangle at 45 degrees the distances are about 141 and 71, so
  // the point lies 50 right of and 50 above the centre.
  float reach = 1e30f;
  if (std::abs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(direction.x));
  if (std::abs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(direction.y));
  return rect.center() + direction * reach;
}

// Builds a fan of triangles from the centre. Each corner the sweep passes needs its own outline
// point, or a triangle would cut straight across it. For a square from the bottom, clockwise, with
// amount 0.5, the steps are 0, 45, 135 and 180 degrees: three triangles.
void AddRadial(FillMesh& mesh, UiRect rect, glm::vec4 uv, int origin, bool clockwise, float amount) {
  constexpr float kStartDegrees[4] = {-90, 0, 90, 180};
  const float start = kStartDegrees[std::clamp(origin, 0, 3)];
  const float sweep = 360.0f * amount;
  const float turn = clockwise ? -1.0f : 1.0f;
  // The outline's points in sweep order: the start, the corners passed, the end.
  std::vector<float> steps{0.0f};
  const glm::vec2 half = rect.size * 0.5f;
  std::vector<float> corners;
  for (const glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y),
                                 glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y)}) {
    const float degrees = std::atan2(corner.y, corner.x) * 180.0f / kPi;
    // Angle from the start to the corner in the direction of the sweep; adding 720 keeps the value
    // positive, as `fmod` would keep a negative sign.
    const float step = std::fmod(((degrees - start) * turn) + 720.0f, 360.0f);
    if (step > 0 && step < sweep) corners.push_back(step);
  }
  std::sort(corners.begin(), corners.end());
  steps.insert(steps.end(), corners.begin(), corners.end());
  steps.push_back(sweep);

  const auto centre = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.push_back(rect.center());
  mesh.uvs.push_back(UvAt(rect, uv, rect.center()));
  for (size_t i = 0; i < steps.size(); ++i) {
    const glm::vec2 point = EdgePoint(rect, start + turn * steps[i]);
    mesh.positions.push_back(point);
    mesh.uvs.push_back(UvAt(rect, uv, point));
    // The first outline point has no predecessor to form a triangle with.
    if (i == 0) continue;
    const auto at = static_cast<uint32_t>(mesh.positions.size() - 1);
    for (uint32_t index : {centre, at - 1, at}) mesh.indices.push_back(index);
  }
}

}  // namespace

FillMesh BuildFillMesh(UiRect rect, glm::vec4 uv, FillMethod method, int origin, bool clockwise,
                       float amount) {
  FillMesh mesh;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return mesh;
  switch (method) {
    case FillMethod::Horizontal: {
      UiRect part = rect;
      part.size.x *= amount;
      // Moves the piece to the far edge: 0.25 of a 200 wide rectangle is 50 wide and starts 150
      // from the left. Other origins keep the near edge.
      if (origin == 1) part.min.x = rect.max().x - part.size.x;
      AddQuad(mesh, rect, uv, part);
      break;
    }
    case FillMethod::Vertical: {
      UiRect part = rect;
      part.size.y *= amount;
      if (origin == 1) part.min.y = rect.max().y - part.size.y;
      AddQuad(mesh, rect, uv, part);
      break;
    }
    case FillMethod::Radial360:
      // A full circle is the whole rectangle, so one quad replaces the fan.
      if (amount >= 1) {
        AddQuad(mesh, rect, uv, rect);
      } else {
        AddRadial(mesh, rect, uv, origin, clockwise, amount);
      }
      break;
  }
  return mesh;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// A sprite of 200 pixels per unit with a multiplier of 1 gives 100 / 200 = 0.5 units per pixel.
// The lower bound keeps a zero or negative multiplier from dividing by zero or turning the size
// negative.
float Image::unitsPerPixel() const {
  const float ppu = sprite ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
  return kReferencePixelsPerUnit / ppu / std::max(1e-3f, pixelsPerUnitMultiplier);
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect || !sprite) return;
  const glm::vec2 native = glm::vec2(sprite->rect.z, sprite->rect.w) * unitsPerPixel();
  rect->SetSizeWithCurrentAnchors(0, native.x);
  rect->SetSizeWithCurrentAnchors(1, native.y);
}

LayoutSizes Image::MeasureLayout(float) const {
  LayoutSizes sizes;
  if (!sprite) return sizes;
  // A sliced picture can't go below its two facing borders without the corners overlapping.
  if (type == ImageType::Sliced) {
    sizes.min =
        glm::vec2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w) * unitsPerPixel();
  }
  sizes.preferred = glm::vec2(sprite->rect.z, sprite->rect.w) * unitsPerPixel();
  return sizes;
}

void Image::Draw(DrawList& list) const {
  const RectTransform* rectTransform = this->rectTransform();
  if (!rectTransform) return;
  const glm::vec4 straight = DrawnColor();
  // Only the drawing stops here: `HitTest` doesn't look at the colour, so a fully transparent
  // image can still take pointers.
  if (straight.a <= 0) return;
  UiRect area = rectTransform->rect();
  const glm::mat4& toWorld = transform().localToWorld();
  SpriteStyle style;
  style.color = PackColor(straight);
  if (!sprite) {
    std::array<Vertex, 4> corners;
    const glm::vec2 points[4] = {
        area.min, {area.max().x, area.min.y}, area.max(), {area.min.x, area.max().y}};
    for (int i = 0; i < 4; ++i)
      corners[i] = Vertex{glm::vec2(toWorld * glm::vec4(points[i], 0, 1)), glm::vec2(0.0f), style.color, 0};
    list.AddQuad(Texture(), corners);
    return;
  }
  // Shrinks the drawn area around its centre to the sprite's proportions: a 100 by 50 sprite in a
  // 300 by 100 rectangle is drawn 200 by 100. The element's own rectangle, and so its hit area,
  // stays whole.
  if (preserveAspect && type != ImageType::Sliced && sprite->rect.w > 0) {
    const float aspect = static_cast<float>(sprite->rect.z) / static_cast<float>(sprite->rect.w);
    const glm::vec2 fitted = area.size.x / area.size.y > aspect
                                 ? glm::vec2(area.size.y * aspect, area.size.y)
                                 : glm::vec2(area.size.x, area.size.x / aspect);
    area = UiRect{area.center() - fitted * 0.5f, fitted};
  }
  const glm::vec4 rect(area.min, area.size);
  switch (type) {
    case ImageType::Simple: DrawSpriteStretched(list, *sprite, toWorld, rect, style); return;
    case ImageType::Sliced: DrawSpriteSliced(list, *sprite, toWorld, rect, unitsPerPixel(), style); return;
    case ImageType::Filled: {
      const FillMesh mesh =
          BuildFillMesh(area, sprite->uv(), fillMethod, fillOrigin, fillClockwise, fillAmount_);
      if (mesh.indices.empty()) return;
      std::vector<Vertex> vertices;
      vertices.reserve(mesh.positions.size());
      for (size_t i = 0; i < mesh.positions.size(); ++i)
        vertices.push_back(
            Vertex{glm::vec2(toWorld * glm::vec4(mesh.positions[i], 0, 1)), mesh.uvs[i], style.color, 0});
      list.AddMesh(sprite->texture(), vertices, mesh.indices);
      return;
    }
  }
}

}  // namespace engine
