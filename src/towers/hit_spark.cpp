#include "towers/hit_spark.h"

#include "enemies/enemy.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"

namespace {
// How far to either side of the target a spark may stand, and how far in front of it.
constexpr float kSparkSpread = 0.2f;
constexpr float kSparkDepth = -0.03f;
}  // namespace

void ShowHitSpark(engine::SpriteRenderer& spark, const std::vector<engine::SpriteRef>& sprites,
                  const Enemy& target) {
  if (!sprites.empty())
    spark.sprite = sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
  const glm::vec3 at =
      target.child ? target.child->transform().position() : target.object().transform().position();
  spark.object().transform().SetPosition(
      at + glm::vec3(engine::Random::Range(-kSparkSpread, kSparkSpread), 0, kSparkDepth));
  spark.object().SetActive(true);
}
