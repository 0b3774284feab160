/*
 * Parses sorting layers and layer masks from scene text and puts renderers in drawing order. Both
 * parsers look names up in the project's layers and report an unknown one through the load
 * context. The sort compares the sorting layer index first, then the order within the layer, then
 * the depth.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/layers.h"

namespace engine {

bool FieldCodec<SortingLayer>::Parse(std::string_view text, SortingLayer& value, LoadContext& context) {
  const int index = Layers::SortingIndexOf(text);
  if (index < 0) {
    context.Fail("no sorting layer named '" + std::string(text) + "' in project.xml");
    return false;
  }
  value.index = index;
  return true;
}

bool FieldCodec<LayerMask>::Parse(std::string_view text, LayerMask& value, LoadContext& context) {
  if (text == "Everything") {
    value.bits = ~0u;
    return true;
  }
  value.bits = 0;
  if (text == "Nothing" || text.empty()) return true;
  unsigned number = 0;
  // A number counts only if it fills the whole text, so "5" sets bits 0 and 2 while "1;2" is read
  // as two names.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) {
    value.bits = number;
    return true;
  }
  while (!text.empty()) {
    const size_t cut = text.find(';');
    std::string_view name = text.substr(0, cut);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const int id = Layers::IdOf(name);
    if (id < 0) {
      context.Fail("no layer named '" + std::string(name) + "' in project.xml");
      return false;
    }
    // Layers with ids 1 and 3 give bits 10. On a later unknown name the bits gathered so far
    // remain.
    value.bits |= 1u << id;
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return true;
}

void SortForDrawing(std::vector<Renderer*>& renderers) {
  struct Keyed {
    int layer;
    int order;
    float depth;
    Renderer* renderer;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(renderers.size());
  // Keys are read once per renderer, so comparisons do not call depth again.
  for (Renderer* renderer : renderers)
    keyed.push_back({renderer->sortingLayer.index, renderer->sortingOrder, renderer->depth(), renderer});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Greater depth is drawn first and ends up behind; full ties keep their incoming order because
    // the sort is stable.
    return a.depth > b.depth;
  });
  for (size_t i = 0; i < keyed.size(); ++i) renderers[i] = keyed[i].renderer;
}

}  // namespace engine
