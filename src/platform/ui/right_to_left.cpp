/*
 * Flips the direct children of a row when the language reads right to left, and flips them back
 * when it no longer does. Flipping is its own inverse, so the list of mirrored children is what
 * keeps repeated passes from undoing the work.
 */
#include "platform/ui/right_to_left.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

ENGINE_REGISTER(RightToLeftMirror);

// With anchors 0 and 0.25, pivot 0.2 and position 10, x becomes anchors 0.75 and 1, pivot 0.8 and
// position -10. Centred texts keep their alignment.
void MirrorHorizontally(Object& element, bool placement) {
  if (placement) {
    if (RectTransform* rect = element.GetComponent<RectTransform>()) {
      const glm::vec2 min = rect->anchorMin(), max = rect->anchorMax();
      rect->SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
      rect->SetPivot({1.0f - rect->pivot().x, rect->pivot().y});
      rect->SetAnchoredPosition({-rect->anchoredPosition().x, rect->anchoredPosition().y});
    }
  }
  for (Text* text : element.GetComponents<Text>()) {
    if (text->wrap) continue;
    if (text->align == TextAlign::Left)
      text->align = TextAlign::Right;
    else if (text->align == TextAlign::Right)
      text->align = TextAlign::Left;
  }
}

bool RightToLeftMirror::MirrorsNow() const { return isActiveAndEnabled() && Localization::IsRightToLeft(); }

void RightToLeftMirror::Apply() {
  // A layout group places its children at every pass: it turns the row itself.
  const bool placement = GetComponent<HorizontalLayoutGroup>() == nullptr;
  // Handles of destroyed children go first, since the loop below dereferences what is left.
  std::erase_if(mirrored_, [](const Ref<Object>& child) { return !child; });
  const bool wanted = Localization::IsRightToLeft();
  if (!wanted) {
    // A child that has since moved to another parent is forgotten without being turned back.
    for (const Ref<Object>& child : mirrored_)
      if (child->parent() == &object()) MirrorHorizontally(*child, placement);
    mirrored_.clear();
    return;
  }
  for (size_t i = 0; i < object().childCount(); ++i) {
    Object* child = object().child(i);
    // A second mirroring would restore the child, so each one is turned once.
    if (std::find(mirrored_.begin(), mirrored_.end(), child) != mirrored_.end()) continue;
    MirrorHorizontally(*child, placement);
    mirrored_.emplace_back(child);
  }
}

}  // namespace engine
