/*
 * Keeps rasterized texts and text measurements so that a repeated request is not worked out again.
 * Both are looked up by a string built from the request, in one cache shared by the whole process.
 * Bitmaps are held to a byte budget by dropping the least recently used, while measurements sit in
 * a separate table limited by count.
 */
#include "platform/text/text_cache.h"

#include <list>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

namespace engine {
namespace {

// Enough for every label of a few screens at 2560x1440.
constexpr size_t kDefaultBudget = size_t{64} << 20;
constexpr size_t kMeasuredLimit = 4096;

std::string KeyOf(const TextRequest& r) {
  const TextStyle& s = r.style;
  auto color = [](glm::vec4 c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
  return fmt::format("{}|{}|{}|{}|{}{}|{}|{}{}{}|{}|{}|{}|{}|{},{}|{}|{},{}|{}{},{}", s.font, s.language,
                     s.size, color(s.color), s.bold, s.italic, static_cast<int>(s.align),
                     static_cast<int>(s.verticalAlign), s.wrap, s.richText, s.lineSpacing, s.outlineWidth,
                     color(s.outlineColor), color(s.shadowColor), s.shadowOffset.x, s.shadowOffset.y,
                     r.bestFit, r.minSize, r.maxSize, r.box.x, r.box.y, r.text);
}

// entries and recent hold the same keys, and bytes is the sum of the pixel sizes in entries; code
// that changes one must change the others. place stays valid while other list nodes come, go or
// move.
struct Cache {
  using Order = std::list<std::string>;
  struct Entry {
    std::shared_ptr<const TextBitmap> bitmap;
    Order::iterator place;
  };
  std::unordered_map<std::string, Entry> entries;
  Order recent;  // most recent first
  size_t bytes = 0;
  size_t budget = kDefaultBudget;
  std::unordered_map<std::string, TextMetrics> measured;

  void Trim() {
    // The newest bitmap stays even when it alone exceeds the budget. With a budget of 64 MiB,
    // three bitmaps of 30 MiB make 90, so the oldest goes and 60 remain.
    while (bytes > budget && recent.size() > 1) {
      const auto found = entries.find(recent.back());
      // The size is read before the erase, which may free the bitmap. A caller still holding its
      // pointer keeps the bitmap alive.
      bytes -= found->second.bitmap->pixels.size();
      entries.erase(found);
      recent.pop_back();
    }
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const TextBitmap> TextCache::Get(const TextRequest& request) {
  Cache& cache = TheCache();
  std::string key = KeyOf(request);
  if (const auto found = cache.entries.find(key); found != cache.entries.end()) {
    // splice moves the node to the front without copying the key, so the stored iterator still
    // points to it.
    cache.recent.splice(cache.recent.begin(), cache.recent, found->second.place);
    return found->second.bitmap;
  }
  auto bitmap = RasterizeText(request);
  // The list takes a copy of the key first, because the map then takes the string itself and needs
  // the new node's iterator.
  cache.recent.push_front(key);
  cache.entries.emplace(std::move(key), Cache::Entry{bitmap, cache.recent.begin()});
  cache.bytes += bitmap->pixels.size();
  cache.Trim();
  return bitmap;
}

TextMetrics TextCache::Measure(const TextRequest& request) {
  Cache& cache = TheCache();
  std::string key = KeyOf(request);
  if (const auto found = cache.measured.find(key); found != cache.measured.end()) return found->second;
  // Measurements are small; the table starts again when it grows past what screens need.
  if (cache.measured.size() >= kMeasuredLimit) cache.measured.clear();
  const TextMetrics metrics = MeasureText(request);
  cache.measured.emplace(std::move(key), metrics);
  return metrics;
}

void TextCache::SetBudget(size_t bytes) {
  // The new budget applies at once; 0 still leaves the most recent bitmap.
  TheCache().budget = bytes;
  TheCache().Trim();
}
size_t TextCache::bytes() { return TheCache().bytes; }
size_t TextCache::entries() { return TheCache().entries.size(); }
// The budget is kept, and bitmaps already handed out live on with their holders.
void TextCache::Clear() {
  Cache& cache = TheCache();
  cache.entries.clear();
  cache.recent.clear();
  cache.bytes = 0;
  cache.measured.clear();
}

}  // namespace engine
