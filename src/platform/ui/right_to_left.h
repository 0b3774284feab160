#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/layout.h"

namespace engine {

class Object;

// Turns a row around for a language written right to left, so that it reads from the right: a
// label and its value trade sides, and icons stand on the side their text starts from.
// - Children placed by anchors are mirrored across the middle of this object (anchors, pivot and
//   position), and their one-line texts trade left for right alignment; wrapped texts already take
//   their start side from the paragraph.
// - A horizontal layout group on the same object lays its children out from the right edge.
// Only the object's own children move: a nested row takes a mirror of its own. The layout pass
// applies it, and undoes it when the language changes back; children added later are mirrored at
// the next pass. Code that places a child itself should place it before the row is shown.
class RightToLeftMirror : public Component {
  ENGINE_COMPONENT(RightToLeftMirror)
 public:
  static void Describe(auto&) {}

  // Mirrors the children when the current language is right-to-left, restores them otherwise.
  void Apply();
  // Whether a horizontal layout group on this object is to run from the right now.
  bool MirrorsNow() const;

 private:
  LayoutMark mark_{this};
  // The children mirrored now, as handles: a destroyed child is simply dropped.
  std::vector<Ref<Object>> mirrored_;
};

// Mirrors one element across the middle of its parent, and a one-line text on it trades left for
// right alignment. Applying it twice gives the element back as it was.
void MirrorHorizontally(Object& element, bool placement);

}  // namespace engine
