#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/templates.h"
#include "platform/ui/rect_transform.h"

class MiniMap;

// A live picture of a level inside a screen frame of a window, drawn from the chapter map that is
// shown now. The windows that show one (the side modes of a sector, an unfinished fight) make it
// on opening, lay it into their frame after each frame's layout and drop it when they close.
class LevelPreview {
 public:
  // A fresh preview of `level` from `original`; the old one goes. Nothing without a chapter map.
  void Show(const engine::TemplateRef& original, int level);
  void FitInto(const engine::Ref<engine::RectTransform>& frame);
  void Destroy();
  // The preview on screen now, if any.
  MiniMap* shown() const;

 private:
  engine::Ref<MiniMap> miniMap_;
};
