#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class GSector;

// Explosions going off over the day's attacked sector: now and then one of its explosions flares at
// a random point of an ellipse round the attack mark, and hides itself when its clip ends.
class BoomsAnimationUnderAttack : public engine::Component {
  ENGINE_COMPONENT(BoomsAnimationUnderAttack)
 public:
  // Out of ten frames, this many try to set off an explosion.
  static constexpr int kTriesInTen = 2;
  // The ellipse's half-axes in the sector's world units: as wide as half a sector, half as high.
  static constexpr float kHalfWidth = 1;
  static constexpr float kHalfHeight = 0.5f;

  std::vector<engine::Ref<engine::Object>> booms;
  engine::Ref<GSector> sector;

  static void Describe(auto& type) { type.Field("booms", &BoomsAnimationUnderAttack::booms); }

  // Remembers the attacked sector and puts out every explosion.
  void SetStart(GSector& attacked);
  // A point inside the ellipse round the mark, where an explosion may go off.
  static bool InsideBlast(float x, float y);

 protected:
  void Frame() override;
};
