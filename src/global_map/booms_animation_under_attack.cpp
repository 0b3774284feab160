/*
 * Sets off explosions at random points round the attacked sector. SetStart hides them, then Frame
 * draws a chance, an explosion and a point, and gives up for that frame as soon as one of them
 * does not fit.
 */
#include "global_map/booms_animation_under_attack.h"

#include "global_map/gsector.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

ENGINE_REGISTER(BoomsAnimationUnderAttack);

namespace {

constexpr int kTen = 10;

}  // namespace

void BoomsAnimationUnderAttack::SetStart(GSector& attacked) {
  sector = engine::Ref<GSector>(&attacked);
  for (const engine::Ref<engine::Object>& boom : booms)
    if (boom) boom->SetActive(false);
}

bool BoomsAnimationUnderAttack::InsideBlast(float x, float y) {
  const float across = x / kHalfWidth;
  const float up = y / kHalfHeight;
  // The point (0.5, 0.25) gives 0.25 + 0.25 and is inside; (1, 0.5) gives 2 and is outside, though
  // neither coordinate exceeds its half-axis.
  return across * across + up * up <= 1;
}

void BoomsAnimationUnderAttack::Frame() {
  // Draws of 8 and 9 go on, the other eight stop here. The empty test comes first because the
  // index draw below needs at least one element.
  if (booms.empty() || engine::Random::Range(0, kTen) < kTen - kTriesInTen) return;
  engine::Object* boom =
      booms[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(booms.size())))].TryGet();
  // An explosion still playing is left alone, so it does not jump to a new place halfway through
  // its clip.
  if (!boom || boom->activeSelf()) return;
  // Drawn over the ellipse's bounding box; a point outside it is simply a frame without a blast.
  const float x = engine::Random::Range(-2 * kHalfWidth, 2 * kHalfWidth);
  const float y = engine::Random::Range(-2 * kHalfHeight, 2 * kHalfHeight);
  if (!InsideBlast(x, y)) return;
  boom->transform().SetLocalPosition({x, y, 0});
  boom->SetActive(true);
}
