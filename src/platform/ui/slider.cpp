/*
 * Keeps a number within its bounds and mirrors it in the anchors of the fill and the handle. A
 * press or drag becomes a fraction of the track in SetFromPointer, then a value, and ends in Apply
 * like the other setters. Apply stores and shows the value before raising the event, so listeners
 * find the slider up to date.
 */
#include "platform/ui/slider.h"

#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(Slider);

namespace {

int AxisOf(SliderDirection direction) {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero. Bounds in falling order work too: from 10 to 0, the value
  // 7.5 gives 0.25.
  return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

void Slider::Apply(float value, bool notify) {
  // std::clamp needs its lower bound first, and minValue may be the larger one.
  float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  const int axis = AxisOf(direction);
  const float fraction = normalizedValue();
  if (RectTransform* fill = fillRect.TryGet()) {
    glm::vec2 low(0.0f), high(1.0f);
    if (Reversed(direction)) {
      // At a fraction of 0.25 the fill spans 0.75 to 1, growing from the far end.
      low[axis] = 1.0f - fraction;
    } else {
      high[axis] = fraction;
    }
    fill->SetAnchors(low, high);
  }
  if (RectTransform* handle = handleRect.TryGet()) {
    glm::vec2 low = handle->anchorMin(), high = handle->anchorMax();
    // Both anchors meet at the value on this axis; the other axis keeps its own.
    low[axis] = high[axis] = Reversed(direction) ? 1.0f - fraction : fraction;
    handle->SetAnchors(low, high);
  }
}

void Slider::SetFromPointer(glm::vec2 point) {
  // The track is the rectangle the handle (or else the fill) moves in.
  const RectTransform* track = nullptr;
  if (const RectTransform* handle = handleRect.TryGet()) track = handle->parentRect();
  if (!track)
    if (const RectTransform* fill = fillRect.TryGet()) track = fill->parentRect();
  if (!track) track = GetComponent<RectTransform>();
  if (!track) return;
  const int axis = AxisOf(direction);
  const UiRect area = track->rect();
  // A track without length gives no fraction to divide out, so the value stays.
  if (area.size[axis] <= 0) return;
  float fraction =
      std::clamp((track->WorldToLocal(point)[axis] - area.min[axis]) / area.size[axis], 0.0f, 1.0f);
  if (Reversed(direction)) fraction = 1.0f - fraction;
  SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (interactable()) SetFromPointer(EventSystem::PointIn(event, *this));
}

void Slider::OnDrag(PointerEvent& event) {
  if (interactable()) SetFromPointer(EventSystem::PointIn(event, *this));
}

void Slider::Enabled() {
  Selectable::Enabled();
  ShowValue();
}

}  // namespace engine
