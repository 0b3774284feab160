#pragma once

#include <vector>

#include "platform/render/sprite.h"

class Enemy;
namespace engine {
class SpriteRenderer;
}

// The spark that the machine-gun towers (the guard house, the minigun) show on the enemy they hit.
// How long a spark stays before the tower hides it again.
constexpr float kHitSparkSeconds = 0.01f;

// Shows `spark` on the target, a little to one side at random, with one of `sprites` drawn at
// random when there are any.
void ShowHitSpark(engine::SpriteRenderer& spark, const std::vector<engine::SpriteRef>& sprites,
                  const Enemy& target);
