#pragma once

#include "platform/tween/ease.h"

namespace engine {
class Transform;
}

// The rise and fall of a road unit's picture on a bridge: its local height (y) and its drawing
// depth (z), each moved towards a goal over a time. Unlike a tween it runs on the unit's own
// movement time, which its path tween hands in as it advances, so the picture holds whenever the
// unit holds: a viper standing at a flame tower, a phoenix reviving, a pause, a death.
class PictureLift {
 public:
  // From the picture's present value to `to` in `seconds` of movement; replaces a running move.
  void MoveHeight(const engine::Transform& picture, float to, float seconds, engine::Ease ease);
  void MoveDepth(const engine::Transform& picture, float to, float seconds, engine::Ease ease);
  // Leaves the picture where it is.
  void Stop();
  bool IsMoving() const { return height_.running || depth_.running; }
  // Moves the picture on by this much of the unit's movement time.
  void Advance(engine::Transform& picture, float movementSeconds);

 private:
  struct Move {
    bool running = false;
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
    engine::Ease ease = engine::Ease::Linear;

    void Start(float start, float goal, float length, engine::Ease curve);
    // The value after `step` more seconds; ends the move when its time is up.
    float Step(float step);
  };
  Move height_;
  Move depth_;
};
