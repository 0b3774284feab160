#pragma once

#include <cstddef>
#include <memory>

#include "platform/text/text_raster.h"

namespace engine {

// Rasterised texts by content: the same text, style and box give the same bitmap without drawing
// it again. The least recently used bitmaps go when the cache holds more than its budget.
class TextCache {
 public:
  static std::shared_ptr<const TextBitmap> Get(const TextRequest& request);
  // The layout of a text without its pixels, kept the same way (layouts measure texts often).
  static TextMetrics Measure(const TextRequest& request);
  static void SetBudget(size_t bytes);
  static size_t bytes();
  static size_t entries();
  static void Clear();
};

}  // namespace engine
