/*
 * Walks the screen canvases and lists each text and control that a player could see, with figures
 * for judging its legibility and reach. The layouts are updated first, since every rectangle read
 * afterwards depends on them. Each element's world rectangle is then cut down by the masks above
 * it, and an element with nothing left is passed over. Sizes are divided by the canvas scale, so
 * reports from different window sizes can be compared.
 */
#include "platform/ui/layout_report.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/text/markup.h"
#include "platform/text/text_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

// The part of a screen rectangle left inside every mask above the object, or an empty one.
UiRect Visible(const Object& object, UiRect rect) {
  // The walk starts at the parent, so a mask on the object itself does not clip it. Masks that are
  // disabled or have no rectangle are skipped.
  for (const Object* at = object.parent(); at; at = at->parent()) {
    const RectMask* mask = at->GetComponent<RectMask>();
    const RectTransform* maskRect = at->GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !maskRect) continue;
    const UiRect clip = maskRect->WorldRect();
    const glm::vec2 low = glm::max(rect.min, clip.min);
    const glm::vec2 high = glm::min(rect.max(), clip.max());
    // Rectangles that do not meet would give a negative size, so it is held at 0: an x span of 0
    // to 100 against a mask from 150 to 200 gives low 150, high 100 and width 0.
    rect = UiRect{low, glm::max(high - low, glm::vec2(0.0f))};
  }
  return rect;
}

bool Shown(const Object& object, UiRect rect) {
  const UiRect visible = Visible(object, rect);
  return visible.size.x > 0 && visible.size.y > 0;
}

}  // namespace

LayoutReport ReportLayout() {
  LayoutReport report;
  const std::vector<Canvas*> canvases = Canvas::UpdateAllLayouts();
  const glm::vec2 screen(Screen::size());
  // Half a pixel of slack for rounding at the window's edges.
  constexpr float kEdgeSlack = 0.5f;
  for (Canvas* canvas : canvases) {
    if (canvas->mode != CanvasMode::Screen) continue;
    const float scale = canvas->scaleFactor();
    for (Text* text : canvas->object().GetComponentsInChildren<Text>()) {
      const RectTransform* rect = text->rectTransform();
      // Markup is stripped before the test, so a text made only of tags counts as empty.
      if (!text->enabled() || !rect || text->color.rgba.a <= 0 || StripMarkup(text->text()).empty()) continue;
      const UiRect onScreen = rect->WorldRect();
      if (!Shown(text->object(), onScreen)) continue;
      // Measured at the canvas scale, as pixels, and divided back below: 48 pixels at scale 2 is
      // reported as 24 units.
      const TextMetrics metrics = TextCache::Measure(text->RequestAt(scale));
      report.texts.push_back(TextReport{text->object().Path(), text->text(), onScreen,
                                        metrics.fontSize / scale, metrics.overflows, metrics.missingGlyphs});
    }
    for (Selectable* control : canvas->object().GetComponentsInChildren<Selectable>()) {
      const RectTransform* rect = control->GetComponent<RectTransform>();
      if (!control->enabled() || !rect) continue;
      const UiRect onScreen = rect->WorldRect();
      if (!Shown(control->object(), onScreen)) continue;
      ControlReport entry;
      entry.path = control->object().Path();
      entry.kind = std::string(control->TypeName());
      entry.screenRect = onScreen;
      entry.shortSide = std::min(onScreen.size.x, onScreen.size.y) / scale;
      entry.interactable = control->interactable();
      // Tests the whole rectangle, not the part left by masks. In a window 1920 wide, a right edge
      // at 1920.4 passes and one at 1920.6 does not.
      entry.onScreen = onScreen.min.x >= -kEdgeSlack && onScreen.min.y >= -kEdgeSlack &&
                       onScreen.max().x <= screen.x + kEdgeSlack && onScreen.max().y <= screen.y + kEdgeSlack;
      report.controls.push_back(entry);
    }
  }
  return report;
}

}  // namespace engine
