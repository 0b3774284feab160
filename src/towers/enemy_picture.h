#pragma once

#include <glm/glm.hpp>

#include "enemies/enemy.h"
#include "platform/render/sprite_renderer.h"

// Where an enemy is seen: a flyer's visible copy, which flies above its ground shadow, else the
// sprite child that carries the picture, else the unit itself. Bolts and aiming lines end here.
inline glm::vec3 PicturePosition(const Enemy& enemy) {
  if (enemy.flying)
    if (const engine::SpriteRenderer* copy = enemy.shadow.TryGet()) return copy->transform().position();
  if (const engine::Object* picture = enemy.child.TryGet()) return picture->transform().position();
  return enemy.object().transform().position();
}
