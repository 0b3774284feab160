#pragma once

#include <memory>
#include <string>

#include "platform/text/text_raster.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace engine {

// A label of the interface. Sizes are in canvas units; the text is rasterised at the pixel size it
// has on screen (again when the canvas scale changes). With `term` set the text is that term's
// translation, and follows the language when it changes.
class Text : public Graphic, public LayoutSource {
  ENGINE_COMPONENT(Text)
 public:
  std::string term;
  // Shows the term's translation in upper case, by the rules of its language.
  bool upperCase = false;
  std::string font = TextStyle{}.font;
  float fontSize = 32;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = true;
  // Best fit: shrinks (or grows) the size between `minSize` and `maxSize` to fill the box.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;
  bool richText = true;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  // Units to the right and down.
  glm::vec2 shadowOffset{0.0f};
  Color shadowColor{0, 0, 0, 0.5f};

  Text() { raycastTarget = false; }

  static void Describe(auto& type) {
    Graphic::Describe(type);
    type.Property("text", &Text::text, &Text::SetText)
        .Field("term", &Text::term)
        .Field("upperCase", &Text::upperCase)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadowOffset", &Text::shadowOffset)
        .Field("shadowColor", &Text::shadowColor);
  }

  // The text shown: the term's translation when a term is set.
  const std::string& text() const;
  void SetText(const std::string& value);
  // Replaces the term and shows its translation.
  void SetTerm(std::string value);

  // The rasterisation of the text at `scale` pixels per unit, in its box.
  TextRequest RequestAt(float scale) const;
  // The layout in canvas units (sizes at scale 1): the size used, extent, overflow.
  TextMetrics metrics() const;
  // The rasterised text for this text's canvas scale, from the cache.
  std::shared_ptr<const TextBitmap> Bitmap() const;
  float CanvasScale() const;

  LayoutSizes MeasureLayout(float width) const override;
  void Draw(DrawList& list) const override;

 protected:
  void Enabled() override { text(); }

 private:
  std::string text_;
  // The translation shown and the language it was made in.
  mutable std::string translated_;
  mutable std::string translatedIn_;
  mutable std::string translatedTerm_;
  mutable bool translatedUpper_ = false;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::TextAlign, {"left", engine::TextAlign::Left}, {"center", engine::TextAlign::Center},
                  {"right", engine::TextAlign::Right});
ENGINE_NAMED_ENUM(engine::TextVerticalAlign, {"top", engine::TextVerticalAlign::Top},
                  {"middle", engine::TextVerticalAlign::Middle},
                  {"bottom", engine::TextVerticalAlign::Bottom});
