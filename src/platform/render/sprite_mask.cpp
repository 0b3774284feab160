/*
 * Adds the mask's sprite to the draw list with a stencil-writing state; an empty sprite adds
 * nothing.
 */
#include "platform/render/sprite_mask.h"

#include "platform/render/sprite_drawing.h"

namespace engine {

ENGINE_REGISTER(SpriteMask);

void SpriteMask::Draw(DrawList& list) const {
  if (!sprite) return;
  SpriteStyle style;
  style.state.stencil = StencilMode::WriteMask;
  DrawSprite(list, *sprite, transform().localToWorld(), style);
}

}  // namespace engine
