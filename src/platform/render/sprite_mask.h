#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace engine {

// Marks where a sprite's opaque pixels are (alpha above 0.1) for the renderers of the same camera
// that are visible inside or outside masks. Masks are not drawn themselves.
class SpriteMask : public Component {
  ENGINE_COMPONENT(SpriteMask)
 public:
  SpriteRef sprite;

  static void Describe(auto& type) { type.Field("sprite", &SpriteMask::sprite); }

  void Draw(DrawList& list) const;
};

}  // namespace engine
