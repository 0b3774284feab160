#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"
#include "platform/text/text_style.h"

namespace engine {

// A text to lay out in a box, everything in pixels of the screen it will be shown on.
struct TextRequest {
  std::string text;
  TextStyle style;
  // The box the text must fit; a side of 0 or less is unbounded (and a text does not wrap
  // without a width).
  glm::vec2 box{0.0f};
  // Best fit: the largest whole size from `minSize` to `maxSize` at which the text fits the box
  // replaces `style.size`.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;

  friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

struct TextMetrics {
  // The size the text was laid out at (the best fit's choice, or the style's size).
  float fontSize = 0;
  // Extent of the laid-out lines.
  glm::vec2 size{0.0f};
  int lines = 0;
  // The text does not fit its box, even at the smallest size allowed.
  bool overflows = false;
  // Characters that no installed font could draw (shown as boxes).
  int missingGlyphs = 0;
};

// A rasterised text: premultiplied RGBA8 pixels, top row first.
struct TextBitmap {
  TextMetrics metrics;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  // Where the bitmap's top-left corner lies, from the box's top-left corner, y downwards.
  glm::vec2 origin{0.0f};

  // The pixels on the graphics card, made on first use and shared by every label showing them.
  const Texture& texture() const;

 private:
  mutable Texture texture_;
};

TextMetrics MeasureText(const TextRequest& request);
// Laid out and drawn on each call; `TextCache` keeps the results by content.
std::shared_ptr<const TextBitmap> RasterizeText(const TextRequest& request);

}  // namespace engine
