#pragma once

#include <vector>

#include "platform/render/named_enum.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Simple: the sprite stretched over the rectangle. Sliced: nine-slice by the sprite's border, the
// corners at their size. Filled: a part of the picture, `fillAmount` of it, cut straight from one
// edge or swept round the centre.
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture of the interface; without a sprite, a rectangle of its colour. A sprite pixel is
// 100 / (its pixels per unit) units, over `pixelsPerUnitMultiplier`.
class Image : public Graphic, public LayoutSource {
  ENGINE_COMPONENT(Image)
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
  // 3 left, the edge the sweep starts from.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;

  static void Describe(auto& type) {
    Graphic::Describe(type);
    type.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
  }

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  // Units a sprite pixel takes.
  float unitsPerPixel() const;
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list) const override;
  LayoutSizes MeasureLayout(float width) const override;

 private:
  float fillAmount_ = 1;
};

// The triangles of a filled picture over `rect`, with texture coordinates from `uv` (u and v of
// the top-left corner, then of the bottom-right one).
struct FillMesh {
  std::vector<glm::vec2> positions;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;
};
FillMesh BuildFillMesh(UiRect rect, glm::vec4 uv, FillMethod method, int origin, bool clockwise,
                       float amount);

}  // namespace engine

ENGINE_NAMED_ENUM(engine::ImageType, {"simple", engine::ImageType::Simple},
                  {"sliced", engine::ImageType::Sliced}, {"filled", engine::ImageType::Filled});
ENGINE_NAMED_ENUM(engine::FillMethod, {"horizontal", engine::FillMethod::Horizontal},
                  {"vertical", engine::FillMethod::Vertical}, {"radial360", engine::FillMethod::Radial360});
