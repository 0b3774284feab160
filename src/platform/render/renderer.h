#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/named_enum.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

// A sorting layer by its index in project.xml's list; scene data names it ("Units").
struct SortingLayer {
  int index = 0;
  friend bool operator==(const SortingLayer&, const SortingLayer&) = default;
};

template <>
struct FieldCodec<SortingLayer> {
  static bool Parse(std::string_view text, SortingLayer& value, LoadContext& context);
  static void Copy(const SortingLayer& from, SortingLayer& to, const CloneMap&) { to = from; }
};

// A set of object layers (what a camera shows, what a shot captures): layer names separated by ";",
// "Everything", "Nothing", or a number.
struct LayerMask {
  unsigned bits = ~0u;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

template <>
struct FieldCodec<LayerMask> {
  static bool Parse(std::string_view text, LayerMask& value, LoadContext& context);
  static void Copy(const LayerMask& from, LayerMask& to, const CloneMap&) { to = from; }
};

// Everything drawn in the world. A camera draws the active, enabled renderers whose object layer is
// in its culling mask, in this order: sorting layer (as listed in project.xml), then sorting order,
// then depth: a larger z is further back and drawn first, so with z = y the lower unit is in front.
// Renderers that tie keep the order of the object tree.
class Renderer : public Component {
 public:
  SortingLayer sortingLayer;
  int sortingOrder = 0;

  // Submits this renderer's pictures in world units.
  virtual void Draw(DrawList& list) = 0;
  // The world rectangle (x, y, width, height) it may cover, for culling; none means always drawn.
  virtual std::optional<glm::vec4> Bounds() const { return std::nullopt; }

  float depth() const { return transform().position().z; }

  static void Describe(auto& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
  }
};

// Orders renderers as cameras draw them (stable: ties keep their given order).
void SortForDrawing(std::vector<Renderer*>& renderers);

}  // namespace engine

ENGINE_NAMED_ENUM(engine::BlendMode, {"normal", engine::BlendMode::Normal},
                  {"additive", engine::BlendMode::Additive});
ENGINE_NAMED_ENUM(engine::MaskInteraction, {"none", engine::MaskInteraction::None},
                  {"inside", engine::MaskInteraction::VisibleInsideMask},
                  {"outside", engine::MaskInteraction::VisibleOutsideMask});
